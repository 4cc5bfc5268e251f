// Condition 602's collapse and follow-up on the sample battle's units (the party and formation 1's Mire
// Rats), with condition records made to measure: the collapse waits for a quiet battle, 662 and an unkilled
// doom hold it back, 660 asks for the follow-up at once, a foe ends 602 only while the follow-up runs on it,
// and the end lets the battle flow go only when this behaviour stopped it.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleUnitRoster.h"
#include "game/battle/core/ConditionEffectSeams.h"
#include "game/battle/time/BattleTimeSystemA.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/ConditionBehaviour602.h"
#include "game/battle/units/ConditionBehaviour679.h"
#include "game/battle/units/ConditionUnitsTestSupport.h"
#include "game/battle/units/ImmobilisingSteps.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace {

// A doom whose removal is held until the test lets it go.
class HeldDoom final : public game::ConditionBehaviour679 {
public:
    bool HasKilled() const override { return killed; }
    bool killed = false;
};

// Records 951 to 956: condition ids 602, 662, 660, 603, 659, 5.
class CollapseConditionBehaviourTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        RunAsVariant6WithItsTasks();
        TimeSystemTest::SetUp();
        condition_test::PutConditionRecords(
            {{951, 602}, {952, 662}, {953, 660}, {954, 603}, {955, 659}, {956, 5}});
        master_test::PutRecord<game::AbilityRecord>({{0, game::ConditionBehaviour602::kFollowUpCommandId}});
        // A command-table record of the same id, which the follow-up must not take.
        const_cast<game::RecordDictionary<game::CommandRecord>*>(
            game::RecordLookup::All<game::CommandRecord>())
            ->Put(master_test::MakeRecord<game::CommandRecord>(
                {{0, game::ConditionBehaviour602::kFollowUpCommandId}}, {{0, "follow-up"}}));
        Battle().Setup(eng::Ref<eng::Object>(scene), nullptr);
        condition_test::InstallImmediateEffectLoads();
        auto system = std::make_shared<game::BattleTimeSystemA>();
        Battle().SetBattleSystem(system);
        system->Init();
        Battle().GetRoster().SetActionHandler(
            [this](std::shared_ptr<game::BattleAction> action) { requested.push_back(std::move(action)); });
    }

    static const game::ConditionRecord* Record(int id) {
        return game::RecordLookup::Find<game::ConditionRecord>(id);
    }
    game::BattleUnit& Ada() { return *party.front(); }
    game::BattleUnit& Rat() { return *foes.back(); }
    void Put(game::BattleUnit& unit, int record) {
        unit.GetParameters()->Conditions().push_back(Record(record));
        Battle().GetConditionManager().SyncBehaviours(unit);
    }
    bool Holds(game::BattleUnit& unit, int record) {
        const auto& list = unit.GetParameters()->Conditions();
        return std::find(list.begin(), list.end(), Record(record)) != list.end();
    }
    // A drawn unit, its actor kept by the test, with its home point away from the body's place.
    game::ActorStateMachineBase& Draw(game::BattleUnit& unit) {
        condition_test::DrawUnit(unit, actors);
        actors.back()->homePosition = {5.0f, 5.0f, 0.0f};
        return *actors.back();
    }
    static game::ConditionBehaviour602* Collapse(game::BattleUnit& unit) {
        return condition_test::FindBehaviour<game::ConditionBehaviour602>(unit);
    }
    bool FlowRuns() { return Battle().GetBattleSystem()->IsRunning(); }
    // The follow-up of the test's roster as the queue executes it.
    void RunFollowUp() {
        ASSERT_FALSE(requested.empty());
        Battle().GetActionQueue().SetCurrentAction(requested.back());
    }

    std::vector<std::shared_ptr<game::BattleAction>> requested;
    std::vector<std::shared_ptr<game::ActorStateMachineBase>> actors;
};

// A party member at 0 HP waits while another unit acts, collapses into state 22 once all is quiet (the
// battle flow held), asks for the follow-up when its actor reaches 23 and ends 602 (with its companions)
// once its actor stands again; the end lets the flow go.
TEST_F(CollapseConditionBehaviourTest, APartyMemberCollapsesOnlyInAQuietBattleAndEndsAfterItsFollowUp) {
    game::ActorStateMachineBase& actor = Draw(Ada());
    Put(Ada(), 951);
    game::ConditionBehaviour602* collapse = Collapse(Ada());
    ASSERT_NE(collapse, nullptr);

    collapse->OnTurnStep();
    EXPECT_FALSE(collapse->IsCollapsed()) << "HP above 0 and not released";

    Ada().GetParameters()->SetCurrentHp(0);
    Battle().GetActionQueue().SetCurrentAction(std::make_shared<game::BattleAction>(
        &Ada(), game::BattleAction::UnitList{&Rat()}, nullptr,
        std::make_shared<game::BattleAction::CommandList>().get(), 1, 0, 0, 0, 1, false));
    collapse->OnTurnStep();
    EXPECT_FALSE(collapse->IsCollapsed()) << "the unit is the actor of the running action";
    Battle().GetActionQueue().SetCurrentAction(nullptr);

    collapse->OnTurnStep();
    ASSERT_TRUE(collapse->IsCollapsed());
    EXPECT_FALSE(FlowRuns()) << "battle time stands still while the unit collapses";
    EXPECT_EQ(actor.GetCurrentState(), game::ConditionBehaviour602::kCollapseState);
    EXPECT_TRUE(requested.empty());

    actor.RequestState(game::ConditionBehaviour602::kFollowUpState);
    Ada().GetParameters()->SetCurrentHp(12);
    collapse->OnTurnStep();
    ASSERT_EQ(requested.size(), 1u);
    EXPECT_TRUE(collapse->IsFollowUpQueued());
    EXPECT_EQ(Ada().GetParameters()->GetCurrentHp(), 0);
    const game::BattleAction& followUp = *requested.front();
    EXPECT_EQ(followUp.actor, nullptr);
    EXPECT_EQ(followUp.targets, game::BattleAction::UnitList{&Ada()});
    EXPECT_EQ(followUp.kind, game::ConditionBehaviour602::kFollowUpActionKind);
    const auto* ability = dynamic_cast<const game::AbilityRecord*>(followUp.GetFirstCommand());
    ASSERT_NE(ability, nullptr) << "the command list holds the ability record the task performs";
    EXPECT_EQ(ability->GetId(), game::ConditionBehaviour602::kFollowUpCommandId);

    Put(Ada(), 954);
    Put(Ada(), 955);
    actor.RequestState(0);
    collapse->OnTurnStep();
    EXPECT_FALSE(Holds(Ada(), 951));
    EXPECT_FALSE(Holds(Ada(), 954));
    EXPECT_FALSE(Holds(Ada(), 955));
    Battle().GetConditionManager().SyncBehaviours(Ada());
    EXPECT_EQ(Collapse(Ada()), nullptr);
    EXPECT_TRUE(FlowRuns());
}

// What holds the collapse back: 662 on the unit, an unkilled doom anywhere, the body standing on its
// actor's home point; 660 makes the collapse go straight into state 23.
TEST_F(CollapseConditionBehaviourTest, TheCollapseWaitsFor662ADoomAndTheBodyAndGoesTo23Under660) {
    game::ActorStateMachineBase& actor = Draw(Ada());
    Draw(Rat());
    Put(Ada(), 951);
    game::ConditionBehaviour602* collapse = Collapse(Ada());
    Ada().GetParameters()->SetCurrentHp(0);

    Put(Ada(), 952);
    collapse->OnTurnStep();
    EXPECT_FALSE(collapse->IsCollapsed()) << "662 blocks the collapse";
    std::erase(Ada().GetParameters()->Conditions(), Record(952));

    auto doom = std::make_shared<HeldDoom>();
    Rat().ConditionBehaviours().push_back(doom);
    collapse->OnTurnStep();
    EXPECT_FALSE(collapse->IsCollapsed()) << "a doom on another unit has not killed yet";
    doom->killed = true;
    actor.SetHoldA(false);

    game::BattleUnitView* view = dynamic_cast<game::BattleUnitView*>(
        static_cast<eng::GameObject*>(Ada().GetView().get())->GetComponent<game::PartyUnitView>());
    view->body->gameObject()->transform()->set_localPosition(actor.homePosition);
    collapse->OnTurnStep();
    EXPECT_FALSE(collapse->IsCollapsed()) << "the body stands on the actor's home point";
    actor.SetHoldA(true);
    Put(Ada(), 953);
    collapse->OnTurnStep();
    ASSERT_TRUE(collapse->IsCollapsed()) << "a busy actor does not hold it back";
    EXPECT_EQ(actor.GetCurrentState(), game::ConditionBehaviour602::kFollowUpState);
    collapse->OnTurnStep();
    EXPECT_EQ(requested.size(), 1u) << "the follow-up in the next idle step";
}

// A foe ends 602 only while the follow-up runs on it; a follow-up on another unit holds it.
TEST_F(CollapseConditionBehaviourTest, AFoeEnds602OnlyWhileTheFollowUpRunsOnIt) {
    game::ActorStateMachineBase& actor = Draw(Rat());
    Put(Rat(), 951);
    game::ConditionBehaviour602* collapse = Collapse(Rat());
    collapse->SetReleased(true);
    collapse->OnTurnStep();
    ASSERT_TRUE(collapse->IsCollapsed()) << "released although its HP is above 0";
    actor.RequestState(game::ConditionBehaviour602::kFollowUpState);
    collapse->OnTurnStep();
    ASSERT_EQ(requested.size(), 1u);

    collapse->OnTurnStep();
    EXPECT_TRUE(Holds(Rat(), 951)) << "no follow-up runs yet";
    auto other = game::BattleAction::InitCopy(requested.front().get());
    other->targets = {&Ada()};
    Battle().GetActionQueue().SetCurrentAction(other);
    collapse->OnTurnStep();
    EXPECT_TRUE(Holds(Rat(), 951)) << "the follow-up runs on another unit";
    RunFollowUp();
    collapse->OnTurnStep();
    EXPECT_FALSE(Holds(Rat(), 951));
}

// A 602 that never collapsed leaves the battle flow as it is at its end: another unit's collapse (or a
// time stop) keeps its hold.
TEST_F(CollapseConditionBehaviourTest, AnEndWithoutACollapseLeavesTheBattleFlowStopped) {
    Draw(Ada());
    Put(Ada(), 951);
    game::ConditionBehaviour602::HoldBattleFlow(false);
    std::erase(Ada().GetParameters()->Conditions(), Record(951));
    Battle().GetConditionManager().SyncBehaviours(Ada());
    EXPECT_FALSE(FlowRuns());
}

}  // namespace
