#pragma once

namespace eng {
class GameObject;
}

namespace game {

// The sample game's play statistics overlay, built by code under the registry's address of the prefab the
// name table names in the interface system group: a key guide and a row for each of the seven statistics.
class SampleStatsPrefab {
public:
    SampleStatsPrefab() = delete;

    // Registers the builder under its address (nothing for a name the table or the registry lacks, or an
    // address the catalogue or the store already holds) and the copiers of its components.
    static void Register();
    static void Build(eng::GameObject* root);
};

}  // namespace game
