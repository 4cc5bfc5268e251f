/*
 * Adds a PositionOffset to a placed object, gives it offsets and runs a frame, checking that the
 * component records its base position when added and drives the object from it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/PositionOffset.h"
#include "support/EngineTest.h"

namespace {

using game::PositionOffset;

class PositionOffsetTest : public EngineTest {};

TEST_F(PositionOffsetTest, TheObjectStaysAtItsWakingPositionPlusTheRoundedOffset) {
    eng::GameObject* object = eng::GameObject::Create("View");
    object->transform()->set_position(eng::Vector3(10, 20, 3));
    PositionOffset* offset = object->AddComponent<PositionOffset>();
    EXPECT_EQ(offset->basePosition, eng::Vector3(10, 20, 3));

    offset->SetOffset(2.5f, -0.5f);
    EXPECT_EQ(offset->offset, eng::Vector3(2, 0, 0)) << "halves go to the even neighbour";
    // Each offset replaces the last one instead of adding to it: 3.5 and 1.6 round to 4 and 2.
    offset->SetOffset(3.5f, 1.6f);
    EXPECT_EQ(offset->offset, eng::Vector3(4, 2, 0));

    object->transform()->set_position(eng::Vector3(0, 0, 0));  // whatever else moved it
    // The position is rewritten during the frame from the stored base, not from where the object
    // now is: 10 + 4, 20 + 2 and an unchanged 3.
    Frames(1);
    EXPECT_EQ(object->transform()->position(), eng::Vector3(14, 22, 3));
    EXPECT_EQ(offset->current, eng::Vector3(14, 22, 3));
}

}  // namespace
