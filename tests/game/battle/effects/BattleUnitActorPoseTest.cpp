#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/battle/core/MotionNameTable.h"
#include "game/battle/effects/BattleUnitActor.h"
#include "game/battle/time/BattleWeaponSprite.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitSpriteAnimator.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/battle/units/UnitOverlay.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "support/EngineTest.h"

namespace {

using game::BattleUnitActor;
using game::MotionNameTable;

// A party member's view at (10, 5, 0) under a parent at x 30, with an overlay, both hands and a body that
// knows the poses; its unit is in the battle's party and owns the motion controller that owns the actor.
class BattleUnitActorPoseTest : public EngineTest {
protected:
    BattleUnitActorPoseTest() {
        // The screen's edge: half the layer width, 216 x 16 / 9 / 2 = 192.
        game::BattleSeams::Current().layerSize = [](std::int32_t) { return std::pair{16, 9}; };
        parent = eng::GameObject::Create("party");
        parent->transform()->set_localPosition({30.0f, 0.0f, 0.0f});
        eng::GameObject* object = eng::GameObject::Create("unit");
        object->transform()->SetParent(parent->transform(), false);
        view = object->AddComponent<game::PartyUnitView>();
        view->body = eng::GameObject::Create("body")->AddComponent<game::BattleSpriteRenderer>();
        view->firstHand = eng::GameObject::Create("first")->AddComponent<game::BattleWeaponSprite>();
        view->secondHand = eng::GameObject::Create("second")->AddComponent<game::BattleWeaponSprite>();
        view->overlay = eng::GameObject::Create("overlay")->AddComponent<game::UnitOverlay>();
        view->transform()->set_localPosition({10.0f, 5.0f, 0.0f});
        view->bodyAnimator = std::make_unique<game::BattleUnitSpriteAnimator>();
        std::map<std::string, eng::Sprite*> sprites{{"a", eng::Sprite::Create("a")},
                                                    {"b", eng::Sprite::Create("b")}};
        std::vector<game::UnitAnimationDefinition> poses;
        for (int motion : {0, 3, 6, 7, 11, 12, 34, 51, 53, 54, 55, 56})
            poses.push_back({MotionNameTable::Get(motion), {"a"}, {}});
        poses.push_back({BattleUnitActor::kMoveAnimationA, {"a"}, {}});
        poses.push_back({BattleUnitActor::kMoveAnimationB, {"a"}, {}});
        poses.push_back({game::BattleUnitSpriteAnimator::kAnimCast, {"a", "b"}, {}});
        view->bodyAnimator->Init(view->body.get(), nullptr, false);
        view->bodyAnimator->LoadAnimations(sprites, poses);
        character.SetId(1);
        auto owned = std::make_unique<game::UnitMotionController>(true);
        controller = owned.get();
        unit.SetMotionControl(std::move(owned));
        unit.SetView(object);
        game::BattleManager::Instance().GetRoster().AddPartyUnit(&unit);
        controller->SetView(view);
        view->motion = controller;
        controller->SetActorStateMachine(actor);
        actor->Setup(view, view->transform());
        actor->Initialize();
    }
    ~BattleUnitActorPoseTest() override {
        game::BattleManager::Instance().GetActionQueue().SetCurrentAction(nullptr);
        game::BattleManager::Instance().GetRoster().Clear();
        game::BattleSeams::Current().layerSize = {};
    }

    eng::Vector3 Position() const { return view->transform()->localPosition(); }
    const std::string& Playing() const { return view->bodyAnimator->currentName; }
    bool OverlayShown() const { return view->overlay->gameObject()->activeSelf(); }
    void Act(std::int32_t commandId) {
        commands.push_back(master_test::MakeRecord<game::AbilityRecord>({{0, commandId}, {4, 4}}));
        auto action = std::make_shared<game::BattleAction>();
        action->commands = std::make_shared<game::BattleAction::CommandList>(
            game::BattleAction::CommandList{commands.back().get()});
        game::BattleManager::Instance().GetActionQueue().SetCurrentAction(action);
    }
    // Frames while the actor stays in the state, or `limit`.
    int FramesIn(int state, int limit) {
        int frames = 0;
        while (actor->GetCurrentState() == state && frames < limit) {
            Frames(1);
            actor->Update();
            ++frames;
        }
        return frames;
    }

    eng::GameObject* parent = nullptr;
    game::PartyUnitView* view = nullptr;
    game::UnitMotionController* controller = nullptr;
    std::shared_ptr<BattleUnitActor> actor = std::make_shared<BattleUnitActor>();
    game::OwnedCharacter character;
    game::PartyBattleUnit unit{&character};
    std::vector<std::shared_ptr<game::AbilityRecord>> commands;
};

// State 33 shows the overlay for half a second, then the idle animation with the overlay hidden.
TEST_F(BattleUnitActorPoseTest, TheFlashOfState33ShowsTheOverlayForHalfASecond) {
    Act(40);
    actor->RequestState(33);
    EXPECT_EQ(Playing(), MotionNameTable::Get(6));
    int shown = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        actor->Update();
        shown += OverlayShown() ? 1 : 0;
    }
    EXPECT_NEAR(shown, 30, 1) << "half a second of 1/60 s frames";
    EXPECT_EQ(view->overlay->commandId, 40) << "the command's second frame";
    EXPECT_EQ(view->overlay->frame, 1);
    EXPECT_EQ(Playing(), MotionNameTable::Get(0));
    actor->RequestState(0);
    EXPECT_FALSE(OverlayShown());
}

// State 34 waits two seconds, then slides the view and comes to rest at the parent chain's origin; the
// casting state 20 shows the command's overlay frame by the body's frame, and hides it when left.
TEST_F(BattleUnitActorPoseTest, TheSlideWaitsTwoSecondsAndTheCastShowsTheCommandsFrames) {
    controller->SetMotion(0);
    actor->RequestState(34);
    for (int frame = 0; frame < 119; ++frame) {
        Frames(1);
        actor->Update();
    }
    EXPECT_EQ(Position(), eng::Vector3(10.0f, 5.0f, 0.0f)) << "still waiting";
    FramesIn(34, 120);
    Frames(1);
    actor->Update();
    EXPECT_EQ(Position(), eng::Vector3(-30.0f, 0.0f, 0.0f));

    Act(77);
    actor->RequestState(20);
    EXPECT_EQ(Playing(), game::BattleUnitSpriteAnimator::kAnimCast);
    actor->Update();
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(view->overlay->commandId, 77);
    EXPECT_EQ(view->overlay->frame, view->bodyAnimator->CurrentFrameIndex());
    actor->RequestState(0);
    EXPECT_FALSE(OverlayShown());
}

// The escape walks the member from where it stands to beyond the screen's edge by its body's width with the
// step-back loop; a rising command (340) rises by as much and plays no loop. Then idle.
TEST_F(BattleUnitActorPoseTest, TheEscapeWalksBeyondTheScreensEdgeAndARisingCommandRises) {
    const float edge = game::BattleUtility::GetScreenPointOfCamera3() + view->GetBodyWidth();
    struct Case {
        std::int32_t command;
        float y;
        bool loop;
    };
    for (const Case& c : {Case{30, 5.0f, true}, Case{340, 5.0f + edge, false}}) {
        actor->RequestState(0);
        view->transform()->set_localPosition({10.0f, 5.0f, 0.0f});
        Act(c.command);
        controller->SetMotion(4);
        ASSERT_EQ(actor->GetCurrentState(), 8);
        EXPECT_EQ(Playing() == BattleUnitActor::kMoveAnimationB, c.loop) << "command " << c.command;
        FramesIn(8, 120);
        EXPECT_EQ(Position(), eng::Vector3(edge, c.y, 0.0f)) << "command " << c.command;
        EXPECT_EQ(actor->GetCurrentState(), 0) << "command " << c.command;
    }
}

// In formation kind 4 the escape (state 8) and the fade's end (state 3) turn the member standing in the
// view's place round once: a row value other than 2 and the escape's own value turns and takes it; row 2,
// a member already turned and any other formation kind keep their facing.
TEST_F(BattleUnitActorPoseTest, TheEscapeTurnsTheMemberInTheViewsPlaceOnceInFormationKind4) {
    game::BattleManager& battle = game::BattleManager::Instance();
    struct Case {
        const char* name;
        std::int32_t kind;
        std::int32_t row;
        bool turns;
    };
    for (const Case& c : {Case{"front row", 4, 1, true}, Case{"back row", 4, 2, false},
                          Case{"already turned", 4, BattleUnitActor::kEscapeRowValue, false},
                          Case{"another kind", 1, 1, false}}) {
        for (const int state : {8, 3}) {
            actor->RequestState(0);
            battle.GetFormationKindHolder().SetKind(c.kind);
            view->transform()->set_localScale({1.0f, 1.0f, 1.0f});
            unit.rowValue = c.row;
            Act(30);
            if (state == 8) {
                actor->RequestState(8);
            } else {
                actor->RequestState(3);
                actor->RequestState(0);
            }
            EXPECT_EQ(view->transform()->localScale().x, c.turns ? -1.0f : 1.0f)
                << c.name << ", state " << state;
            EXPECT_EQ(unit.rowValue, c.turns ? BattleUnitActor::kEscapeRowValue : c.row) << c.name;
            actor->TurnPartyForEscape();
            EXPECT_EQ(view->transform()->localScale().x, c.turns ? -1.0f : 1.0f)
                << c.name << ": turned only once";
        }
    }
    actor->RequestState(0);
    battle.GetFormationKindHolder().SetKind(0);
}

// The entry of a new member: hidden until the effects are ready, it walks in from beyond the screen's edge to
// where it stands; character 33 without condition 607 does not approach at all.
TEST_F(BattleUnitActorPoseTest, AMemberWalksInToItsPlaceAndCharacter33WithoutItsConditionStays) {
    controller->SetMotion(3);
    ASSERT_EQ(actor->GetCurrentState(), 2);
    EXPECT_GT(Position().x, 10.0f) << "from beyond the edge";
    EXPECT_EQ(Playing(), BattleUnitActor::kMoveAnimationA);
    FramesIn(2, 120);
    EXPECT_EQ(Position(), eng::Vector3(10.0f, 5.0f, 0.0f));
    EXPECT_TRUE(view->gameObject()->activeSelf());

    actor->RequestState(0);
    character.SetId(33);
    controller->SetMotion(3);
    EXPECT_TRUE(actor->noApproach);
    Frames(30);
    actor->Update();
    EXPECT_EQ(Position(), eng::Vector3(10.0f, 5.0f, 0.0f));
    EXPECT_EQ(actor->GetCurrentState(), 2) << "it stays until asked otherwise";
}

// A foe's entry place by its record's column 3: 2 comes in from beyond the screen's edge; a value outside 1
// to 7 writes its warning and changes nothing.
TEST_F(BattleUnitActorPoseTest, ThePlacementByTheRecordMovesForTwoAndOnlyWarnsOutsideOneToSeven) {
    const float edge = 0.5f * view->GetBodyWidth() + game::BattleUtility::GetScreenPointOfCamera3();
    struct Case {
        std::int32_t value;
        float x;
        bool placed;
    };
    for (const Case& c :
         {Case{2, 10.0f - edge, true}, Case{5, 10.0f, true}, Case{0, 10.0f, false}, Case{9, 10.0f, false}}) {
        const auto monster = master_test::MakeRecord<game::EnemyRecord>({{3, c.value}});
        actor->SetRecord(monster.get());
        actor->RequestState(0);
        view->transform()->set_localPosition({10.0f, 5.0f, 0.0f});
        actor->RequestState(78);
        EXPECT_EQ(Position(), eng::Vector3(c.x, 5.0f, 0.0f)) << "value " << c.value;
        actor->startPosition = {10.0f, 5.0f, 0.0f};
        EXPECT_EQ(actor->PlaceByRecord(), c.placed) << "value " << c.value;
    }
    actor->SetRecord(nullptr);
}

// The keys 60 to 92 the actor serves: each shows its pose or passes on as it should.
TEST_F(BattleUnitActorPoseTest, TheFurtherKeysShowTheirPosesAndRedirects) {
    actor->RequestState(60);
    EXPECT_EQ(Playing(), MotionNameTable::Get(53));
    view->bodyAnimator->Tick(1.0f);
    actor->Update();
    EXPECT_EQ(actor->GetCurrentState(), 24) << "the pose leads to the weak loop once it has played";

    for (int key : {88, 89, 90}) {
        actor->RequestState(0);
        actor->RequestState(key);
        EXPECT_EQ(actor->GetCurrentState(), 18) << "key " << key;
    }

    actor->RequestState(0);
    actor->RequestState(62);
    EXPECT_EQ(Playing(), MotionNameTable::Get(54));
    float highest = 5.0f;
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        actor->Update();
        highest = std::max(highest, Position().y);
    }
    EXPECT_NEAR(highest, 21.0f, 0.2f) << "one hop 16 high";
    EXPECT_EQ(Position(), eng::Vector3(10.0f, 5.0f, 0.0f));
    EXPECT_EQ(Playing(), MotionNameTable::Get(0));

    // The arrival check ends a move that goes nowhere at once.
    actor->RequestState(0);
    controller->SetMotion(0);
    actor->startPosition = actor->targetPosition = {12.0f, 5.0f, 0.0f};
    actor->RequestState(75);
    EXPECT_EQ(Position(), eng::Vector3(12.0f, 5.0f, 0.0f));

    // The flip mirrors the view and its reverse restores it where it was.
    actor->RequestState(79);
    EXPECT_LT(view->transform()->localScale().x, 0.0f);
    view->transform()->set_localPosition({50.0f, 5.0f, 0.0f});
    actor->RequestState(80);
    EXPECT_GT(view->transform()->localScale().x, 0.0f);
    EXPECT_EQ(Position(), eng::Vector3(12.0f, 5.0f, 0.0f));
}

// Key 86 walks the view to its place mirrored through the battle's origin: from (40, 5) in the world to
// (-40, 5), that is local x -70 under the parent at 30, keeping its height, in 0.375 / 0.8 s; the flip's
// reverse then takes it back to the world place it left.
TEST_F(BattleUnitActorPoseTest, TheWorldMirrorWalkCrossesTheOriginAndTheFlipsReverseReturnsFromIt) {
    actor->RequestState(86);
    EXPECT_EQ(actor->savedWorldPosition, eng::Vector3(40.0f, 5.0f, 0.0f));
    EXPECT_EQ(actor->homePosition, eng::Vector3(10.0f, 5.0f, 0.0f));
    EXPECT_EQ(Playing(), BattleUnitActor::kMoveAnimationA);
    float elapsed = 0.0f;
    while (Position().x > -70.0f && elapsed < 2.0f) {
        Frames(1);
        actor->Update();
        elapsed += eng::Time::deltaTime();
    }
    EXPECT_NEAR(elapsed, 0.375f / 0.8f, 0.02f);
    EXPECT_EQ(Position(), eng::Vector3(-70.0f, 5.0f, 0.0f));
    actor->RequestState(80);
    EXPECT_EQ(Position(), eng::Vector3(10.0f, 5.0f, 0.0f));
}

// State 28 stands beside the action's linked unit: across the field (x negated) from a linked unit whose view
// is on the other side; a linked unit of another side kind also turns the view, which the state's end turns
// back at the place it came from. Without a linked unit the view stays where it is.
TEST_F(BattleUnitActorPoseTest, TheStepBesideTheLinkedUnitCrossesTheFieldAndTurnsBackWhenLeft) {
    game::OwnedCharacter other;
    game::PartyBattleUnit linked(&other);
    eng::GameObject* foe = eng::GameObject::Create("foe");
    foe->AddComponent<game::EnemyUnitView>();
    linked.SetView(foe);
    actor->SetAuxPosition({40.0f, 7.0f, 0.0f});
    struct Case {
        bool withLink;
        eng::Vector3 at;
    };
    for (const Case& c : {Case{true, {-24.0f, 7.0f, 0.0f}}, Case{false, {10.0f, 5.0f, 0.0f}}}) {
        actor->RequestState(0);
        view->transform()->set_localPosition({10.0f, 5.0f, 0.0f});
        Act(30);
        auto& action = *game::BattleManager::Instance().GetActionQueue().GetCurrentAction();
        action.linkedUnit = c.withLink ? &linked : nullptr;
        action.targets = {&unit};
        actor->RequestState(28);
        EXPECT_EQ(Playing(), MotionNameTable::Get(7));
        EXPECT_EQ(Position(), c.at) << "linked " << c.withLink;
        EXPECT_GT(view->transform()->localScale().x, 0.0f) << "the same side kind: not turned";
        actor->RequestState(0);
        EXPECT_EQ(Position(), eng::Vector3(10.0f, 5.0f, 0.0f)) << "back where it came from";
    }
}

// Beside a target bound to the linked unit (condition 674 on the target, one of its behaviours bound to that
// unit) the view stands at the linked unit's world x less 16 px with its flip state set; the step's end puts
// it back and clears the flip state.
TEST_F(BattleUnitActorPoseTest, BesideABoundTargetsLinkedUnitTheViewsFlipStateHoldsUntilTheStepEnds) {
    game::OwnedCharacter other;
    game::PartyBattleUnit linked(&other);
    eng::GameObject* linkedObject = eng::GameObject::Create("linked");
    linkedObject->AddComponent<game::EnemyUnitView>();
    linkedObject->transform()->set_position({50.0f, 0.0f, 0.0f});
    linked.SetView(linkedObject);
    game::EnemyBattleUnit target(nullptr, std::make_unique<game::BattleUnitStatus>());
    const auto binding = master_test::MakeRecord<game::ConditionRecord>({{0, 990}, {1, 674}});
    target.GetParameters()->Conditions().push_back(binding.get());
    auto behaviour = std::make_shared<game::IdBehaviourBase>();
    behaviour->Init(&target, binding.get(), &linked);
    target.ConditionBehaviours().push_back(behaviour);

    Act(30);
    auto& action = *game::BattleManager::Instance().GetActionQueue().GetCurrentAction();
    action.linkedUnit = &linked;
    action.targets = {&target};
    actor->RequestState(28);
    EXPECT_EQ(Position().x, 50.0f - 16.0f) << "the linked unit's world x less 16 px";
    EXPECT_TRUE(view->flipState);
    EXPECT_GT(view->transform()->localScale().x, 0.0f) << "not turned";
    actor->RequestState(0);
    EXPECT_FALSE(view->flipState);
    EXPECT_EQ(Position(), eng::Vector3(10.0f, 5.0f, 0.0f)) << "back where it came from";
}

// The slide's end (state 34 left) gives the current action's actor, the party unit of this view, no pose and
// takes its held condition 659 off; another unit's action changes nothing.
TEST_F(BattleUnitActorPoseTest, TheSlidesEndLeavesTheActingMemberWithoutPoseAndWithoutItsHeldCondition) {
    game::OwnedCharacter member;
    member.SetParameters(game::PartyMemberStatus(&member, {}));
    game::PartyBattleUnit acting(&member);
    acting.SetView(view->gameObject());
    const auto held = master_test::MakeRecord<game::ConditionRecord>({{0, 991}, {1, 659}});
    struct Case {
        const char* what;
        game::BattleUnit* actingUnit;
        bool ends;
    };
    game::OwnedCharacter stranger;
    game::PartyBattleUnit elsewhere(&stranger);
    for (const Case& c :
         {Case{"another unit acts", &elsewhere, false}, Case{"this view's member acts", &acting, true}}) {
        auto owned = std::make_unique<game::UnitMotionController>(true);
        game::UnitMotionController* motion = owned.get();
        acting.SetMotionControl(std::move(owned));
        motion->poseValue = 2;
        member.GetParameters()->Conditions().assign({held.get()});
        Act(30);
        game::BattleManager::Instance().GetActionQueue().GetCurrentAction()->actor = c.actingUnit;
        actor->RequestState(34);
        actor->RequestState(0);
        EXPECT_EQ(motion->poseValue, c.ends ? 0 : 2) << c.what;
        EXPECT_EQ(member.GetParameters()->Conditions().empty(), c.ends) << c.what;
    }
}

}  // namespace
