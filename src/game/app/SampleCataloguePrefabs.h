#pragma once

namespace eng {
class GameObject;
}

namespace game {

// The foe catalogue's screen prefabs of the sample (the menu asset table's seven, group catalogue_screens),
// built by code: each a canvas root named after its prefab, which the catalogue's screens fill in.
class SampleCataloguePrefabs {
public:
    SampleCataloguePrefabs() = delete;

    // Registers a builder under the registry's address of every prefab the table lists (nothing for a name
    // the registry lacks).
    static void Register();
    static void Build(eng::GameObject* root);
};

}  // namespace game
