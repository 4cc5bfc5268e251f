#pragma once

#include <string>
#include <vector>

#include "game/system/scenes/SceneSetController.h"

namespace game {

// A mode that only preloads: two key lists of one scene each, no scene names and no states.
class PreloadOnlyController final : public SceneSetController {
public:
    static constexpr const char* kGroup = "scene";
    static constexpr const char* kSceneName = "Preload";
    static const std::vector<KeyList>& KeyLists();

    const KeyList* GetKeyList(int index) const override;
    std::string GetSceneGroup() const override;
    std::string GetSceneName() const override;
};

}  // namespace game
