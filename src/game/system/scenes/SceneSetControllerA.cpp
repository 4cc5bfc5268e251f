/*
 * Supplies the fixed table the stateful base is built from: main scene, sub-scenes, one key list
 * and the scenes of states 0 to 3.
 */
#include "game/system/scenes/SceneSetControllerA.h"

namespace game {

const SceneSetTable& SceneSetControllerA::Data() {
    using Names = std::vector<std::string>;
    static const SceneSetTable table{
        "scene",
        "SetA",
        {"SetA0", "SetA1"},
        {{"scene:SetA0", "scene:SetA1"}},
        {{0, Names{}}, {1, Names{"SetA0"}}, {2, Names{"SetA1"}}, {3, Names{}}},
    };
    return table;
}

SceneSetControllerA::SceneSetControllerA() : StatefulSceneSet(Data()) {}

}  // namespace game
