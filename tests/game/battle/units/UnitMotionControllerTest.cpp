/*
 * Drives a UnitMotionController through motions, locks, holds, commands and phases, and reads the
 * outcome as the state its actor state machine ends in. Many tests use Make(), which pairs a fresh
 * controller with a fresh actor; others give the controller to a foe or party member, because what
 * they check runs through the unit or the roster. Motion numbers and actor states are separate
 * scales: motion 1 shows state 7 and motion 4 shows state 8. Some tests also change shared objects
 * such as the service hub, the battle seams and the BattleManager, so the order of their steps
 * matters.
 */
#include "game/battle/units/UnitMotionController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/core/ReplaceableSpriteActor.h"
#include "game/battle/units/ConditionBehaviour602.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/data/hooks/MotionIdProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedCharacter.h"
#include "support/EngineTest.h"

namespace {

using game::UnitMotionController;

class UnitMotionControllerTest : public EngineTest {
protected:
    // The returned reference stays valid when further controllers are made, since the vector holds
    // them through unique_ptr.
    UnitMotionController& Make(bool party, int type = 0) {
        auto actor = std::make_shared<game::ActorStateMachineBase>();
        // The fixture keeps its own share of the actor, so it lives through the test however the
        // controller holds it.
        actors.push_back(actor);
        controllers.push_back(std::make_unique<UnitMotionController>(party));
        controllers.back()->SetActorStateMachine(actor);
        controllers.back()->SetUnitType(type);
        return *controllers.back();
    }
    // Reads the state from the actor and not from the controller, so a test sees what was really
    // requested of the actor.
    static int State(const UnitMotionController& controller) {
        return controller.GetActorStateMachine()->GetCurrentState();
    }
    std::vector<std::shared_ptr<game::ActorStateMachineBase>> actors;
    std::vector<std::unique_ptr<UnitMotionController>> controllers;
};

// A foe's actor whose picture can be replaced: the flip turns its body.
class SpriteActor final : public game::ActorStateMachineBase, public game::ReplaceableSpriteActor {
public:
    void ReplaceSprite(const eng::GameObject*, eng::Sprite*, const eng::Vector2&,
                       const eng::Vector2&) override {}
    void UndoSpriteReplacement() override {}
    bool IsSpriteReplaced() const override { return false; }
    eng::GameObject* GetSpriteObject() override { return body; }
    // Null until a test sets it, which is also the case of an actor that has no body to turn.
    eng::GameObject* body = nullptr;
};

TEST_F(UnitMotionControllerTest, TurningASpriteActorMirrorsItsBodyAndTurningBackRestoresItsSize) {
    eng::GameObject* body = eng::GameObject::Create("body");
    // The axes differ in size, so the test can tell that only x changes sign and that its size of
    // 2 is kept.
    body->transform()->set_localScale({2.0f, 3.0f, 1.0f});
    auto actor = std::make_shared<SpriteActor>();
    actor->body = body;
    UnitMotionController controller(false);
    controller.SetActorStateMachine(actor);

    controller.SetTurned(true);
    EXPECT_EQ(body->transform()->localScale(), eng::Vector3(-2.0f, 3.0f, 1.0f));
    // Negating x on every call would bring it back to 2 here; the result has to follow the turned
    // flag and not the number of calls.
    controller.SetTurned(true);
    EXPECT_EQ(body->transform()->localScale(), eng::Vector3(-2.0f, 3.0f, 1.0f)) << "a second turn keeps it";
    controller.SetTurned(false);
    EXPECT_EQ(body->transform()->localScale(), eng::Vector3(2.0f, 3.0f, 1.0f));

    // An actor without a body, and one that is no sprite actor, are left alone.
    actor->body = nullptr;
    controller.SetTurned(true);
    UnitMotionController& plain = Make(false);
    plain.SetTurned(true);
    // The turned flag is stored even when the actor has nothing to mirror.
    EXPECT_TRUE(plain.IsTurned());
}

TEST_F(UnitMotionControllerTest, TheSameMotionTwiceChangesTheActorStateOnce) {
    UnitMotionController& controller = Make(false);
    EXPECT_TRUE(controller.SetMotion(1));
    // False tells the caller that nothing changed; the change count of 1 below confirms that the
    // actor got no second request.
    EXPECT_FALSE(controller.SetMotion(1));
    EXPECT_EQ(State(controller), 7);
    EXPECT_EQ(controller.GetActorStateKey(), 7);
    EXPECT_EQ(controller.GetActorStateMachine()->GetChangeCount(), 1);
}

TEST_F(UnitMotionControllerTest, ALockLetsOnlyItsMotionsThroughAndTypes8And9IgnoreIt) {
    struct Case {
        bool party;
        int type;
        int motion;
        bool passes;
    };
    // Motion 4 passes the lock for a foe but not for a party unit, while motion 21 passes for
    // both. The last two rows use motion 1, which the lock stops for type 0, to show that types 8
    // and 9 are not bound by it.
    const std::vector<Case> cases{{true, 0, 1, false}, {false, 0, 1, false}, {true, 0, 4, false},
                                  {false, 0, 4, true}, {true, 0, 21, true},  {false, 0, 21, true},
                                  {true, 8, 1, true},  {false, 9, 1, true}};
    for (const Case& c : cases) {
        // Each row gets a new controller, so locks and motions of earlier rows cannot affect it.
        UnitMotionController& controller = Make(c.party, c.type);
        controller.PushLock(true);
        EXPECT_EQ(controller.SetMotion(c.motion), c.passes)
            << (c.party ? "party" : "foe") << ", type " << c.type << ", motion " << c.motion;
        EXPECT_EQ(controller.IsLockedForMotion(), c.type != 8 && c.type != 9);
        EXPECT_EQ(controller.IsSpecialType(), c.type == 8 || c.type == 9);
    }
}

TEST_F(UnitMotionControllerTest, WhileHeldOnlyMotions0And4Pass) {
    UnitMotionController& controller = Make(false);
    // Starting the hold changes the actor by itself, before any motion is asked for.
    controller.SetHold(true, 0);
    EXPECT_EQ(State(controller), 8) << "holding shows motion 4";
    EXPECT_FALSE(controller.SetMotion(7));
    EXPECT_TRUE(controller.SetMotion(0));
    EXPECT_TRUE(controller.SetMotion(4));
}

TEST_F(UnitMotionControllerTest, AnUnlistedCommandGivesKind4WhichPlaysState16InPhases1And2) {
    UnitMotionController& controller = Make(true);
    controller.SetKindForCommand(9999, nullptr);
    EXPECT_EQ(controller.GetKind(), 4);
    EXPECT_EQ(controller.GetCurrentCommandId(), 9999);
    controller.SetMode(1);
    for (int phase : {1, 2}) {
        // Phase 0 comes before each checked phase, so phase 2 does not follow directly on phase 1,
        // which shows the same state 16.
        controller.PlayActionMotion(0);
        controller.PlayActionMotion(phase);
        EXPECT_EQ(State(controller), 16) << "phase " << phase;
    }
    controller.SetKindFrozen(true);
    controller.SetKindForCommand(1, nullptr);
    EXPECT_EQ(controller.GetKind(), 4) << "a frozen kind stays";
}

TEST_F(UnitMotionControllerTest, ReleasingTheLastLockReturnsAReadyUnitToIdle) {
    UnitMotionController& controller = Make(false);
    // Command 9 gives kind 2, and with motion value 1 that kind shows state 10.
    controller.SetKindForCommand(9, nullptr);
    controller.TrySetMotionValue(1, false);
    EXPECT_EQ(State(controller), 10) << "ready, kind 2";
    controller.PushLock(true);
    // The second argument is the force flag. Unforced, the value 3 is refused under the lock and
    // the earlier 1 stays.
    controller.TrySetMotionValue(3, false);
    EXPECT_EQ(controller.GetMotionValue(), 1) << "a lock keeps the value unless forced";
    // No lock is left after this, and the release itself sets the value from 1 to 0 without a
    // further call.
    controller.PushLock(false);
    EXPECT_EQ(controller.GetMotionValue(), 0);
    // Idle is shown before the turned stance is applied again (its plain form, motion 6).
    EXPECT_EQ(controller.GetActorStateMachine()->GetPreviousState(), 0);
}

TEST_F(UnitMotionControllerTest, TheIdleIsState25OnlyWhileTheCounterIsRaisedAndTheSideFlagClear) {
    UnitMotionController& controller = Make(true);
    // The actor's alternative-idle flag (the member's first saved value) is not the idle's to read.
    controller.GetActorStateMachine()->alternativeIdle = true;
    controller.PlayIdle();
    EXPECT_EQ(State(controller), 0);
    // No PlayIdle() follows here: raising the counter must move the actor from state 0 to 25 by
    // itself.
    controller.ChangeCounter(true);
    EXPECT_EQ(State(controller), 25) << "the raised counter re-applies the standing motion";
    // The counter is still raised at this point, so the 0 that follows shows that the side flag
    // outweighs it.
    controller.SetSideFlag(true);
    controller.PlayIdle();
    EXPECT_EQ(State(controller), 0) << "both hands of kind 1";
    // The side flag is cleared first, so the 0 below is owed to the lowered counter and not to the
    // flag.
    controller.SetSideFlag(false);
    controller.ChangeCounter(false);
    EXPECT_EQ(State(controller), 0) << "the counter back at 0";
}

TEST_F(UnitMotionControllerTest, ShowingAStateWithoutAnActorIsANamedError) {
    // No actor is attached, and the request must end in an exception that a caller can catch, not
    // in a silent no-op.
    UnitMotionController controller(false);
    EXPECT_THROW(controller.SetMotion(2), eng::NullReferenceException);
}

}  // namespace

namespace {

// A foe that owns its motion controller, with a condition-602 behaviour on it.
TEST_F(UnitMotionControllerTest, AUnitBackFromItsCollapsedStateReturnsToItWhileCondition602HoldsTheCollapse) {
    struct Case {
        const char* name;
        bool collapsed;
        int before;  // the state the actor left for state 3
        bool inRoster;
        int expected;
    };
    // The return to 23 needs three things at once: a collapse under way, 23 as the state left for
    // state 3, and a controller whose unit is in the roster. Each later row breaks one of them and
    // falls back to the idle state 0.
    const std::vector<Case> cases = {
        {"collapsed, back from 23", true, 23, true, 23},
        {"the collapse has not started", false, 23, true, 0},
        {"back from another state", true, 22, true, 0},
        {"a controller no unit of the battle owns", true, 23, false, 0},
    };
    for (const Case& c : cases) {
        game::BattleManager::Instance().Setup(eng::Ref<eng::Object>(eng::GameObject::Create("battle")),
                                              nullptr);
        auto status = std::make_unique<game::BattleUnitStatus>();
        game::EnemyBattleUnit foe(nullptr, std::move(status));
        auto actor = std::make_shared<game::ActorStateMachineBase>();
        auto owned = std::make_unique<UnitMotionController>(false);
        owned->SetActorStateMachine(actor);
        // The reference is taken before the unique_ptr moves into the foe. The move hands over
        // ownership but leaves the controller at its address, so the reference stays good.
        UnitMotionController& controller = *owned;
        foe.SetMotionControl(std::move(owned));
        auto collapse = std::make_shared<game::ConditionBehaviour602>();
        collapse->Init(&foe, nullptr);
        collapse->SetCollapsed(c.collapsed);
        foe.ConditionBehaviours().push_back(collapse);
        if (c.inRoster)
            game::BattleManager::Instance().GetRoster().AddEnemyUnit(&foe);
        // Two requests in this order make c.before the previous state and 3 the current one, which
        // is what the return to idle has to look at.
        actor->RequestState(c.before);
        actor->RequestState(3);
        controller.TrySetMotionValue(0, false);
        EXPECT_EQ(actor->GetCurrentState(), c.expected) << c.name;
        // The foe is local to the loop body and the roster was given its raw pointer, so the
        // manager is reset before the foe goes out of scope.
        game::BattleManager::Instance().Reset();
    }
}

}  // namespace

namespace {

// The service hub's motion provider answering 72 (none) for phase 1 and 40 + the phase for the others.
class PhaseMotions final : public game::MotionIdProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    // MotionA to MotionD answer phases 1 to 4 in that order. The 72 tells the kinds apart: kind 0
    // treats it as no motion and shows 0, while kind 7 shows state 72.
    std::int32_t MotionA(const game::BattleUnit*) const override { return 72; }
    std::int32_t MotionB(const game::BattleUnit*) const override { return 42; }
    std::int32_t MotionC(const game::BattleUnit*) const override { return 43; }
    std::int32_t MotionD(const game::BattleUnit*) const override { return 44; }
};

TEST_F(UnitMotionControllerTest, TheHubsMotionProviderGivesKinds0And7AndPhases3And4TheirStates) {
    struct Case {
        bool provider;
        int command;  // 4 gives kind 0, 608 kind 7, 9999 kind 4
        int phase;
        int state;
    };
    // Without a provider the hub's hook answers 12, 14, 13 and 15 for phases 1 to 4; with one, kind 0 reads
    // its 72 as none and kind 7 shows it.
    const std::vector<Case> cases{{false, 4, 1, 12},    {false, 4, 2, 14},   {false, 9999, 3, 13},
                                  {false, 9999, 4, 15}, {false, 608, 1, 12}, {true, 4, 1, 0},
                                  {true, 4, 2, 42},     {true, 608, 1, 72},  {true, 9999, 3, 43},
                                  {true, 9999, 4, 44}};
    // The hub is shared and keeps an installed provider for the rows that follow, so the rows
    // without a provider must stay ahead of those with one.
    for (const Case& c : cases) {
        if (c.provider)
            game::ServiceHub::Instance().InstallProvider(std::make_shared<PhaseMotions>());
        UnitMotionController& controller = Make(true);
        controller.SetKindForCommand(c.command, nullptr);
        controller.SetMode(1);
        controller.PlayActionMotion(c.phase);
        EXPECT_EQ(State(controller), c.state)
            << (c.provider ? "provider, " : "") << "command " << c.command << ", phase " << c.phase;
    }
}

// Battle rules whose ready-motion question holds for command 9.
class ReadyForNine final : public game::BattleRules {
public:
    bool ShowsReadyMotion(std::int32_t commandId) const override { return commandId == 9; }
};

TEST_F(UnitMotionControllerTest, TheRulesReadyMotionQuestionShowsState1WhateverTheKind) {
    // Static, because the lambda below captures nothing and can therefore name only an object with
    // static storage.
    static ReadyForNine rules;
    game::BattleSeams::Current().battleObject = [] { return static_cast<game::BattleRules*>(&rules); };
    UnitMotionController& nine = Make(false);
    // Command 9 meets both rules: its kind 2 would give state 10, and the rules' answer gives
    // state 1, which wins. Command 14 further down gets no such answer and shows 10.
    nine.SetKindForCommand(9, nullptr);
    nine.TrySetMotionValue(1, false);
    EXPECT_EQ(State(nine), 1) << "kind 2 would show 10";
    UnitMotionController& other = Make(false);
    other.SetKindForCommand(14, nullptr);
    other.TrySetMotionValue(1, false);
    EXPECT_EQ(State(other), 10);
    // The seam is shared by the whole program, so the hook is taken out again before other tests
    // run.
    game::BattleSeams::Current().battleObject = nullptr;
}

TEST_F(UnitMotionControllerTest, TheUnitsStateObjectsReachItsActorAndASideFlagFollowsAPartyUnitsHands) {
    game::EnemyBattleUnit foe(nullptr, std::make_unique<game::BattleUnitStatus>());
    auto actor = std::make_shared<game::ActorStateMachineBase>();
    auto owned = std::make_unique<UnitMotionController>(false);
    owned->SetActorStateMachine(actor);
    UnitMotionController& controller = *owned;
    foe.SetMotionControl(std::move(owned));
    EXPECT_TRUE(controller.IsControllerOf(foe));
    // Only the identity of these two objects counts: the checks compare pointers, so the actor
    // must receive the very objects given to the foe, not copies.
    auto data = std::make_shared<int>(7);
    auto target = std::make_shared<int>(8);
    foe.SetStateData(data);
    foe.SetStateTarget(target);
    EXPECT_EQ(actor->refA, data);
    EXPECT_EQ(actor->targetObject, target);

    controller.SetSideFlag(true);
    // Refreshing works out the flag anew for a party unit only, so the foe's raised flag survives
    // it; ClearSideFlag() lowers it for a foe too.
    foe.RefreshSideFlag();
    EXPECT_TRUE(controller.GetSideFlag()) << "a foe keeps its side flag";
    foe.ClearSideFlag();
    EXPECT_FALSE(controller.GetSideFlag());

    // The member is built on a pointer to this character, so the character is declared first and
    // destroyed last.
    game::OwnedCharacter character;
    game::PartyBattleUnit member(&character);
    auto ownedParty = std::make_unique<UnitMotionController>(true);
    UnitMotionController& party = *ownedParty;
    member.SetMotionControl(std::move(ownedParty));
    EXPECT_FALSE(party.IsControllerOf(foe));
    // Raised by hand first, so the false below must come from the refresh reading the member's
    // empty hands.
    party.SetSideFlag(true);
    member.RefreshSideFlag();
    EXPECT_FALSE(party.GetSideFlag()) << "empty hands hold no weapons";
}

}  // namespace
