#pragma once

#include "game/system/modes/SceneSetRoot.h"
#include "game/system/scenes/SceneSetTable.h"
#include "game/system/scenes/StatefulSceneSet.h"

namespace game {

// A scene set of its own class table (see the .cpp); its sub-scene roots implement SceneSetRootA.
class SceneSetControllerA final : public StatefulSceneSet<SceneSetRootA> {
public:
    // Registers the states and changes to state 0.
    SceneSetControllerA();

    static const SceneSetTable& Data();
};

}  // namespace game
