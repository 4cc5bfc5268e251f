/*
 * Tests the questions ConditionRules answers about a unit's conditions: whether it is disabled or
 * out of action, and whether a command may target it. The fixture writes condition, link, set and
 * constant tables, loads them, and builds statuses from record ids. One test fills the static link
 * maps and checks them by group. The targeting tests also depend on state outside the status,
 * namely the current run context and the party units of BattleActivity.
 */
#include "game/state/owned/ConditionRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleActivity.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/system/debug/SharedContext.h"

namespace {

using game::BattleUnitStatus;
using game::CharacterParameter;
using game::ConditionRecord;
using game::ConditionRules;
using party_test::Line;

// Condition records: id, condition id, targeting mark (int 18), disabling flag (int 19).
struct ConditionRow {
    std::int32_t id;
    std::int32_t conditionId;
    // Rows with a mark other than 0 hide their holder; 3 and 1 both do.
    std::int32_t mark;
    std::int32_t disabling;
};
// Condition 5 appears as records 1 and 8, so tests can tell a comparison of records from one of
// condition ids.
constexpr ConditionRow kConditions[] = {
    {1, 5, 0, 1},    // knocked out: disables
    {2, 3, 0, 0},    // condition 3: out of action without disabling
    {3, 602, 0, 0},  // lifts the disabling of the excluded conditions
    {4, 700, 0, 1},  // a disabling condition excluded beside 602
    {5, 51, 3, 0},   // hides its holder
    {6, 413, 0, 0},  // the decoy
    {7, 52, 1, 0},   // hides its holder too
    {8, 5, 0, 1},    // a second record of condition 5
};

// A unit of the foes' side over a status of its own.
class ConditionRulesFoe final : public game::BattleUnit {
public:
    // The tests own the status through a unique_ptr, which has to outlive the unit.
    explicit ConditionRulesFoe(BattleUnitStatus* status) : BattleUnit(kEnemySide, status) {}
};

class ConditionRulesTest : public CopiedDataTest {
protected:
    ConditionRulesTest() {
        std::string conditions = "header\n";
        for (const ConditionRow& row : kConditions)
            conditions += Line<ConditionRecord>(
                              {{0, row.id}, {1, row.conditionId}, {18, row.mark}, {19, row.disabling}}) +
                          "\n";
        WriteTable("condition", conditions);
        // Link records: id, group (int 1), kind (int 3), target record (int 4). Group 20 removes 1 and 2 and
        // blocks 5; group 10 cancels against 3 and removes a record the table does not hold.
        WriteTable("table58",
                   "id,int01,int02,int03,int04\n"
                   "1,20,0,3,1\n"
                   "2,10,0,4,3\n"
                   "3,20,0,3,2\n"
                   "4,20,0,6,5\n"
                   "5,10,0,3,99\n");
        // Set 11: the condition excluded from disabling beside 602.
        WriteTable("table79", "id,int01,int02,int03,int04\n1,11,700,0,0\n");
        // Only the constant for 401 is written, which leaves 402 as an id that is bound but has no
        // value.
        WriteTable("game_constant", "id,key,value,value2\n1,ConditionConstant401,25,0\n");
        // The ASSERT macros return from the function and cannot be used in a constructor, so a
        // failed load is reported here without stopping.
        EXPECT_TRUE(LoadAll());
        EXPECT_TRUE(data->IsLoaded()) << data->LoadError();
    }

    // Takes the record id, not the condition id: Condition(2) is the record of condition 3.
    static const ConditionRecord* Condition(std::int32_t id) {
        return game::MasterData::Instance()->Get<ConditionRecord>(id);
    }
    // A foe's status holding the condition records of the ids.
    static std::unique_ptr<BattleUnitStatus> Holding(std::initializer_list<std::int32_t> ids) {
        auto status = std::make_unique<BattleUnitStatus>();
        for (std::int32_t id : ids)
            status->Conditions().push_back(Condition(id));
        return status;
    }
};

TEST_F(ConditionRulesTest, DisablingFollowsColumn19UnlessCondition602LiftsAnExcludedCondition) {
    struct Case {
        const char* what;
        std::initializer_list<std::int32_t> records;
        bool disabled;
        bool outOfAction;
    };
    // Record 3 is condition 602 and record 4 is condition 700, which set 11 lists. Held together,
    // as in {3, 4}, they lift the disabling. In {3, 1} no held condition is in set 11, since
    // record 1 is condition 5, so the unit stays disabled. {2} shows that a unit can be out of
    // action through condition 3 without being disabled.
    const Case cases[] = {
        {"no conditions", {}, false, false},
        {"knocked out", {1}, true, true},
        {"condition 3 alone", {2}, false, true},
        {"an excluded condition without 602", {4}, true, true},
        {"an excluded condition with 602", {3, 4}, false, false},
        {"602 does not lift a condition that is not excluded", {3, 1}, true, true},
        {"602 with an excluded one lifts every disabling condition", {3, 4, 1}, false, false},
        {"a condition that does not disable", {5}, false, false},
    };
    for (const Case& c : cases) {
        const auto holder = Holding(c.records);
        EXPECT_EQ(ConditionRules::IsDisabled(*holder), c.disabled) << c.what;
        EXPECT_EQ(ConditionRules::IsOutOfAction(*holder), c.outOfAction) << c.what;
    }
}

TEST_F(ConditionRulesTest, AnEmptySideIsNotAllDisabledButIsAllOutOfAction) {
    // With no units the two questions give opposite answers, so one cannot stand in for the other
    // where a side may be empty.
    EXPECT_FALSE(ConditionRules::AreAllDisabled({}));
    EXPECT_TRUE(ConditionRules::AreAllOutOfAction({}));
    const auto down = Holding({1});
    const auto held = Holding({2});
    EXPECT_TRUE(ConditionRules::AreAllDisabled({down.get()}));
    // The second unit has condition 3, which puts it out of action but does not disable it, so
    // only the out-of-action question holds for the pair.
    EXPECT_FALSE(ConditionRules::AreAllDisabled({down.get(), held.get()}));
    EXPECT_TRUE(ConditionRules::AreAllOutOfAction({down.get(), held.get()}));
}

TEST_F(ConditionRulesTest, SmallTestsReadTheHoldersList) {
    // Record 2 is condition 3 and record 5 is condition 51; neither disables.
    const auto held = Holding({2, 5});
    EXPECT_TRUE(ConditionRules::HasConditionId3(*held));
    EXPECT_TRUE(ConditionRules::CurrentHasConditionId3(*held));
    EXPECT_TRUE(ConditionRules::HasConditionId(*held, 51));
    EXPECT_FALSE(ConditionRules::HasCondition625Or673(*held));
    EXPECT_FALSE(ConditionRules::HasConditionIdOrFalse(nullptr, 3));
    // The argument is a record id: record 2 has condition 3, while record 1 has condition 5.
    EXPECT_TRUE(ConditionRules::IsConditionId3(2));
    EXPECT_FALSE(ConditionRules::IsConditionId3(1));
    // True for an empty list and for a list with at least one condition that does not disable. {1,
    // 8} fails because both of its records disable.
    EXPECT_TRUE(ConditionRules::HasNoneOrAnyNonDisabling(*Holding({})));
    EXPECT_TRUE(ConditionRules::HasNoneOrAnyNonDisabling(*held));
    EXPECT_FALSE(ConditionRules::HasNoneOrAnyNonDisabling(*Holding({1, 8})));
}

TEST_F(ConditionRulesTest, TheFillGroupsTheLinksAndMapsTheirTargetsByKind) {
    EXPECT_TRUE(ConditionRules::GetAllConditions().empty()) << "empty until start-up fills it";
    // The eight condition records are counted here. The link rows fall into groups 20 and 10, with
    // three of the five rows in group 20.
    EXPECT_EQ(ConditionRules::FillConditionLists(), 8u);
    EXPECT_EQ(ConditionRules::GetLinksByGroup().size(), 2u);
    EXPECT_EQ(ConditionRules::GetLinksByGroup().at(20).size(), 3u);
    EXPECT_EQ(ConditionRules::FillRemovalTargets(), 2u);
    ConditionRules::FillCancelTargets();
    ConditionRules::FillBlockTargets();
    // The targets follow the order of the link rows, 1 and then 2, although a row of group 10 lies
    // between them.
    EXPECT_EQ(ConditionRules::GetRemovalTargetsByGroup().at(20),
              (ConditionRules::ConditionList{Condition(1), Condition(2)}));
    // Code that walks these lists has to expect a null entry, since the missing record 99 keeps
    // its place.
    EXPECT_EQ(ConditionRules::GetRemovalTargetsByGroup().at(10), ConditionRules::ConditionList{nullptr})
        << "a target the table does not hold is an empty entry";
    EXPECT_EQ(ConditionRules::GetCancelTargetsByGroup().at(10), ConditionRules::ConditionList{Condition(3)});
    // Group 20 has no kind-4 link but still gets an empty list; at() would throw if the key were
    // absent.
    EXPECT_TRUE(ConditionRules::GetCancelTargetsByGroup().at(20).empty());
    EXPECT_EQ(ConditionRules::GetBlockTargetsByGroup().at(20), ConditionRules::ConditionList{Condition(5)});

    // One copy of each listed record goes; the second record of condition 5 stays.
    const ConditionRules::ConditionList rest =
        ConditionRules::GetAllConditionsExcept({Condition(1), Condition(4)});
    EXPECT_EQ(rest.size(), 6u);
    // Record 8 shares condition 5 with record 1, so its staying shows that records are compared
    // and not condition ids.
    EXPECT_EQ(std::count(rest.begin(), rest.end(), Condition(8)), 1);
    EXPECT_EQ(std::count(rest.begin(), rest.end(), Condition(1)), 0);
}

TEST_F(ConditionRulesTest, ATargetIsHiddenByItsMarksUnlessItIsFreeOrTheCommandIsListed) {
    const auto command = master_test::MakeRecord<game::AbilityRecord>({{0, 30}});
    const auto actor = Holding({});
    const auto free = Holding({});
    const auto hidden = Holding({5});
    const auto alsoHidden = Holding({7});
    EXPECT_TRUE(ConditionRules::IsTargetable(actor.get(), *free, command.get()));
    EXPECT_FALSE(ConditionRules::IsTargetable(actor.get(), *hidden, command.get()));
    EXPECT_FALSE(ConditionRules::IsTargetable(actor.get(), *alsoHidden, command.get()));
    // This unit carries no mark and was accepted above, so the refusal that follows comes from the
    // inactive flag alone.
    free->SetInactive(true);
    EXPECT_FALSE(ConditionRules::IsTargetable(actor.get(), *free, command.get())) << "inactive";

    // A foe's command that the run's command entries list takes a foe whatever it holds.
    auto context = std::make_shared<game::RunContext>();
    // 30 is the record id of the command built above.
    context->commandEntryIds = std::vector<std::int32_t>{30};
    game::SharedContext::Instance().SetCurrent(context);
    // The same actor, target and command were refused above. Only the current run context has
    // changed, so the listed command id outweighs the mark.
    EXPECT_TRUE(ConditionRules::IsTargetable(actor.get(), *hidden, command.get()));
}

TEST_F(ConditionRulesTest, ADecoyIsTakenOnlyWhileNoUnitOfTheOtherSideStandsFree) {
    const auto command = master_test::MakeRecord<game::AbilityRecord>({{0, 30}});
    const auto actor = Holding({});
    const auto decoy = Holding({6});
    // The actor and the decoy are foes: the other side is the party's.
    const auto markedOnly = Holding({5});
    const auto plainCondition = Holding({2});
    // Both units are built for the enemy side, yet they stand in for the party because they are
    // put into the party list, which is what the decoy check reads.
    ConditionRulesFoe first(markedOnly.get());
    ConditionRulesFoe second(plainCondition.get());
    std::vector<game::BattleUnit*>& partyUnits = game::BattleActivity::Instance().PartyUnits();
    // The only unit here carries record 5, whose mark is 3, so no unmarked unit is present and the
    // decoy is refused.
    partyUnits = {&first};
    EXPECT_FALSE(ConditionRules::IsTargetable(actor.get(), *decoy, command.get()))
        << "every other unit carries a marked condition";
    // Record 2 has mark 0, so the second unit counts as unmarked although it holds a condition,
    // and the decoy becomes targetable.
    partyUnits = {&first, &second};
    EXPECT_TRUE(ConditionRules::IsTargetable(actor.get(), *decoy, command.get()))
        << "one carries only unmarked conditions";
    // BattleActivity is shared and the list holds pointers to units local to this test, so it must
    // be emptied before they go out of scope.
    partyUnits.clear();
}

TEST_F(ConditionRulesTest, OnlyTheSixBoundIdsReadAGameConstant) {
    // The value comes from the row keyed ConditionConstant401. An id without a constant and an id
    // that is not bound both give 0, so a caller cannot tell those two apart.
    EXPECT_EQ(ConditionRules::GetIdConstant(401), 25);
    EXPECT_EQ(ConditionRules::GetIdConstant(402), 0) << "bound, but the constant is missing";
    EXPECT_EQ(ConditionRules::GetIdConstant(500), 0);
}

}  // namespace
