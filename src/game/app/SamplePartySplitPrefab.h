#pragma once

namespace eng {
class GameObject;
}

namespace game {

// The sample game's party split screen, built by code under the registry's address of the character
// picker's view that the name table names in the interface system group: the screen and its view with
// the title, caption, detail labels, key guide, party covers, cursor parents, both layouts and the
// character entries (fourteen in the roster, four a party, four and eight in the alternate layout).
class SamplePartySplitPrefab {
public:
    SamplePartySplitPrefab() = delete;

    // Registers the builder under its address (nothing for a name the table or the registry lacks, or an
    // address the catalogue or the store already holds) and the copiers of its components.
    static void Register();
    static void Build(eng::GameObject* root);
};

}  // namespace game
