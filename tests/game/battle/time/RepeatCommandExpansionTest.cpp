/*
 * Checks how a repeat command becomes real actions: the recorded party actions are walked from the
 * newest back, and the first one that may be repeated is copied for the repeating unit. Some
 * actions are passed over, some lead to another action, and a leading part brings its partner part
 * along. With nothing to repeat, a plain action on an able opponent takes its place. The last two
 * cases reach the same expansion through the time system's submission and through an effect's
 * applier. Submission order matters throughout, since it decides which action is newest.
 */
#include "game/battle/time/RepeatCommandExpansion.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/math/Random.h"
#include "game/battle/apply/RepeatResultApplier.h"
#include "game/battle/core/ActionResultHandler.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/tasks/BattleActionTaskFactory.h"
#include "game/battle/time/BattleTimeSystemA.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace {

using game::RepeatCommandExpansion;
using RepeatActionPtr = std::shared_ptr<game::BattleAction>;
using RepeatUnits = game::BattleAction::UnitList;

// The sample battle (Ada, Brann, Cela and Dorn against two Mire Rats) with party actions submitted in order.
class RepeatCommandExpansionTest : public time_test::TimeSystemTest {
protected:
    game::BattleUnit& Member(int index) { return *party[static_cast<std::size_t>(index)]; }
    game::BattleUnit& Rat(int index) { return *foes[static_cast<std::size_t>(index)]; }

    // A command record: id, kind (int 4), target rule (int 20) and effect set (int 29; 0 strips a repeat).
    const game::MasterRecord* Ability(int id, int kind, int targetRule = 0, int effectSet = 1) {
        // The fixture keeps the record because actions refer to it by plain pointer and need it
        // for as long as the expansion may read them.
        commands.push_back(master_test::MakeRecord<game::AbilityRecord>(
            {{0, id}, {4, kind}, {20, targetRule}, {29, effectSet}}));
        return commands.back().get();
    }
    // A party action as the command flow records it on submission.
    RepeatActionPtr Submit(game::BattleUnit& actor, const game::MasterRecord* command,
                           const RepeatUnits& targets, int part = 0) {
        auto action = Action(&actor, command);
        action->targets = targets;
        // Sub-kind 13 marks a partner part and 14 a leading part, while 0 leaves the action an
        // ordinary one.
        action->subKind = part;
        // Recording is what lets the expansion find the action. One made with Action alone stays
        // out of the walk.
        Battle().GetActionQueue().RecordPartyAction(action);
        return action;
    }
    void Give(game::BattleUnit& unit, int conditionId) {
        // Row id and condition id differ on purpose: condition 607 gets row 9607, so a check that
        // reads the row id in place of column 1 does not find it.
        conditions.push_back(
            master_test::MakeRecord<game::ConditionRecord>({{0, 9000 + conditionId}, {1, conditionId}}));
        unit.GetParameters()->Conditions().push_back(conditions.back().get());
    }
    // Gives 0 for an action without commands, so a comparison fails cleanly where a null record
    // would crash.
    static int FirstId(const RepeatActionPtr& action) {
        const game::MasterRecord* first = action->GetFirstCommand();
        return first == nullptr ? 0 : first->GetId();
    }

    std::vector<std::unique_ptr<game::ConditionRecord>> conditions;
    std::vector<std::unique_ptr<game::CommandRecord>> records;
};

TEST_F(RepeatCommandExpansionTest, TheNewestRepeatableActionIsCopiedForTheRepeatingUnit) {
    Submit(Member(0), Ability(500, 1), {&Rat(0)});
    const RepeatActionPtr newest = Submit(Member(1), Ability(501, 1), {&Rat(1)});
    newest->carriedFlag = true;
    const auto copies = RepeatCommandExpansion::BuildRepeatActions(&Member(2));
    ASSERT_EQ(copies.size(), 1u);
    const RepeatActionPtr& copy = copies.front();
    EXPECT_NE(copy, newest) << "a copy, not the action itself";
    EXPECT_EQ(copy->actor, &Member(2));
    EXPECT_EQ(FirstId(copy), 501) << "whoever made it, the newest action goes first";
    EXPECT_EQ(copy->targets, (RepeatUnits{&Rat(1)}));
    EXPECT_TRUE(copy->isSubAction) << "a repeat never pays or uses an item";
    EXPECT_TRUE(copy->carriedFlag);
    EXPECT_EQ(copy->kind, 0);

    // Shield rules had moved the targets: the repeat aims where the action first aimed.
    newest->shieldedTargets = {&Rat(1)};
    // The action's own targets still name the second rat. Once shielded targets are present, the
    // copy takes the list from before the shield, so it aims at the first rat.
    newest->targetsBeforeShield = {&Rat(0)};
    EXPECT_EQ(RepeatCommandExpansion::BuildRepeatActions(&Member(2)).front()->targets,
              (RepeatUnits{&Rat(0)}));
}

TEST_F(RepeatCommandExpansionTest, TheWalkPassesOverWhatMayNotBeRepeated) {
    struct Case {
        const char* name;
        int kind;
        int part;
        bool guarded;
        int expectedId;
    };
    // Each case puts one action (id 611) over an older plain one (610).
    const std::vector<Case> cases = {
        {"plain", 1, 0, false, 611},
        {"never-repeated kind 620", 620, 0, false, 610},
        {"kind 604 without the guard", 604, 0, false, 610},
        {"kind 604 with the guard (607)", 604, 0, true, 611},
        {"a partner part is never first", 1, 13, false, 610},
        {"kind 637 with no kind-603 action", 637, 0, false, 610},
    };
    for (const Case& c : cases) {
        // Drops the actions of the previous case, which the walk could otherwise reach.
        Battle().GetActionQueue().Reset();
        conditions.clear();
        // This older action can be repeated in each case, so there is one copy every time: 611
        // means the newer action was taken, 610 that it was passed over.
        Submit(Member(0), Ability(610, 1), {&Rat(0)});
        Submit(Member(1), Ability(611, c.kind), {&Rat(0)}, c.part);
        game::BattleUnit& repeater = Member(3);
        repeater.GetParameters()->Conditions().clear();
        // The guard counts on the unit that repeats, not on the one that made the kind 604 action.
        if (c.guarded)
            Give(repeater, 607);
        const auto copies = RepeatCommandExpansion::BuildRepeatActions(&repeater);
        ASSERT_EQ(copies.size(), 1u) << c.name;
        EXPECT_EQ(FirstId(copies.front()), c.expectedId) << c.name;
    }
}

TEST_F(RepeatCommandExpansionTest, RedirectsLinkedPartsSelfTargetsAndStrippedCommands) {
    // Kind 637 repeats the newest kind-603 action instead.
    Submit(Member(0), Ability(620, 603), {&Rat(1)});
    Submit(Member(1), Ability(621, 1), {&Rat(0)});
    // The newest action, 622, has kind 637 and sends the walk to the newest kind 603 action. That
    // is 620, so 621 is skipped although it is newer and can be repeated.
    Submit(Member(2), Ability(622, 637), {&Rat(0)});
    auto copies = RepeatCommandExpansion::BuildRepeatActions(&Member(3));
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(FirstId(copies.front()), 620);

    // A leading part brings its member's newest earlier partner part, placed first. The parts are those of a
    // series (variant 6, menu entry 31): the first hit is the partner part, the last the leading part, and a
    // copy with the same hit count is the same part again.
    RunAsVariant(6);
    records.push_back(master_test::MakeRecord<game::CommandRecord>({{0, 31}}));
    const game::MasterRecord* series = records.back().get();
    // The hit count decides which part the action becomes: in this series 1 hit gives sub-kind 13
    // and 2 hits give 14. The returned sub-kind lets the caller assert that before relying on it.
    const auto part = [&](game::BattleUnit& actor, int id, int hits) {
        game::BattleAction::CommandList list{Ability(id, 1)};
        auto action = std::make_shared<game::BattleAction>(&actor, RepeatUnits{&Rat(0)}, series, &list, 0, 0,
                                                           0, 0, hits, false);
        Battle().GetActionQueue().RecordPartyAction(action);
        return action->subKind;
    };
    Battle().GetActionQueue().Reset();
    ASSERT_EQ(part(Member(1), 630, 1), 13);
    // A decoy: Ada's partner part is newer than Brann's 630, so a search that ignores the actor
    // would pick 631.
    part(Member(0), 631, 1);
    // A second decoy, this time by the right member: an ordinary action between the two parts must
    // not end the search for the partner part or be taken for it.
    Submit(Member(1), Ability(632, 1), {&Rat(0)});
    ASSERT_EQ(part(Member(1), 633, 2), 14);
    copies = RepeatCommandExpansion::BuildRepeatActions(&Member(3));
    // Two copies from one repeat, and their order counts, since the partner part has to come
    // before the leading part.
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(FirstId(copies[0]), 630) << "the same member's partner part, not Ada's";
    EXPECT_EQ(FirstId(copies[1]), 633);
    RunAsVariant(1);

    // A command aimed at its user aims at the repeating unit; one without an effect set loses its commands
    // (and its menu entry, unless its kind is 623).
    Battle().GetActionQueue().Reset();
    const game::CommandRecord* entry = data->Get<game::CommandRecord>(1);
    ASSERT_NE(entry, nullptr);
    // Target rule 5 aims the command at its user, and effect set 0 is what strips it. The recorded
    // target is a rat, so the copy's target shows that the rule was applied anew for the repeating
    // unit.
    Submit(Member(0), Ability(640, 1, 5, 0), {&Rat(0)})->sourceRecord = entry;
    copies = RepeatCommandExpansion::BuildRepeatActions(&Member(2));
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies.front()->targets, (RepeatUnits{&Member(2)}));
    EXPECT_TRUE(copies.front()->commands->empty());
    // Source 2 goes with the emptied command list. A copy that keeps its command has source 1, as
    // the fallback case shows.
    EXPECT_EQ(copies.front()->commandSource, 2);
    EXPECT_EQ(copies.front()->sourceRecord, nullptr);
    // Also without an effect set, but kind 623 lets the copy keep its menu entry.
    Submit(Member(0), Ability(641, 623, 0, 0), {&Rat(0)})->sourceRecord = entry;
    EXPECT_EQ(RepeatCommandExpansion::BuildRepeatActions(&Member(2)).front()->sourceRecord, entry);
}

TEST_F(RepeatCommandExpansionTest, WithNothingToRepeatTheUnitActsPlainlyOnARandomAbleOpponent) {
    // The seed makes the random pick repeatable. Either rat is accepted below, so the case does
    // not depend on which one the generator yields.
    eng::Random::InitState(7);
    const RepeatActionPtr plain = RepeatCommandExpansion::CreateFallbackAction(&Member(0));
    ASSERT_NE(plain, nullptr);
    ASSERT_EQ(plain->targets.size(), 1u);
    EXPECT_TRUE(plain->targets.front() == &Rat(0) || plain->targets.front() == &Rat(1));
    EXPECT_EQ(plain->targetType, 3);
    const game::CommandRecord* entry = data->Get<game::CommandRecord>(1);
    EXPECT_EQ(plain->sourceRecord, entry) << "menu entry 1 and its command";
    // Column 8 of the menu entry holds the id of its command.
    EXPECT_EQ(FirstId(plain), entry->GetInt(8));
    // Through the expansion the sample's plain command, Slash, keeps its command: it names an effect set.
    auto copies = RepeatCommandExpansion::BuildRepeatActions(&Member(0));
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies.front()->commandSource, 1);
    EXPECT_EQ(FirstId(copies.front()), entry->GetInt(8));

    // A foe's plain action aims at the party; with nobody able there is nothing to schedule.
    copies = RepeatCommandExpansion::BuildRepeatActions(&Rat(0));
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies.front()->targetType, 1);
    // With zero HP and marked as removed, no member is able to be a target. The result is then an
    // empty list, not an action without targets.
    for (auto& member : party)
        member->GetParameters()->SetCurrentHp(0);
    for (auto& member : party)
        member->MarkRemoved();
    EXPECT_TRUE(RepeatCommandExpansion::BuildRepeatActions(&Rat(0)).empty());
}

TEST_F(RepeatCommandExpansionTest, TheTimeSystemSchedulesTheRepeatInPlaceOfTheChosenAction) {
    auto system = std::make_shared<game::BattleTimeSystemA>();
    // The system is registered with the battle before Init, the same order as in the sample
    // battle's set-up.
    Battle().SetBattleSystem(system);
    system->Init();
    Submit(Member(1), Ability(650, 1), {&Rat(0)});
    // The kind of this command is what makes SubmitAction expand it. Brann's 650 was recorded
    // before and is the one action there is to repeat.
    const RepeatActionPtr chosen =
        Action(&Member(0), Ability(651, RepeatCommandExpansion::kRepeatCommandKind));
    system->SubmitAction(chosen);
    ASSERT_EQ(system->GetWaitingActions().size(), 1u);
    const RepeatActionPtr& waiting = system->GetWaitingActions().front().action;
    // The waiting entry is another action than the chosen one: it has Brann's command, but Ada
    // performs it.
    EXPECT_NE(waiting, chosen);
    EXPECT_EQ(FirstId(waiting), 650);
    EXPECT_EQ(waiting->actor, &Member(0));
}

TEST_F(RepeatCommandExpansionTest, AnEffectOfKind59QueuesTheExpansionOfItsActorOnce) {
    Submit(Member(0), Ability(500, 1), {&Rat(0)});
    // Built directly first, as the measure for what the applier puts into the queue later.
    const auto expected = RepeatCommandExpansion::BuildRepeatActions(&Member(2));
    ASSERT_EQ(expected.size(), 1u);
    // The entry comes from the factory by kind, so the cast below also proves that this kind is
    // mapped to the repeat applier.
    auto entry = game::BattleActionTaskFactory().CreateEffectEntry(game::RepeatResultApplier::kKind);
    auto* applier = dynamic_cast<game::RepeatResultApplier*>(entry.get());
    ASSERT_NE(applier, nullptr);
    // Made without Submit, so the effect's own action is not among the recorded ones and cannot be
    // the action that gets repeated.
    const RepeatActionPtr effect = Action(&Member(2), Ability(502, 1));
    applier->Setup(*effect, std::make_shared<game::ActionResultHandler::ResultMap>(),
                   std::make_shared<game::ActionResultHandler::ResultMap>());
    // The check is on growth by one, so whatever the queue already holds does not matter.
    const std::size_t before = Battle().GetActionQueue().GetNormalQueue().size();
    // Both steps are run in their order. If each of them queued the expansion, the unit would act
    // twice.
    applier->Prepare();
    applier->Start();
    const auto& queue = Battle().GetActionQueue().GetNormalQueue();
    ASSERT_EQ(queue.size(), before + 1) << "the compute and the apply step queue it once";
    EXPECT_EQ(queue.back()->actor, &Member(2));
    EXPECT_EQ(FirstId(queue.back()), 500);
    EXPECT_EQ(queue.back()->targets, expected.front()->targets);

    // With nothing to repeat the actor still acts: a plain action on an able foe.
    Battle().GetActionQueue().Reset();
    // A fresh applier that gets no result maps and skips Prepare: Start alone has to queue the
    // expansion.
    game::RepeatResultApplier empty;
    empty.Setup(*effect, nullptr, nullptr);
    empty.Start();
    ASSERT_EQ(Battle().GetActionQueue().GetNormalQueue().size(), 1u);
    const RepeatActionPtr& fallback = Battle().GetActionQueue().GetNormalQueue().front();
    EXPECT_EQ(fallback->actor, &Member(2));
    ASSERT_EQ(fallback->targets.size(), 1u);
    EXPECT_FALSE(fallback->targets.front()->IsPartyUnit());
}

}  // namespace
