/*
 * Checks the static helpers of BattleUtility that change a unit's parameters and conditions. The
 * fixture writes small tables, loads them and keeps one status that the tests alter and read back.
 * A kind number selects what a call changes, and the same number can mean different things for
 * AddToParameter and SetParameterBonus. Conditions are looked up by condition id in the loaded
 * table and held as pointers to its records. Units are reached through the shared BattleActivity,
 * which has to be emptied after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/DataNotFoundException.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleActivity.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ChargeKind.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/PartyTestSupport.h"

namespace {

using game::BattleUtility;
using game::ConditionRecord;
using game::ParameterKind;
using party_test::Line;

// A foe whose status is the one given and which counts the removed conditions it is told about.
class CountingUnit final : public game::BattleUnit {
public:
    // The unit works on the caller's status, so a change made through the unit can be read from
    // that status directly.
    explicit CountingUnit(game::BattleUnitStatus* status) : BattleUnit(kEnemySide, nullptr) {
        SetParametersPointer(status);
    }
    bool IsPartyUnit() const override { return false; }
    // Keeps the ids in order of arrival, so a test can check both which removals were reported and
    // how often.
    void OnConditionRemoved(const ConditionRecord& record) override {
        removed.push_back(record.GetConditionId());
    }

    std::vector<std::int32_t> removed;
};

// Condition rows: 40 the low-HP condition (id 4), 41 a stacking condition (id 9), 42 and 43 two records of id
// 7, 44 id 10, 45 id 681, 46 id 12, 47 id 3. Parameter-display record 14 names kind 4. N = 4, the kind-22 cap
// is 10.
class BattleUtilityParametersTest : public PartyDataTest {
protected:
    // The tables are written before Load, which also gets the two constants. The maxima are set by
    // hand because the status is not built from a monster record.
    void SetUp() override {
        std::string conditions = "header\n";
        for (const auto& [row, id, stacking] : std::vector<std::tuple<int, int, int>>{{40, 4, 0},
                                                                                      {41, 9, 1},
                                                                                      {42, 7, 0},
                                                                                      {43, 7, 0},
                                                                                      {44, 10, 0},
                                                                                      {45, 681, 0},
                                                                                      {46, 12, 0},
                                                                                      {47, 3, 0}})
            conditions += Line<ConditionRecord>({{0, row}, {1, id}, {4, stacking}}) + "\n";
        WriteTable("condition", conditions);
        // The row maps display record 14 to kind 4. There is no row 15, which the lookup errors
        // rely on.
        WriteTable("table62", "id,int01,int02\n14,4,0\n");
        Load({{"LowHpDivisor", 4}, {"StatusCapP20", 10}});
        status.SetBaseValue(ParameterKind::MaxHp, 100);
        status.SetBaseValue(ParameterKind::MaxMp, 30);
    }
    void TearDown() override {
        // The shared list holds plain pointers to units that live inside a test body. Left in
        // place, they would dangle in the next test.
        game::BattleActivity::Instance().EnemyUnits().clear();
        PartyDataTest::TearDown();
    }
    const ConditionRecord* Row(int row) { return data->Get<ConditionRecord>(row); }
    // Counts by pointer, not by condition id, which keeps rows 42 and 43 apart although both have
    // id 7.
    long Held(const ConditionRecord* record) {
        return std::count(status.Conditions().begin(), status.Conditions().end(), record);
    }

    game::BattleUnitStatus status;
};

TEST_F(BattleUtilityParametersTest, ChangingHpKeepsItInRangeAndTheLowHpConditionInStep) {
    struct Case {
        std::int32_t hp;
        int heldBefore;
        std::int32_t amount;
        std::int32_t hpAfter;
        int heldAfter;
    };
    // With N = 4 and a maximum of 100: 25 is low, 26 is not; healing drops one copy; a fallen unit keeps
    // what it holds and gains nothing.
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // The last two cases use the extreme amounts: 50 plus the largest int does not fit in 32 bits,
    // yet HP must stop at 100, and the smallest int must stop at 0. Going from 20 to 80 with two
    // copies held leaves one, as a single change removes a single copy.
    for (const Case c : {Case{50, 0, -25, 25, 1}, Case{25, 1, 1, 26, 0}, Case{20, 2, 60, 80, 1},
                         Case{20, 1, -50, 0, 1}, Case{10, 0, -100, 0, 0}, Case{90, 0, 50, 100, 0},
                         Case{50, 1, kMax, 100, 0}, Case{50, 0, -kMax - 1, 0, 0}}) {
        status.Conditions().clear();
        status.SetCurrentHp(c.hp);
        status.Conditions().assign(static_cast<std::size_t>(c.heldBefore), Row(40));
        // Kind 2 means the current HP here, while SetParameterBonus uses the same number for the
        // maximum.
        BattleUtility::AddToParameter(&status, 2, c.amount);
        EXPECT_EQ(status.GetCurrentHp(), c.hpAfter) << c.hp << " + " << c.amount;
        EXPECT_EQ(Held(Row(40)), c.heldAfter) << c.hp << " + " << c.amount << ", held " << c.heldBefore;
    }
}

TEST_F(BattleUtilityParametersTest, MpLeftAtZeroMarksTheParametersExhausted) {
    struct Case {
        std::int32_t mp;
        std::int32_t amount;
        std::int32_t mpAfter;
        bool exhausted;
    };
    // The mark depends on where MP ends up, not on a loss: adding 0 at 0 MP sets it too. At the
    // other end 5 + 100 stops at the maximum of 30.
    for (const Case c :
         {Case{5, -10, 0, true}, Case{0, 0, 0, true}, Case{5, 2, 7, false}, Case{5, 100, 30, false},
          Case{5, std::numeric_limits<std::int32_t>::min(), 0, true}}) {
        // Cleared for each case, so a true result must come from the call under test.
        status.SetMpExhausted(false);
        status.SetCurrentMp(c.mp);
        BattleUtility::AddToParameter(&status, 3, c.amount);
        EXPECT_EQ(status.GetCurrentMp(), c.mpAfter) << c.mp << " + " << c.amount;
        EXPECT_EQ(status.IsMpExhausted(), c.exhausted) << c.mp << " + " << c.amount;
    }
}

TEST_F(BattleUtilityParametersTest, KindsAddToOrReplaceTheirModifierAndSettingABonusReplacesIt) {
    // With the range below, these are the kinds whose amounts add up: 5 and then 4 give 9. Setting
    // a bonus of 2 afterwards discards the 9 and does not make it 11.
    std::vector<std::int32_t> adding{1, 21, 202, 203, 204};
    for (std::int32_t kind = 4; kind <= 19; ++kind)
        adding.push_back(kind);
    for (const std::int32_t kind : adding) {
        const auto parameter = static_cast<ParameterKind>(kind);
        BattleUtility::AddToParameter(&status, kind, 5);
        BattleUtility::AddToParameter(&status, kind, 4);
        EXPECT_EQ(status.GetBattleModifier(parameter), 9) << "kind " << kind << " adds";
        BattleUtility::SetParameterBonus(&status, kind, 2);
        EXPECT_EQ(status.GetBattleModifier(parameter), 2) << "kind " << kind;
    }
    // These two keep only the latest amount, so 5 and then 4 leave 4.
    for (const std::int32_t kind : {23, 24}) {
        BattleUtility::AddToParameter(&status, kind, 5);
        BattleUtility::AddToParameter(&status, kind, 4);
        EXPECT_EQ(status.GetBattleModifier(static_cast<ParameterKind>(kind)), 4)
            << "kind " << kind << " replaces";
        EXPECT_EQ(BattleUtility::GetParameter(status, kind), 4);
    }
    // Kinds 2 and 3 set the maximum HP and MP, not the current values.
    status.SetCurrentHp(100);
    BattleUtility::SetParameterBonus(&status, 2, 20);
    BattleUtility::SetParameterBonus(&status, 3, -10);
    EXPECT_EQ(status.GetBattleModifier(ParameterKind::MaxHp), 20);
    EXPECT_EQ(status.GetBattleModifier(ParameterKind::MaxMp), -10);
    EXPECT_EQ(status.GetCurrentHp(), 100);
}

TEST_F(BattleUtilityParametersTest, Kind22StaysBetweenZeroAndItsCap) {
    // Its base value starts at 1, so the modifier lies between -1 and 9.
    ASSERT_EQ(status.GetBaseValue(ParameterKind::Kind22), 1);
    // The limit applies to base plus modifier: with a base of 1 and a cap of 10, adding 100 leaves
    // a modifier of 9.
    BattleUtility::AddToParameter(&status, 22, 100);
    EXPECT_EQ(status.GetBattleModifier(ParameterKind::Kind22), 9);
    // Counts down from the stored 9, not from the 100 asked for, so the result is 6.
    BattleUtility::AddToParameter(&status, 22, -3);
    EXPECT_EQ(status.GetBattleModifier(ParameterKind::Kind22), 6);
    // The lowest modifier is -1, which brings the total to exactly 0.
    BattleUtility::AddToParameter(&status, 22, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(status.GetBattleModifier(ParameterKind::Kind22), -1);
    // Setting obeys the same cap as adding: 50 becomes 9.
    BattleUtility::SetParameterBonus(&status, 22, 50);
    EXPECT_EQ(status.GetBattleModifier(ParameterKind::Kind22), 9);
}

TEST_F(BattleUtilityParametersTest, UnsupportedKindsChangeNothingAndOnlyTheChangeIsLogged) {
    // Drops earlier log lines, so the count below covers only this loop.
    console().Clear();
    for (const std::int32_t kind : {-1, 25, 99, 201, 205}) {
        BattleUtility::AddToParameter(&status, kind, 5);
        // An unsupported kind is turned away before the parameters are used, so null is no error
        // here.
        BattleUtility::AddToParameter(nullptr, kind, 5);
        BattleUtility::SetParameterBonus(&status, kind, 5);
        BattleUtility::SetParameterBonus(nullptr, kind, 5);
    }
    // Five kinds, each passed twice to AddToParameter, make ten errors, and the calls with null
    // are logged as well.
    EXPECT_EQ(console().Count(eng::LogType::Error, "BattleUtility::AddToParameter"), 10u);
    for (const ParameterKind kind : game::kParameterKinds)
        EXPECT_EQ(status.GetBattleModifier(kind), 0) << static_cast<int>(kind);
    // Kind 22 shows that 0 means "not readable" and is not the stored value: its base starts at 1.
    for (const std::int32_t kind : {0, 20, 21, 22, 202})
        EXPECT_EQ(BattleUtility::GetParameter(status, kind), 0) << "kind " << kind << " cannot be read";

    // Kind 0 needs no parameters; every kind that changes something does.
    BattleUtility::AddToParameter(nullptr, 0, 5);
    // Kind 20 is in the list although it does nothing for a foe: null parameters fail before the
    // type of the status matters.
    for (const std::int32_t kind : {1, 2, 3, 4, 20, 22, 23, 204}) {
        EXPECT_THROW(BattleUtility::AddToParameter(nullptr, kind, 5), eng::NullReferenceException) << kind;
        EXPECT_THROW(BattleUtility::SetParameterBonus(nullptr, kind, 5), eng::NullReferenceException) << kind;
    }
}

TEST_F(BattleUtilityParametersTest, Kind20ChangesEveryChargeOfAPartyMemberOnly) {
    game::PartyMemberStatus member(nullptr, game::PartyMemberStatus::BaseValues{});
    // Every kind gets the same start, 1 charge of at most 5. Charge2 is then raised to 4 so that
    // one kind runs into the maximum: 4 + 3 = 7 becomes 5, while Charge1 goes from 1 to 4.
    for (const game::ChargeKind kind : game::kChargeKinds) {
        member.BaseChargeMaximum()[kind] = 5;
        member.SetCurrentCharges(kind, 1);
    }
    member.SetCurrentCharges(game::ChargeKind::Charge2, 4);
    BattleUtility::AddToParameter(&member, 20, 3);
    EXPECT_EQ(member.GetCurrentCharges(game::ChargeKind::Charge1), 4);
    EXPECT_EQ(member.GetCurrentCharges(game::ChargeKind::Charge2), 5) << "kept at its maximum";
    // Only the upper end is limited: 4 - 6 gives -2.
    BattleUtility::AddToParameter(&member, 20, -6);
    EXPECT_EQ(member.GetCurrentCharges(game::ChargeKind::Charge1), -2) << "no floor";

    // Setting the bonus raises the extra maximum of each kind and is stored apart from the current
    // charges.
    BattleUtility::SetParameterBonus(&member, 20, 2);
    for (const game::ChargeKind kind : game::kChargeKinds)
        EXPECT_EQ(member.ExtraChargeMaximum().at(kind), 2);

    // A foe has no charges: nothing changes.
    BattleUtility::AddToParameter(&status, 20, 3);
    BattleUtility::SetParameterBonus(&status, 20, 3);

    // The change visits every charge kind and expects an entry for each, so a single missing key
    // is an error and is not filled in.
    member.CurrentCharges().erase(game::ChargeKind::Charge8);
    EXPECT_THROW(BattleUtility::AddToParameter(&member, 20, 1), eng::KeyNotFoundException);
}

TEST_F(BattleUtilityParametersTest, AParameterDisplayRecordNamesTheKind) {
    status.SetBaseValue(ParameterKind::Strength, 10);
    // The record id 14 is turned into kind 4, which is Strength. Reading by record gives base plus
    // modifier, 10 + 3 = 13.
    BattleUtility::AddToParameterByRecord(&status, 14, 3);
    EXPECT_EQ(status.GetBattleModifier(ParameterKind::Strength), 3);
    EXPECT_EQ(BattleUtility::GetParameterByRecord(status, 14), 13);
    // An id without a record throws in both directions; it is not treated as an unsupported kind.
    EXPECT_THROW(BattleUtility::AddToParameterByRecord(&status, 15, 3), game::DataNotFoundException);
    EXPECT_THROW(BattleUtility::GetParameterByRecord(status, 15), game::DataNotFoundException);
}

TEST_F(BattleUtilityParametersTest, ConditionsJoinByKeyOnceUnlessTheyStackAndLeaveEveryCopy) {
    // checkCurrent lets a stacking record in twice; otherwise no record is held twice.
    BattleUtility::AddConditionByKey(&status, 9, true);
    BattleUtility::AddConditionByKey(&status, 9, true);
    EXPECT_EQ(Held(Row(41)), 2);
    // With checkCurrent false, a record already held is refused even though it stacks, so the
    // count stays at 2.
    BattleUtility::AddConditionByKey(&status, 9, false);
    EXPECT_EQ(Held(Row(41)), 2);
    // Two rows share id 7. The lookup settles on row 42, so row 43 never joins, whichever way the
    // flag is set.
    BattleUtility::AddConditionByKey(&status, 7, true);
    BattleUtility::AddConditionByKey(&status, 7, true);
    BattleUtility::AddConditionByKey(&status, 7, false);
    EXPECT_EQ(Held(Row(42)), 1) << "the first record of the key, once";
    EXPECT_EQ(Held(Row(43)), 0);
    // An unknown key is ignored without an error. The three entries are the two copies of row 41
    // and the one of row 42.
    BattleUtility::AddConditionByKey(&status, 555, false);
    EXPECT_EQ(status.Conditions().size(), 3u) << "a key no record has";

    CountingUnit unit(&status);
    // Reaches the list through the unit's parameters and also holds a record once only.
    BattleUtility::AddUnitCondition(&unit, 12);
    BattleUtility::AddUnitCondition(&unit, 12);
    EXPECT_EQ(Held(Row(46)), 1);

    // Removal goes by condition id: rows 42 and 43 both have id 7, so all three entries go, and
    // the others keep their order.
    status.Conditions() = {Row(42), Row(41), Row(43), Row(42), Row(46)};
    BattleUtility::RemoveConditionFromList(&status.Conditions(), 7);
    EXPECT_EQ(status.Conditions(), (BattleUtility::ConditionList{Row(41), Row(46)})) << "every copy goes";
    BattleUtility::RemoveUnitCondition(&unit, 12);
    EXPECT_EQ(status.Conditions(), BattleUtility::ConditionList{Row(41)});

    // An unknown id ends the call before the list is touched, so null passes here; id 7 has a
    // record, and then the list is needed.
    BattleUtility::AddConditionToList(nullptr, 555);
    EXPECT_THROW(BattleUtility::AddConditionToList(nullptr, 7), eng::NullReferenceException);
    EXPECT_THROW(BattleUtility::RemoveConditionFromList(nullptr, 7), eng::NullReferenceException);
    EXPECT_THROW(BattleUtility::AddConditionByKey(nullptr, 7, true), eng::NullReferenceException);
    EXPECT_THROW(BattleUtility::AddUnitCondition(nullptr, 7), eng::NullReferenceException);
    // A null entry in the list is an error when the removal scan meets it; it is not skipped.
    status.Conditions().push_back(nullptr);
    EXPECT_THROW(BattleUtility::RemoveConditionFromList(&status.Conditions(), 7),
                 eng::NullReferenceException);
}

TEST_F(BattleUtilityParametersTest, OnlyTheBehaviourEndingConditionsReachTheirUnit) {
    CountingUnit unit(&status);
    game::BattleUnitStatus stranger;
    // The unit is found through this list by the status it carries. The stranger belongs to no
    // unit in it, so its removal reaches nobody.
    game::BattleActivity::Instance().EnemyUnits().push_back(&unit);
    BattleUtility::MarkBehavioursOfCondition(status, *Row(44));
    BattleUtility::MarkBehavioursOfCondition(status, *Row(42));
    BattleUtility::MarkBehavioursOfCondition(stranger, *Row(44));
    // One entry is left from three calls: id 7 is not a behaviour-ending condition, and the
    // stranger's id 10 has no unit to go to.
    EXPECT_EQ(unit.removed, std::vector<std::int32_t>{10});
}

TEST_F(BattleUtilityParametersTest, TheLookIsThePriorityConditionThen681ThenTheFallback) {
    struct Case {
        BattleUtility::ConditionList conditions;
        std::int32_t look;
    };
    // The position in the list does not decide. Id 12 stands before 7 and 681 before 3, yet 7 and
    // 3 are chosen. 681 counts only when no priority condition is held, and id 9 alone gives the
    // fallback 99.
    const std::vector<Case> cases{
        {{}, 99},
        {{Row(42)}, 7},
        {{Row(46), Row(42)}, 7},
        {{Row(45), Row(47)}, 3},
        {{Row(45), Row(41)}, 681},
        {{Row(41)}, 99},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BattleUtility::GetLookId(c.conditions, 99), c.look) << c.conditions.size();
    // The null entry throws even though row 42 before it already offers a look.
    EXPECT_THROW(BattleUtility::GetLookId({Row(42), nullptr}, 99), eng::NullReferenceException);
}

TEST_F(BattleUtilityParametersTest, MergingMaxValuesAddsNewKeysAndOnlyRaisesHeldOnes) {
    std::map<std::int32_t, std::int32_t> table{{1, 5}, {2, 5}};
    // Key 3 is new, so it is taken even at -1; the next entry raises it to 4 and the last, 2, is
    // ignored. Key 1 keeps 5 against 3, and key 2 rises to 8.
    auto& merged = BattleUtility::MergeMaxValues(table, {{1, 3}, {2, 8}, {3, -1}, {3, 4}, {3, 2}});
    // The result is the caller's own table, changed in place, not a merged copy.
    EXPECT_EQ(&merged, &table);
    EXPECT_EQ(table, (std::map<std::int32_t, std::int32_t>{{1, 5}, {2, 8}, {3, 4}}));
}

}  // namespace
