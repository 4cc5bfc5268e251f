#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/battle/apply/EncounterCommandResultApplier.h"
#include "game/battle/apply/RandomCommandResultApplier.h"
#include "game/battle/core/ActionTaskFactory.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/formulas/BattleRulesRegistry.h"
#include "game/battle/tasks/BattleActionTaskFactory.h"
#include "game/battle/time/BattleImplementations.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/FormationRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace {

using game::BattleAction;
using game::BattleUnit;
using game::RandomCommandResultApplier;

// The sample battle: the follow-up rows are put in by each test; the sample's condition group 1 holds
// conditions 51 and 52 (condition record 2 is 51, the poison).
class RandomCommandResultApplierTest : public time_test::TimeSystemTest {
protected:
    static constexpr int kGroup = 7;
    static constexpr int kPoisonRecord = 2;

    void SetUp() override {
        TimeSystemTest::SetUp();
        RunAsVariant(6);
        game::BattleImplementations::Register();
        game::BattleImplementations::InitAtBattleStart();
        game::BattleRulesRegistry::Instance().Init();
        master_test::PutRecord<game::AbilityRecord>({{0, 801}, {4, 3}, {18, 1}});
        master_test::PutRecord<game::AbilityRecord>({{0, 802}, {4, 3}, {18, 2}});
    }
    // A follow-up row: id, group, command, weight, condition group key.
    static void Row(int id, int group, int command, int weight, int key) {
        master_test::PutRecord<game::FollowUpRecord>(
            {{0, id}, {1, group}, {2, command}, {3, weight}, {4, key}});
    }
    std::unique_ptr<RandomCommandResultApplier> Applier(BattleUnit* actor, const game::MasterRecord* source,
                                                        int a, int b = 0) {
        action = Action(actor, source);
        action->targets = {foes[0].get()};
        auto applier = std::make_unique<RandomCommandResultApplier>();
        applier->Setup(*action, std::make_shared<RandomCommandResultApplier::ResultMap>(),
                       std::make_shared<RandomCommandResultApplier::ResultMap>());
        applier->SetValues(a, b, 0, 0);
        return applier;
    }
    std::vector<int> QueuedCommands() {
        std::vector<int> ids;
        for (const auto& queued : Battle().GetActionQueue().GetPriorityQueue())
            ids.push_back(queued->GetFirstCommand() == nullptr ? 0 : queued->GetFirstCommand()->GetInt(0));
        return ids;
    }

    std::shared_ptr<BattleAction> action;
};

TEST_F(RandomCommandResultApplierTest, TheActorsConditionsChooseTheRowsAndTheDrawnCommandIsQueuedAsPriority) {
    Row(1, kGroup, 801, 5, 0);
    Row(2, kGroup, 802, 5, 1);
    Row(3, kGroup + 1, 802, 5, 0);
    BattleUnit* actor = party[0].get();
    // No condition of group 1 held: the default rows.
    auto applier = Applier(actor, Command(900, 3), kGroup);
    applier->QueueRandomCommand();
    ASSERT_EQ(QueuedCommands(), (std::vector<int>{801}));
    const BattleAction& queued = *Battle().GetActionQueue().GetPriorityQueue().front();
    EXPECT_EQ(queued.actor, actor);
    EXPECT_EQ(queued.kind, 5);
    EXPECT_EQ(queued.targets, action->targets);
    EXPECT_FALSE(queued.chainFlag);

    // Holding the poison (group 1) selects the rows of key 1; an action of a chained command carries the
    // flag on.
    actor->GetParameters()->Conditions().push_back(
        game::RecordLookup::Find<game::ConditionRecord>(kPoisonRecord));
    auto chained = Applier(actor, Command(901, RandomCommandResultApplier::kChainedCategory), kGroup);
    chained->QueueRandomCommand();
    ASSERT_EQ(QueuedCommands(), (std::vector<int>{801, 802}));
    EXPECT_TRUE(Battle().GetActionQueue().GetPriorityQueue().back()->chainFlag);
}

TEST_F(RandomCommandResultApplierTest, AGroupWithNothingToDrawOrAnUnknownCommandQueuesNothing) {
    // Only rows for a condition the actor lacks: no default rows to draw from.
    Row(1, kGroup, 801, 5, 1);
    // A row whose command has no record.
    Row(2, kGroup + 1, 987654, 5, 0);
    for (const int group : {kGroup, kGroup + 1, kGroup + 2}) {
        SCOPED_TRACE(group);
        auto applier = Applier(party[0].get(), Command(900, 3), group);
        EXPECT_NO_THROW(applier->QueueRandomCommand());
        EXPECT_TRUE(QueuedCommands().empty());
    }
}

TEST_F(RandomCommandResultApplierTest, TheTargetTypeFollowsTheScopeAndTheSideAsTheActorSeesIt) {
    auto applier = Applier(party[0].get(), Command(900, 3), kGroup);
    const game::MasterRecord* single = game::RecordLookup::Find<game::AbilityRecord>(801);
    const game::MasterRecord* group = game::RecordLookup::Find<game::AbilityRecord>(802);
    const std::vector<BattleUnit*> foesOnly{foes[0].get(), foes[1].get()};
    const std::vector<BattleUnit*> partyOnly{party[0].get()};
    const std::vector<BattleUnit*> mixed{party[0].get(), foes[0].get()};
    EXPECT_EQ(applier->GetTargetType(foesOnly, *single), 3);
    EXPECT_EQ(applier->GetTargetType(foesOnly, *group), 4);
    EXPECT_EQ(applier->GetTargetType(partyOnly, *single), 1);
    EXPECT_EQ(applier->GetTargetType({}, *group), 2);
    EXPECT_EQ(applier->GetTargetType(mixed, *single), 0);
    // A foe sees the sides the other way round; an empty list still counts as the party.
    auto foeApplier = Applier(foes[0].get(), Command(900, 3), kGroup);
    EXPECT_EQ(foeApplier->GetTargetType(foesOnly, *single), 1);
    EXPECT_EQ(foeApplier->GetTargetType({}, *group), 4);
}

TEST_F(RandomCommandResultApplierTest, ASideSwappedActorChoosingAfreshAimsAsItsSwappedSidesSee) {
    // Command 802 has scope 2: the actor's own side when its targets are chosen afresh, the other side
    // once a side-swap condition (12) turns the actor's sides round.
    Row(1, kGroup, 802, 5, 0);
    BattleUnit* actor = party[0].get();
    const auto queuedTargets = [this] {
        return Battle().GetActionQueue().GetPriorityQueue().back()->targets;
    };
    auto plain = Applier(actor, Command(900, 3), kGroup);
    plain->SetValues(kGroup, 0, 1, 0);
    plain->QueueRandomCommand();
    ASSERT_FALSE(queuedTargets().empty());
    for (BattleUnit* target : queuedTargets())
        EXPECT_TRUE(target->IsPartyUnit());

    auto swap = master_test::MakeRecord<game::ConditionRecord>({{0, 991}, {1, 12}});
    actor->GetParameters()->Conditions().push_back(swap.get());
    auto swapped = Applier(actor, Command(900, 3), kGroup);
    swapped->SetValues(kGroup, 0, 1, 0);
    swapped->QueueRandomCommand();
    EXPECT_EQ(queuedTargets(), Battle().GetEnemyUnits());

    // Without C 1 the swapped actor keeps the action's own targets.
    auto kept = Applier(actor, Command(900, 3), kGroup);
    kept->QueueRandomCommand();
    EXPECT_EQ(queuedTargets(), action->targets);
    actor->GetParameters()->Conditions().pop_back();
}

// The encounter's form draws from the group that int 1 of the battle's formation names, whatever its own
// parameter A, and aims the drawn command afresh: scope 2 is the actor's own side.
TEST_F(RandomCommandResultApplierTest, TheEncounterFormDrawsFromTheFormationsGroupAndAimsAfresh) {
    Row(1, kGroup, 801, 5, 0);
    Row(2, kGroup + 1, 802, 5, 0);
    auto formation = master_test::MakeRecord<game::FormationRecord>({{0, 12}, {1, kGroup + 1}});
    game::BattleObjectSpawner spawner;
    spawner.SetFormationRecord(formation.get());
    Battle().StartEncounter(&spawner, false);
    game::BattleActionTaskFactory::Register();
    game::ActionTaskFactoryRegistry::Instance().Init();
    action = Action(party[0].get(), Command(900, 3));
    action->targets = {foes[0].get()};
    game::EncounterCommandResultApplier applier;
    applier.Setup(*action, std::make_shared<RandomCommandResultApplier::ResultMap>(),
                  std::make_shared<RandomCommandResultApplier::ResultMap>());
    applier.SetValues(kGroup, 0, 0, 0);
    applier.ComputeAllResults();
    Battle().StartEncounter(nullptr, false);
    ASSERT_EQ(QueuedCommands(), (std::vector<int>{802}));
    const BattleAction& queued = *Battle().GetActionQueue().GetPriorityQueue().front();
    EXPECT_EQ(queued.kind, 5);
    ASSERT_FALSE(queued.targets.empty());
    for (BattleUnit* target : queued.targets)
        EXPECT_TRUE(target->IsPartyUnit());
}

}  // namespace
