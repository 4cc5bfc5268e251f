/*
 * These tests place box colliders in a scene, cast rays through them and check which boxes are
 * hit, in what order and how far away; the last one checks the ray a camera builds from a screen
 * point. Box hands back the collider rather than its object, so a test can go on to change the
 * scale, layer or enabled state. Names turns hits into object names in hit order, so one
 * comparison covers both membership and order.
 */
#include "engine/physics3d/Physics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace {

using eng::Physics;
using eng::Ray;
using eng::Vector3;

using PhysicsTest = EngineTest;

eng::BoxCollider* Box(const std::string& name, Vector3 at, Vector3 size = {1, 1, 1}) {
    eng::GameObject* object = eng::GameObject::Create(name);
    object->transform()->set_position(at);
    auto* box = object->AddComponent<eng::BoxCollider>();
    box->size = size;
    return box;
}

std::vector<std::string> Names(const std::vector<eng::RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const eng::RaycastHit& hit : hits)
        names.push_back(hit.collider->gameObject()->name());
    return names;
}

TEST_F(PhysicsTest, ARayMeetsTheBoxesAlongItNearestFirst) {
    Box("far", {0, 0, 10});
    Box("near", {0, 0, 4});
    Box("aside", {3, 0, 6});
    // Scaling by 8 makes this box span x from -1 to 7, so the ray along x = 0 meets it, while
    // "aside" begins at x = 2.5 and is missed.
    Box("scaled", {3, 0, 12})->transform()->set_localScale({8, 1, 1});
    Box("behind", {0, 0, -5});
    // The direction has length 2, yet the near face at 4 - 0.5 is reported at 3.5: distances are
    // in world units, not multiples of the direction.
    const std::vector<eng::RaycastHit> hits = Physics::RaycastAll(Ray{{0, 0, 0}, {0, 0, 2}});
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"near", "far", "scaled"}));
    EXPECT_FLOAT_EQ(hits[0].distance, 3.5f);
    EXPECT_EQ(hits[0].point, (Vector3{0, 0, 3.5f}));
    // The limit of 5 drops "far", whose face is at 9.5, and "scaled", at 11.5.
    EXPECT_EQ(Names(Physics::RaycastAll(Ray{{0, 0, 0}, {0, 0, 1}}, 5.0f)), std::vector<std::string>{"near"});
}

TEST_F(PhysicsTest, InsideStartsAtZeroAndTheRayLeavesOutIgnoredDisabledAndInactiveBoxes) {
    Box("around", {0, 0, 0}, {4, 4, 4});
    Box("ignored", {0, 0, 5})->gameObject()->set_layer(Physics::kIgnoreRaycastLayer);
    Box("off", {0, 0, 6})->set_enabled(false);
    Box("hidden", {0, 0, 7})->gameObject()->SetActive(false);
    const std::vector<eng::RaycastHit> hits = Physics::RaycastAll(Ray{{0, 0, 0}, {0, 0, 1}});
    EXPECT_EQ(Names(hits), std::vector<std::string>{"around"});
    EXPECT_EQ(hits[0].distance, 0.0f);
    // A mask of -1 has every layer bit set, so the ignored layer counts again; disabled and
    // inactive boxes still stay out.
    EXPECT_EQ(Names(Physics::RaycastAll(Ray{{0, 0, 0}, {0, 0, 1}}, 100.0f, -1)),
              (std::vector<std::string>{"around", "ignored"}));
}

TEST_F(PhysicsTest, TheCameraRayGoesFromTheScreenPointIntoTheScene) {
    eng::GameObject* object = eng::GameObject::Create("Camera");
    object->set_tag("MainCamera");
    auto* camera = object->AddComponent<eng::Camera>();
    camera->orthographic = true;
    object->transform()->set_position({2, 3, -10});
    EXPECT_EQ(eng::Camera::main(), camera);
    const Vector3 centre = camera->WorldToScreenPoint({2, 3, 0});
    const Ray ray = camera->ScreenPointToRay(centre);
    EXPECT_EQ(ray.origin, (Vector3{2, 3, -10}));
    EXPECT_EQ(ray.direction, (Vector3{0, 0, 1}));
    camera->set_enabled(false);
    EXPECT_EQ(eng::Camera::main(), nullptr);
}

}  // namespace
