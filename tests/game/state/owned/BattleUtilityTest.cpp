/*
 * Checks the BattleUtility rules that decide whether a battle action may run, along with the
 * weighted position draw, the side swap and the building of a basic attack. Commands, conditions
 * and their links come from small tables loaded in SetUp, and records needed by a single case are
 * made on the spot. Most tests keep one action or status and change one thing between calls, so
 * the order of the statements within a test matters.
 */
#include "game/state/owned/BattleUtility.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/math/Random.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyTestSupport.h"

namespace {

using game::BattleUtility;
using party_test::Line;

// A unit of either side with a status of its own.
class BattleUtilityTestUnit final : public game::BattleUnit {
public:
    // The base is built before status_ exists, so it is given null first and the pointer is set in
    // the body, once the status has been made. The unit owns the status, which therefore lives as
    // long as the unit does.
    explicit BattleUtilityTestUnit(bool party)
        : BattleUnit(party ? kPartySide : kEnemySide, nullptr),
          status_(std::make_unique<game::BattleUnitStatus>()),
          party_(party) {
        SetParametersPointer(status_.get());
    }
    bool IsPartyUnit() const override { return party_; }

private:
    std::unique_ptr<game::BattleUnitStatus> status_;
    bool party_;
};

// Condition rows 21 and 22 (both of condition id 7) and 30 (id 12); owner 40 of the condition-owner table
// lists row 21, owner 41 row 22. Ability 5 names owner 40 in its int 17; menu command 1 uses ability 5.
class BattleUtilityTest : public PartyDataTest {
protected:
    void SetUp() override {
        WriteTable("condition", "header\n" + Line<game::ConditionRecord>({{0, 21}, {1, 7}}) + "\n" +
                                    Line<game::ConditionRecord>({{0, 22}, {1, 7}}) + "\n" +
                                    Line<game::ConditionRecord>({{0, 30}, {1, 12}}) + "\n" +
                                    Line<game::ConditionRecord>({{0, 31}, {1, 630}}) + "\n");
        WriteTable("table46", "header\n1,40,21,0\n2,41,22,0\n");
        WriteTable("ability", "header\n" + Line<game::AbilityRecord>({{0, 5}, {4, 4}, {17, 40}}) + "\n");
        WriteTable("command", "header\n" + Line<game::CommandRecord>({{0, 1}, {8, 5}}) + "\n");
        // Weight n belongs to index n - 1, so index 0 has 1 chance in 4, index 1 none and index 2
        // has 3 in 4.
        Load({{"TargetSlotWeight1", 1}, {"TargetSlotWeight2", 0}, {"TargetSlotWeight3", 3}});
    }
    const game::ConditionRecord* Condition(int row) { return data->Get<game::ConditionRecord>(row); }
};

TEST_F(BattleUtilityTest, APositionIsDrawnByTheFirstWeightsAndOnlyFiveHaveOne) {
    std::map<int, int> drawn;
    // A fixed seed before each draw makes the 200 results repeatable, so the comparison of counts
    // below cannot fail by chance from run to run.
    for (int seed = 0; seed < 200; ++seed) {
        eng::Random::InitState(seed);
        ++drawn[BattleUtility::PickWeightedIndex(3)];
    }
    EXPECT_EQ(drawn.count(1), 0u) << "weight 0";
    EXPECT_GT(drawn[2], drawn[0]) << "3 against 1";
    // A count must lie between 1 and 5; both neighbours of that range are refused with an
    // exception and are not clamped.
    EXPECT_THROW(BattleUtility::PickWeightedIndex(0), eng::ArgumentOutOfRangeException);
    EXPECT_THROW(BattleUtility::PickWeightedIndex(6), eng::ArgumentOutOfRangeException);
}

TEST_F(BattleUtilityTest, TheCommandsConditionGroupForbidsItByRecordIdUnlessItem19IsInUse) {
    game::BattleUnitStatus status;
    const game::MasterRecord* ability = data->Get<game::AbilityRecord>(5);
    EXPECT_TRUE(BattleUtility::CanExecuteCommand(status, ability, nullptr));
    // Ability 5 leads to owner 40, which lists row 21 only. Row 22 shares condition id 7 but is a
    // different record, so a comparison by condition id would wrongly forbid the command here.
    status.Conditions().push_back(Condition(22));
    EXPECT_TRUE(BattleUtility::CanExecuteCommand(status, ability, nullptr)) << "the same id, another record";
    status.Conditions().push_back(Condition(21));
    EXPECT_FALSE(BattleUtility::CanExecuteCommand(status, ability, nullptr));

    const auto use = master_test::MakeRecord<game::ItemRecord>({{0, 19}});
    const auto item = master_test::MakeRecord<game::ContentRecord>({{0, 19}, {2, 1}});
    game::BattleAction current;
    // The status still holds row 21, which has just forbidden the command; the item with id 19
    // among the used items of the action lifts that.
    current.usedItems->push_back(std::make_shared<game::OwnedItem>(item.get(), use.get(), 1));
    EXPECT_TRUE(BattleUtility::CanExecuteCommand(status, ability, nullptr, &current));

    const auto source = master_test::MakeRecord<game::CommandRecord>({{0, 9}, {10, 41}});
    // The whole list is replaced, so row 21 is gone. With a null ability the refusal can come only
    // from the source, whose int 10 names owner 41 and through it row 22.
    status.Conditions() = {Condition(22)};
    EXPECT_FALSE(BattleUtility::CanExecuteCommand(status, nullptr, source.get())) << "the source's group";
}

TEST_F(BattleUtilityTest,
       TheCommandCheckAcceptsAFoesActionThatIsNotOfKind4AndTheSideSwapNeedsOneConditionOnly) {
    BattleUtilityTestUnit foe(false);
    BattleUtilityTestUnit member(true);
    game::BattleAction action;
    action.actor = &foe;
    EXPECT_TRUE(BattleUtility::CheckActionCommand(&action)) << "no commands";
    action.commands->push_back(data->Get<game::AbilityRecord>(5));
    EXPECT_FALSE(BattleUtility::CheckActionCommand(&action)) << "kind 4";
    const auto kind6 = master_test::MakeRecord<game::AbilityRecord>({{4, 6}});
    // Int 4 of the ability is its kind. The action still has one command, so the changed answer is
    // due to kind 6 in place of 4.
    action.commands->front() = kind6.get();
    EXPECT_TRUE(BattleUtility::CheckActionCommand(&action));
    action.actor = &member;
    // An empty command list was accepted for the foe above, so the refusal that follows depends on
    // the actor's side alone.
    action.commands->clear();
    EXPECT_FALSE(BattleUtility::CheckActionCommand(&action)) << "a party member's";
    EXPECT_THROW(BattleUtility::CheckActionCommand(nullptr), eng::NullReferenceException);

    EXPECT_FALSE(BattleUtility::IsSideSwapped(&foe));
    foe.GetParameters()->Conditions().push_back(Condition(30));
    EXPECT_TRUE(BattleUtility::IsSideSwapped(&foe));
    // Row 31 carries condition id 630. It joins id 12 and does not replace it, and the two
    // together cancel the swap.
    foe.GetParameters()->Conditions().push_back(Condition(31));
    EXPECT_FALSE(BattleUtility::IsSideSwapped(&foe)) << "both 12 and 630";
}

TEST_F(BattleUtilityTest, AThrowOfTheLastHeldCopyRunsWhileItsOrderHoldsTheReservedCopy) {
    // A kind-609 command (a thrown item) needs a copy of its item: the copy its order reserved when the
    // command was chosen was taken off the count then, and still counts as the actor's.
    BattleUtilityTestUnit member(true);
    const auto throwAbility = master_test::MakeRecord<game::AbilityRecord>({{0, 7}, {4, 609}});
    const auto use = master_test::MakeRecord<game::ItemRecord>({{0, 30}});
    const auto content = master_test::MakeRecord<game::ContentRecord>({{0, 30}, {2, 1}});
    // {count left in the bag, reserved by the order, runs}
    const std::vector<std::tuple<std::int32_t, bool, bool>> cases{
        {1, false, true}, {0, true, true}, {0, false, false}, {1, true, true}};
    // The actor's copies are the bag count plus one if reserved. With 0 left and a reservation
    // that makes 1 and the throw runs; with 0 left and none reserved it does not.
    for (const auto& [count, reserved, runs] : cases) {
        game::BattleAction action;
        action.actor = &member;
        action.commandSource = 1;
        action.commands->push_back(throwAbility.get());
        action.usedItems->push_back(std::make_shared<game::OwnedItem>(content.get(), use.get(), count));
        action.itemReserved = reserved;
        EXPECT_EQ(BattleUtility::CanRunAction(action, false), runs)
            << count << " left, reserved " << reserved;
    }
    game::BattleAction bare;
    bare.actor = &member;
    bare.commandSource = 1;
    bare.commands->push_back(throwAbility.get());
    // The reservation flag alone is not enough: usedItems is empty, so there is no item the
    // reserved copy could belong to.
    bare.itemReserved = true;
    EXPECT_FALSE(BattleUtility::CanRunAction(bare, false)) << "a throw without its item";
}

TEST_F(BattleUtilityTest, TheBasicAttackIsMenuCommand1WithItsAbilityOnTheOneTarget) {
    BattleUtilityTestUnit foe(false);
    BattleUtilityTestUnit member(true);
    const auto attack = BattleUtility::CreateAttackAction(&foe, &member, 1);
    // The source is the menu command and the command list holds its ability: int 8 of command 1
    // names ability 5, so the two records come from different tables.
    EXPECT_EQ(attack->sourceRecord, data->Get<game::CommandRecord>(1));
    ASSERT_EQ(attack->commands->size(), 1u);
    EXPECT_EQ(attack->GetFirstCommand(), data->Get<game::AbilityRecord>(5));
    EXPECT_EQ(attack->targets, std::vector<game::BattleUnit*>{&member});
    EXPECT_EQ(attack->targetType, 1) << "a foe's attack";
    EXPECT_EQ(attack->kind, 1);
    // Actor and target change places here, and the target type follows the actor: 1 when a foe
    // attacks, 3 when a party member does.
    EXPECT_EQ(BattleUtility::CreateAttackAction(&member, &foe, 0)->targetType, 3) << "a party member's";
}

}  // namespace
