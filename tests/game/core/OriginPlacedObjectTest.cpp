/*
 * Wraps a child of a moved parent in an OriginPlacedObject and checks that construction alone puts
 * it at the world origin, whatever its local position was, and that a null object is refused with
 * an exception.
 */
#include "game/core/OriginPlacedObject.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

namespace {

using OriginPlacedObjectTest = EngineTest;

TEST_F(OriginPlacedObjectTest, TheObjectMovesToTheWorldOriginUnderAMovedParent) {
    eng::GameObject* parent = eng::GameObject::Create("parent");
    parent->transform()->set_position(eng::Vector3{5.0f, 6.0f, 7.0f});
    eng::GameObject* child = eng::GameObject::Create("child");
    child->transform()->SetParent(parent->transform(), false);
    // Under the parent at (5, 6, 7) this puts the child at world (6, 7, 7). Reaching the world
    // origin therefore takes a local position of (-5, -6, -7), not zero.
    child->transform()->set_localPosition(eng::Vector3{1.0f, 1.0f, 0.0f});
    game::OriginPlacedObject placed(child);
    EXPECT_EQ(child->transform()->position(), eng::Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(child->transform()->localPosition(), eng::Vector3(-5.0f, -6.0f, -7.0f));
    EXPECT_THROW(game::OriginPlacedObject{nullptr}, eng::ArgumentNullException);
}

}  // namespace
