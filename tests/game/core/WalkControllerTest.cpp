#include "game/core/WalkController.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/CharacterController.h"
#include "support/EngineTest.h"

namespace {

class WalkControllerTest : public EngineTest {};

TEST_F(WalkControllerTest, WithBothAxesAtZeroTheBodyNeitherTurnsNorMovesButStillFalls) {
    eng::GameObject* walker = eng::GameObject::Create("Walker");
    auto* body = walker->AddComponent<eng::CharacterController>();
    auto* walk = walker->AddComponent<game::WalkController>();
    EXPECT_EQ(walk->moveSpeed, 1.0f);
    EXPECT_EQ(walk->turnSpeed, 1.0f);
    Frames(3);
    EXPECT_EQ(body->moveCount, 3) << "the simple move runs every frame";
    EXPECT_EQ(body->lastSpeed, eng::Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(walker->transform()->localRotation(), eng::Quaternion::Euler(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(walker->transform()->position().x, 0.0f);
    EXPECT_EQ(walker->transform()->position().z, 0.0f);
    EXPECT_LT(walker->transform()->position().y, 0.0f) << "gravity pulls it down";

    body->isGrounded = true;
    const float y = walker->transform()->position().y;
    Frames(1);
    EXPECT_EQ(walker->transform()->position().y, y) << "a grounded body stays";
}

TEST_F(WalkControllerTest, ABodyWithoutACharacterControllerIsANullReference) {
    auto* walk = eng::GameObject::Create("Walker")->AddComponent<game::WalkController>();
    EXPECT_THROW(walk->Update(), eng::NullReferenceException);
}

}  // namespace
