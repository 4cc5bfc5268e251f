// The units' actors in the running game: the road's battle from the field, fought by keys (as in
// BattleFromFieldTest). Every unit of the battle has its motion controller on its view and an actor of its
// kind (the party's actor of the game's variant for the members, the foes' animator for the rats); Ada's
// attack steps her out 16 px in front of her first-row place, her sword's strike hops 24 px further, and she
// is back home before the next action runs; the battle still plays to the field.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "game/app/RoadBattlePlay.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleController.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/MotionNameTable.h"
#include "game/battle/effects/AttachedEffectSet.h"
#include "game/battle/effects/BattleUnitActor.h"
#include "game/battle/effects/EnemyAnimator.h"
#include "game/battle/effects/UnitEffectSet.h"
#include "game/battle/effects/WeaponMotionSelection.h"
#include "game/battle/time/BattleWeaponSprite.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitSpriteAnimator.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/data/hooks/MotionIdHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace {

class BattleActorPlayTest : public road_battle::RoadBattlePlay {
protected:
    static game::BattleUnitView* ViewOf(const game::BattleUnit& unit) {
        eng::GameObject* object = game::BattleController::ViewObjectOf(unit);
        return object != nullptr ? object->GetComponent<game::BattleUnitView>() : nullptr;
    }
};

TEST_F(BattleActorPlayTest, EveryUnitHasItsActorAndAdasAttackStepsOutAndHomeBeforeTheNextAction) {
    StartRoadBattle();
    game::BattleManager& battle = game::BattleManager::Instance();
    ASSERT_EQ(battle.GetPartyUnits().size(), 4u);
    ASSERT_EQ(battle.GetEnemyUnits().size(), 2u);
    for (game::BattleUnit* unit : battle.GetAllUnits()) {
        game::BattleUnitView* view = ViewOf(*unit);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->motion, unit->GetMotionControl()) << "the unit's controller moves its view";
        ASSERT_NE(view->bodyAnimator, nullptr) << "the body plays its frame animations";
        if (unit->IsPartyUnit())
            EXPECT_NE(dynamic_cast<game::BattleUnitActor*>(view->GetAnimator()), nullptr);
        else
            EXPECT_NE(dynamic_cast<game::EnemyAnimator*>(view->GetAnimator()), nullptr);
    }

    game::BattleUnit* ada = battle.GetPartyUnits().front();
    game::BattleUnitView* adaView = ViewOf(*ada);
    const eng::Vector3 home = adaView->transform()->localPosition();
    // Frame by frame until her first attack is over: while it executes she steps 16 px out, hops (never below
    // her row, at most 8 px up) 24 px further and back, and no other action starts before she stands home
    // again.
    bool acted = false;
    bool steppedOut = false;
    float furthest = home.x;
    const bool done = host.RunUntil(
        [&] {
            const game::BattleAction* current = battle.GetActionQueue().GetCurrentAction();
            const eng::Vector3 at = adaView->transform()->localPosition();
            if (current != nullptr && current->actor == ada) {
                acted = true;
                furthest = std::min(furthest, at.x);
                steppedOut = steppedOut || at.x == home.x - 16.0f;
                EXPECT_GE(at.y, home.y);
                EXPECT_LE(at.y, home.y + 8.0f);
                return false;
            }
            if (acted) {
                EXPECT_EQ(at, home) << "home before the next action";
            }
            return acted;
        },
        3000);
    ASSERT_TRUE(done) << Log();
    EXPECT_TRUE(steppedOut) << "her attack stepped her out; furthest x " << furthest << " from " << home.x;
    EXPECT_EQ(furthest, home.x - 16.0f - 24.0f);
    EXPECT_EQ(adaView->motion->GetMotionOverride(), 0) << "idle again";

    ASSERT_TRUE(host.RunUntil([&] { return MainState() == 3; }, 7000)) << Log();
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u) << Log();
}

// Each member's battle view is spawned at its asset path record (its character id and progress id): its body
// shows the look group's body sprite through the body animator, which holds the run's animations (the keys
// outside the motion names and the motion names), and its unit effect set keeps the record's position key.
TEST_F(BattleActorPlayTest, EveryMembersViewShowsItsBodyFramesAndKeepsItsPlacesEffectSet) {
    StartRoadBattle();
    const std::vector<game::BattleUnit*> members = game::BattleManager::Instance().GetPartyUnits();
    ASSERT_EQ(members.size(), 4u);
    for (std::size_t i = 0; i < members.size(); ++i) {
        auto* view = dynamic_cast<game::PartyUnitView*>(ViewOf(*members[i]));
        ASSERT_NE(view, nullptr) << "member " << i;
        const auto id = static_cast<std::int32_t>(i + 1);
        EXPECT_EQ(view->formationGroupId, id) << "the character id";
        EXPECT_EQ(view->formationId, id) << "the progress id";
        ASSERT_NE(view->body->GetSprite(), nullptr) << "member " << i << " shows a body";
        EXPECT_FLOAT_EQ(view->GetBodyWidth(), 0.48f) << "the 48 px body sprite's bounds, in world units";
        EXPECT_EQ(view->body->GetSprite(), view->spriteAnimation.GetPart("body")) << "its look's body sprite";
        ASSERT_NE(view->bodyAnimator, nullptr);
        for (const std::string& name : {std::string(game::BattleUnitSpriteAnimator::kAnimDefault),
                                        std::string(game::BattleUnitSpriteAnimator::kAnimWalkForward),
                                        game::MotionNameTable::Get(0), game::MotionNameTable::Get(64)})
            EXPECT_NE(view->bodyAnimator->GetSprites(name), nullptr) << "member " << i << ": " << name;
        auto* set = dynamic_cast<game::UnitEffectSet*>(view->GetComponent<game::AttachedEffectSet>());
        ASSERT_NE(set, nullptr) << "member " << i << " has its unit effect set";
        EXPECT_EQ(set->positionKey, id) << "the asset path record's key";
    }
    ASSERT_TRUE(host.RunUntil([&] { return MainState() == 3; }, 7000)) << Log();
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u) << Log();
}

// A rat struck down plays its defeat sequence on its animator (state 22, ending in 23 once it is gone).
TEST_F(BattleActorPlayTest, ADefeatedRatPlaysItsDefeatSequence) {
    StartRoadBattle();
    game::BattleManager& battle = game::BattleManager::Instance();
    const std::vector<game::BattleUnit*> rats = battle.GetEnemyUnits();
    ASSERT_EQ(rats.size(), 2u);
    std::vector<bool> fell(rats.size(), false);
    std::vector<bool> defeatShown(rats.size(), false);
    const bool over = host.RunUntil(
        [&] {
            for (std::size_t i = 0; i < rats.size(); ++i) {
                game::BattleUnitView* view = ViewOf(*rats[i]);
                game::ActorStateMachineBase* actor = view != nullptr ? view->GetAnimator() : nullptr;
                fell[i] = fell[i] || rats[i]->GetParameters()->GetCurrentHp() == 0;
                if (fell[i] && actor != nullptr && actor->HasStateMachine()) {
                    const std::int32_t state = actor->GetCurrentState();
                    defeatShown[i] = defeatShown[i] || state == 22 || state == 23;
                }
            }
            return MainState() == 3;
        },
        7000);
    ASSERT_TRUE(over) << Log();
    for (std::size_t i = 0; i < rats.size(); ++i) {
        EXPECT_TRUE(fell[i]) << "rat " << i;
        EXPECT_TRUE(defeatShown[i]) << "rat " << i << " fell without its defeat sequence";
    }
}

// During Ada's attack her weapon hand is raised and strikes: the first hand, holding her equipped weapon,
// shows while the action runs, and both hands are hidden again once she stands idle.
TEST_F(BattleActorPlayTest, AdasAttackShowsHerWeaponInHerFirstHand) {
    StartRoadBattle();
    game::BattleManager& battle = game::BattleManager::Instance();
    game::BattleUnit* ada = battle.GetPartyUnits().front();
    auto* adaView = dynamic_cast<game::PartyUnitView*>(ViewOf(*ada));
    ASSERT_NE(adaView, nullptr);
    ASSERT_NE(adaView->firstHand, nullptr);
    bool acted = false;
    bool weaponShown = false;
    const bool done = host.RunUntil(
        [&] {
            const game::BattleAction* current = battle.GetActionQueue().GetCurrentAction();
            if (current != nullptr && current->actor == ada) {
                acted = true;
                weaponShown = weaponShown || adaView->firstHand->gameObject()->activeSelf();
                return false;
            }
            return acted;
        },
        3000);
    ASSERT_TRUE(done) << Log();
    EXPECT_TRUE(weaponShown) << "her first hand showed during the attack";
    ASSERT_TRUE(host.RunUntil([&] { return adaView->GetAnimator()->GetCurrentState() == 0; }, 600)) << Log();
    EXPECT_FALSE(adaView->firstHand->gameObject()->activeSelf()) << "idle hides the hands";
    EXPECT_FALSE(adaView->secondHand->gameObject()->activeSelf());
}

// The strike Ada's attack shows is the weapon selection's: the game's variant installs it as the hub's
// motion-id provider, and her Hunting Knife's look (equipment record 3, the swords' look of kind 3) picks the
// slashes' block.
// Her attack enters the first hand's timed key of that block (53), never a fallback pose (12 to 15): from
// where the block begins she hops 24 px towards the foes, no higher than 8 px, strikes with the three
// slashes, and lands back where the hop began before she leaves the block.
TEST_F(BattleActorPlayTest, AdasKnifeStrikePlaysTheSlashesBlockOfItsLook) {
    StartRoadBattle();
    const game::MotionIdHook* hook = game::ServiceHub::Instance().Hook<game::MotionIdHook>();
    ASSERT_NE(hook, nullptr);
    EXPECT_NE(dynamic_cast<const game::WeaponMotionSelection*>(hook->Provider()), nullptr);
    game::BattleManager& battle = game::BattleManager::Instance();
    game::BattleUnit* ada = battle.GetPartyUnits().front();
    auto* adaView = dynamic_cast<game::PartyUnitView*>(ViewOf(*ada));
    ASSERT_NE(adaView, nullptr);
    EXPECT_EQ(adaView->firstHand->GetWeaponId(), 3) << "the Hunting Knife's equipment record";
    EXPECT_EQ(adaView->firstHand->GetLookKind(), 3);
    EXPECT_EQ(game::WeaponMotionSelection::BlockOf(game::WeaponMotionSelection::HandCategory(ada, true)), 51);
    auto* actor = dynamic_cast<game::BattleUnitActor*>(adaView->GetAnimator());
    ASSERT_NE(actor, nullptr);

    bool acted = false;
    bool fallback = false;
    bool inBlock = false;
    bool slashed = false;
    bool slashImaged = false;
    eng::Vector3 before = adaView->transform()->localPosition();
    eng::Vector3 blockStart;
    float nearest = 0.0f;
    float highest = 0.0f;
    eng::Vector3 leftAt;
    bool left = false;
    const bool done = host.RunUntil(
        [&] {
            const game::BattleAction* current = battle.GetActionQueue().GetCurrentAction();
            const std::int32_t state = actor->GetCurrentState();
            const eng::Vector3 at = adaView->transform()->localPosition();
            if (current != nullptr && current->actor == ada) {
                acted = true;
                fallback = fallback || (state >= 12 && state <= 15);
                if (state == 53) {
                    if (!inBlock)
                        blockStart = before;
                    inBlock = true;
                    nearest = std::min(nearest, at.x - blockStart.x);
                    highest = std::max(highest, at.y - blockStart.y);
                    slashed = slashed || !actor->slashEffects.empty();
                    // Each slash shows the look's grip and slash sprites (the sample's battle_weapons).
                    for (const auto& slash : actor->slashEffects)
                        slashImaged =
                            slashImaged || (slash->firstSprite != nullptr && slash->secondSprite != nullptr);
                } else if (inBlock && !left) {
                    left = true;
                    leftAt = before;
                }
                before = at;
                return false;
            }
            return acted;
        },
        3000);
    ASSERT_TRUE(done) << Log();
    EXPECT_FALSE(fallback) << "no fallback pose";
    ASSERT_TRUE(inBlock) << "the first hand's timed key of the slashes' block";
    EXPECT_EQ(nearest, -24.0f) << "the hop's reach towards the foes";
    EXPECT_GT(highest, 0.0f) << "a hop, not a walk";
    EXPECT_LE(highest, 8.0f);
    EXPECT_TRUE(slashed) << "the strike's slashes";
    EXPECT_TRUE(slashImaged) << "the slashes show the look's grip and slash sprites";
    EXPECT_FALSE(Logged("battle_weapons")) << Log();
    EXPECT_FALSE(Logged("AssetLoader: the asset at 'battle/weapons/")) << Log();
    ASSERT_TRUE(left);
    EXPECT_EQ(leftAt, blockStart) << "back where the hop began";
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u) << Log();
}

// A member a rat hurts sways on her view's sway widget (state 21): 2 px aside and back, and she stands where
// she stood once the state is left.
TEST_F(BattleActorPlayTest, AHurtMemberSwaysAsideAndStandsWhereSheStoodAfterwards) {
    StartRoadBattle();
    game::BattleManager& battle = game::BattleManager::Instance();
    const std::vector<game::BattleUnit*> party = battle.GetPartyUnits();
    std::vector<bool> swayed(party.size(), false);
    std::vector<bool> hurt(party.size(), false);
    std::vector<eng::Vector3> stood(party.size());
    std::vector<bool> wasHurt(party.size(), false);
    bool restored = true;
    const bool over = host.RunUntil(
        [&] {
            for (std::size_t i = 0; i < party.size(); ++i) {
                game::BattleUnitView* view = ViewOf(*party[i]);
                game::ActorStateMachineBase* actor = view != nullptr ? view->GetAnimator() : nullptr;
                if (actor == nullptr)
                    continue;
                const bool now = actor->HasStateMachine() && actor->GetCurrentState() == 21;
                const eng::Vector3 at = view->transform()->localPosition();
                if (now && !wasHurt[i])
                    stood[i] = actor->savedPosition;
                if (now) {
                    hurt[i] = true;
                    swayed[i] = swayed[i] || at.x == stood[i].x + 2.0f;
                }
                if (!now && wasHurt[i])
                    restored = restored && at == stood[i];
                wasHurt[i] = now;
            }
            return MainState() == 3;
        },
        7000);
    ASSERT_TRUE(over) << Log();
    bool anyHurt = false;
    for (std::size_t i = 0; i < party.size(); ++i) {
        anyHurt = anyHurt || hurt[i];
        if (hurt[i]) {
            EXPECT_TRUE(swayed[i]) << "member " << i << " was hurt without a sway";
        }
    }
    EXPECT_TRUE(anyHurt) << "the rats' bites hurt a member";
    EXPECT_TRUE(restored) << "a member left the sway away from where she stood";
}

// A rat's Bite plays on its own animator: while the rat's action runs, its EnemyAnimator lunges (state 6, the
// action's step out), raises (state 12) and strikes (14), and it stands idle again before the next action.
TEST_F(BattleActorPlayTest, ARatsBitePlaysThroughItsAnimator) {
    StartRoadBattle();
    game::BattleManager& battle = game::BattleManager::Instance();
    const std::vector<game::BattleUnit*> rats = battle.GetEnemyUnits();
    ASSERT_EQ(rats.size(), 2u);
    std::vector<std::int32_t> states;
    const game::BattleUnit* biting = nullptr;
    bool idleAfter = true;
    // How far the rat's view went from where it stood while it lunged, and where it stood after.
    std::optional<float> stoodAt;
    float furthest = 0.0f;
    float endedAt = 0.0f;
    const bool bitten = host.RunUntil(
        [&] {
            const game::BattleAction* current = battle.GetActionQueue().GetCurrentAction();
            const bool ratActs = current != nullptr && !current->actor->IsPartyUnit();
            if (ratActs && biting == nullptr)
                biting = current->actor;
            if (biting == nullptr)
                return false;
            game::BattleUnitView* view = ViewOf(*biting);
            auto* animator =
                view != nullptr ? dynamic_cast<game::EnemyAnimator*>(view->GetAnimator()) : nullptr;
            if (animator == nullptr || !animator->HasStateMachine())
                return false;
            const float x = view->GetActorLocalPosition().x;
            if (!stoodAt)
                stoodAt = x;
            if (ratActs && current->actor == biting) {
                const std::int32_t state = animator->GetCurrentState();
                if (states.empty() || states.back() != state)
                    states.push_back(state);
                if (state == 6)
                    furthest = std::max(furthest, std::abs(x - *stoodAt));
                return false;
            }
            idleAfter = animator->GetCurrentState() == 0;
            endedAt = x;
            return true;
        },
        3000);
    ASSERT_TRUE(bitten) << Log();
    std::string seen;
    for (const std::int32_t state : states)
        seen += std::to_string(state) + " ";
    // The lunge (6), the raise (12) and then the strike (14).
    const auto lunge = std::find(states.begin(), states.end(), 6);
    EXPECT_NE(lunge, states.end()) << "states during the Bite: " << seen;
    const auto raise = std::find(lunge, states.end(), 12);
    EXPECT_NE(raise, states.end()) << "states during the Bite: " << seen;
    EXPECT_NE(std::find(raise, states.end(), 14), states.end()) << "states during the Bite: " << seen;
    EXPECT_TRUE(idleAfter) << "states during the Bite: " << seen;
    EXPECT_NEAR(furthest, 35.0f, 0.5f) << "the lunge goes 35 out";
    EXPECT_EQ(endedAt, *stoodAt) << "and springs back to where the rat stood";
}

// On a German system the same battle shows Attack's caption in German, one log line each.
class GermanBattleCaptionTest : public road_battle::RoadBattlePlay {
protected:
    void SetUp() override {
        eng::Application::set_systemLanguage(eng::SystemLanguage::German);
        RoadBattlePlay::SetUp();
    }
};

TEST_F(GermanBattleCaptionTest, AttacksShowTheGermanAttackCaption) {
    StartRoadBattle();
    ASSERT_TRUE(host.RunUntil([&] { return MainState() == 3; }, 7000)) << Log();
    const auto shown = [this](const std::string& caption) {
        return std::count_if(lines.begin(), lines.end(), [&caption](const std::string& line) {
            return line.find("Battle: the caption \"" + caption + "\" shows") != std::string::npos;
        });
    };
    EXPECT_GT(shown("Angriff"), 0) << Log();
    EXPECT_EQ(shown("Attack"), 0) << Log();
}

}  // namespace
