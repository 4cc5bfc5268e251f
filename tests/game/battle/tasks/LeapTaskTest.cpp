#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/tasks/JumpOutTask.h"
#include "game/battle/tasks/PartnerLeapTask.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/state/owned/BattleAction.h"

namespace {

using game::JumpOutTask;
using game::PartnerLeapTask;

// Ada leaps at the first Mire Rat. Frames of 0.25 s (exact in binary), so the timers end on known frames.
class LeapTaskTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        TimeSystemTest::SetUp();
        host.SetFrameDuration(0.25);
        Frames(1);
    }
    game::BattleUnitView* GiveView(game::BattleUnit& unit, const eng::Vector3& at) {
        eng::GameObject* object = eng::GameObject::Create("unit view");
        auto* view = object->AddComponent<game::BattleUnitView>();
        object->transform()->set_position(at);
        unit.SetView(eng::Ref<eng::Object>(object));
        return view;
    }
    // Phase 1's load, then phase 2 straight into its effect stage.
    template <class Task>
    void StartEffectStage(Task& task, const time_test::ActionPtr& action) {
        task.SetAction(action.get());
        task.SetupPhaseStates();
        task.BeginPhase2();
        task.ChangePhase2State(1);
    }
    template <class Task>
    void Step(Task& task) {
        Frames(1);
        task.UpdatePhase2();
    }
};

TEST_F(LeapTaskTest, AJumpOutLeapsOneSecondDissolvesHalfASecondAndEndsHiddenOnItsStart) {
    const eng::Vector3 start(0.0f, 0.0f, 5.0f);
    const eng::Vector3 end(100.0f, 40.0f, 5.0f);
    game::BattleUnitView* actorView = GiveView(*party[0], start);
    GiveView(*foes[0], end);
    auto action = Action(party[0].get(), Command(900, 619));
    action->targets = {foes[0].get()};
    JumpOutTask task;
    StartEffectStage(task, action);
    ASSERT_EQ(task.LeapState(), 0);
    task.UpdatePhase2();
    ASSERT_EQ(task.LeapState(), 1) << "the actor has no motion of its own in force";

    Step(task);  // t = 0.25: a dip of 15 below the line
    EXPECT_FLOAT_EQ(actorView->transform()->position().x, 25.0f);
    EXPECT_FLOAT_EQ(actorView->transform()->position().y, 10.0f - 15.0f);
    EXPECT_FLOAT_EQ(actorView->transform()->localPosition().z, 5.0f - 10.0f) << "drawn 10 in front";
    Step(task);  // t = 0.5
    Step(task);  // t = 0.75: a rise of 15 above the line
    EXPECT_FLOAT_EQ(actorView->transform()->position().y, 30.0f + 15.0f);
    EXPECT_EQ(task.LeapState(), 1);
    Step(task);  // t = 1
    EXPECT_EQ(task.LeapState(), 2) << "the leap takes exactly 1 s";
    EXPECT_FLOAT_EQ(actorView->transform()->position().x, 100.0f);
    EXPECT_FLOAT_EQ(actorView->transform()->position().y, 40.0f);
    EXPECT_TRUE(actorView->gameObject()->activeSelf());

    Step(task);  // dissolve 0.25
    EXPECT_EQ(task.LeapState(), 2);
    Step(task);  // dissolve 0.5
    EXPECT_EQ(task.LeapState(), 3) << "the dissolve takes 0.5 s";
    EXPECT_EQ(task.Phase2State(), 6);
    EXPECT_FALSE(actorView->gameObject()->activeSelf()) << "the actor stays hidden";
    EXPECT_FLOAT_EQ(actorView->transform()->position().x, start.x);
    EXPECT_FLOAT_EQ(actorView->transform()->position().y, start.y);
    EXPECT_FLOAT_EQ(actorView->transform()->localPosition().z, start.z) << "on its start";
}

class LeapPlainActor final : public game::ActorStateMachineBase {};

// A foe's jump-out ends with its view hidden, whose animator then never ends a motion in force on it: the
// return that waited for the actor to settle waited for good (and the battle with it). A hidden actor has
// settled; a shown one (its leap had no target view) is still waited for.
TEST_F(LeapTaskTest, AJumpOutsReturnWaitsForTheActorOnlyWhileItIsShown) {
    for (const bool hidden : {true, false}) {
        game::BattleUnit* actor = foes[0].get();
        game::BattleUnitView* actorView = GiveView(*actor, eng::Vector3(0.0f, 0.0f, 0.0f));
        if (hidden)
            GiveView(*party[0], eng::Vector3(50.0f, 0.0f, 0.0f));
        auto owned = std::make_unique<game::UnitMotionController>(false);
        game::UnitMotionController* motion = owned.get();
        motion->SetActorStateMachine(std::make_shared<LeapPlainActor>());
        actor->SetMotionControl(std::move(owned));
        auto action = Action(actor, Command(900, 619));
        action->targets = {hidden ? party[0].get() : party[1].get()};
        JumpOutTask task;
        StartEffectStage(task, action);
        for (int frame = 0; frame < 20 && task.Phase2State() == 1; ++frame)
            Step(task);
        ASSERT_EQ(task.Phase2State(), 6);
        ASSERT_EQ(actorView->gameObject()->activeSelf(), !hidden);
        motion->SetMotion(1);
        ASSERT_NE(motion->GetMotionOverride(), 0) << "a motion in force that only the animator ends";
        task.BeginPhase3();
        for (int frame = 0; frame < 20 && !task.IsPhase3Done(); ++frame) {
            Frames(1);
            task.UpdatePhase3();
        }
        EXPECT_EQ(task.IsPhase3Done(), hidden)
            << (hidden ? "the hidden actor has settled" : "the shown actor's motion is still in force");
    }
}

TEST_F(LeapTaskTest, AJumpOutWithoutATargetViewMovesNothingAndGoesOn) {
    game::BattleUnitView* actorView = GiveView(*party[0], eng::Vector3(3.0f, 4.0f, 0.0f));
    auto action = Action(party[0].get(), Command(900, 619));
    action->targets = {foes[1].get()};
    JumpOutTask task;
    StartEffectStage(task, action);
    for (int frame = 0; frame < 10 && task.Phase2State() == 1; ++frame)
        Step(task);
    EXPECT_EQ(task.Phase2State(), 6);
    EXPECT_FLOAT_EQ(actorView->transform()->position().x, 3.0f);
    EXPECT_TRUE(actorView->gameObject()->activeSelf());
}

TEST_F(LeapTaskTest, LeapPointDipsInTheFirstHalfAndRisesInTheSecond) {
    const eng::Vector3 a(0.0f, 0.0f, 0.0f);
    const eng::Vector3 b(0.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(JumpOutTask::LeapPoint(a, b, 0.25f).y, -15.0f);
    EXPECT_FLOAT_EQ(JumpOutTask::LeapPoint(a, b, 0.75f).y, 15.0f);
    EXPECT_FLOAT_EQ(JumpOutTask::LeapPoint(a, b, 0.5f).y, 0.0f);
}

// Formation kind 5 leaves only the members who share the actor's placement value: with none beside the actor
// it is alone, skips its first leap and makes the partner's moves, and stands on its place again at the end.
TEST_F(LeapTaskTest, APartnerLeapWithNoPartnerRunsWithTheActorAlone) {
    Battle().SetFormationKind(PartnerLeapTask::kSplitFormationKind);
    party[0]->SetExtraValue(1);
    for (std::size_t i = 1; i < party.size(); ++i)
        party[i]->SetExtraValue(0);
    const eng::Vector3 home(10.0f, 0.0f, 0.0f);
    game::BattleUnitView* actorView = GiveView(*party[0], home);
    GiveView(*foes[0], eng::Vector3(-50.0f, 0.0f, 0.0f));
    auto action = Action(party[0].get(), Command(200, 622));
    action->targets = {foes[0].get()};
    PartnerLeapTask task;
    task.SetAction(action.get());
    task.SetupPhaseStates();
    for (int frame = 0; frame < 10 && task.Phase1State() < 2; ++frame) {
        task.UpdatePhase1();
        Frames(1);
    }
    EXPECT_TRUE(task.alone);
    EXPECT_EQ(task.partner, party[0].get());
    EXPECT_EQ(task.Phase1State(), 2) << "the actor's first leap is skipped";
    EXPECT_FLOAT_EQ(actorView->transform()->localPosition().x, home.x);

    task.BeginPhase2();
    task.ChangePhase2State(1);
    Step(task);
    Step(task);  // 0.5 s: past the partner's 0.4 s leap
    EXPECT_FLOAT_EQ(actorView->transform()->localPosition().x, -50.0f + 5.0f)
        << "the actor leapt to the target";
    for (int frame = 0; frame < 20 && task.Phase2State() == 1; ++frame)
        Step(task);
    EXPECT_EQ(task.LeapState(), 3);
    EXPECT_EQ(task.Phase2State(), 6);
    EXPECT_EQ(actorView->transform()->localPosition(), home) << "back on its saved place";
}

// Another member drawn: the actor leaps onto the partner first (0.3 s), then the partner onto the target, and
// both stand on their places again at the end.
TEST_F(LeapTaskTest, APartnerLeapWithAPartnerMovesBothAndPutsThemBack) {
    const eng::Vector3 actorHome(10.0f, 0.0f, 0.0f);
    const eng::Vector3 partnerHome(20.0f, 0.0f, 0.0f);
    game::BattleUnitView* actorView = GiveView(*party[0], actorHome);
    game::BattleUnitView* partnerView = GiveView(*party[1], partnerHome);
    GiveView(*foes[0], eng::Vector3(-50.0f, 0.0f, 0.0f));
    for (std::size_t i = 2; i < party.size(); ++i)
        party[i]->SetExtraValue(1);
    Battle().SetFormationKind(PartnerLeapTask::kSplitFormationKind);
    auto action = Action(party[0].get(), Command(200, 622));
    action->targets = {foes[0].get()};
    // The draw is random: tasks are made until one draws the other member.
    std::unique_ptr<PartnerLeapTask> task;
    for (int attempt = 0; attempt < 32; ++attempt) {
        task = std::make_unique<PartnerLeapTask>();
        task->SetAction(action.get());
        task->SetupPhaseStates();
        if (!task->alone)
            break;
    }
    ASSERT_FALSE(task->alone);
    ASSERT_EQ(task->partner, party[1].get());
    for (int frame = 0; frame < 3 && task->Phase1State() < 1; ++frame)
        task->UpdatePhase1();
    ASSERT_EQ(task->Phase1State(), 1);
    Frames(1);
    task->UpdatePhase1();  // 0.25 s of the 0.3 s leap
    EXPECT_EQ(task->Phase1State(), 1);
    Frames(1);
    task->UpdatePhase1();
    EXPECT_EQ(task->Phase1State(), 2) << "the actor's leap takes 0.3 s";
    EXPECT_FLOAT_EQ(actorView->transform()->localPosition().x, partnerHome.x + 8.0f) << "beside the partner";

    task->BeginPhase2();
    task->ChangePhase2State(1);
    for (int frame = 0; frame < 20 && task->Phase2State() == 1; ++frame)
        Step(*task);
    EXPECT_EQ(task->Phase2State(), 6);
    EXPECT_EQ(actorView->transform()->localPosition(), actorHome);
    EXPECT_EQ(partnerView->transform()->localPosition(), partnerHome);
}

}  // namespace
