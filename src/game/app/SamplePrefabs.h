#pragma once

namespace game {

class NameMapTable;

// The builders of the interface prefabs the asset-name table names: for every prefab name the registry gives
// an address, a builder unless one is registered already or a data file is stored there (the message
// window's views are read from their files). The two cursors get the menu cursor, the title menu group its
// menu, the two entry rows of the list group their rows, every other prefab a plain panel. Called before the
// start-up set loads; a second call adds nothing.
class SamplePrefabs {
public:
    SamplePrefabs() = delete;
    static void RegisterNamed(const NameMapTable& names);
    // The builders of the prefab factory's parts the registry lists (its group of parts), unless one is
    // registered already or a data file is stored there: the two-button popup and the choice popup so far.
    static void RegisterParts();
};

}  // namespace game
