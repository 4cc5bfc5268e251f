/*
 * Builds battle actions from an actor, targets, a source record and a command list, and checks
 * what the action makes of them: its target type, the targets it keeps, its command source, the
 * actor's facing and the changes made under certain variants. The rules of DeriveTargetType show
 * up again in the constructor, SetTargets and SetCommand. Actions refer to units and records by
 * plain pointer, so the tests keep those alive as long as the action. The first fixture works
 * without master data; the second loads its tables first, because the variant rules look records
 * up in them.
 */
#include "game/state/owned/BattleAction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/PartyTestSupport.h"

namespace {

using game::AbilityRecord;
using game::BattleAction;
using game::BattleUnit;
using game::CommandRecord;
using Units = BattleAction::UnitList;
using Commands = BattleAction::CommandList;

// A unit of either side with a status of its own and, for a party unit, the character it may be given.
class TestUnit final : public BattleUnit {
public:
    // A negative side kind means the usual side for the unit; another value, such as kEitherSide,
    // is passed on as it is.
    explicit TestUnit(bool party, std::int32_t sideKind = -1)
        : BattleUnit(sideKind < 0 ? (party ? kPartySide : kEnemySide) : sideKind, nullptr),
          status_(std::make_unique<game::BattleUnitStatus>()),
          party_(party) {
        // The base class is constructed before status_ exists, so it gets null at first and the
        // real pointer here.
        SetParametersPointer(status_.get());
    }
    bool IsPartyUnit() const override { return party_; }
    game::OwnedCharacter* GetCharacter() const override { return character; }
    game::BattleUnitStatus& Status() { return *status_; }

    // Null unless a test sets it. The unit does not own the character, which must live as long as
    // it is used here.
    game::OwnedCharacter* character = nullptr;

private:
    std::unique_ptr<game::BattleUnitStatus> status_;
    bool party_;
};

// An ability (a command record of an action) with the scope and side given.
std::unique_ptr<AbilityRecord> Command(std::int32_t id, std::int32_t scope, std::int32_t side = 0) {
    // Pairs of column and value: the id in column 0, the side in 7 and the scope in 18.
    return master_test::MakeRecord<AbilityRecord>({{0, id}, {7, side}, {18, scope}});
}

class BattleActionTest : public ::testing::Test {
protected:
    TestUnit party{true};
    TestUnit otherParty{true};
    TestUnit enemy{false};
    TestUnit otherEnemy{false};
};

TEST_F(BattleActionTest, TheTargetTypeFollowsScopeSideAndTheSidesOfTheTargets) {
    struct Case {
        const char* what;
        Units targets;
        std::int32_t scope;
        std::int32_t side;
        std::int32_t type;
    };
    // In the first four cases the scope alone decides: scope 2 gives type 2 even for one foe,
    // which is type 3 under scope 0. With no targets, scope and side decide: scope 8 gives 4 for
    // side 0 but 2 for side 2. Under scope 0 the targets decide: 1 or 2 for one or two party
    // units, 3 or 4 for foes, 5 for a mix.
    const std::vector<Case> cases{
        {"scope 2 decides alone", {&enemy}, 2, 0, 2},
        {"scope 4 decides alone", {&party}, 4, 0, 4},
        {"scope 13 decides alone", {}, 13, 0, 7},
        {"scope 16 decides alone", {}, 16, 0, 8},
        {"none, scope 1", {}, 1, 0, 1},
        {"none, scope 12", {}, 12, 0, 2},
        {"none, scope 3", {}, 3, 0, 3},
        {"none, scope 6 side 2", {}, 6, 2, 1},
        {"none, scope 6 side 3", {}, 6, 3, 3},
        {"none, scope 14 side 1", {}, 14, 1, 1},
        {"none, scope 8 side 0", {}, 8, 0, 4},
        {"none, scope 8 side 2", {}, 8, 2, 2},
        {"none, scope 9", {}, 9, 0, 5},
        {"none, scope 10", {}, 10, 1, 0},
        {"none, scope 17", {}, 17, 1, 0},
        {"one null target", {nullptr}, 0, 0, 3},
        {"one party unit", {&party}, 0, 0, 1},
        {"one foe", {&enemy}, 0, 0, 3},
        {"two party units", {&party, &otherParty}, 0, 0, 2},
        {"two foes", {&enemy, &otherEnemy}, 0, 0, 4},
        {"a party unit and a foe", {&party, &enemy}, 0, 0, 5},
        {"a party unit and a null", {&party, nullptr}, 0, 0, 5},
    };
    // A null target counts as not being a party unit: alone it gives 3 like a foe, and beside a
    // party unit it gives the mixed type 5.
    for (const Case& c : cases)
        EXPECT_EQ(BattleAction::DeriveTargetType(&c.targets, c.scope, c.side), c.type) << c.what;
}

TEST_F(BattleActionTest, ANullTargetArrayIsAnErrorOnlyWhereTheTargetsDecide) {
    // Scope 16 settles the type before the targets matter, so a null array is accepted.
    EXPECT_EQ(BattleAction::DeriveTargetType(nullptr, 16, 0), 8);
    try {
        BattleAction::DeriveTargetType(nullptr, 6, 2);
        // Reached only when nothing was thrown, so a silent return also fails the test.
        FAIL() << "a null target array was taken";
    } catch (const eng::NullReferenceException& e) {
        EXPECT_NE(std::string(e.what()).find("DeriveTargetType"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("scope 6"), std::string::npos) << e.what();
    }
}

TEST_F(BattleActionTest, TheMainFormTakesTargetsOnlyWhenOneIsThereAndAScope13CommandOnlyOne) {
    const auto plain = Command(5, 0);
    const Commands plainList{plain.get()};
    // After the commands come kind, target type, attack hand, sub-kind, repeat count and the
    // sub-action flag. A target type of 0 asks the constructor to work it out.
    const BattleAction allNull(&party, {nullptr, nullptr}, nullptr, &plainList, 0, 0, 0, 0, 1, false);
    EXPECT_TRUE(allNull.targets.empty()) << "an array of nulls is not taken";
    EXPECT_EQ(allNull.targetType, 0) << "no targets under scope 0";
    EXPECT_EQ(allNull.commandSource, 1);

    const auto single = Command(6, 13);
    const Commands singleList{single.get()};
    // Two real targets are too many for scope 13, so they are dropped and type 7 replaces the
    // given 3.
    const BattleAction two(&party, {&enemy, &otherEnemy}, nullptr, &singleList, 0, 3, 0, 0, 1, false);
    EXPECT_TRUE(two.targets.empty());
    EXPECT_EQ(two.targetType, 7) << "the given type gives way to the single scope";
    // Nulls are not counted towards the limit of one, but they are not removed either, so code
    // that walks targets has to expect them.
    const BattleAction one(&party, {nullptr, &enemy, nullptr}, nullptr, &singleList, 0, 3, 0, 0, 1, false);
    EXPECT_EQ(one.targets, (Units{nullptr, &enemy, nullptr})) << "one target among nulls is taken as given";
    EXPECT_EQ(one.targetType, 3);

    // The command list is the action's own copy.
    Commands list{plain.get()};
    const BattleAction copied(&party, {&enemy}, nullptr, &list, 0, 0, 0, 0, 1, false);
    // Empties the caller's list after construction. The action keeps its one entry, though the
    // record it points to is still the caller's.
    list.clear();
    EXPECT_EQ(copied.commands->size(), 1u);
    EXPECT_EQ(copied.targetType, 3);
}

TEST_F(BattleActionTest, AGivenTargetTypeOf4Or8FollowsTheFirstCommandsScope) {
    const auto scope16 = Command(7, 16);
    const auto scope4 = Command(8, 4);
    const Commands list16{scope16.get()};
    const Commands list4{scope4.get()};
    // Type 4 turns into 8 under scope 16, even with a single target.
    EXPECT_EQ(BattleAction(&party, {&enemy}, nullptr, &list16, 0, 4, 0, 0, 1, false).targetType, 8);
    // The opposite change, 8 into 4 under scope 4, needs more than one target.
    EXPECT_EQ(BattleAction(&party, {&enemy, &otherEnemy}, nullptr, &list4, 0, 8, 0, 0, 1, false).targetType,
              4);
    EXPECT_EQ(BattleAction(&party, {&enemy}, nullptr, &list4, 0, 8, 0, 0, 1, false).targetType, 8)
        << "one target keeps 8";
}

TEST_F(BattleActionTest, ANullCommandListOrANullActionToCopyIsATypedErrorNamingTheOperation) {
    // The id 12 is there to be found in the message, which has to name the source record.
    const auto source = master_test::MakeRecord<CommandRecord>({{0, 12}});
    try {
        BattleAction(&party, {&enemy}, source.get(), nullptr, 0, 0, 0, 0, 1, false);
        FAIL() << "a null command list was taken";
    } catch (const eng::NullReferenceException& e) {
        EXPECT_NE(std::string(e.what()).find("BattleAction"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("source record 12"), std::string::npos) << e.what();
    }
    try {
        BattleAction::InitCopy(nullptr);
        FAIL() << "a null action was copied";
    } catch (const eng::NullReferenceException& e) {
        EXPECT_NE(std::string(e.what()).find("InitCopy"), std::string::npos) << e.what();
    }
}

TEST_F(BattleActionTest, ACopySharesTheListsDropsTheSubActionFlagAndWorksOutTheCommandSource) {
    const auto plain = Command(5, 3);
    const Commands list{plain.get()};
    // The numbers differ from the defaults, so each one can be followed into the copy: kind 3,
    // attack hand 2, sub-kind 15, repeat count 4. The target type 0 is worked out as 3 from the
    // one foe.
    BattleAction original(&party, {&enemy}, nullptr, &list, 3, 0, 2, 15, 4, true);
    // Set by hand to a value that does not fit the plain command. The copy works the source out
    // afresh and gets 1.
    original.commandSource = 2;
    const std::shared_ptr<BattleAction> copy = BattleAction::InitCopy(&original);
    EXPECT_FALSE(copy->isSubAction);
    // The constructor copies the caller's list, but InitCopy shares it, so a change made through
    // one action is seen by the other.
    EXPECT_EQ(copy->commands, original.commands) << "the same list object";
    EXPECT_EQ(copy->usedItems, original.usedItems);
    EXPECT_EQ(copy->commandSource, 1);
    EXPECT_EQ(copy->actor, &party);
    EXPECT_EQ(copy->targets, Units{&enemy});
    EXPECT_EQ(copy->kind, 3);
    EXPECT_EQ(copy->targetType, 3);
    EXPECT_EQ(copy->attackHand, 2);
    EXPECT_EQ(copy->subKind, 15);
    EXPECT_EQ(copy->repeatCount, 4);
    EXPECT_TRUE(copy->attachedList.empty());
}

TEST_F(BattleActionTest, AnActorThatFacesEitherSideTurnsToItsFinalTargetsSide) {
    TestUnit turning(true, BattleUnit::kEitherSide);
    const auto plain = Command(5, 0);
    const Commands list{plain.get()};
    // The targets are a party unit, a null and a foe. The last one decides, so the actor turns to
    // the enemy side.
    BattleAction action(&turning, {&party, nullptr, &enemy}, nullptr, &list, 0, 0, 0, 0, 1, false);
    EXPECT_EQ(turning.GetWantedFacing(), BattleUnit::kEnemySide);
    // A new target turns the actor again, not just the one given at construction.
    action.SetTarget(&party);
    EXPECT_EQ(turning.GetWantedFacing(), BattleUnit::kPartySide);

    // A unit that keeps to its own side does not turn.
    BattleAction(&party, {&enemy}, nullptr, &list, 0, 0, 0, 0, 1, false);
    EXPECT_EQ(party.GetWantedFacing(), BattleUnit::kNoFacing);
}

TEST_F(BattleActionTest, SetTargetsAndSetCommandWorkTheTargetTypeOutAgain) {
    const auto allies = Command(5, 8, 2);
    const auto foes = Command(6, 0);
    const Commands list{allies.get()};
    // One foe gives type 3, although the command has scope 8 on side 2.
    BattleAction action(&party, {&enemy}, nullptr, &list, 0, 0, 0, 0, 1, false);
    EXPECT_EQ(action.targetType, 3);
    // With the targets gone, scope and side take over and give 2.
    action.SetTargets({});
    EXPECT_EQ(action.targetType, 2) << "no targets, scope 8 on the party side";
    // Deriving again would give 3 here, but SetTarget leaves the type alone. A caller that needs
    // it up to date has to use SetTargets or SetCommand.
    action.SetTarget(&enemy);
    EXPECT_EQ(action.targetType, 2) << "one target leaves the type";
    // Scope 0 lets the one foe decide, and the new type 3 is also the return value.
    EXPECT_EQ(action.SetCommand(foes.get(), false), 3);
    EXPECT_EQ(action.GetFirstCommand(), foes.get());
    action.Clear();
    EXPECT_EQ(action.actor, nullptr);
    EXPECT_TRUE(action.targets.empty());
}

// The build-variant rules read master data: menu commands 1 (the attack), 2 and 26 and the abilities they
// use.
class BattleActionVariantTest : public PartyDataTest {
protected:
    BattleActionVariantTest() {
        using party_test::Line;
        // Column 8 of a command names the ability it uses: command 1 uses ability 1, command 2
        // uses 40 and command 26 uses 218. The abilities below carry their scope in column 18.
        WriteTable("command", "header\n" + Line<CommandRecord>({{0, 1}, {8, 1}}) + "\n" +
                                  Line<CommandRecord>({{0, 2}, {8, 40}}) + "\n" +
                                  Line<CommandRecord>({{0, 26}, {8, 218}}) + "\n");
        WriteTable("ability", "header\n" + Line<AbilityRecord>({{0, 1}, {18, 3}}) + "\n" +
                                  Line<AbilityRecord>({{0, 40}, {18, 1}}) + "\n" +
                                  Line<AbilityRecord>({{0, 218}, {18, 3}}) + "\n");
        Load();
        // These records belong to the loaded data, so they can be fetched only after Load.
        attack = data->Get<CommandRecord>(1);
        attackCommands = {data->Get<AbilityRecord>(1)};
    }

    // Aims at the foe whoever acts, so the tests differ only in the actor, the sub-action flag and
    // the state set up before.
    BattleAction Attack(BattleUnit* actor, bool subAction) {
        return BattleAction(actor, {&enemy}, attack, &attackCommands, 0, 0, 0, 0, 1, subAction);
    }

    TestUnit party{true};
    TestUnit enemy{false};
    const CommandRecord* attack = nullptr;
    Commands attackCommands;
};

TEST_F(BattleActionVariantTest, InVariant6AnAttackerHolding607StrikesWithCommand218OfSource26) {
    // The value 607 in column 1 is what the rule looks for; the record's own id is 90.
    const auto turned = master_test::MakeRecord<game::ConditionRecord>({{0, 90}, {1, 607}});
    party.Status().Conditions().push_back(turned.get());
    // The foe holds the condition as well, so its unchanged attack below is due to its side and
    // not to a missing condition.
    enemy.Status().Conditions().push_back(turned.get());

    EXPECT_EQ(Attack(&party, false).GetFirstCommand()->GetId(), 1) << "another variant changes nothing";
    RunAsVariant(6);
    const BattleAction converted = Attack(&party, false);
    // Both source and commands are replaced: command 26 becomes the source, and ability 218, named
    // in its column 8, the single command.
    EXPECT_EQ(converted.sourceRecord, data->Get<CommandRecord>(26));
    ASSERT_EQ(converted.commands->size(), 1u);
    EXPECT_EQ(converted.GetFirstCommand()->GetId(), 218);
    EXPECT_EQ(converted.targetType, 3);
    EXPECT_EQ(converted.targets, Units{&enemy}) << "the chosen target stays";

    EXPECT_EQ(Attack(&party, true).GetFirstCommand()->GetId(), 1) << "a sub-action is never converted";
    EXPECT_EQ(Attack(&enemy, false).GetFirstCommand()->GetId(), 1) << "a foe's attack is not converted";
    // Comes last, because the cases above need the condition in place.
    party.Status().Conditions().clear();
    EXPECT_EQ(Attack(&party, false).GetFirstCommand()->GetId(), 1) << "nor one without condition 607";
}

TEST_F(BattleActionVariantTest, InVariant5AnAttackTheCharacterDoesNotListTurnsOnTheActor) {
    RunAsVariant(5);
    game::OwnedCharacter character;
    party.character = &character;
    // The rule looks for the attack among the character's linked records, and with it there
    // nothing changes.
    character.LinkedRecords().push_back(attack);
    EXPECT_EQ(Attack(&party, false).GetFirstCommand()->GetId(), 1) << "the character lists the attack";

    character.LinkedRecords().clear();
    // With the list empty, command 2 and its ability 40 take over. That ability has scope 1, so
    // the type is 1, and the actor replaces the foe as target.
    const BattleAction turned = Attack(&party, false);
    EXPECT_EQ(turned.sourceRecord, data->Get<CommandRecord>(2));
    EXPECT_EQ(turned.GetFirstCommand()->GetId(), 40);
    EXPECT_EQ(turned.targetType, 1);
    EXPECT_EQ(turned.targets, Units{&party});
}

TEST_F(BattleActionVariantTest, InVariant6SeriesSourcesGiveTheirSubKindsAndFollowUpModes) {
    const auto series = master_test::MakeRecord<CommandRecord>({{0, 31}});
    const auto kind3 = master_test::MakeRecord<CommandRecord>({{0, 18}});
    // The actor is a foe, which the conversion for party attackers leaves alone, so just the
    // sub-kind rules are at work.
    const auto build = [&](const CommandRecord* source, std::int32_t repeat) {
        return BattleAction(&enemy, {&party}, source, &attackCommands, 1, 0, 0, 0, repeat, false);
    };
    EXPECT_EQ(build(series.get(), 1).subKind, 0) << "not in another variant";
    RunAsVariant(6);
    // The repeat count picks the stage of source 31: a count of 1 gives sub-kind 13 and follow-up
    // mode 1, a count of 3 gives 14 and mode 3, and 0 gives no sub-kind.
    const BattleAction first = build(series.get(), 1);
    EXPECT_EQ(first.subKind, 13);
    EXPECT_EQ(first.followUpMode, 1);
    const BattleAction later = build(series.get(), 3);
    EXPECT_EQ(later.subKind, 14);
    EXPECT_EQ(later.followUpMode, 3);
    EXPECT_EQ(build(series.get(), 0).subKind, 0);
    // Source 18 maps straight to sub-kind 3.
    EXPECT_EQ(build(kind3.get(), 1).subKind, 3);
    EXPECT_EQ(build(nullptr, 1).subKind, 0);
    EXPECT_EQ(BattleAction(&enemy, {&party}, series.get(), &attackCommands, 1, 0, 0, 12, 1, false).subKind,
              12)
        << "a given sub-kind stays";
}

TEST_F(BattleActionVariantTest, AnItemActionTakesTheCommandItsSourceNamesOrNone) {
    // Column 8 names ability 999, which the table does not have. The action is still built, with
    // an empty command list and command source 2.
    const auto unknown = master_test::MakeRecord<CommandRecord>({{0, 77}, {8, 999}});
    const std::shared_ptr<BattleAction> none =
        BattleAction::InitFromItem(&party, {&enemy}, unknown.get(), nullptr, 0, 0, 0, false);
    EXPECT_TRUE(none->commands->empty());
    EXPECT_EQ(none->commandSource, 2);
    EXPECT_EQ(none->targetType, 3) << "derived from the targets without an item";

    const std::shared_ptr<BattleAction> named =
        BattleAction::InitFromItem(&party, {&enemy}, data->Get<CommandRecord>(26), nullptr, 0, 0, 0, false);
    // Command 26 names ability 218, which is loaded, so the list holds it and the command source
    // is 1.
    ASSERT_EQ(named->commands->size(), 1u);
    EXPECT_EQ(named->GetFirstCommand()->GetId(), 218);
    EXPECT_EQ(named->commandSource, 1);
}

}  // namespace
