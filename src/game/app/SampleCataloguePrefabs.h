#pragma once

namespace eng {
class GameObject;
}

namespace game {

// The foe catalogue's screen prefabs of the sample (the menu asset table's seven, group catalogue_screens),
// built by code: each a canvas root named after its prefab; the list, picture, result and notice prefabs (1,
// 4, 6 and 7) carry their screen (field/setup's first forms) and its parts on the canvas, the other three
// are bare canvases.
class SampleCataloguePrefabs {
public:
    SampleCataloguePrefabs() = delete;

    // Registers a builder under the registry's address of every prefab the table lists (nothing for a name
    // the registry lacks).
    static void Register();
    // A bare canvas root.
    static void Build(eng::GameObject* root);
};

}  // namespace game
