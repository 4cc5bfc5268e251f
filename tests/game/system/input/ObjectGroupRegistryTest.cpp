/*
 * Checks the registry that keeps a list of all members and a second list of those whose category
 * passes the current mask. Registering and mask changes decide who is in the active list, and
 * signals and broadcasts go to that list. Each test makes recording members, drives the shared
 * registry and compares the calls they received, so both the calls and their order are pinned
 * down.
 */
#include "game/system/input/ObjectGroupRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace {

using game::ObjectGroupRegistry;

// Records every call the registry makes on it.
class Member : public game::KeyedGroupMember {
public:
    std::int32_t category = 1;
    std::vector<std::string> calls;

    std::int32_t GetCategoryMask() const override { return category; }
    void ReceiveSignal1() override { calls.push_back("signal1"); }
    void ReceiveSignal3() override { calls.push_back("signal3"); }
    void Activate() override { calls.push_back("activate"); }
    void Deactivate() override { calls.push_back("deactivate"); }
    void OnRegistered() override { calls.push_back("registered"); }
};

// A member of another type.
class OtherMember final : public Member {};

class ObjectGroupRegistryTest : public EngineTest {
protected:
    Member* Make(std::int32_t category, std::int32_t recordId = 0) {
        auto* member = eng::GameObject::Create("Member")->AddComponent<Member>();
        member->category = category;
        member->recordId = recordId;
        // Only a nonzero id makes a member keyed. Members made with the default 0 are therefore
        // not taken for duplicates of one another, while two made with 7 are.
        member->hasRecord = recordId != 0;
        return member;
    }
    // This is the one shared instance, and the tests count on finding it with no members and mask
    // 0, so nothing may carry over from one test to the next.
    ObjectGroupRegistry& registry = ObjectGroupRegistry::Instance();
};

TEST_F(ObjectGroupRegistryTest, TheMaskDecidesWhoIsActiveAndOnlyANotifyingChangeTellsThem) {
    Member* a = Make(1);
    Member* b = Make(2);
    registry.Register(a);
    EXPECT_EQ(registry.GetAll().size(), 1u);
    EXPECT_TRUE(registry.GetActive().empty()) << "mask 0 at first";
    EXPECT_EQ(a->calls, (std::vector<std::string>{"registered"}));

    registry.SetMask(1, true);
    EXPECT_EQ(a->calls.back(), "activate");
    registry.Register(b);
    // The silent change still rebuilds the active list, swapping a for b; only the calls to the
    // members are left out.
    registry.SetMask(2, false);
    ASSERT_EQ(registry.GetActive().size(), 1u);
    EXPECT_EQ(registry.GetActive()[0].get(), b);
    EXPECT_EQ(a->calls.back(), "activate") << "a silent change tells nobody";
    // A notifying change first deactivates whoever was active and then activates everyone the new
    // mask lets in. That is why b, active under mask 2 and under mask 3, gets both calls.
    registry.SetMask(3, true);
    EXPECT_EQ(b->calls, (std::vector<std::string>{"registered", "deactivate", "activate"}));
    EXPECT_EQ(registry.GetActive().size(), 2u);

    // Unregistering a member outside the mask leaves the active list alone.
    registry.SetMask(1, false);
    registry.Unregister(b);
    EXPECT_EQ(registry.GetAll().size(), 1u);
    EXPECT_EQ(registry.GetActive().size(), 1u);
}

TEST_F(ObjectGroupRegistryTest, TheSignBitNeverPassesAgainstAMaskThatHasItToo) {
    constexpr std::int32_t kSign = static_cast<std::int32_t>(0x80000000u);
    Member* signed_ = Make(kSign | 1);
    registry.Register(signed_);
    // Member and mask share bit 0 and the sign bit, so their AND is a negative number and does not
    // count as a match. With mask 1 the AND is 1 and the member becomes active.
    registry.SetMask(kSign | 1, false);
    EXPECT_TRUE(registry.GetActive().empty());
    registry.SetMask(1, false);
    EXPECT_EQ(registry.GetActive().size(), 1u);
}

TEST_F(ObjectGroupRegistryTest, AKeyedDuplicateIsNotListedAgainButStillJoinsTheActiveList) {
    int told = 0;
    registry.SetHandler([&](game::GroupMember&, void*) { ++told; }, nullptr);
    registry.SetMask(1, false);
    Member* first = Make(1, 7);
    Member* twin = Make(1, 7);
    registry.Register(first);
    // The twin has the same key as the first member, so it gets no registered call and the handler
    // runs once for the two registrations. Its category still passes mask 1, so it is activated.
    registry.Register(twin);
    EXPECT_EQ(registry.GetAll().size(), 1u);
    EXPECT_EQ(registry.GetActive().size(), 2u);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(twin->calls, (std::vector<std::string>{"activate"}));

    const auto previous = registry.SetHandler(nullptr, nullptr);
    ASSERT_NE(previous, nullptr);
    EXPECT_TRUE(previous->callback) << "the replaced handler comes back, to be restored later";
}

TEST_F(ObjectGroupRegistryTest, SignalsSkipMembersWhoseOwnObjectIsInactive) {
    Member* shown = Make(1);
    Member* hidden = Make(1);
    registry.RegisterAll({shown, hidden});
    registry.SetMask(1, false);
    // Switching the object off does not take the member out of the active list. The signals check
    // the object's own state at the time of the call.
    hidden->gameObject()->SetActive(false);
    registry.Signal1();
    registry.Signal3();
    EXPECT_EQ(shown->calls, (std::vector<std::string>{"registered", "signal1", "signal3"}));
    EXPECT_EQ(hidden->calls, (std::vector<std::string>{"registered"}));

    int accepted = 0;
    registry.Broadcast([&](game::GroupMember&) { ++accepted; });
    EXPECT_EQ(accepted, 2) << "an action reaches every active member";
    // Clear empties the lists but keeps the mask, so members registered later are still judged by
    // mask 1.
    registry.Clear();
    EXPECT_TRUE(registry.GetAll().empty());
    EXPECT_EQ(registry.GetMask(), 1);
}

// The field left for the title destroys its members without taking them out; the next field's signals must
// not reach them.
TEST_F(ObjectGroupRegistryTest, SignalsPassOverMembersDestroyedWithTheirScene) {
    Member* kept = Make(1);
    Member* gone = Make(1);
    // The member to be destroyed is registered first, so a signal has to get past it before it
    // reaches the one that is kept.
    registry.RegisterAll({gone, kept});
    registry.SetMask(1, false);
    eng::Object::DestroyImmediate(gone->gameObject());
    EXPECT_NO_THROW(registry.Signal1());
    EXPECT_NO_THROW(registry.Signal3());
    EXPECT_EQ(kept->calls, (std::vector<std::string>{"registered", "signal1", "signal3"}));
}

TEST_F(ObjectGroupRegistryTest, MembersOfATypeComeInRegistrationOrderWithoutTheDestroyed) {
    Member* a = Make(1);
    auto* other = eng::GameObject::Create("Other")->AddComponent<OtherMember>();
    Member* b = Make(2);
    Member* gone = Make(4);
    registry.RegisterAll({a, other, b, gone});
    eng::Object::DestroyImmediate(gone->gameObject());
    // The type test accepts derived classes: asking for Member also finds the OtherMember, in its
    // place between a and b.
    EXPECT_EQ(registry.GetAllOfType<Member>(), (std::vector<Member*>{a, other, b}));
    EXPECT_EQ(registry.GetAllOfType<OtherMember>(), (std::vector<OtherMember*>{other}));
    registry.Unregister(other);
    EXPECT_TRUE(registry.GetAllOfType<OtherMember>().empty()) << "an empty list, not none";
}

}  // namespace
