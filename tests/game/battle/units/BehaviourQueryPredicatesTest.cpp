// The fixed record tests of the battle core's rules and the condition behaviours.

#include "game/battle/units/BehaviourQueryPredicates.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Errors.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace {

using game::ConditionKindPredicates;
using game::RecordIdPredicates;

// The affordability test needs a real party member from this base; the others work on records made
// by hand.
class BehaviourQueryPredicatesTest : public time_test::TimeSystemTest {};

TEST_F(BehaviourQueryPredicatesTest, AnEntryIsAffordableWhenTheUnitsMpCoversItsCost) {
    // Column 8 holds the MP cost. An MP of exactly 5 covers it and 4 does not, so the comparison
    // includes equality.
    const auto costsFive = master_test::MakeRecord<game::AbilityRecord>({{0, 801}, {8, 5}});
    game::BattleUnit& ada = *party.front();
    ada.GetParameters()->SetCurrentMp(5);
    EXPECT_TRUE(RecordIdPredicates::IsAffordable(costsFive.get(), &ada));
    ada.GetParameters()->SetCurrentMp(4);
    EXPECT_FALSE(RecordIdPredicates::IsAffordable(costsFive.get(), &ada));
    EXPECT_TRUE(RecordIdPredicates::IsAffordable(nullptr, &ada)) << "no record costs nothing";
    EXPECT_FALSE(RecordIdPredicates::IsAffordable(costsFive.get(), nullptr)) << "no unit: only a free entry";
    // A cost of 0 passes even with a null unit, so what fails in the line before is the cost of 5
    // with nobody to pay it.
    const auto free = master_test::MakeRecord<game::AbilityRecord>({{0, 802}, {8, 0}});
    EXPECT_TRUE(RecordIdPredicates::IsAffordable(free.get(), nullptr));
}

TEST_F(BehaviourQueryPredicatesTest, TheIdSetsCountAnEntryWithoutARecordAsIdZero) {
    // The sample ids are taken from the sets themselves, so the test needs both sets to be
    // non-empty and the first id of each to be missing from the other.
    const auto inA =
        master_test::MakeRecord<game::AbilityRecord>({{0, RecordIdPredicates::kFixedSetA.front()}});
    const auto inB =
        master_test::MakeRecord<game::AbilityRecord>({{0, RecordIdPredicates::kFixedSetB.front()}});
    const auto one = master_test::MakeRecord<game::AbilityRecord>({{0, 1}});
    EXPECT_TRUE(RecordIdPredicates::InFixedSetA(inA.get()));
    EXPECT_FALSE(RecordIdPredicates::InFixedSetA(inB.get()));
    // A null record counts as id 0, which is in neither set. It therefore fails the membership
    // test for A but passes the negated test for B.
    EXPECT_FALSE(RecordIdPredicates::InFixedSetA(nullptr));
    EXPECT_FALSE(RecordIdPredicates::NotInFixedSetB(inB.get()));
    EXPECT_TRUE(RecordIdPredicates::NotInFixedSetB(inA.get()));
    EXPECT_TRUE(RecordIdPredicates::NotInFixedSetB(nullptr)) << "0 is not in set B";
    EXPECT_TRUE(RecordIdPredicates::IsIdOne(one.get()));
    EXPECT_FALSE(RecordIdPredicates::IsIdOne(inA.get()));
}

TEST_F(BehaviourQueryPredicatesTest, TheKindTestsReadTheirColumnAndANullRecordIsAnError) {
    const auto kind19 = master_test::MakeRecord<game::ConditionRecord>({{0, 901}, {7, 19}, {4, 38}});
    // Each kind is one below the wanted value, 18 against 19 and 37 against 38, so a test that
    // accepted a range or read the wrong column would show up.
    const auto other = master_test::MakeRecord<game::ConditionRecord>({{0, 902}, {7, 18}, {4, 37}});
    EXPECT_TRUE(ConditionKindPredicates::IsColumn7Kind19(kind19.get()));
    EXPECT_FALSE(ConditionKindPredicates::IsColumn7Kind19(other.get()));
    // The column 4 test takes a record paired with a number; SelectValue returns that number, 3,
    // whatever the record's kind.
    EXPECT_TRUE(ConditionKindPredicates::IsColumn4Kind38({kind19.get(), 3}));
    EXPECT_FALSE(ConditionKindPredicates::IsColumn4Kind38({other.get(), 3}));
    EXPECT_EQ(ConditionKindPredicates::SelectValue({other.get(), 3}), 3);
    // Unlike the set tests, these do not treat null as id 0 but throw, so callers must have a
    // record before asking.
    EXPECT_THROW(RecordIdPredicates::IsIdOne(nullptr), eng::NullReferenceException);
    EXPECT_THROW(ConditionKindPredicates::IsColumn7Kind19(nullptr), eng::NullReferenceException);
    EXPECT_THROW(ConditionKindPredicates::IsColumn4Kind38({nullptr, 0}), eng::NullReferenceException);
}

}  // namespace
