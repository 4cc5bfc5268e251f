/*
 * Holds set B's fixed table, from which the stateful base is constructed, and looks up two of its
 * sub-scene roots by position in the table's name list.
 */
#include "game/system/scenes/SceneSetControllerB.h"

namespace game {

const SceneSetTable& SceneSetControllerB::Data() {
    using Names = std::vector<std::string>;
    static const SceneSetTable table{
        "scene",
        "SetB",
        {"SetB0", "SetB1", "SetB2", "SetB3", "SetB4", "SetB5", "SetB6", "SetB7", "SetB8", "SetB9"},
        {{"scene:SetB0", "scene:SetB1", "scene:SetB2", "scene:SetB3", "scene:SetB4", "scene:SetB5",
          "scene:SetB6", "scene:SetB7", "scene:SetB8", "scene:SetB9"}},
        // Registered in this order, as the set always has.
        {{0, Names{}},
         {1, Names{"SetB1"}},
         {3, Names{"SetB2"}},
         {2, Names{"SetB0", "SetB3"}},
         {4, Names{"SetB4"}},
         {5, Names{"SetB5", "SetB6"}},
         {6, Names{"SetB7", "SetB8", "SetB9"}},
         {7, Names{}}},
    };
    return table;
}

SceneSetControllerB::SceneSetControllerB() : StatefulSceneSet(Data()) {}

// The 6 is a position in the name list, not a state: it finds "SetB6", which state 5 lists, while
// state 6 lists "SetB7" to "SetB9". The result is null until that scene is registered, and also
// when its root is no scene-root base.
SceneRootBase* SceneSetControllerB::GetScene6Root() const {
    EntryPtr entry = FindEntry(Data().sceneNames[6]);
    return entry != nullptr ? dynamic_cast<SceneRootBase*>(entry->root.get()) : nullptr;
}

SceneRootBase* SceneSetControllerB::GetScene0Root() const {
    EntryPtr entry = FindEntry(Data().sceneNames[0]);
    return entry != nullptr ? dynamic_cast<SceneRootBase*>(entry->root.get()) : nullptr;
}

}  // namespace game
