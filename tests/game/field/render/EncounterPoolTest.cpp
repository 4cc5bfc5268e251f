/*
 * Exercises the shared pool that decides which encounter groups are available. Members are
 * unlocked by loaded flags, by object id or alias, or by encounter id, and a group with an
 * unlocked member joins the ordered keys that PickNext goes round. The pool is a single instance
 * used by all tests here, so SetUp points it at new definitions and the tests call Initialize
 * before they unlock anything.
 */
#include "game/field/render/EncounterPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/math/Random.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/SystemClock.h"
#include "support/EngineTest.h"

namespace {

using game::EncounterPool;
using game::EncounterPoolDefinition;
using game::EncounterPoolMember;

// The aliases are further object ids that unlock the same member; leaving them out differs from
// passing an empty list.
std::shared_ptr<EncounterPoolMember> Member(std::int32_t flag, std::int32_t encounter, std::int32_t object,
                                            std::optional<std::vector<std::int32_t>> aliases = std::nullopt) {
    auto member = std::make_shared<EncounterPoolMember>();
    member->flagIndex = flag;
    member->encounterId = encounter;
    member->objectId = object;
    member->aliasIds = std::move(aliases);
    return member;
}

class EncounterPoolTest : public EngineTest {
protected:
    // Groups 3, 7 and 12 with one member each (flags 0, 1, 2; objects 30, 70, 120), and group 20 whose
    // members can never be unlocked (flags -1 and 400).
    void SetUp() override {
        definitions = {
            {3, {Member(0, 301, 30)}},
            {7, {Member(1, 701, 70, std::vector<std::int32_t>{71, 30})}},
            {12, {Member(2, 1201, 120)}},
            {20, {Member(-1, 2001, 200), Member(400, 2002, 201)}},
        };
        // The pool gets a pointer to the fixture's own list, so a test can still add a group
        // before it calls Initialize.
        Pool().definitionSource = [this] { return &definitions; };
    }
    static EncounterPool& Pool() { return EncounterPool::Instance(); }
    static std::vector<std::int32_t> Flags(std::initializer_list<std::int32_t> unlocked,
                                           std::int32_t value = 1) {
        // There are 400 flags, numbered 0 to 399, which puts flag 400 just past the end.
        std::vector<std::int32_t> flags(400, 0);
        for (std::int32_t i : unlocked)
            flags[static_cast<std::size_t>(i)] = value;
        return flags;
    }
    std::vector<EncounterPoolDefinition> definitions;
};

TEST_F(EncounterPoolTest, TheNextKeyRotatesThroughTheUnlockedGroups) {
    EXPECT_EQ(Pool().NextKey(13), 13) << "no keys: the wanted key itself";
    const auto flags = Flags({0, 1, 2});
    Pool().Initialize(&flags, 7);
    EXPECT_EQ(Pool().GetOrderedKeys(), (std::vector<std::int32_t>{3, 7, 12}));
    // The result is the smallest key not below the wanted one: 5 gives 7, and 7 gives itself.
    // Nothing lies at or above 13, so the search starts over at 3.
    EXPECT_EQ(Pool().NextKey(5), 7);
    EXPECT_EQ(Pool().NextKey(7), 7);
    EXPECT_EQ(Pool().NextKey(13), 3);

    std::vector<std::int32_t> served;
    // Initialize set the current key to 7. Each pick moves on to the key after the current one, so
    // the first is 12 and not 7.
    for (int i = 0; i < 3; ++i) {
        Pool().PickNext();
        served.push_back(Pool().GetCurrentKey());
    }
    EXPECT_EQ(served, (std::vector<std::int32_t>{12, 3, 7}));
    // The definition count includes group 20, which has no unlocked member and is not among the
    // keys.
    EXPECT_EQ(Pool().GetDefinitionCount(), 4);
}

TEST_F(EncounterPoolTest, UnlockFindsMembersByObjectIdAndAliasButNeverOutOfRangeFlags) {
    Pool().Initialize(nullptr, 0);
    EXPECT_TRUE(Pool().GetOrderedKeys().empty());
    Pool().Unlock(71);
    EXPECT_TRUE(Pool().IsUnlocked(1)) << "an alias unlocks its member";
    // 30 is the object id of the member with flag 0 and also an alias of the one with flag 1. The
    // object id takes precedence.
    Pool().Unlock(30);
    EXPECT_TRUE(Pool().IsUnlocked(0)) << "an alias equal to an existing id does not replace it";
    Pool().Unlock(30);
    EXPECT_EQ(Pool().FindGroup(3)->members.size(), 1u) << "a member is grouped once";
    // Ids 200 and 201 belong to members whose flags lie outside the table, and 999 belongs to
    // nobody. All three calls change nothing.
    Pool().Unlock(200);
    Pool().Unlock(201);
    Pool().Unlock(999);
    EXPECT_EQ(Pool().FindGroup(20), nullptr) << "flags -1 and 400 are never grouped";
    EXPECT_EQ(Pool().GetOrderedKeys(), (std::vector<std::int32_t>{3, 7}));
    const auto exported = Pool().ExportFlags();
    EXPECT_EQ(exported, Flags({0, 1}));
}

TEST_F(EncounterPoolTest, OfTwoMembersWithOneObjectIdTheLaterWins) {
    // Both members have object id 120. Here the later entry replaces the earlier one, whereas an
    // alias never takes over an id that is in use.
    definitions.push_back({30, {Member(5, 3001, 120)}});
    Pool().Initialize(nullptr, 0);
    Pool().Unlock(120);
    EXPECT_TRUE(Pool().IsUnlocked(5));
    EXPECT_FALSE(Pool().IsUnlocked(2));
}

TEST_F(EncounterPoolTest, LoadedFlagsOtherThanOneStayLockedAndOtherLengthsAreIgnored) {
    // Flag 0 holds 2 and flag 2 holds 1. Only the exact value 1 unlocks, not just any value other
    // than zero.
    auto flags = Flags({0}, 2);
    flags[2] = 1;
    Pool().Initialize(&flags, 0);
    EXPECT_FALSE(Pool().IsUnlocked(0));
    EXPECT_TRUE(Pool().IsUnlocked(2));

    // The list is one entry short and full of ones, so reading even part of it would unlock flag
    // 1. It is refused whole, with a warning that names its length.
    const std::vector<std::int32_t> shorter(399, 1);
    console().Clear();
    Pool().LoadFlags(&shorter);
    EXPECT_FALSE(Pool().IsUnlocked(1));
    EXPECT_TRUE(Pool().IsUnlocked(2)) << "the flags stay as they were";
    bool warned = false;
    for (const eng::LogEntry& entry : console().entries())
        warned =
            warned || (entry.type == eng::LogType::Warning && entry.text.find("399") != std::string::npos);
    EXPECT_TRUE(warned);

    Pool().Clear();
    EXPECT_FALSE(Pool().IsUnlocked(2));
    EXPECT_TRUE(Pool().GetOrderedKeys().empty());
    Pool().Unlock(120);
    EXPECT_FALSE(Pool().IsUnlocked(2)) << "a cleared pool knows no member until it is set up";
}

TEST_F(EncounterPoolTest, EachSetUpReseedsTheGeneratorFromTheClock) {
    eng::SystemClock::SetFixedNow(eng::DateTime(2024, 5, 1, 10, 0, 0, 321).ticks());
    // The clock stands at 321 milliseconds past the second, and that part is the seed. Initialize
    // must not draw a number after seeding, or the next value would no longer be the first of that
    // seed.
    Pool().Initialize(nullptr, 0);
    const float first = eng::Random::value();
    eng::Random::InitState(321);
    EXPECT_EQ(eng::Random::value(), first);
}

TEST_F(EncounterPoolTest, SpecialAreasAndFormationUnlocks) {
    Pool().Initialize(nullptr, 0);
    EXPECT_TRUE(Pool().HasNoArea());
    // Two conditions have to hold: the kind must be a special one, such as 31 or 32, and the
    // second value must be 1. Kind 32 fails with 0, kind 30 fails even with 1, and a missing
    // second value counts as not special.
    Pool().SetArea(31, 1);
    EXPECT_TRUE(Pool().IsSpecialArea());
    Pool().SetArea(32, 0);
    EXPECT_FALSE(Pool().IsSpecialArea());
    Pool().SetArea(30, 1);
    EXPECT_FALSE(Pool().IsSpecialArea());
    Pool().SetArea(31, std::nullopt);
    EXPECT_FALSE(Pool().IsSpecialArea());
    EXPECT_TRUE(EncounterPool::IsSpecialAreaKind(32));

    // This looks members up by encounter id, so 701 finds the one with flag 1, whose object id is
    // 70.
    Pool().UnlockFormation(701);
    EXPECT_TRUE(Pool().IsUnlocked(1));
    EXPECT_FALSE(Pool().IsUnlocked(0));
}

}  // namespace
