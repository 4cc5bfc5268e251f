#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/system/scenes/SceneSetController.h"

namespace game {

// A scene set of its main scene and key lists that are set for the class from outside (none until then):
// no states, no sub-scene roots of its own.
class SceneSetControllerD final : public SceneSetController {
public:
    static constexpr const char* kGroup = "scene";
    static constexpr const char* kSceneName = "SetD";

    // The class's key lists, for the running engine; none until set.
    static const std::optional<std::vector<KeyList>>& KeyLists();
    static void SetKeyLists(std::optional<std::vector<KeyList>> lists);

    // Null while the class has no key lists; IndexOutOfRangeException for an index beyond them.
    const KeyList* GetKeyList(int index) const override;
    std::string GetSceneGroup() const override { return kGroup; }
    std::string GetSceneName() const override { return kSceneName; }
};

}  // namespace game
