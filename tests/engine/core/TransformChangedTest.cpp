/*
 * Checks when a transform's changed flag goes up: at creation, through each setter of position,
 * rotation or scale, and on a move to another parent. The fixture builds a chain of three
 * transforms and one separate root, then lowers all four flags, so a raised flag in a test comes
 * from the call under test. The flag stays up until it is set to false, which is why the tests
 * clear it between steps.
 */
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace {

using eng::GameObject;
using eng::Transform;

class TransformChangedTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        parent = GameObject::Create("Parent")->transform();
        child = GameObject::Create("Child")->transform();
        grandChild = GameObject::Create("GrandChild")->transform();
        other = GameObject::Create("Other")->transform();
        child->SetParent(parent, false);
        grandChild->SetParent(child, false);
        // Must come last: a new transform starts with its flag up, and SetParent raises it again
        // on the moved tree.
        ClearAll();
    }
    void ClearAll() {
        for (Transform* t : {parent, child, grandChild, other})
            t->set_hasChanged(false);
    }

    Transform* parent = nullptr;
    Transform* child = nullptr;
    Transform* grandChild = nullptr;
    Transform* other = nullptr;
};

TEST_F(TransformChangedTest, ANewTransformStartsChangedAndStaysSoUntilCleared) {
    Transform* fresh = GameObject::Create("Fresh")->transform();
    EXPECT_TRUE(fresh->hasChanged());
    fresh->set_hasChanged(false);
    EXPECT_FALSE(fresh->hasChanged());
    // Reading never raises it.
    (void)fresh->position();
    (void)fresh->lossyScale();
    EXPECT_FALSE(fresh->hasChanged());
}

TEST_F(TransformChangedTest, EverySetterRaisesItOnTheTransformAndItsDescendantsOnly) {
    const std::vector<std::pair<const char*, std::function<void(Transform*)>>> setters = {
        {"localPosition",
         [](Transform* t) {
             t->set_localPosition({1.0f, 2.0f, 0.0f});
         }},
        {"position",
         [](Transform* t) {
             t->set_position({3.0f, 0.0f, 0.0f});
         }},
        {"localRotation", [](Transform* t) { t->set_localRotation(eng::Quaternion::Euler(0, 0, 90)); }},
        {"rotation", [](Transform* t) { t->set_rotation(eng::Quaternion::Euler(0, 0, 45)); }},
        {"localScale",
         [](Transform* t) {
             t->set_localScale({2.0f, 2.0f, 1.0f});
         }},
    };
    // The child sits in the middle of the chain, so one call shows both directions: the grandchild
    // below it is raised, the parent above it is not.
    for (const auto& [name, set] : setters) {
        // All setters share the same assertions, so the trace is what tells which one failed.
        SCOPED_TRACE(name);
        ClearAll();
        set(child);
        EXPECT_TRUE(child->hasChanged());
        EXPECT_TRUE(grandChild->hasChanged());
        EXPECT_FALSE(parent->hasChanged());
        EXPECT_FALSE(other->hasChanged());
    }
    // The same value again still counts as a change.
    ClearAll();
    child->set_localScale(child->localScale());
    EXPECT_TRUE(child->hasChanged());
}

TEST_F(TransformChangedTest, ReparentingRaisesItOnTheMovedTree) {
    // Neither end of the move counts as changed: the old parent loses a child and the new one
    // gains it, yet both flags stay down.
    child->SetParent(other, true);
    EXPECT_TRUE(child->hasChanged());
    EXPECT_TRUE(grandChild->hasChanged());
    EXPECT_FALSE(parent->hasChanged());
    EXPECT_FALSE(other->hasChanged());

    // A parent that stays the same is no change.
    ClearAll();
    child->SetParent(other, true);
    EXPECT_FALSE(child->hasChanged());
}

}  // namespace
