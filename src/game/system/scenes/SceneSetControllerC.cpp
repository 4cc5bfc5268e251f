/*
 * Supplies set C's fixed table to the stateful base: one sub-scene, listed by state 1 alone,
 * between two states that list none.
 */
#include "game/system/scenes/SceneSetControllerC.h"

namespace game {

const SceneSetTable& SceneSetControllerC::Data() {
    using Names = std::vector<std::string>;
    static const SceneSetTable table{
        "scene", "SetC", {"SetC0"}, {{"scene:SetC0"}}, {{0, Names{}}, {1, Names{"SetC0"}}, {2, Names{}}},
    };
    return table;
}

SceneSetControllerC::SceneSetControllerC() : StatefulSceneSet(Data()) {}

}  // namespace game
