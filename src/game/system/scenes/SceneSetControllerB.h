#pragma once

#include "game/system/modes/SceneSetRoot.h"
#include "game/system/scenes/SceneSetTable.h"
#include "game/system/scenes/StatefulSceneSet.h"

namespace game {

// A scene set of its own class table (see the .cpp); its sub-scene roots implement SceneSetRootB.
class SceneSetControllerB final : public StatefulSceneSet<SceneSetRootB> {
public:
    // Registers the states and changes to state 0.
    SceneSetControllerB();

    static const SceneSetTable& Data();

    // The roots of scenes 6 and 0 of the set, or null.
    SceneRootBase* GetScene6Root() const;
    SceneRootBase* GetScene0Root() const;
    // Scene 6 guards the encounter preview (the gate); scene 0 is the chart viewer's.
    SceneRootBase* GetGate() const { return GetScene6Root(); }
    SceneRootBase* GetViewerRoot() const { return GetScene0Root(); }
};

}  // namespace game
