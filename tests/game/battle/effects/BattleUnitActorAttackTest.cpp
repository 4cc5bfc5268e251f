#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/MotionNameTable.h"
#include "game/battle/effects/BattleUnitActor.h"
#include "game/battle/effects/WeaponMotionSelection.h"
#include "game/battle/time/BattleWeaponSprite.h"
#include "game/battle/time/ReactionSpriteSet.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitSpriteAnimator.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/OwnedCharacter.h"
#include "support/EngineTest.h"

namespace {

using game::BattleUnitActor;
using game::MotionNameTable;

// A party member's view at (10, 5, 0) whose body knows the attack poses, with both hands, a motion controller
// owning the actor, and a party unit behind the view.
class BattleUnitActorAttackTest : public EngineTest {
protected:
    BattleUnitActorAttackTest() {
        eng::GameObject* object = eng::GameObject::Create("unit");
        view = object->AddComponent<game::PartyUnitView>();
        view->body = eng::GameObject::Create("body")->AddComponent<game::BattleSpriteRenderer>();
        view->firstHand = eng::GameObject::Create("first")->AddComponent<game::BattleWeaponSprite>();
        view->secondHand = eng::GameObject::Create("second")->AddComponent<game::BattleWeaponSprite>();
        view->transform()->set_localPosition({10.0f, 5.0f, 0.0f});
        view->bodyAnimator = std::make_unique<game::BattleUnitSpriteAnimator>();
        std::map<std::string, eng::Sprite*> sprites{{"a", eng::Sprite::Create("a")}};
        std::vector<game::UnitAnimationDefinition> poses;
        for (int motion : {0, 5, 6, 8, 9, 49})
            poses.push_back({MotionNameTable::Get(motion), {"a"}, {}});
        poses.push_back({BattleUnitActor::kMoveAnimationB, {"a"}, {}});
        view->bodyAnimator->Init(view->body.get(), nullptr, false);
        view->bodyAnimator->LoadAnimations(sprites, poses);
        controller.SetView(view);
        view->motion = &controller;
        controller.SetActorStateMachine(actor);
        actor->Setup(view, view->transform());
        actor->Initialize();
        unit.SetView(object);
    }
    ~BattleUnitActorAttackTest() override {
        game::BattleManager::Instance().GetActionQueue().SetCurrentAction(nullptr);
        game::BattleManager::Instance().GetFormationKindHolder().SetKind(0);
    }

    eng::Vector3 Position() const { return view->transform()->localPosition(); }
    const std::string& Playing() const { return view->bodyAnimator->currentName; }
    // The hand's weapon of the category (its look's kind).
    void GiveCategory(game::BattleWeaponSprite& hand, std::int32_t category) {
        looks.push_back(master_test::MakeRecord<game::Table88Record>({{2, category}}));
        hand.spriteSet = std::make_unique<game::ReactionSpriteSet>();
        hand.spriteSet->setRecord = looks.back().get();
    }
    // An executing action of the command id, aimed at a foe's view at `target`.
    game::BattleAction& Act(std::int32_t commandId, const eng::Vector3& target) {
        commands.push_back(master_test::MakeRecord<game::AbilityRecord>({{0, commandId}, {4, 4}}));
        eng::GameObject* foe = eng::GameObject::Create("foe");
        auto* foeView = foe->AddComponent<game::EnemyUnitView>();
        foeView->body = eng::GameObject::Create("foe body")->AddComponent<game::BattleSpriteRenderer>();
        foeView->body->transform()->set_position(target);
        foes.push_back(std::make_unique<game::PartyBattleUnit>(&character));
        foes.back()->SetView(foe);
        auto action = std::make_shared<game::BattleAction>();
        action->commands = std::make_shared<game::BattleAction::CommandList>(
            game::BattleAction::CommandList{commands.back().get()});
        action->targets = {foes.back().get()};
        game::BattleManager::Instance().GetActionQueue().SetCurrentAction(action);
        return *action;
    }
    // Frames until the attack no longer holds the action, or `limit`.
    int RunAttack(int limit = 600) {
        int frames = 0;
        while (actor->busy && frames < limit) {
            Frames(1);
            actor->Update();
            ++frames;
        }
        return frames;
    }

    game::PartyUnitView* view = nullptr;
    game::UnitMotionController controller{true};
    std::shared_ptr<BattleUnitActor> actor = std::make_shared<BattleUnitActor>();
    game::OwnedCharacter character;
    game::PartyBattleUnit unit{&character};
    std::vector<std::unique_ptr<game::PartyBattleUnit>> foes;
    std::vector<std::shared_ptr<game::Table88Record>> looks;
    std::vector<std::shared_ptr<game::AbilityRecord>> commands;
};

// Every timed block of a stepping attack (kind 0) hops 24 px towards the foes, 8 px high at the top of the
// arc, and ends home, idle, with both hands hidden and the action free to go on.
TEST_F(BattleUnitActorAttackTest, EveryTimedBlockOfASteppingAttackHopsForwardAndEndsHomeAndIdle) {
    for (int block : {35, 39, 43, 47, 51, 55}) {
        for (int key : {block + 2, block + 3}) {
            actor->RequestState(0);
            view->transform()->set_localPosition({10.0f, 5.0f, 0.0f});
            // Where the step out began: the step back after the block goes there.
            actor->startPosition = {26.0f, 5.0f, 0.0f};
            actor->RequestState(key);
            EXPECT_TRUE(actor->busy) << "state " << key;
            EXPECT_FALSE(actor->CanProceed()) << "state " << key;
            float furthest = 10.0f;
            float highest = 5.0f;
            int frames = 0;
            while (actor->busy && frames < 600) {
                Frames(1);
                actor->Update();
                furthest = std::min(furthest, Position().x);
                highest = std::max(highest, Position().y);
                ++frames;
            }
            EXPECT_LT(frames, 600) << "state " << key << " never ended";
            EXPECT_EQ(furthest, 10.0f - BattleUnitActor::kAttackStep) << "state " << key;
            EXPECT_NEAR(highest, 13.0f, 0.1f) << "state " << key;
            EXPECT_EQ(Position(), eng::Vector3(10.0f, 5.0f, 0.0f)) << "state " << key;
            EXPECT_EQ(actor->startPosition, eng::Vector3(26.0f, 5.0f, 0.0f))
                << "state " << key << ": the block gives the step out's start back";
            EXPECT_EQ(Playing(), MotionNameTable::Get(0)) << "state " << key;
            EXPECT_FALSE(view->firstHand->gameObject()->activeSelf()) << "state " << key;
            EXPECT_FALSE(view->secondHand->gameObject()->activeSelf()) << "state " << key;
            EXPECT_EQ(actor->GetCurrentState(), key) << "the state stays until the controller moves on";
        }
    }
}

// The slashes' strike: the hop takes 0.125 s, the unit strikes with three slashes (the last one a fifth of
// its time after the first) and waits 0.2 s after them, then returns with the step-back loop in 0.125 s.
TEST_F(BattleUnitActorAttackTest, ASlashingStrikeHopsStrikesWaitsAndReturnsInItsTimes) {
    actor->RequestState(53);
    EXPECT_EQ(Playing(), MotionNameTable::Get(9)) << "the first hand's raise";
    EXPECT_TRUE(view->firstHand->gameObject()->activeSelf());
    int hop = 0;
    while (Position().x != -14.0f && hop < 60) {
        Frames(1);
        actor->Update();
        ++hop;
    }
    EXPECT_NEAR(hop / 60.0f, 0.125f, 1.0f / 60.0f);
    Frames(1);
    actor->Update();
    EXPECT_EQ(actor->slashEffects.size(), 3u) << "three slashes";
    EXPECT_EQ(Playing(), MotionNameTable::Get(8)) << "the first hand's strike";
    int forward = 1;
    while (Playing() != BattleUnitActor::kMoveAnimationB && forward < 120) {
        Frames(1);
        actor->Update();
        ++forward;
    }
    const float slashes = (2.0f * 0.1f + game::StrikeEffect::kLength) / 3.0f;
    EXPECT_NEAR(forward / 60.0f, slashes + 0.2f, 2.0f / 60.0f);
    EXPECT_TRUE(actor->slashEffects.empty()) << "the slashes are released";
    const int back = RunAttack();
    EXPECT_NEAR(back / 60.0f, 0.125f, 1.0f / 60.0f);
    EXPECT_EQ(Position(), eng::Vector3(10.0f, 5.0f, 0.0f));
}

// Kinds 2 to 5 strike where they stand: 2 settles there, 3 walks back to its place (home) after the strike;
// kind 1 steps and strikes but settles where its strike left it. The action goes on either way.
TEST_F(BattleUnitActorAttackTest, AnInPlaceKindNeverMovesAndKindOneSettlesWhereItStruck) {
    struct Case {
        std::int32_t kind;
        float endX;
    };
    for (const Case& c : {Case{2, 10.0f}, Case{3, 30.0f}, Case{1, -14.0f}}) {
        for (int key : {41, 45, 49, 53, 57}) {
            actor->RequestState(0);
            view->transform()->set_localPosition({10.0f, 5.0f, 0.0f});
            actor->SetHomePosition({30.0f, 5.0f, 0.0f});
            actor->attackKind = c.kind;
            actor->RequestState(key);
            float furthest = 10.0f;
            int frames = 0;
            while (actor->busy && frames < 600) {
                Frames(1);
                actor->Update();
                furthest = std::min(furthest, Position().x);
                ++frames;
            }
            EXPECT_LT(frames, 600) << "kind " << c.kind << " state " << key;
            EXPECT_EQ(Position().x, c.endX) << "kind " << c.kind << " state " << key;
            EXPECT_EQ(furthest, std::min(c.endX, 10.0f)) << "kind " << c.kind << " state " << key;
        }
    }
}

// A thrown weapon flies a hundred pixels a second each way; attack kind 5 (command 9) a second each way
// whatever the distance. The hand is back where its raised pose put it at the end.
TEST_F(BattleUnitActorAttackTest, AThrowTakesDistanceOverAHundredEachWayAndKindFiveOneSecond) {
    struct Case {
        std::int32_t command;
        float distance;
        float expected;
    };
    for (const Case& c : {Case{30, 200.0f, 2.0f}, Case{30, 50.0f, 0.5f}, Case{9, 300.0f, 1.0f}}) {
        actor->RequestState(0);
        view->transform()->set_localPosition({10.0f, 5.0f, 0.0f});
        view->firstHand->transform()->set_localPosition({0.0f, 5.0f, 0.0f});
        Act(c.command, {c.distance, 10.0f, 0.0f});
        actor->ComputeAttackKind();
        actor->RequestState(37);
        const eng::Vector3 raised = view->firstHand->transform()->localPosition();
        int out = 0;
        int back = 0;
        int frames = 0;
        while (actor->busy && frames < 900) {
            Frames(1);
            actor->Update();
            out += actor->subStep35 == 3 ? 1 : 0;
            back += actor->subStep35 == 4 ? 1 : 0;
            ++frames;
        }
        // The flight's 5 px drop lengthens the way by a hair.
        EXPECT_NEAR(out / 60.0f, c.expected, 2.0f / 60.0f) << "command " << c.command << " at " << c.distance;
        EXPECT_NEAR(back / 60.0f, c.expected, 2.0f / 60.0f)
            << "command " << c.command << " at " << c.distance;
        EXPECT_EQ(view->firstHand->transform()->localPosition(), raised);
        EXPECT_FALSE(view->firstHand->gameObject()->activeSelf());
    }
}

// The raise and the strike swap sides when the actor is mirrored (its action's actor in formation kind 2).
TEST_F(BattleUnitActorAttackTest, TheRaiseAndStrikeSwapSidesWhenTheActorIsMirrored) {
    struct Case {
        int key;
        bool mirrored;
        int raise;
        int strike;
    };
    const std::vector<Case> cases = {
        {53, false, 9, 8},
        {53, true, 6, 5},
        {54, false, 6, 5},
        {54, true, 9, 8},
    };
    for (const Case& c : cases) {
        actor->RequestState(0);
        view->transform()->set_localPosition({10.0f, 5.0f, 0.0f});
        game::BattleAction& action = Act(30, {-100.0f, 5.0f, 0.0f});
        action.actor = &unit;
        game::BattleManager::Instance().GetFormationKindHolder().SetKind(c.mirrored ? 2 : 0);
        actor->attackKind = 0;
        actor->RequestState(c.key);
        EXPECT_EQ(Playing(), MotionNameTable::Get(c.raise))
            << "state " << c.key << " mirrored " << c.mirrored;
        for (int frame = 0; frame < 9; ++frame) {
            Frames(1);
            actor->Update();
        }
        EXPECT_EQ(Playing(), MotionNameTable::Get(c.strike))
            << "state " << c.key << " mirrored " << c.mirrored;
        RunAttack();
    }
}

// The weapon selection: a hand's category picks its block (instant and timed keys of either hand), any other
// category the fallback poses 12 to 15, and an action of task value 3 has no timed state.
TEST_F(BattleUnitActorAttackTest, TheWeaponSelectionPicksTheBlockOfTheHandsCategory) {
    const game::WeaponMotionSelection selection;
    struct Case {
        std::int32_t category;
        std::int32_t a, b, c, d;
    };
    const std::vector<Case> cases = {
        {2, 35, 37, 36, 38}, {8, 35, 37, 36, 38}, {3, 51, 53, 52, 54},
        {4, 39, 41, 40, 42}, {5, 43, 45, 44, 46}, {6, 47, 49, 48, 50},
        {7, 55, 57, 56, 58}, {1, 12, 14, 13, 15}, {9, 12, 14, 13, 15},
    };
    for (const Case& c : cases) {
        GiveCategory(*view->firstHand, c.category);
        GiveCategory(*view->secondHand, c.category);
        EXPECT_EQ(selection.MotionA(&unit), c.a) << "category " << c.category;
        EXPECT_EQ(selection.MotionB(&unit), c.b) << "category " << c.category;
        EXPECT_EQ(selection.MotionC(&unit), c.c) << "category " << c.category;
        EXPECT_EQ(selection.MotionD(&unit), c.d) << "category " << c.category;
    }
    // Each hand by its own weapon; a unit without a party view strikes bare-handed.
    GiveCategory(*view->firstHand, 3);
    GiveCategory(*view->secondHand, 6);
    EXPECT_EQ(selection.MotionB(&unit), 53);
    EXPECT_EQ(selection.MotionD(&unit), 50);
    game::PartyBattleUnit viewless(&character);
    EXPECT_EQ(selection.MotionB(&viewless), 14);

    Act(30, {}).taskValue = 3;
    EXPECT_EQ(selection.MotionA(&unit), 51);
    EXPECT_EQ(selection.MotionB(&unit), game::WeaponMotionSelection::kNoState);
    EXPECT_EQ(selection.MotionD(&unit), game::WeaponMotionSelection::kNoState);
}

}  // namespace

namespace {

// The first slash's end is the strike's hit frame: a hit a task stored as the actor's state target runs then,
// once, and leaves the slot empty; without a stored hit the strike plays as ever.
TEST_F(BattleUnitActorAttackTest, TheFirstSlashsEndRunsTheStoredHitOnce) {
    int hits = 0;
    actor->targetObject = std::make_shared<std::function<void()>>([&hits] { ++hits; });
    actor->RequestState(53);
    int frames = 0;
    while (actor->slashEffects.empty() && frames < 60) {
        Frames(1);
        actor->Update();
        ++frames;
    }
    ASSERT_EQ(actor->slashEffects.size(), 3u);
    EXPECT_EQ(hits, 0) << "the strike has begun, its first slash has not ended";
    int toHit = 0;
    while (hits == 0 && toHit < 120) {
        Frames(1);
        actor->Update();
        ++toHit;
    }
    EXPECT_EQ(hits, 1);
    EXPECT_NEAR(toHit / 60.0f, game::StrikeEffect::kLength / 3.0f, 2.0f / 60.0f);
    EXPECT_EQ(actor->targetObject, nullptr);
    RunAttack();
    EXPECT_EQ(hits, 1) << "run once";
}

}  // namespace
