/*
 * Checks rotations first as plain values and then through a transform hierarchy. The value tests
 * turn vectors, compose and invert quaternions, and convert to Euler angles and back. The
 * hierarchy test builds a scaled, rotated parent with a child, moves and reparents that child, and
 * finally copies the pair. Its steps build on one another, so each expectation depends on the
 * placement left by the earlier calls.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

namespace eng {
namespace {

TEST(QuaternionTest, RotationsTurnPointsComposeRightToLeftAndUndo) {
    const Quaternion quarterZ = Quaternion::Euler(0.0f, 0.0f, 90.0f);
    EXPECT_EQ(quarterZ * Vector3(1.0f, 0.0f, 0.0f), Vector3(0.0f, 1.0f, 0.0f)) << "counter-clockwise about z";
    const Quaternion quarterY = Quaternion::AngleAxis(90.0f, Vector3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(quarterY * Vector3(1.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, -1.0f)) << "the axis is normalised";
    // y after z: x goes to y (z), y stays under y.
    EXPECT_EQ((quarterY * quarterZ) * Vector3(1.0f, 0.0f, 0.0f), Vector3(0.0f, 1.0f, 0.0f));
    // Here the y turn acts first and takes x to -z; the z turn then leaves that axis alone, so
    // swapping the factors changes the result.
    EXPECT_EQ((quarterZ * quarterY) * Vector3(1.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, -1.0f));
    EXPECT_EQ(Quaternion::Euler(0.0f, 90.0f, 90.0f), quarterY * quarterZ) << "Euler applies z first, y last";
    EXPECT_TRUE((Quaternion::Inverse(quarterZ) * quarterZ).IsIdentity());
    EXPECT_TRUE(Quaternion::AngleAxis(45.0f, Vector3::zero()).IsIdentity()) << "no axis: no turn";
    // Negating all four components leaves the rotation unchanged, so equality has to ignore the
    // overall sign.
    EXPECT_EQ(Quaternion(0.0f, 0.0f, 0.0f, -1.0f), Quaternion::identity()) << "q and -q are one rotation";
    EXPECT_NE(Quaternion::Euler(0.0f, 0.0f, 1.0f), Quaternion::identity());
}

TEST(QuaternionTest, EulerAnglesReadBackWhatEulerTookInZeroTo360) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    // Negative inputs come back as their equivalent in the range from 0: -20 + 360 = 340 and -90 +
    // 360 = 270.
    for (const Case& c : {Case{{0, 0, 270}, {0, 0, 270}}, Case{{30, 40, 50}, {30, 40, 50}},
                          Case{{-20, 10, 90}, {340, 10, 90}}, Case{{0, 0, -90}, {0, 0, 270}}}) {
        const Vector3 back = Quaternion::Euler(c.in).eulerAngles();
        EXPECT_NEAR(back.x, c.out.x, 1e-3f) << c.in.x << "," << c.in.y << "," << c.in.z;
        EXPECT_NEAR(back.y, c.out.y, 1e-3f);
        EXPECT_NEAR(back.z, c.out.z, 1e-3f);
    }
    EXPECT_EQ(Quaternion::identity().eulerAngles(), Vector3(0.0f, 0.0f, 0.0f));
}

class TransformRotationTest : public EngineTest {};

TEST_F(TransformRotationTest, ChildrenFollowTheirParentsRotationAndReparentingKeepsTheWorldPlacement) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->set_localPosition({10.0f, 0.0f, 0.0f});
    parent->transform()->set_localScale({2.0f, 2.0f, 2.0f});
    parent->transform()->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 90.0f));
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->set_localPosition({1.0f, 0.0f, 0.0f});
    // The parent's scale makes (1, 0, 0) into (2, 0, 0), its quarter turn makes that (0, 2, 0),
    // and its position adds 10 to x.
    EXPECT_EQ(child->transform()->position(), Vector3(10.0f, 2.0f, 0.0f)) << "scaled, turned, then moved";
    EXPECT_EQ(child->transform()->rotation(), Quaternion::Euler(0.0f, 0.0f, 90.0f));

    // The setter has to undo the parent in reverse order: subtracting its position gives (0, -4,
    // 0), turning back gives (-4, 0, 0), and halving gives (-2, 0, 0).
    child->transform()->set_position({10.0f, -4.0f, 0.0f});
    EXPECT_EQ(child->transform()->localPosition(), Vector3(-2.0f, 0.0f, 0.0f));

    child->transform()->SetParent(nullptr, true);
    EXPECT_EQ(child->transform()->position(), Vector3(10.0f, -4.0f, 0.0f));
    EXPECT_EQ(child->transform()->localRotation(), Quaternion::Euler(0.0f, 0.0f, 90.0f))
        << "the world rotation stays";
    // Returning with the world placement kept cancels the parent's quarter turn against the
    // child's own, leaving no local rotation and the earlier local position.
    child->transform()->SetParent(parent->transform(), true);
    EXPECT_TRUE(child->transform()->localRotation().IsIdentity());
    EXPECT_EQ(child->transform()->localPosition(), Vector3(-2.0f, 0.0f, 0.0f));

    GameObject* copy = Instantiate(parent, nullptr);
    EXPECT_EQ(copy->transform()->localRotation(), parent->transform()->localRotation()) << "a copy keeps it";
    // The copied child must hang under the copied parent with the same local values to reach this
    // world position.
    EXPECT_EQ(copy->transform()->GetChild(0)->position(), Vector3(10.0f, -4.0f, 0.0f));
}

}  // namespace
}  // namespace eng
