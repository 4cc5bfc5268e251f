#pragma once

#include <string>

#include "game/system/scenes/SceneSetController.h"

namespace game {

// A mode made of its main scene only: no key lists (StartPreload must not be used on it), no sub-scenes, no
// states.
class SceneOnlyController final : public SceneSetController {
public:
    static constexpr const char* kGroup = "scene";
    static constexpr const char* kSceneName = "SceneOnly";

    const KeyList* GetKeyList(int /*index*/) const override { return nullptr; }
    std::string GetSceneGroup() const override { return kGroup; }
    std::string GetSceneName() const override { return kSceneName; }
};

}  // namespace game
