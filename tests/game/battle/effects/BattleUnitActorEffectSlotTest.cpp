#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleResourceSet.h"
#include "game/battle/effects/BattleUnitActor.h"
#include "game/battle/effects/WeaponLookAttachment.h"
#include "game/battle/time/BattleWeaponSprite.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitSpriteAnimator.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/data/master/RecordDictionary.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/BattleAction.h"

namespace {

using game::BattleUnitActor;

// Ada's view on the sample battle with the Hunting Knife (equipment 3, a pinned look: effect 93) in its
// first hand and the Oak Staff (2, the same look) in its second; its actor set up on it. Effect 93 has a
// record here, so the look loads (the registry names no object for it: at once).
class ActorEffectSlotTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        TimeSystemTest::SetUp();
        master_test::PutRecord<game::Table44Record>({{0, 93}});
        object = eng::GameObject::Create("ada");
        view = object->AddComponent<game::PartyUnitView>();
        view->body = eng::GameObject::Create("body")->AddComponent<game::BattleSpriteRenderer>();
        view->firstHand = eng::GameObject::Create("first")->AddComponent<game::BattleWeaponSprite>();
        view->secondHand = eng::GameObject::Create("second")->AddComponent<game::BattleWeaponSprite>();
        view->firstHand->SetWeapon(3);
        view->secondHand->SetWeapon(2);
        view->bodyAnimator = std::make_unique<game::BattleUnitSpriteAnimator>();
        view->bodyAnimator->Init(view->body.get(), nullptr, false);
        motion.SetView(view);
        view->motion = &motion;
        motion.SetActorStateMachine(actor);
        actor->Setup(view, view->transform());
        actor->Initialize();
    }
    void TearDown() override {
        Battle().GetActionQueue().SetCurrentAction(nullptr);
        TimeSystemTest::TearDown();
    }
    // Ada's action of the command kind, striking with the hand (0: the hand her weapons give).
    void Act(std::int32_t kind, std::int32_t hand) {
        action = Action(party[0].get(), Command(740, kind));
        action->attackHand = hand;
        Battle().GetActionQueue().SetCurrentAction(action);
    }
    game::WeaponLookAttachment& Slots() { return *actor->effectSlots; }

    eng::GameObject* object = nullptr;
    game::PartyUnitView* view = nullptr;
    game::UnitMotionController motion{true};
    std::shared_ptr<BattleUnitActor> actor = std::make_shared<BattleUnitActor>();
    std::shared_ptr<game::BattleAction> action;
};

// The attacking hand follows the action's attack hand; 0 takes the hand Ada's weapons give (her first, as
// she holds a weapon there), another value none.
TEST_F(ActorEffectSlotTest, TheActionsHandIsTheOneItsAttackHandNames) {
    EXPECT_EQ(actor->GetActionHand(), nullptr) << "no executing action";
    struct Case {
        std::int32_t attackHand;
        game::BattleWeaponSprite* hand;
    };
    for (const Case& c : {Case{1, view->firstHand.get()}, Case{2, view->secondHand.get()},
                          Case{0, view->firstHand.get()}, Case{3, nullptr}}) {
        Act(4, c.attackHand);
        EXPECT_EQ(actor->GetActionHand(), c.hand) << "attack hand " << c.attackHand;
    }
}

// An attack (kind 4, 608 or 609) sets the look of its hand's weapon up as its step out begins; another kind
// only when forced (the weapon redirect's raises). The look is dropped again by the strikes and stops.
TEST_F(ActorEffectSlotTest, AnAttacksStepOutSetsItsHandsLookUpAndTheStopsEndIt) {
    ASSERT_NE(actor->effectSlots, nullptr) << "made at Setup";
    struct Case {
        std::int32_t kind;
        bool force;
        bool prepared;
    };
    for (const Case& c : {Case{4, false, true}, Case{608, false, true}, Case{609, false, true},
                          Case{2, false, false}, Case{2, true, true}}) {
        SCOPED_TRACE(c.kind);
        Slots().Setup(nullptr, nullptr, nullptr);
        Act(c.kind, 2);
        actor->PrepareEffectSlots(c.force);
        EXPECT_EQ(Slots().IsActive(), c.prepared);
        EXPECT_EQ(Slots().GetLookId(), c.prepared ? 93 : 0);
    }

    // The step out (state 6) prepares the slots for an attack.
    Slots().Setup(nullptr, nullptr, nullptr);
    Act(4, 1);
    actor->RequestState(6);
    EXPECT_TRUE(Slots().IsActive());
    EXPECT_TRUE(Slots().IsPinned()) << "the Hunting Knife's look keeps its place";
    ASSERT_NE(Slots().GetResources().GetExtraEffect(), nullptr);
    EXPECT_EQ(Slots().GetResources().GetExtraEffect()->id, 93);

    // A pinned look keeps the stored place while the slots run; a stop ends the look (its object destroyed)
    // and keeps the load, the second stop drops the load as well.
    eng::GameObject* look = eng::GameObject::Create("look");
    Slots().lookObject = look;
    Slots().position = {4.0f, 2.0f, 0.0f};
    actor->RunEffectSlots();
    EXPECT_EQ(look->transform()->localPosition(), eng::Vector3(4.0f, 2.0f, 0.0f));
    actor->RequestState(0);
    actor->RequestState(67);
    EXPECT_FALSE(Slots().IsActive());
    EXPECT_FALSE(Slots().lookObject);
    EXPECT_NE(Slots().GetResources().GetExtraEffect(), nullptr);
    actor->RequestState(0);
    actor->RequestState(72);
    EXPECT_EQ(Slots().GetResources().GetExtraEffect(), nullptr);

    // The first hand's strike pose (state 14) stops the look too.
    actor->RequestState(0);
    actor->PrepareEffectSlots(true);
    ASSERT_TRUE(Slots().IsActive());
    actor->RequestState(14);
    EXPECT_FALSE(Slots().IsActive());
}

}  // namespace
