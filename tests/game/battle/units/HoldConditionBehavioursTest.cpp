// The condition behaviours that hold, link or doom a unit, on the sample battle's units (the party and
// formation 1's Mire Rats), with condition records made to measure: 603 and 659 take a unit out of play,
// 675 holds it in a motion, 4 holds its pose, 515 links it, 629 answers by chance, 617 fells it when it acts,
// 619 makes it repeat a command.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleDropTable.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleRewardTally.h"
#include "game/battle/core/ConditionEffectSeams.h"
#include "game/battle/time/BattleTimeSystemA.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/ConditionBehaviour4.h"
#include "game/battle/units/ConditionBehaviour515.h"
#include "game/battle/units/ConditionBehaviour602.h"
#include "game/battle/units/ConditionBehaviour603.h"
#include "game/battle/units/ConditionBehaviour617.h"
#include "game/battle/units/ConditionBehaviour619.h"
#include "game/battle/units/ConditionBehaviour629.h"
#include "game/battle/units/ConditionBehaviour659.h"
#include "game/battle/units/ConditionBehaviour675.h"
#include "game/battle/units/ConditionTestSupport.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/MenuCommandRules.h"
#include "game/system/debug/SharedContext.h"

namespace {

using condition_test::ControllerLog;
using condition_test::MotionLog;

// Records 931 to 944: condition ids 603, 659, 5, 602, 515, 501, 629, 675, 4, 617, 619, 506, 501 again and 77.
class HoldConditionBehavioursTest : public condition_test::ConditionBehaviourTest {
protected:
    void SetUp() override {
        SetUpWith({{931, 603},
                   {932, 659},
                   {933, 5},
                   {934, 602},
                   {935, 515},
                   {936, 501},
                   {937, 629},
                   {938, 675},
                   {939, 4},
                   {940, 617},
                   {941, 619},
                   {942, 506},
                   {943, 501},
                   {944, 77}});
    }
};

// 603 and 675 hold the unit (lock and busy count, paired with their end) and empty its gauge at the end; a
// second hold keeps the unit held when the first one ends.
TEST_F(HoldConditionBehavioursTest, HoldsPairTheirLockAndBusyCountAndEmptyTheGaugeAtTheEnd) {
    game::BattleTimeSystemA& gauges = UseGauges();
    MotionLog& motion = LogMotion(Ada());
    game::PartyUnitView& view = ViewOn(Ada());
    view.alwaysAnimate = true;
    const std::int32_t busy = Ada().GetBusyCount();

    Put(Ada(), 931);
    EXPECT_EQ(motion.lockCount, 1);
    EXPECT_EQ(Ada().GetBusyCount(), busy + 1);
    EXPECT_FALSE(view.alwaysAnimate) << "a held unit's view stands still";
    EXPECT_TRUE(Ada().GetConditionBehaviours().back()->GetMarkFlag());
    EXPECT_FLOAT_EQ(view.body->GetFloat(game::BattleSpriteRenderer::kBlendSwitchProperty), 1.0f);

    Put(Ada(), 938);
    EXPECT_EQ(motion.motions, std::vector<std::int32_t>{4});
    EXPECT_EQ(motion.lockCount, 2);
    gauges.SetGauge(Ada(), 50.0f);
    ASSERT_FLOAT_EQ(gauges.GetGauge(Ada()), 50.0f);

    Take(Ada(), 931);
    EXPECT_FLOAT_EQ(gauges.GetGauge(Ada()), 0.0f) << "the unit waits a whole gauge";
    EXPECT_EQ(motion.lockCount, 1) << "675 still holds the unit";
    EXPECT_EQ(Ada().GetBusyCount(), busy + 1);
    EXPECT_TRUE(view.alwaysAnimate);
    EXPECT_FLOAT_EQ(view.body->GetFloat(game::BattleSpriteRenderer::kBlendSwitchProperty), 0.0f);

    gauges.SetGauge(Ada(), 30.0f);
    Take(Ada(), 938);
    EXPECT_FLOAT_EQ(gauges.GetGauge(Ada()), 0.0f);
    EXPECT_EQ(motion.motions, (std::vector<std::int32_t>{4, 7}));
    EXPECT_EQ(motion.lockCount, 0);
    EXPECT_EQ(Ada().GetBusyCount(), busy);
}

// 659 reports a foe's defeat once, a party member's never; it hides the body, and its end shows it again
// unless the unit is knocked out; a unit under 602 has that behaviour released instead of a motion hold.
TEST_F(HoldConditionBehavioursTest, TheHiddenHoldReportsAFoesDefeatOnceAndKeepsAKnockedOutBodyHidden) {
    game::BattleRewardTally& tally = Battle().GetRewardTally();
    game::BattleDropTable& drops = Battle().GetDropTable();
    const std::size_t defeated = tally.GetDefeated().size();
    const std::size_t dropped = drops.GetDefeated().size();
    MotionLog& ratMotion = LogMotion(Rat());
    for (int round = 0; round < 2; ++round) {
        game::ConditionBehaviour659 hidden;
        hidden.Init(&Rat(), Record(932));
        hidden.OnEnd();
    }
    EXPECT_EQ(tally.GetDefeated().size(), defeated + 1) << "one report per foe";
    EXPECT_EQ(drops.GetDefeated().size(), dropped + 1);
    EXPECT_EQ(tally.GetDefeated().back(), Rat().GetUnitRecord());
    EXPECT_EQ(ratMotion.holds, (std::vector<bool>{true, true}));
    EXPECT_EQ(ratMotion.lockCount, 0);

    game::PartyUnitView& view = ViewOn(Ada());
    LogMotion(Ada());
    const std::int32_t busy = Ada().GetBusyCount();
    {
        game::ConditionBehaviour659 hidden;
        hidden.Init(&Ada(), Record(932));
        EXPECT_EQ(tally.GetDefeated().size(), defeated + 1) << "a party member's hold reports nothing";
        EXPECT_FALSE(view.body->gameObject()->activeSelf());
        EXPECT_EQ(Ada().GetBusyCount(), busy + 1);
        Ada().GetParameters()->Conditions().push_back(Record(933));
        hidden.OnEnd();
        EXPECT_FALSE(view.body->gameObject()->activeSelf()) << "a knocked-out body stays hidden";
        EXPECT_EQ(Ada().GetBusyCount(), busy);
        std::erase(Ada().GetParameters()->Conditions(), Record(933));
        hidden.OnEnd();
        EXPECT_TRUE(view.body->gameObject()->activeSelf());
        EXPECT_TRUE(view.secondRenderer->gameObject()->activeSelf());
    }

    // Under 602 the collapse is released and the motion is not held.
    game::BattleUnit& other = *party[1];
    MotionLog& otherMotion = LogMotion(other);
    auto collapse = std::make_shared<game::ConditionBehaviour602>();
    other.ConditionBehaviours().push_back(collapse);
    other.GetParameters()->Conditions().push_back(Record(934));
    game::ConditionBehaviour659 hidden;
    hidden.Init(&other, Record(932));
    EXPECT_TRUE(collapse->IsReleased());
    EXPECT_TRUE(otherMotion.holds.empty());
}

// 515 raises its unit's busy count and turns its view through the variant's facing rules; it clears every
// 501 of the linked unit once the link flag goes, in the next frame; its end turns the view back, takes one
// 501 record off the linked unit and lowers the count again. The breaking set is the run's battle data.
TEST_F(HoldConditionBehavioursTest, TheLinkBreaksInTheFrameAfterItsFlagGoesAndItsEndFreesTheUnit) {
    game::BattleUnit& linked = *party[1];
    Ada().SetLinkedUnit(&linked);
    game::PartyUnitView& view = ViewOn(Ada());
    eng::Transform* body = view.body->transform();
    body->set_localScale(eng::Vector3(2, 1, 1));
    const std::int32_t busy = Ada().GetBusyCount();
    Put(Ada(), 935);
    auto* link = Newest<game::ConditionBehaviour515>(Ada());
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(Ada().GetFlagA());
    EXPECT_EQ(link->GetLinkedUnit(), &linked);
    EXPECT_EQ(Ada().GetBusyCount(), busy + 1);
    EXPECT_EQ(body->localScale(), eng::Vector3(-2, 1, 1)) << "the link shows on the view as it starts";

    auto& linkedConditions = linked.GetParameters()->Conditions();
    linkedConditions.push_back(Record(936));
    linkedConditions.push_back(Record(943));
    link->RunOnUpdate();
    EXPECT_EQ(linkedConditions.size(), 2u) << "the link holds while its flag is set";
    Ada().SetFlagA(false);
    link->RunOnUpdate();
    EXPECT_TRUE(linkedConditions.empty()) << "every condition 501 goes";
    EXPECT_TRUE(link->IsDone());
    linkedConditions.push_back(Record(936));
    Ada().SetFlagA(true);
    link->RunOnUpdate();
    EXPECT_EQ(linkedConditions.size(), 1u) << "the link breaks once";

    Take(Ada(), 935);
    EXPECT_EQ(Ada().GetBusyCount(), busy) << "the unit takes turns again";
    EXPECT_FALSE(Ada().GetFlagA());
    EXPECT_TRUE(linkedConditions.empty()) << "the first 501 record of the table goes";
    EXPECT_EQ(body->localScale(), eng::Vector3(2, 1, 1)) << "its end turns the view back";

    // A condition of the breaking set on the linked unit breaks a link whose flag still stands.
    auto run = std::make_shared<game::RunContext>();
    run->battle.linkBreakingIds = {77};
    game::SharedContext::Instance().SetCurrent(run);
    Put(Ada(), 935);
    link = Newest<game::ConditionBehaviour515>(Ada());
    linkedConditions.push_back(Record(936));
    link->RunOnUpdate();
    EXPECT_FALSE(link->IsDone());
    linkedConditions.push_back(Record(944));
    link->RunOnUpdate();
    EXPECT_TRUE(link->IsDone());
    EXPECT_EQ(linkedConditions, (std::vector<const game::ConditionRecord*>{Record(944)}));
    Take(Ada(), 935);
    game::SharedContext::Instance().SetCurrent(nullptr);
}

// 629 accepts a command of category 1 on a roll below 25 of 100 and then shows marker 84; a command of
// another category is never accepted.
TEST_F(HoldConditionBehavioursTest, TheChanceReactionAcceptsAQuarterOfTheCategoryOneCommands) {
    game::PartyUnitView& view = ViewOn(Ada());
    Put(Ada(), 937);
    const auto* chance = Newest<game::ConditionBehaviour629>(Ada());
    ASSERT_NE(chance, nullptr);
    // Command kinds 950 and 951 are of categories 1 and 2.
    auto* categories = const_cast<game::RecordDictionary<game::Table87Record>*>(
        game::RecordLookup::All<game::Table87Record>());
    ASSERT_NE(categories, nullptr);
    categories->Put(master_test::MakeRecord<game::Table87Record>({{0, 950}, {1, 950}, {2, 1}}));
    categories->Put(master_test::MakeRecord<game::Table87Record>({{0, 951}, {1, 951}, {2, 2}}));
    const auto category1 = master_test::MakeRecord<game::AbilityRecord>({{0, 801}, {4, 950}});
    const auto category2 = master_test::MakeRecord<game::AbilityRecord>({{0, 802}, {4, 951}});
    ASSERT_EQ(game::MenuCommandRules::GetCategory(category1.get()), 1);
    int accepted = 0;
    for (int roll = 0; roll < 400; ++roll)
        accepted += chance->AcceptsCommand(category1.get(), false) ? 1 : 0;
    EXPECT_GT(accepted, 40);
    EXPECT_LT(accepted, 160);
    EXPECT_EQ(view.equipmentEffects.GetIds(), std::vector<std::int32_t>{84});
    for (int roll = 0; roll < 100; ++roll)
        EXPECT_FALSE(chance->AcceptsCommand(category2.get(), false));
}

// 4 nests: two holds need two ends before the pose is let go.
TEST_F(HoldConditionBehavioursTest, ThePoseHoldNests) {
    auto owned = std::make_unique<game::UnitMotionController>(true);
    game::UnitMotionController& motion = *owned;
    Ada().SetMotionControl(std::move(owned));
    motion.PushLock(true);  // the standing motion stays as it is: the test's controller has no actor
    game::ConditionBehaviour4 first;
    game::ConditionBehaviour4 second;
    first.Init(&Ada(), Record(939));
    second.Init(&Ada(), Record(939));
    EXPECT_EQ(motion.GetCounter(), 2);
    first.OnEnd();
    EXPECT_EQ(motion.GetCounter(), 1) << "one hold left";
    second.OnEnd();
    second.OnEnd();
    EXPECT_EQ(motion.GetCounter(), 0);
}

// 617 waits while others act; its unit's own action fells it when its MP covers the action's cost, and the
// condition ends either way.
TEST_F(HoldConditionBehavioursTest, TheDoomFellsItsUnitOnlyWhenItActsWithTheMpToPay) {
    struct Case {
        int mp;
        bool falls;
    };
    for (const Case c : {Case{10, true}, Case{4, false}}) {
        SCOPED_TRACE(c.mp);
        game::BattleUnit& unit = *party[2];
        unit.GetParameters()->SetCurrentHp(20);
        unit.GetParameters()->SetCurrentMp(c.mp);
        Put(unit, 940);
        game::IdBehaviourBase& doom = *unit.GetConditionBehaviours().back();
        EXPECT_TRUE(doom.IsHoldRunning());
        const auto cost = master_test::MakeRecord<game::AbilityRecord>({{0, 803}, {8, 5}});
        Battle().GetActionQueue().SetCurrentAction(Action(&Ada(), cost.get()));
        doom.RunOnUpdate();
        EXPECT_EQ(unit.GetParameters()->Conditions().size(), 1u) << "another unit's action changes nothing";
        Battle().GetActionQueue().SetCurrentAction(Action(&unit, cost.get()));
        doom.RunOnUpdate();
        EXPECT_EQ(unit.GetParameters()->GetCurrentHp(), c.falls ? 0 : 20);
        EXPECT_TRUE(unit.GetParameters()->Conditions().empty()) << "the condition ends";
        Battle().GetActionQueue().SetCurrentAction(nullptr);
        Conditions().SyncBehaviours(unit);
    }
}

// 619 started by a command of another kind, with no waiting or current action, keeps command 0 and still
// puts its behaviour in, over the current one while 506's time stop runs; ending it under 506 keeps that
// behaviour, without 506 the unit's own comes back (and 506's own end gives it back once).
TEST_F(HoldConditionBehavioursTest, TheRepeatInstallsItsBehaviourAndKeepsItUnder506) {
    std::vector<std::pair<std::int32_t, bool>> installed;
    game::BattleLoopSeams::Current().linkedCommandBehaviour = [&](game::BattleUnit& unit,
                                                                  std::int32_t command, bool keep) {
        EXPECT_EQ(&unit, &Ada());
        installed.emplace_back(command, keep);
    };
    auto owned = std::make_unique<ControllerLog>();
    ControllerLog& controller = *owned;
    Ada().SetController(std::move(owned));
    const auto otherKind = master_test::MakeRecord<game::AbilityRecord>({{0, 804}, {4, 12}});
    Ada().auxObjectC = otherKind.get();

    Put(Ada(), 942);
    Put(Ada(), 941);
    const auto* repeat = Newest<game::ConditionBehaviour619>(Ada());
    ASSERT_NE(repeat, nullptr);
    EXPECT_EQ(repeat->GetLinkedCommandId(), 0);
    EXPECT_EQ(installed, (std::vector<std::pair<std::int32_t, bool>>{{0, true}})) << "under the time stop";
    Take(Ada(), 941);
    EXPECT_EQ(controller.rebuilds, 0) << "506 keeps the repeating behaviour";

    const auto linkedKind = master_test::MakeRecord<game::AbilityRecord>({{0, 805}, {4, 603}});
    Ada().auxObjectC = linkedKind.get();
    Take(Ada(), 942);
    EXPECT_EQ(controller.rebuilds, 1) << "506's end";
    Put(Ada(), 941);
    EXPECT_EQ(installed.back(), (std::pair<std::int32_t, bool>{805, false}));
    Take(Ada(), 941);
    EXPECT_EQ(controller.rebuilds, 2);
    Ada().auxObjectC = nullptr;
}

}  // namespace
