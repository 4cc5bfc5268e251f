/*
 * Drives the actor's state machine through the game's own party view, body animator and motion
 * controller, and checks what a state shows and where it leaves the unit. A test enters a state
 * directly with RequestState or through the controller's SetMotion, which picks the state for a
 * motion number, as motion 7 leads to state 3. Where time matters, Frames advances the engine and
 * Update then lets the actor react, with 60 frames counted as one second. The results are read
 * back from the view: local position, animation name, cycle length, hand visibility and body
 * properties. The battle manager is one instance shared by the tests, so a test that gives it an
 * action, a formation kind or a unit takes that back before it ends.
 */
#include "game/battle/effects/BattleUnitActor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/MotionNameTable.h"
#include "game/battle/effects/PlainActorView.h"
#include "game/battle/time/BattleWeaponSprite.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitSpriteAnimator.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/event/interpreter/EventScriptContext.h"
#include "game/event/manager/EventManager.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ParameterKind.h"
#include "support/EngineTest.h"

namespace {

using game::BattleUnitActor;
using game::MotionNameTable;

// A party unit's view at (10, 5, 0) with both hands shown, a body animator knowing animations 0, 7 and 57
// and the step animation, and a motion controller that owns the actor.
class BattleUnitActorTest : public EngineTest {
protected:
    // The order matters: the animator gets its animations and the view its controller before
    // Initialize, because the actor enters state 0 there and plays animation 0 at once. A test
    // body therefore starts with the actor already idle at (10, 5, 0).
    BattleUnitActorTest() {
        eng::GameObject* object = eng::GameObject::Create("unit");
        view = object->AddComponent<game::PartyUnitView>();
        view->body = eng::GameObject::Create("body")->AddComponent<game::BattleSpriteRenderer>();
        view->shadow = eng::GameObject::Create("shadow")->AddComponent<game::BattleSpriteRenderer>();
        view->firstHand = eng::GameObject::Create("first")->AddComponent<game::BattleWeaponSprite>();
        view->secondHand = eng::GameObject::Create("second")->AddComponent<game::BattleWeaponSprite>();
        view->transform()->set_localPosition({10.0f, 5.0f, 0.0f});
        view->bodyAnimator = std::make_unique<game::BattleUnitSpriteAnimator>();
        std::map<std::string, eng::Sprite*> sprites{{"a", eng::Sprite::Create("a")},
                                                    {"b", eng::Sprite::Create("b")}};
        view->bodyAnimator->Init(view->body.get(), nullptr, false);
        view->bodyAnimator->LoadAnimations(sprites, {{MotionNameTable::Get(0), {"a", "b"}, {}},
                                                     {MotionNameTable::Get(7), {"a"}, {}},
                                                     {MotionNameTable::Get(57), {"b"}, {}},
                                                     {BattleUnitActor::kMoveAnimationA, {"a", "b"}, {}}});
        // The poses of the other states, known by their names.
        std::vector<game::UnitAnimationDefinition> poses;
        // This second load adds to the first: the tests still play 0, 7 and 57 after it. A state
        // whose animation is in neither load has nothing to show here, so a test of a new state
        // needs its motion number added to this list.
        for (int motion : {2, 3, 4, 5, 6, 8, 9, 11, 12, 13, 50, 60, 61})
            poses.push_back({MotionNameTable::Get(motion), {"a"}, {}});
        poses.push_back({BattleUnitActor::kChantStartAnimation, {"a"}, {}});
        view->bodyAnimator->LoadAnimations(sprites, poses);
        controller.SetView(view);
        // The link runs both ways: the controller drives the view and its actor, and the actor
        // reaches the controller through the view when it asks for another motion. The pointer is
        // plain, so the controller must outlive its use through the view.
        view->motion = &controller;
        controller.SetActorStateMachine(actor);
        actor->Setup(view, view->transform());
        actor->Initialize();
    }
    eng::Vector3 Position() const { return view->transform()->localPosition(); }
    const std::string& Playing() const { return view->bodyAnimator->currentName; }

    game::PartyUnitView* view = nullptr;
    game::UnitMotionController controller{true};
    // Shared ownership lets a test hand the same actor to a second controller, as the fall test
    // does, while the fixture keeps using it.
    std::shared_ptr<BattleUnitActor> actor = std::make_shared<BattleUnitActor>();
};

TEST_F(BattleUnitActorTest, IdleHidesBothHandsAndPlaysAnimation0UntilItEnds) {
    EXPECT_EQ(actor->GetCurrentState(), 0);
    EXPECT_FALSE(view->firstHand->gameObject()->activeSelf());
    EXPECT_FALSE(view->secondHand->gameObject()->activeSelf());
    EXPECT_EQ(Playing(), MotionNameTable::Get(0));
    EXPECT_FALSE(actor->CanProceed()) << "the one-shot still plays";
    // CanProceed needs two things at once: the one-shot has run out, which 1.3 seconds ensures,
    // and busy is false. Setting busy afterwards shows that the flag alone is enough to block it.
    view->bodyAnimator->Tick(1.3f);
    EXPECT_TRUE(actor->CanProceed());
    actor->busy = true;
    EXPECT_FALSE(actor->CanProceed()) << "an attack sequence holds the action";

    actor->RequestState(1);
    EXPECT_EQ(Playing(), MotionNameTable::Get(7));
}

// The peak expected is the starting height plus 16, so 5 + 16 = 21. The tolerance of 0.2 is there
// because the height is sampled once per frame and the very top may fall between two frames.
TEST_F(BattleUnitActorTest, Hop66HopsOnceAnd65TwiceBothSixteenHighAndEndingOnAnimation0) {
    struct Case {
        int state;
        int hops;
    };
    for (const Case c : {Case{66, 1}, Case{65, 2}}) {
        // Going through idle first makes the second hop state a fresh entry, independent of how
        // the first one ended.
        actor->RequestState(0);
        view->transform()->set_localPosition({10.0f, 5.0f, 0.0f});
        actor->RequestState(c.state);
        EXPECT_EQ(Playing(), MotionNameTable::Get(57));
        int landings = 0;
        float highest = 5.0f;
        bool airborne = false;
        // 180 frames are three seconds, enough for both hops of state 65 and the return to
        // animation 0.
        for (int frame = 0; frame < 180; ++frame) {
            Frames(1);
            actor->Update();
            const float y = Position().y;
            highest = std::max(highest, y);
            // A landing is a frame at exactly 5 right after one above 5, so state 65 must touch
            // the ground height itself between its two hops. Passing close to 5 without reaching
            // it would count one landing instead of two.
            if (airborne && y == 5.0f)
                ++landings;
            airborne = y > 5.0f;
        }
        EXPECT_EQ(landings, c.hops) << "state " << c.state;
        EXPECT_NEAR(highest, 21.0f, 0.2f) << "state " << c.state;
        EXPECT_EQ(Position(), eng::Vector3(10.0f, 5.0f, 0.0f));
        EXPECT_EQ(Playing(), MotionNameTable::Get(0)) << "state " << c.state;
    }
}

TEST_F(BattleUnitActorTest, AStraightMoveKeepsTheHeightArrivesAfterItsDurationAndAsksForIdle) {
    // Both points have y = 0 while the view stands at y = 5, so a move that copied their height
    // would show at the first frame.
    actor->startPosition = {10.0f, 0.0f, 0.0f};
    actor->targetPosition = {26.0f, 0.0f, 0.0f};
    actor->ResetTimer();
    int frames = 0;
    // The loop ends on exact equality, so the move has to finish on the target itself and not
    // merely near it. The cap of 100 frames stops a move that never arrives.
    while (Position().x != 26.0f && frames < 100) {
        Frames(1);
        actor->MoveStraight(1.0f);
        EXPECT_EQ(Position().y, 5.0f) << "the move keeps the view's height";
        ++frames;
    }
    // 0.375 s is 22.5 frames, so with a tolerance of one frame the move may take 22 or 23 frames.
    EXPECT_NEAR(frames / 60.0f, 0.375f, 1.0f / 60.0f);
    EXPECT_EQ(actor->GetCurrentState(), 0) << "idle again";
}

TEST_F(BattleUnitActorTest, AnArcWithNoDurationStaysAtItsStartAndAMoveLoopCyclesInAFixedTime) {
    actor->startPosition = {10.0f, 5.0f, 0.0f};
    actor->targetPosition = {34.0f, 5.0f, 0.0f};
    actor->stepDuration = 0.0f;
    // No frame runs between this reset and HopArc, so the elapsed time is 0 as well as the
    // duration. Progress computed as a plain quotient would be NaN and spoil the position.
    actor->ResetTimer();
    actor->HopArc(0.0f);
    EXPECT_EQ(Position(), eng::Vector3(10.0f, 5.0f, 0.0f)) << "0 / 0 is no progress, not a number";

    actor->PlayLoop(BattleUnitActor::kMoveAnimationA);
    EXPECT_EQ(Playing(), BattleUnitActor::kMoveAnimationA);
    EXPECT_FLOAT_EQ(view->bodyAnimator->duration, BattleUnitActor::kMoveCycle);
    const game::EnemyRecord monster;
    // Passing an enemy record is what marks the actor as a foe; the step test passes null to turn
    // it back into a party member.
    actor->SetRecord(&monster);
    EXPECT_TRUE(view->bodyAnimator->mirrored) << "a foe's body is mirrored";
}

TEST_F(BattleUnitActorTest, SetupRefusesAViewOfAnotherKindAndAMissingAnimatorIsNamed) {
    battle_test::PlainActorView other;
    // A separate actor takes the refused Setup, so the fixture's actor keeps its own view for the
    // second half of the test.
    BattleUnitActor fresh;
    EXPECT_THROW(fresh.Setup(&other, nullptr), eng::InvalidCastException);
    view->bodyAnimator.reset();
    EXPECT_THROW(actor->PlayOnce(0), eng::NullReferenceException);
}

// The steps of an executing action's command: out by 16 px (a foe's to the right, a member's in formation
// kind 5 to the left of where it stands, any other member's in front of its first-row place), in a quarter of
// the move's duration, then idle; the step back returns to where the step out began. A command that takes no
// step (kind 607) leaves the view where it stands and still ends the step.
TEST_F(BattleUnitActorTest,
       AnActionsStepGoesSixteenPixelsByUnitAndFormationReturnsAndASkippedStepStandsStill) {
    game::BattleManager& battle = game::BattleManager::Instance();
    // Field 4 holds the command's kind: 3 for an ordinary step, 607 for no step and 601 for the
    // one that looks at approachDirect. The action's command list keeps plain pointers to these
    // records, so they must live as long as the action is current.
    const auto stepping = master_test::MakeRecord<game::AbilityRecord>({{0, 30}, {4, 3}});
    const auto inPlace = master_test::MakeRecord<game::AbilityRecord>({{0, 31}, {4, 607}});
    const auto fromLine = master_test::MakeRecord<game::AbilityRecord>({{0, 32}, {4, 601}});
    const auto act = [&](const game::MasterRecord* command) {
        auto action = std::make_shared<game::BattleAction>();
        action->commands =
            std::make_shared<game::BattleAction::CommandList>(game::BattleAction::CommandList{command});
        battle.GetActionQueue().SetCurrentAction(action);
    };
    // Frames until the controller is back to idle, or 60.
    const auto stepFrames = [&](int motion) {
        controller.SetMotion(motion);
        int frames = 0;
        while (controller.GetMotionOverride() != 0 && frames < 60) {
            Frames(1);
            actor->Update();
            ++frames;
        }
        return frames;
    };
    const game::EnemyRecord monster;
    // The 2 is the same value the loop gives the actor through SetIntValue, so both sides look up
    // the same place in the line.
    const float firstRowX = game::BattleUtility::GetFormationPosition(1, 2).x;
    struct Case {
        const char* unit;
        bool foe;
        std::int32_t formationKind;
        float expectedX;
        // A kind-601 command of a unit that walked in directly steps from its place in the line.
        bool approachDirect = false;
        const game::AbilityRecord* command = nullptr;
    };
    // From x = 10 a foe goes to 10 + 16 = 26 and a member in kind 5 to 10 - 16 = -6. The other
    // members end 16 left of firstRowX, wherever they stood. A 601 command with approachDirect set
    // uses that place too, and it overrides both the foe's direction and formation kind 5. Without
    // the flag, or with another kind of command, the usual rule holds.
    for (const Case& c :
         {Case{"foe", true, 0, 26.0f}, Case{"kind 5", false, 5, -6.0f},
          Case{"first row", false, 0, firstRowX - 16.0f},
          Case{"601 without the approach", false, 5, -6.0f, false, fromLine.get()},
          Case{"601 after a direct approach", false, 5, firstRowX - 16.0f, true, fromLine.get()},
          Case{"a foe's 601 after a direct approach", true, 0, firstRowX - 16.0f, true, fromLine.get()},
          Case{"another kind after a direct approach", false, 5, -6.0f, true, stepping.get()}}) {
        // The flag, the record, the formation kind and the action must all be in place before the
        // motion is set, since they decide the target. They persist between passes, so every case
        // sets each of them again.
        actor->approachDirect = c.approachDirect;
        actor->SetRecord(c.foe ? &monster : nullptr);
        actor->SetIntValue(2);
        battle.GetFormationKindHolder().SetKind(c.formationKind);
        view->transform()->set_localPosition({10.0f, 5.0f, 0.0f});
        act(c.command != nullptr ? c.command : stepping.get());
        const int out = stepFrames(2);
        EXPECT_EQ(Position(), eng::Vector3(c.expectedX, 5.0f, 0.0f)) << c.unit;
        // A quarter of 0.375 s is 0.09375 s, or about 5.6 frames, so 5 or 6 frames pass. The time
        // is the same in every case, including those that head for the first-row place.
        EXPECT_NEAR(out / 60.0f, 0.375f / 4.0f, 1.0f / 60.0f) << c.unit;
        // The step back relies on the place remembered by the step out, so it must follow one.
        stepFrames(1);
        EXPECT_EQ(Position(), eng::Vector3(10.0f, 5.0f, 0.0f)) << c.unit << ": back where it stepped out";
    }
    actor->approachDirect = false;
    battle.GetFormationKindHolder().SetKind(0);
    actor->SetRecord(nullptr);
    // As a member in kind 0 this unit would go to firstRowX - 16 if the command took a step, so
    // staying at 40 shows that none was taken.
    view->transform()->set_localPosition({40.0f, 5.0f, 0.0f});
    act(inPlace.get());
    EXPECT_LT(stepFrames(2), 60) << "a skipped step still ends";
    EXPECT_EQ(Position(), eng::Vector3(40.0f, 5.0f, 0.0f)) << "and never moves the view";
    // The records belong to this test, and the shared queue would otherwise keep an action that
    // points to them after they are gone.
    battle.GetActionQueue().SetCurrentAction(nullptr);
}

}  // namespace

namespace {

TEST_F(BattleUnitActorTest, EachPoseStateShowsItsAnimationAtItsCycle) {
    struct Case {
        int state;
        std::string animation;
        float cycle;
    };
    const std::vector<Case> cases = {
        {16, MotionNameTable::Get(13), 1.2f}, {17, BattleUnitActor::kChantStartAnimation, 0.1f},
        {18, MotionNameTable::Get(11), 0.4f}, {19, MotionNameTable::Get(2), 1.2f},
        {24, MotionNameTable::Get(12), 0.8f}, {25, MotionNameTable::Get(4), 1.2f},
        {27, MotionNameTable::Get(50), 0.8f}, {83, MotionNameTable::Get(60), 1.0f},
    };
    for (const Case& c : cases) {
        // Idle plays animation 0, which is no motion number in the table, so an animation left
        // over from the previous case cannot pass for the expected one.
        actor->RequestState(0);
        actor->RequestState(c.state);
        EXPECT_EQ(Playing(), c.animation) << "state " << c.state;
        EXPECT_FLOAT_EQ(view->bodyAnimator->duration, c.cycle) << "state " << c.state;
    }
    // The flourish of state 83 goes back to animation 0 once it has played.
    view->bodyAnimator->Tick(1.1f);
    // The last case left the actor in state 83 with a cycle of 1.0 s, which the tick of 1.1 s runs
    // out. The change to animation 0 is made in Update, so the tick has to come first.
    actor->Update();
    EXPECT_EQ(Playing(), MotionNameTable::Get(0));
}

TEST_F(BattleUnitActorTest, TheFadeBackInTakesOneSecondThenAsksForIdle) {
    // Starting from 1 makes the reset visible: entering state 3 must set the level to 0 before any
    // frame has run.
    view->body->SetFloat(game::BattleSpriteRenderer::kFadeLevelProperty, 1.0f);
    controller.SetMotion(7);
    // The loop below runs only while the state is 3, so going on from another state would measure
    // nothing.
    ASSERT_EQ(actor->GetCurrentState(), 3);
    EXPECT_EQ(view->body->GetFloat(game::BattleSpriteRenderer::kFadeLevelProperty), 0.0f);
    int frames = 0;
    while (actor->GetCurrentState() == 3 && frames < 120) {
        Frames(1);
        actor->Update();
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0f, 1.0f, 2.0f / 60.0f);
    EXPECT_EQ(actor->GetCurrentState(), 0);
    EXPECT_EQ(view->body->GetFloat(game::BattleSpriteRenderer::kFadeSwitchProperty), 1.0f);
}

// A unit with HP behind the view: the fall passes through the collapsed loop and asks for motion 7, the fade
// back in (state 3), at once; while the main event script runs it holds the battle and the unit stays down.
TEST_F(BattleUnitActorTest, AFallOfALivingUnitAsksForTheFadeBackInAtOnceUnlessAnEventHoldsTheBattle) {
    // This unit puts a living owner behind the fixture's view: its controller holds that view, and
    // the roster entry below lets the battle find it. One HP out of 10 is enough to count as
    // alive.
    game::EnemyBattleUnit member(nullptr, std::make_unique<game::BattleUnitStatus>());
    auto owned = std::make_unique<game::UnitMotionController>(true);
    // The reference is taken before the controller is moved into the unit; it stays valid because
    // the unit then owns the same object.
    game::UnitMotionController& own = *owned;
    member.SetMotionControl(std::move(owned));
    own.SetView(view);
    own.SetActorStateMachine(actor);
    // The actor's request for motion 7 goes through the view, so the view must point to this
    // unit's controller for the check on its override to see it.
    view->motion = &own;
    member.GetParameters()->SetBaseValue(game::ParameterKind::MaxHp, 10);
    member.GetParameters()->SetCurrentHp(1);
    game::BattleManager::Instance().GetRoster().EnemyUnits().push_back(&member);

    auto* events = eng::GameObject::Create("Events")->AddComponent<game::EventManager>();
    // The pass without an event has to come first, because nothing in the loop stops the main
    // context once it has been resumed.
    for (const bool eventRuns : {false, true}) {
        actor->RequestState(0);
        // The first pass leaves motion 7 as the override; without this reset the second pass would
        // find it and fail.
        own.SetMotion(0);
        // A grey body at the start shows that the fall itself sets the colour back to white.
        view->body->SetColor(game::BattleSpriteRenderer::kBodyColorProperty,
                             eng::Color(0.5f, 0.5f, 0.5f, 1.0f));
        if (eventRuns)
            events->GetMainContext().Resume();
        actor->RequestState(22);
        if (!eventRuns) {
            EXPECT_EQ(actor->GetCurrentState(), 3) << "22 and 23 pass on to the fade back in";
            EXPECT_EQ(own.GetMotionOverride(), 7);
            continue;
        }
        EXPECT_EQ(actor->GetCurrentState(), 23) << "the event holds the battle: the unit stays down";
        EXPECT_NE(own.GetMotionOverride(), 7);
        EXPECT_EQ(view->body->GetColor(game::BattleSpriteRenderer::kBodyColorProperty),
                  eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
    }
    // The roster holds a plain pointer to a unit that ends with this test, and the view points to
    // that unit's controller. Both links are undone before the unit is destroyed.
    game::BattleManager::Instance().GetRoster().EnemyUnits().clear();
    view->motion = &controller;
}

// The value beside the mirror flag reaches both animators.
TEST_F(BattleUnitActorTest, TheAnimatorValueReachesTheBodyAndTheSecondAnimator) {
    actor->SetAnimatorValue(3);
    EXPECT_EQ(view->bodyAnimator->value, 3) << "without a second animator";
    view->secondAnimator = std::make_unique<game::BattleUnitSpriteAnimator>();
    actor->SetAnimatorValue(5);
    EXPECT_EQ(view->bodyAnimator->value, 5);
    EXPECT_EQ(view->secondAnimator->value, 5);
    EXPECT_FALSE(view->bodyAnimator->mirrored) << "the mirror flag beside it stays";
}

TEST_F(BattleUnitActorTest, AFallPassesThroughToTheCollapsedLoopOfAUnitWithoutHp) {
    // No unit was added to the roster here, so state 23 finds nobody with HP to raise, in contrast
    // to the test with a living unit.
    actor->RequestState(22);
    EXPECT_EQ(actor->GetCurrentState(), 23) << "state 22 passes through at once";
    EXPECT_EQ(Playing(), MotionNameTable::Get(3));
    Frames(30);
    actor->Update();
    EXPECT_EQ(actor->GetCurrentState(), 23)
        << "no unit of the battle is alive behind the view: it stays down";
}

// The raise (12, 13) and strike (14, 15) poses of a bare hand (weapon kind 1): the posed hand shown, the body
// in the pose of that hand, the sides swapped when the body is mirrored; the second hand's strike ends on
// animation 5.
TEST_F(BattleUnitActorTest, RaiseAndStrikeShowTheirHandAndSwapSidesWhenMirrored) {
    struct Case {
        int state;
        bool mirrored;
        int animation;
        bool firstShown;
    };
    // The mirror flag changes only the body's pose: state 12 goes from 9 to 6 and state 13 from 6
    // to 9, while the hand shown depends on the state alone. State 15 reads 5 with either flag,
    // since that strike closes on 5.
    const std::vector<Case> cases = {
        {12, false, 9, true}, {12, true, 6, true}, {13, false, 6, false}, {13, true, 9, false},
        {14, false, 8, true}, {14, true, 5, true}, {15, false, 5, false}, {15, true, 5, false},
    };
    for (const Case& c : cases) {
        actor->RequestState(0);
        // The flag is set after idle and before the request, because the pose is chosen on
        // entering the state.
        view->bodyAnimator->mirrored = c.mirrored;
        actor->RequestState(c.state);
        EXPECT_EQ(Playing(), MotionNameTable::Get(c.animation))
            << "state " << c.state << " mirrored " << c.mirrored;
        EXPECT_EQ(view->firstHand->gameObject()->activeSelf(), c.firstShown) << "state " << c.state;
        EXPECT_EQ(view->secondHand->gameObject()->activeSelf(), !c.firstShown) << "state " << c.state;
    }
    // The second hand's strike before its closing animation 5: the pair's other side.
    actor->RequestState(0);
    view->bodyAnimator->mirrored = false;
    actor->RequestState(14);
    EXPECT_FLOAT_EQ(view->bodyAnimator->duration, 0.1f) << "the strike's cycle";
}

}  // namespace

namespace {

// The instant keys of every weapon block, either hand: both hands hidden, the body and the view left as they
// are, and nothing more over the following frames.
TEST_F(BattleUnitActorTest, AnInstantWeaponAttackOnlyHidesTheHands) {
    // Each block starts four keys after the last, and its first two keys are the instant ones, one
    // per hand: 35 and 36, then 39 and 40, up to 55 and 56.
    for (int block : {35, 39, 43, 47, 51, 55}) {
        for (int key : {block, block + 1}) {
            // State 16 puts the body in a pose other than idle, so an attack that fell back to
            // animation 0 would be noticed.
            actor->RequestState(16);
            // Both hands are switched on by hand, as otherwise they might already be hidden and
            // the checks would prove nothing.
            view->firstHand->gameObject()->SetActive(true);
            view->secondHand->gameObject()->SetActive(true);
            const std::string before = Playing();
            actor->RequestState(key);
            EXPECT_FALSE(view->firstHand->gameObject()->activeSelf()) << "state " << key;
            EXPECT_FALSE(view->secondHand->gameObject()->activeSelf()) << "state " << key;
            Frames(10);
            actor->Update();
            EXPECT_EQ(Playing(), before) << "state " << key;
            EXPECT_EQ(Position(), eng::Vector3(10.0f, 5.0f, 0.0f)) << "state " << key;
            // An instant attack does not return to idle by itself: the key is still the current
            // state after ten frames and an Update.
            EXPECT_EQ(actor->GetCurrentState(), key);
        }
    }
}

}  // namespace
