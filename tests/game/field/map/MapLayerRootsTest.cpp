/*
 * Sets up a map object with layer roots and a shape template, then has MapLayerRoots build
 * collision objects from a list of shape sets. The test follows one call from the callback,
 * through the container under each layer's root, down to the copied shapes and their colliders. It
 * ends by clearing the roots and making a call with nothing to build.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "game/field/actors/FieldCollisionShape.h"
#include "game/field/map/MapLayerRoots.h"
#include "support/EngineTest.h"

namespace {

class MapLayerRootsTest : public EngineTest {
protected:
    void SetUp() override {
        map = eng::GameObject::Create("map");
        roots = map->AddComponent<game::MapLayerRoots>();
        // Layer 12 gets no root on purpose; the test uses it for the set that must be skipped.
        for (std::int32_t layer : {9, 10, 11}) {
            layerObjects.push_back(eng::GameObject::Create("layer" + std::to_string(layer)));
            layerObjects.back()->transform()->SetParent(map->transform(), false);
            roots->SetLayerRoot(layer, layerObjects.back());
        }
        roots->SetShapeTemplate(game::MapLayerRoots::CreateShapeTemplate(map->transform()));
    }

    eng::GameObject* map = nullptr;
    game::MapLayerRoots* roots = nullptr;
    // Ordered by layer number from 9 up, so the root of a layer is at index layer - 9: layer 10 is
    // at index 1.
    std::vector<eng::GameObject*> layerObjects;
};

TEST_F(MapLayerRootsTest, ShapeObjectsGoUnderAContainerOfTheirLayer) {
    const std::vector<eng::Vector2> outline{{-8, 8}, {8, 8}, {8, -8}, {-8, -8}, {-8, 8}};
    const std::vector<game::LayerCollisionShapes> sets{
        {{1, 12}, {outline, outline}, 10, "floor1"},
        {{1}, {outline}, 12, "floor3"},  // no root: skipped
        {{}, {}, 11, "floor2"},          // no shapes: an empty container all the same
    };
    std::vector<std::string> called;
    roots->CreateShapeObjects(
        &sets, false, [&](const game::LayerCollisionShapes& set, eng::GameObject& container) {
            called.push_back(set.name);
            EXPECT_EQ(container.transform()->parent(),
                      layerObjects[static_cast<std::size_t>(set.layer - 9)]->transform());
        });
    // The callback runs once for each set whose layer has a root, in list order, even when the set
    // has no shapes.
    EXPECT_EQ(called, (std::vector<std::string>{"floor1", "floor2"}));

    eng::Transform* container = layerObjects[1]->transform()->GetChild(0);
    EXPECT_EQ(container->gameObject()->name(), game::MapLayerRoots::kContainerName);
    EXPECT_EQ(container->gameObject()->layer(), 10);
    ASSERT_EQ(container->childCount(), 2);
    eng::GameObject* second = container->GetChild(1)->gameObject();
    EXPECT_EQ(second->name(), "Shape1");
    EXPECT_EQ(second->layer(), 10);
    EXPECT_TRUE(second->activeSelf());
    const auto* shape = second->GetComponent<game::FieldCollisionShape>();
    ASSERT_NE(shape, nullptr);
    // Kinds and outlines pair up by index: Shape1 is the second outline of the first set, so it
    // takes the second kind, 12.
    EXPECT_EQ(shape->GetKind(), 12);
    EXPECT_FALSE(shape->IsSolid());
    ASSERT_TRUE(shape->polygon);
    EXPECT_EQ(shape->polygon->gameObject(), second) << "the copy's collider, not the template's";
    EXPECT_EQ(shape->polygon->points, outline);
    EXPECT_EQ(layerObjects[2]->transform()->GetChild(0)->childCount(), 0);
    // The template stays inactive while its copies are switched on, so it does not act as a shape
    // of its own.
    EXPECT_FALSE(roots->GetShapeTemplate()->activeSelf());

    EXPECT_EQ(roots->GetLayerRoot(12), nullptr);
    roots->Clear();
    EXPECT_EQ(roots->GetLayerRoot(9), nullptr);
    EXPECT_EQ(roots->GetShapeTemplate(), nullptr);
    // With no list, no callback and the roots already cleared, the call must simply return.
    roots->CreateShapeObjects(nullptr, true, nullptr);
}

}  // namespace
