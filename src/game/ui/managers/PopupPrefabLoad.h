#pragma once

#include <memory>
#include <string>

#include "engine/core/Coroutine.h"

namespace eng {
class GameObject;
}

namespace game {

// How the popup managers load and instantiate their prefabs. A load that can never arrive (a prefab the
// object registry does not hold, a load that ended without it, no asset loader) ends with one error naming
// the owner, the group and the asset, so nothing waits for it for ever. Main thread only.
class PopupPrefabLoad {
public:
    PopupPrefabLoad() = delete;

    // True when the asset loader holds the prefab; false without a loader or for a name the registry lacks.
    static bool IsLoaded(const std::string& group, const std::string& name);
    // Waits for the message tables (the prefabs show texts as they are built), requests the prefab and waits
    // a frame at a time until it is loaded, then until the start-up set has loaded the menu cursor's prefab,
    // which the views need when they are initialised (awaitViewNeeds false: the prefab alone); *ok tells
    // whether the prefab came.
    static eng::Routine Await(std::string owner, std::string group, std::string name,
                              std::shared_ptr<bool> ok, bool awaitViewNeeds = true);
    // A copy of the loaded prefab under the parent (not keeping its world position); null, with the error,
    // without a parent or a loaded prefab.
    static eng::GameObject* Instantiate(const std::string& owner, const std::string& group,
                                        const std::string& name, eng::GameObject* parent);
    // The one error of a failed load.
    static void ReportFailure(const std::string& owner, const std::string& group, const std::string& name,
                              const std::string& reason);
};

}  // namespace game
