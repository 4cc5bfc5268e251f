/*
 * Checks how a pointer is placed over a unit: the top of the unit's sprite is taken through the
 * battle camera to the screen and from there through the UI camera to the pointer's position. The
 * two cameras differ in size and place, so a step left out of that path gives other numbers. The
 * second test takes away what the placing needs and expects false and an unmoved pointer.
 */
#include "game/battle/effects/ScreenAnchor.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Sprite.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/field/actors/CameraManager.h"
#include "support/EngineTest.h"

namespace {

using game::ScreenAnchor;

// A 1920 x 1080 screen; the battle camera at the origin showing 320 x 180 units, the UI camera at
// (1000, 0) showing the screen's pixels one to one; a unit at (80, -3) whose sprite is 32 x 48, so that the
// top of its sprite is at (80, 45), three quarters across and up the battle camera's view.
class ScreenAnchorTest : public EngineTest {
protected:
    ScreenAnchorTest() {
        eng::Screen::SetDisplay(1920, 1080, {});
        manager = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
        // Enough entries for both camera indexes used below, each with a camera of its own.
        for (int i = 0; i < 27; ++i)
            manager->cameras.emplace_back(
                eng::GameObject::Create("Camera" + std::to_string(i))->AddComponent<eng::Camera>());
        // The orthographic size is half the height seen: 90 gives 180 units, and at 16:9 a width
        // of 320.
        manager->cameras[ScreenAnchor::kBattleCamera]->orthographicSize = 90.0f;
        manager->cameras[ScreenAnchor::kUiCamera]->orthographicSize = 540.0f;
        manager->cameras[ScreenAnchor::kUiCamera]->transform()->set_position({1000.0f, 0.0f, 0.0f});
        unit = eng::GameObject::Create("Unit");
        unit->transform()->set_position({80.0f, -3.0f, 0.0f});
        eng::GameObject* body = eng::GameObject::Create("Body");
        // Without keeping its world position the body stays at local zero, so its sprite stands
        // exactly on the unit.
        body->transform()->SetParent(unit->transform(), false);
        body->AddComponent<game::BattleSpriteRenderer>()->SetSprite(
            eng::Sprite::Create("s", eng::Rect(0, 0, 32, 48), eng::Vector2(0.5f, 0.0f), 1.0f));
        pointer = eng::GameObject::Create("Pointer")->transform();
        // An odd starting place, so that both a move and the lack of one can be seen; the depth of
        // 7 must survive.
        pointer->set_position({-5.0f, -5.0f, 7.0f});
    }

    game::CameraManager* manager = nullptr;
    eng::GameObject* unit = nullptr;
    eng::Transform* pointer = nullptr;
};

TEST_F(ScreenAnchorTest, ThePointerStandsOverTheTopOfTheUnitsSpriteAsTheUiCameraSeesIt) {
    ASSERT_TRUE(ScreenAnchor::PlacePointer(pointer, unit));
    // x 80 is (80 + 160) / 320 = 0.75 of the battle view. The UI view's left edge is 1000 - 960 =
    // 40, so x = 40 + 0.75 * 1920 = 1480. In y, (45 + 90) / 180 = 0.75 gives -540 + 810 = 270.
    EXPECT_FLOAT_EQ(pointer->position().x, 1480.0f);
    EXPECT_FLOAT_EQ(pointer->position().y, 270.0f);
    EXPECT_FLOAT_EQ(pointer->position().z, 7.0f) << "the pointer keeps its depth";

    // The top of the sprite is now at -138 + 48 = -90, the lower edge of the battle view, and x
    // -160 is its left edge.
    unit->transform()->set_position({-160.0f, -138.0f, 0.0f});
    ASSERT_TRUE(ScreenAnchor::PlacePointer(pointer, unit));
    EXPECT_FLOAT_EQ(pointer->position().x, 40.0f) << "the battle view's bottom left, the screen's";
    EXPECT_FLOAT_EQ(pointer->position().y, -540.0f);
}

TEST_F(ScreenAnchorTest, WithoutAUnitObjectOrTheCamerasNothingMoves) {
    EXPECT_FALSE(ScreenAnchor::PlacePointer(pointer, nullptr));
    EXPECT_FALSE(ScreenAnchor::PlacePointer(nullptr, unit));
    // The camera is destroyed while its entry stays in the list, so a full list alone is not
    // enough for placing.
    eng::Object::DestroyImmediate(manager->cameras[ScreenAnchor::kUiCamera]->gameObject());
    EXPECT_FALSE(ScreenAnchor::PlacePointer(pointer, unit));
    manager->cameras.resize(3);
    EXPECT_FALSE(ScreenAnchor::PlacePointer(pointer, unit));
    eng::Object::DestroyImmediate(manager->gameObject());
    EXPECT_FALSE(ScreenAnchor::PlacePointer(pointer, unit));
    // None of the refused calls wrote a part of the position before giving up.
    EXPECT_FLOAT_EQ(pointer->position().x, -5.0f);
    EXPECT_FLOAT_EQ(pointer->position().y, -5.0f);
}

}  // namespace
