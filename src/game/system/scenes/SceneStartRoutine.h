#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"

namespace game {

class SceneSetController;

// What a scene's start needs of the component that runs it: the prefab it loads first (a group and a name of
// the registry) and the scene set it then opens (a new controller of that set).
struct SceneStartTarget {
    std::string group;
    std::string name;
    std::function<std::shared_ptr<SceneSetController>()> makeSceneSet;
};

// A scene's own start without the start-up chain: the message tables reset and the fonts loaded (not forced),
// the message tables loaded, the target prefab requested (not quiet) and waited for, then its scene set
// opened through the scene registry, waited for and made current. The font manager, the message tables and
// the asset loader must exist (their null-reference error otherwise). A prefab the registry does not name,
// a prefab that does not load in kWaitFrameLimit frames and a scene set that does not load in as many end
// the routine with one error naming what did not come. Main thread only.
class SceneStartRoutine {
public:
    SceneStartRoutine() = delete;

    static constexpr int kWaitFrameLimit = 600;

    static eng::Routine Run(SceneStartTarget target);
};

}  // namespace game
