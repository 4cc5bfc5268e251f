#pragma once

namespace eng {
class GameObject;
}

namespace game {

// The sample game's continue prompt and the stacked choice popup it makes on demand, built by code under the
// registry's addresses: the prompt's prefab is the one the name table names in the interface system group
// (its slot popup with a save slot row, caption, message and extra label and two options, and its key
// guide), the popup is a part of the prefab factory's group.
class SampleContinuePrefabs {
public:
    SampleContinuePrefabs() = delete;

    // Registers each builder under its address (nothing for a name the table or the registry lacks, or an
    // address the catalogue or the store already holds) and the copiers of their components.
    static void Register();
    static void BuildContinueScreen(eng::GameObject* root);
    static void BuildVerticalChoicePopup(eng::GameObject* root);
};

}  // namespace game
