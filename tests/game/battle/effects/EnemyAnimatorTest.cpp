/*
 * Drives a foe's animator through its entrances, lunges, flashes, shakes, shrinks and defeats,
 * either by calling single hooks or by requesting a numbered state and updating it. The fixtures
 * build on each other: the first binds an animator to a view that merely counts its returns to
 * idle, the second adds a body sprite, a shaker and recorded sounds for the defeats, the third
 * adds helpers for timing hooks. Tests that put units into the shared battle manager's roster
 * clear it again, because those units live on the test's stack.
 */
#include "game/battle/effects/EnemyAnimator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/effects/BattleEffectLookup.h"
#include "game/battle/effects/EffectShaderFeatures.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/core/HorizontalShaker.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/FormationRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleSeams.h"
#include "support/EngineTest.h"

namespace {

using game::EnemyAnimator;

// A foe's view that counts its returns to idle.
class CountingEnemyView final : public game::EnemyUnitView {
public:
    // Overrides the return to idle with a counter and leaves the state alone. The tests use the
    // count as the sign that a motion has ended, and some loops stop on it.
    void RequestIdleMotion() override { ++idles; }
    int idles = 0;
};

class EnemyAnimatorTest : public EngineTest {
protected:
    EnemyAnimatorTest() {
        eng::GameObject* object = eng::GameObject::Create("foe");
        view = object->AddComponent<CountingEnemyView>();
        for (auto* slot : {&view->body, &view->shadow}) {
            eng::GameObject* child = eng::GameObject::Create("sprite");
            child->transform()->SetParent(object->transform());
            *slot = child->AddComponent<game::BattleSpriteRenderer>();
        }
        // One overlay of each kind, as the view prefab gives its body.
        for (auto& list : view->body->overlayTextures)
            list = {eng::Ref<eng::Texture2D>(eng::Texture2D::Create(64, 64))};
        animator.Bind(view, object);
    }
    // Field 0 is the monster id and field 3 the entrance kind, 2 here. The record is owned by the
    // list, and since the list holds unique pointers the address given out stays valid while the
    // list grows.
    const game::EnemyRecord* Monster(int id) {
        records.push_back(master_test::MakeRecord<game::EnemyRecord>({{0, id}, {3, 2}}));
        return records.back().get();
    }
    CountingEnemyView* view = nullptr;
    EnemyAnimator animator;
    std::vector<std::unique_ptr<game::EnemyRecord>> records;
};

TEST_F(EnemyAnimatorTest, TheSinkDivisorAndTheDefeatSoundGoByMonster) {
    struct Case {
        int monster;
        float divisor;
        bool sound;
    };
    // Monsters 296 and 297 sink with divisor 35, the others here with 10, and 299 alone is silent;
    // 298 and 1 show where each special case stops.
    for (const Case& c : std::vector<Case>{{296, 35.0f, true},
                                           {297, 35.0f, true},
                                           {298, 10.0f, true},
                                           {299, 10.0f, false},
                                           {1, 10.0f, true}}) {
        EXPECT_EQ(animator.SetMonster(Monster(c.monster)), 2) << "the entrance kind is int 3";
        EXPECT_EQ(animator.GetSinkDivisor(), c.divisor) << "monster " << c.monster;
        EXPECT_EQ(animator.PlaysDefeatSound(), c.sound) << "monster " << c.monster;
    }
}

TEST_F(EnemyAnimatorTest, FacingTurnsOnlyInFormationsFourAndFive) {
    game::BattleManager& manager = game::BattleManager::Instance();
    game::EnemyBattleUnit foe(nullptr, std::make_unique<game::BattleUnitStatus>());
    foe.SetView(eng::Ref<eng::Object>(view->gameObject()));
    // The animator gets at its own unit, and with it the side, through the roster; the unit must
    // therefore be listed and carry the animator's view.
    manager.GetRoster().EnemyUnits().push_back(&foe);
    struct Case {
        int formation;
        int side;
        float expected;
    };
    // Formation 4 turns -35 into 35 for side 0 and leaves it for side 1; formation 1 leaves it
    // even for side 0.
    for (const Case& c : std::vector<Case>{{4, 0, 35.0f}, {4, 1, -35.0f}, {1, 0, -35.0f}, {2, 1, -35.0f}}) {
        manager.SetFormationKind(c.formation);
        foe.SetSideKind(c.side);
        EXPECT_EQ(animator.ApplyFacing(-35.0f), c.expected)
            << "formation " << c.formation << ", side " << c.side;
    }
    // The manager outlives the test while foe is a local, so the pointer must not stay in the
    // roster.
    manager.GetRoster().EnemyUnits().clear();
}

TEST_F(EnemyAnimatorTest, AStepArrivesAfterItsDurationOverTheSpeedAndAPauseLegMovesNothing) {
    animator.startPosition = {0.0f, 0.0f, 0.0f};
    animator.targetPosition = {30.0f, 0.0f, 0.0f};
    int frames = 0;
    // The step asks for idle on arrival. 0.375 / 0.7 is 0.536 s, which the 33rd frame passes, and
    // the limit of 100 ends the loop if the foe never arrives.
    while (view->idles == 0 && frames < 100) {
        Frames(1);
        animator.StepToTarget(0.7f);
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0f, 0.375f / 0.7f, 1.0f / 60.0f);
    EXPECT_EQ(view->transform()->localPosition(), animator.targetPosition);

    animator.ResetTimer();
    const eng::Vector3 at(5.0f, 5.0f, 0.0f);
    view->transform()->set_localPosition(at);
    // Start and end are the same point, so the leg is a pure wait; 0.375 s are 22.5 frames, which
    // the 23rd completes.
    for (int i = 0; i < 23; ++i) {
        Frames(1);
        animator.StepLeg(1.0f, at, at, false);
    }
    EXPECT_EQ(animator.legIndex, 1) << "0.375 s at speed 1 is 23 frames";
    EXPECT_EQ(view->transform()->localPosition(), at);
}

TEST_F(EnemyAnimatorTest, ASpriteSwapSizesTheQuadFromTheNewSprite) {
    auto* big = eng::Sprite::Create("big", eng::Rect(0, 0, 64, 40), eng::Vector2(0.5f, 0.0f), 1.0f);
    auto* shadow = eng::Sprite::Create("shadow");
    // The swap takes two calls: the first hands the sprites over, the second puts them on. At one
    // pixel per unit the 64 x 40 rectangle becomes a 64 x 40 quad.
    animator.PrepareSpriteSwap(big, shadow, {10.0f, 10.0f}, {1.0f, 1.0f});
    animator.ApplySpriteSwap();
    EXPECT_EQ(view->body->GetSprite(), big);
    EXPECT_EQ(view->body->GetQuadWidth(), 64);
    EXPECT_EQ(view->body->GetQuadHeight(), 40);
    EXPECT_EQ(view->shadow->GetSprite(), shadow);
    // Sinking starts from keptPosition, not from where the view is: 10 - 6 gives y 4, x stays 1,
    // and z becomes 0 although 4 was kept.
    animator.keptPosition = {1.0f, 10.0f, 4.0f};
    animator.SinkBy(0.3f);  // 40 x 0.5 x 0.3 = 6
    EXPECT_EQ(view->transform()->localPosition(), eng::Vector3(1.0f, 4.0f, 0.0f));
    animator.RestoreSprites();
    EXPECT_EQ(view->body->GetSprite(), nullptr);
}

TEST_F(EnemyAnimatorTest, OnlyAFoesViewBindsAndALostViewIsFoundAgain) {
    auto* party = eng::GameObject::Create("member")->AddComponent<game::PartyUnitView>();
    EnemyAnimator other;
    EXPECT_THROW(other.Bind(party, party->gameObject()), eng::InvalidCastException);
    EXPECT_EQ(animator.fadePropertyName, game::BattleEffectLookup::Find(0));

    eng::GameObject* source = eng::GameObject::Create("again");
    auto* again = source->AddComponent<CountingEnemyView>();
    animator.viewSource = source;
    // Destroyed at once, so the animator's reference is dead when GetView runs; it then looks for
    // a foe's view on viewSource and finds the second object.
    eng::Object::DestroyImmediate(view->gameObject());
    EXPECT_EQ(animator.GetView(), again);
}

}  // namespace

namespace {

// The defeat sequences, run through the actor state machine: state 22 starts and steps them, state 23 is the
// foe gone.
class EnemyDefeatTest : public EnemyAnimatorTest {
protected:
    EnemyDefeatTest() {
        // The 32 x 40 size enters the numbers below: 40 for the sinking, 32 for the distance of
        // the flight.
        view->body->SetSprite(
            eng::Sprite::Create("body", eng::Rect(0, 0, 32, 40), eng::Vector2(0.5f, 0.0f), 1.0f));
        view->shaker = view->gameObject()->AddComponent<game::HorizontalShaker>();
        // A body drawn as it stands: blended, tinted and coloured white, fully faded in.
        view->body->SetFloatB(game::BattleSpriteRenderer::kBlendSwitchProperty, 1);
        view->body->SetFloat(game::BattleSpriteRenderer::kFadeLevelProperty, 1.0f);
        view->body->SetColor(game::BattleSpriteRenderer::kTintColorProperty,
                             eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
        view->body->SetColor(game::BattleSpriteRenderer::kBodyColorProperty,
                             eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
        animator.playSe = [this](std::int32_t id, float) { played.push_back(id); };
        game::BattleSeams::Current().cameraOrthographicSize = [](std::int32_t) { return 5.0f; };
        Frames(1);  // a frame's time for the steps
    }
    // Field 4 is the defeat kind. The monster is set before state 22 is requested, because
    // entering the state already picks the sequence and starts its sound or effect.
    void Defeat(int monster, int kind) {
        records.push_back(master_test::MakeRecord<game::EnemyRecord>({{0, monster}, {4, kind}}));
        animator.SetMonster(records.back().get());
        animator.RequestState(22);
    }
    // Steps of state 22 (or of the state reached), one frame's time each.
    void Step(int n) {
        // No engine frame runs here: the frame time left by Frames(1) in the constructor stays in
        // force, so each Update counts as a sixtieth of a second.
        for (int i = 0; i < n; ++i)
            animator.Update();
    }
    int State() const { return animator.GetCurrentState(); }
    float Fade() const { return view->body->GetFloat(game::BattleSpriteRenderer::kFadeLevelProperty); }
    std::size_t Played(int id) const {
        return static_cast<std::size_t>(std::count(played.begin(), played.end(), id));
    }

    std::vector<int> played;
};

TEST_F(EnemyDefeatTest, ATransparentBodyIsGoneAtOnceWithoutASound) {
    view->body->SetSprite(nullptr);
    // Kind 4 would play sound 17, so the count of zero means something. The foe is gone without a
    // single update, straight from the request.
    Defeat(1, 4);
    EXPECT_EQ(State(), EnemyAnimator::kGoneState);
    EXPECT_EQ(Played(17), 0u);
}

TEST_F(EnemyDefeatTest, TheSinkingDissolveFadesAndSinksForTenSeconds) {
    struct Case {
        int monster;
        float sunk;
    };
    for (const Case& c : std::vector<Case>{{1, 10.0f}, {296, 2.0f}, {297, 2.0f}}) {
        SCOPED_TRACE(c.monster);
        animator.RequestState(0);
        view->SetActorLocalPosition({0.0f, 0.0f, 0.0f});
        Defeat(c.monster, 2);
        // The depth is half the height times time over divisor, cut to a whole number: 20 x 5.02 /
        // 10 gives 10, and 20 x 5.02 / 35 = 2.87 gives 2.
        Step(301);  // just past 5 seconds
        EXPECT_NEAR(Fade(), 0.5f, 0.01f);
        // A quarter of the 40-unit body (divisor 10), or a fourteenth (divisor 35, truncated).
        EXPECT_EQ(view->GetActorLocalPosition().y, -c.sunk);
        // 599 updates are 9.98 s, still short of the end, while 601 are a whole frame past it, so
        // float rounding in the summed time cannot upset either check.
        Step(298);
        EXPECT_EQ(State(), 22) << "not before 10 seconds";
        Step(2);
        EXPECT_EQ(State(), EnemyAnimator::kGoneState) << "10 seconds and a frame";
        EXPECT_FALSE(view->shaker->IsActive());
    }
}

TEST_F(EnemyDefeatTest, TheSlideMoves300LeftWithSound17AndMonster299IsSilent) {
    view->SetActorLocalPosition({50.0f, 0.0f, 0.0f});
    Defeat(1, 4);
    EXPECT_EQ(Played(17), 1u);
    // 32 updates are 0.533 s and 33 are 0.55 s, on either side of the 0.536 s slide, which leads
    // from x 50 to -250.
    Step(32);
    EXPECT_EQ(State(), 22) << "0.375 / 0.7 seconds are 32.1 frames";
    Step(1);
    EXPECT_EQ(State(), EnemyAnimator::kGoneState);
    EXPECT_EQ(view->GetActorLocalPosition().x, -250.0f);

    animator.RequestState(0);
    Defeat(299, 4);
    EXPECT_EQ(Played(17), 1u) << "no second sound";
}

TEST_F(EnemyDefeatTest, AKindWithoutASequenceDissolvesAsKind1WithOneWarning) {
    for (int kind : {0, 7}) {
        SCOPED_TRACE(kind);
        animator.RequestState(0);
        // The console keeps its messages from one pass to the next, so the new warning is counted
        // as a difference.
        const std::size_t before = console().Count(eng::LogType::Warning, "monster 44");
        Defeat(44, kind);
        EXPECT_EQ(console().Count(eng::LogType::Warning, "monster 44"), before + 1);
        Step(59);
        EXPECT_EQ(State(), 22);
        Step(2);
        EXPECT_EQ(State(), EnemyAnimator::kGoneState) << "kind 1's second";
        EXPECT_EQ(view->GetActorLocalPosition().y, 0.0f) << "no sinking";
    }
}

// Battle rules whose foes of defeat kind 5 play effect 78 first (no record: nothing to load).
class DefeatEffectRulesForTask final : public game::BattleRules {
public:
    std::int32_t GetDefeatEffectId() const override { return 78; }
};

// An effect that is done after a number of updates.
class CountedEffect final : public EnemyAnimator::EffectRequest {
public:
    explicit CountedEffect(int n) : left(n) {}
    // The animator updates its request once per step, so an effect made with 3 is done after the
    // third step.
    void Update() override { --left; }
    bool IsDone() const override { return left <= 0; }
    int left;
};

TEST_F(EnemyDefeatTest, AnEffectDefeatEndsWithItsEffectOrByTheTimeLimit) {
    std::vector<int> started;
    // Setting startEffect replaces the animator's own way of starting effects, so the test sees
    // the requested id and decides how long the effect lasts.
    animator.startEffect = [&started](std::int32_t id, game::EnemyUnitView&) {
        started.push_back(id);
        return std::make_shared<CountedEffect>(3);
    };
    Defeat(161, 3);
    EXPECT_EQ(started, (std::vector<int>{1163}));
    Step(2);
    EXPECT_EQ(State(), 22);
    Step(1);
    EXPECT_EQ(State(), EnemyAnimator::kGoneState);

    animator.RequestState(0);
    animator.startEffect = [](std::int32_t, game::EnemyUnitView&) {
        return std::make_shared<CountedEffect>(1 << 30);
    };
    Defeat(256, 3);
    // 595 updates are 9.92 s and 605 are 10.08 s, which puts the limit at about ten seconds; the
    // effect's 2 to the 30th updates are out of reach.
    Step(595);
    EXPECT_EQ(State(), 22);
    Step(10);
    EXPECT_EQ(State(), EnemyAnimator::kGoneState) << "an effect that never ends does not hold the foe";
}

// Without a starter of its own the animator plays its defeat effect through the battle's effect play task at
// the foe's view: an effect with nothing to load or play (no effect record) is over on its first update, so
// kind 3 ends at once instead of waiting out its time limit, and kind 5 goes on to its dissolve.
TEST_F(EnemyDefeatTest, TheDefeatEffectIsTheBattlesEffectPlayRequestAtTheView) {
    Defeat(161, 3);
    ASSERT_NE(animator.effectRequest, nullptr) << "effect 1163 was started";
    EXPECT_FALSE(animator.effectRequest->IsDone());
    Step(1);
    EXPECT_EQ(State(), EnemyAnimator::kGoneState);
    // The request is dropped with the change to the gone state, so null here means the animator
    // has let go of the finished effect.
    EXPECT_EQ(animator.effectRequest, nullptr);

    // Static, because the function stored in the seams refers to it and may still be there after
    // the test body ends.
    static DefeatEffectRulesForTask rules;
    game::BattleSeams::Current().battleObject = [] { return static_cast<game::BattleRules*>(&rules); };
    animator.RequestState(0);
    Defeat(1, 5);
    ASSERT_NE(animator.effectRequest, nullptr);
    Step(1);
    // Step 0 is the effect and step 1 the dissolve; an effect that is over on its first update
    // moves the sequence on within that same update.
    EXPECT_EQ(animator.defeatStep, 1) << "the effect played, the dissolve began";
}

// Battle rules whose foes of defeat kind 5 play effect 77 first.
class DefeatEffectRules final : public game::BattleRules {
public:
    std::int32_t GetDefeatEffectId() const override { return 77; }
};

TEST_F(EnemyDefeatTest, TheVariantDefeatPlaysTheRulesEffectBeforeItsDissolve) {
    static DefeatEffectRules rules;
    game::BattleSeams::Current().battleObject = [] { return static_cast<game::BattleRules*>(&rules); };
    std::vector<int> started;
    animator.startEffect = [&started](std::int32_t id, game::EnemyUnitView&) {
        started.push_back(id);
        return std::make_shared<CountedEffect>(2);
    };
    Defeat(1, 5);
    EXPECT_EQ(started, (std::vector<int>{77}));
    // The effect needs two updates: after one the sequence is still at step 0, after two the
    // dissolve has begun and set the shaker going.
    Step(1);
    EXPECT_EQ(animator.defeatStep, 0) << "the effect still plays";
    Step(1);
    EXPECT_EQ(animator.defeatStep, 1);
    EXPECT_TRUE(view->shaker->IsActive()) << "then the kind-2 dissolve";
}

TEST_F(EnemyDefeatTest, Monster287FadesOnItsSecondTextureSet) {
    eng::Texture2D* small = eng::Texture2D::Create(8, 8);
    eng::Texture2D* tall = eng::Texture2D::Create(64, 64);
    view->body->BuildQuad(32, 40);
    // The quad is 40 high, so the 8-pixel texture is passed over and the 64-pixel one taken;
    // choosing the first in the list would show the small one.
    view->body->overlayTextures[2] = {eng::Ref<eng::Texture2D>(small), eng::Ref<eng::Texture2D>(tall)};
    view->body->GetMaterial()->SetTexture(game::BattleSpriteRenderer::kOverlayTextureProperty, nullptr);
    Defeat(287, 3);
    EXPECT_EQ(view->body->GetMaterial()->GetTexture(game::BattleSpriteRenderer::kOverlayTextureProperty),
              tall)
        << "the first overlay of kind 2 as tall as the quad";
    EXPECT_EQ(Fade(), 0.0f);
    Step(61);
    EXPECT_EQ(State(), EnemyAnimator::kGoneState) << "after its one-second fade";
}

TEST_F(EnemyDefeatTest, TheVariantDefeatWithoutAnEffectDissolvesFromItsFirstUpdate) {
    Defeat(1, 5);
    // With no effect from the rules there is nothing to wait for, so one update reaches step 1.
    // The dissolve then takes its full ten seconds, and 601 updates pass them.
    Step(1);
    EXPECT_EQ(animator.defeatStep, 1);
    EXPECT_TRUE(view->shaker->IsActive()) << "the kind-2 dissolve began";
    Step(601);
    EXPECT_EQ(State(), EnemyAnimator::kGoneState);
}

}  // namespace

namespace {

// The entrance, lunge, fade and flash hooks, called as their states call them: one frame's time each.
class EnemyHooksTest : public EnemyDefeatTest {
protected:
    // Runs the hook a frame at a time until the leg index passes `leg`; answers the seconds it took.
    template <typename Hook>
    float SecondsUntilLeg(Hook hook, int leg) {
        // Calls the hook directly, past the state machine. A leg that has already passed takes 0
        // s, and 600 calls are the limit, so a stuck pattern returns 10 s and fails the
        // comparison.
        int frames = 0;
        while (animator.legIndex <= leg && frames < 600) {
            (animator.*hook)();
            ++frames;
        }
        return static_cast<float>(frames) / 60.0f;
    }
    eng::Vector3 At() const { return view->transform()->localPosition(); }
    float FlashSwitch() const {
        return view->body->GetFloat(game::EffectShaderFeatures::kFlashSwitchProperty);
    }
};

TEST_F(EnemyHooksTest, TheHopLungeWaitsHopsPausesStrikesAndReturnsToIdle) {
    view->transform()->set_localPosition({0.0f, 0.0f, 0.0f});
    animator.HopLungeBegin();
    EXPECT_EQ(animator.hopPosition.x, -30.0f);
    EXPECT_EQ(animator.targetPosition.x, -35.0f);
    constexpr float kOneFrame = 1.0f / 60.0f;
    // Two waits follow each other here, each ending on a whole frame, so the tolerance is two
    // frames; the hop itself takes 0.375 / 3 = 0.125 s.
    float elapsed = SecondsUntilLeg(&EnemyAnimator::HopLungeUpdate, 0);
    EXPECT_NEAR(elapsed, 0.3f + 0.125f, 2 * kOneFrame) << "the delay, then the hop at speed 3";
    EXPECT_NEAR(At().x, -30.0f, 1e-4f);
    EXPECT_NEAR(SecondsUntilLeg(&EnemyAnimator::HopLungeUpdate, 1), 0.125f, kOneFrame) << "the pause";
    EXPECT_NEAR(SecondsUntilLeg(&EnemyAnimator::HopLungeUpdate, 2), 0.375f, kOneFrame) << "onto the target";
    EXPECT_NEAR(At().x, -35.0f, 1e-4f);
    EXPECT_EQ(view->idles, 0);
    EXPECT_NEAR(SecondsUntilLeg(&EnemyAnimator::HopLungeUpdate, 3), 0.0625f, kOneFrame) << "back at speed 6";
    EXPECT_NEAR(At().x, 0.0f, 1e-4f);
    EXPECT_EQ(view->idles, 1) << "motion 0 at the end";
    animator.HopLungeUpdate();
    EXPECT_EQ(animator.legIndex, 4) << "a finished pattern does nothing more";
}

TEST_F(EnemyHooksTest, TheDelayedLungeIdlesAfterItsFirstAndThirdLegs) {
    animator.LungeBegin();
    SecondsUntilLeg(&EnemyAnimator::DelayedLungeUpdate, 0);
    EXPECT_EQ(view->idles, 1);
    SecondsUntilLeg(&EnemyAnimator::DelayedLungeUpdate, 1);
    EXPECT_EQ(view->idles, 1) << "the pause sets no motion";
    SecondsUntilLeg(&EnemyAnimator::DelayedLungeUpdate, 2);
    EXPECT_EQ(view->idles, 2);
}

TEST_F(EnemyHooksTest, TheEntranceStartsByItsKindAndStepsIn) {
    // W = 400 / 216 x 216 / 2 = 200.
    game::BattleSeams::Current().layerSize = [](std::int32_t) {
        return std::pair<std::int32_t, std::int32_t>(400, 216);
    };
    struct Case {
        int kind;
        eng::Vector3 start;
    };
    // The place is (-100, 10). Kind 2 starts one W of 200 to its left, kind 3 two W, and kind 4
    // straight above it by 105.
    for (const Case& c : std::vector<Case>{
             {2, {-300.0f, 10.0f, 0.0f}}, {3, {-500.0f, 10.0f, 0.0f}}, {4, {-100.0f, 115.0f, 0.0f}}}) {
        SCOPED_TRACE(c.kind);
        records.push_back(master_test::MakeRecord<game::EnemyRecord>({{0, 1}, {3, c.kind}}));
        animator.SetMonster(records.back().get());
        // Put back for each kind: AppearBegin takes the current position as the target and moves
        // the foe away from it.
        view->transform()->set_localPosition({-100.0f, 10.0f, 0.0f});
        view->idles = 0;
        animator.AppearBegin();
        EXPECT_EQ(animator.startPosition, c.start);
        EXPECT_EQ(At(), c.start) << "the foe starts away from its place";
        EXPECT_EQ(animator.targetPosition, eng::Vector3(-100.0f, 10.0f, 0.0f));
        for (int i = 0; i < 60 && view->idles == 0; ++i)
            animator.QuickStepUpdate();
        EXPECT_EQ(At(), animator.targetPosition);
        EXPECT_EQ(view->idles, 1) << "idle once it stands in its place";
    }
    // Kind 0 has no way to travel, so AppearBegin asks for idle at once. The view still stands
    // where the last case left it.
    records.push_back(master_test::MakeRecord<game::EnemyRecord>({{0, 128}, {3, 0}}));
    animator.SetMonster(records.back().get());
    view->idles = 0;
    animator.AppearBegin();
    EXPECT_FALSE(animator.formationPlaced) << "no formation 453 here";
    EXPECT_EQ(At(), eng::Vector3(-100.0f, 10.0f, 0.0f)) << "kind 0 stands";
    EXPECT_EQ(view->idles, 1);
}

TEST_F(EnemyHooksTest, TheDoubleFlashShowsTwiceAndRestoresAFadedBody) {
    // Distinct values for fade, colour and level: the flash has to remember them as it begins and
    // put them back at its end, and the final checks compare with these.
    view->body->SetFloat(animator.fadePropertyName, 0.5f);
    view->body->SetColor(game::EffectShaderFeatures::kFlashColorProperty, eng::Color(0.2f, 0.3f, 0.4f, 1.0f));
    view->body->SetFloat(game::EffectShaderFeatures::kFlashLevelProperty, 0.7f);
    animator.flashCount = 0;
    animator.FlashBegin();
    EXPECT_EQ(view->body->GetFloat(animator.fadePropertyName), 1.0f) << "a faded body flashes solid";
    EXPECT_EQ(view->body->GetFloat(game::EffectShaderFeatures::kFlashLevelProperty), 0.0f);
    const eng::Color white(1.0f, 1.0f, 1.0f, 1.0f);
    int frame = 0;
    // The phases last 0.1 s, or six frames, and the samples lie in the middle of each, so a frame
    // of rounding cannot change them. The return to idle ends the loop.
    while (view->idles == 0 && frame < 60) {
        animator.FlashUpdate();
        ++frame;
        const bool shown = FlashSwitch() == 1.0f &&
                           view->body->GetColor(game::EffectShaderFeatures::kFlashColorProperty) == white;
        // 0.05 s and 0.25 s show the flash, 0.15 s and 0.35 s the faded body's own colours.
        if (frame == 3 || frame == 15)
            EXPECT_TRUE(shown) << "frame " << frame;
        if (frame == 9 || frame == 21)
            EXPECT_FALSE(shown) << "frame " << frame;
    }
    EXPECT_NEAR(frame, 24, 1) << "restored at 0.4 s";
    EXPECT_EQ(view->idles, 1);
    EXPECT_TRUE(animator.flashDone);
    EXPECT_EQ(view->body->GetFloat(animator.fadePropertyName), 0.5f);
    EXPECT_EQ(view->body->GetColor(game::EffectShaderFeatures::kFlashColorProperty),
              eng::Color(0.2f, 0.3f, 0.4f, 1.0f));
    EXPECT_EQ(view->body->GetFloat(game::EffectShaderFeatures::kFlashLevelProperty), 0.7f);
}

TEST_F(EnemyHooksTest, TheFadeToGoneGoesNegativeAndEndsGoneAndCommand337WantsVariant6) {
    animator.RequestState(0);
    // The level is 1 less the time on effectTimer, so the timer has to start from 0; the loop
    // gives up at 2 s.
    animator.effectTimer = 0.0f;
    float lowest = 1.0f;
    while (State() != EnemyAnimator::kGoneState && animator.effectTimer < 2.0f) {
        animator.FadeOutToGoneUpdate();
        lowest = std::min(lowest, Fade());
    }
    EXPECT_LT(lowest, 0.0f) << "the level is not clamped in the frame that passes a second";
    EXPECT_EQ(State(), EnemyAnimator::kGoneState);
    EXPECT_EQ(view->idles, 1);

    animator.RequestState(0);
    animator.CheckVariantCommand337();
    EXPECT_EQ(State(), 0) << "outside build variant 6 nothing happens";
}

// The states a foe's motion controller shows run the hooks: the entrance (2) steps in from its start, the
// fade-in (3) brings a foe back from nothing over a second.
TEST_F(EnemyHooksTest, TheEntranceAndFadeInStatesRunTheirHooks) {
    game::BattleSeams::Current().layerSize = [](std::int32_t) {
        return std::pair<std::int32_t, std::int32_t>(400, 216);
    };
    records.push_back(master_test::MakeRecord<game::EnemyRecord>({{0, 1}, {3, 2}}));
    animator.SetMonster(records.back().get());
    animator.RequestState(0);
    view->transform()->set_localPosition({40.0f, 60.0f, 0.0f});
    // Entering the state moves the foe at once to its start, 40 - 200 = -160. The updates then
    // bring it back in 0.375 / 1.3 = 0.288 s, which is 17.3 frames.
    animator.RequestState(2);
    EXPECT_EQ(At(), eng::Vector3(-160.0f, 60.0f, 0.0f)) << "kind 2 starts half the view's width to the left";
    int frames = 0;
    for (; frames < 120 && view->idles == 0; ++frames)
        animator.Update();
    EXPECT_EQ(At(), eng::Vector3(40.0f, 60.0f, 0.0f));
    EXPECT_NEAR(frames / 60.0f, 0.375f / 1.3f, 1.5f / 60.0f) << "the quick step of the entrance";

    view->idles = 0;
    animator.RequestState(3);
    EXPECT_EQ(Fade(), 0.0f);
    Step(30);
    EXPECT_NEAR(Fade(), 0.5f, 0.02f);
    EXPECT_EQ(view->idles, 0);
    Step(31);
    EXPECT_EQ(Fade(), 1.0f);
    EXPECT_EQ(view->idles, 1) << "idle once a second has passed";
}

// An action's states: the step out (6) lunges 35 to the left after 0.4 s and springs back, idle once back;
// the step back (7) finds the foe where it stood and idles; the escape's hold (8) runs the foe out past the
// battle's left edge after a second's wait.
TEST_F(EnemyHooksTest, TheActionStatesLungeStepBackAndFlee) {
    game::BattleSeams::Current().layerSize = [](std::int32_t) {
        return std::pair<std::int32_t, std::int32_t>(400, 216);
    };
    animator.RequestState(0);
    view->transform()->set_localPosition({40.0f, 60.0f, 0.0f});
    animator.RequestState(6);
    // 24 updates make 0.4 s to the frame, and the foe must not have moved by then.
    Step(24);
    EXPECT_EQ(At(), eng::Vector3(40.0f, 60.0f, 0.0f)) << "the lunge waits 0.4 s";
    // The way out and the way back run in one loop, so the far point, 40 - 35 = 5, is caught as
    // the smallest x seen.
    float nearest = At().x;
    int frames = 0;
    for (; frames < 120 && view->idles == 0; ++frames) {
        animator.Update();
        nearest = std::min(nearest, At().x);
    }
    EXPECT_NEAR(nearest, 5.0f, 1e-3f) << "35 to the left, outside formations 4 and 5";
    EXPECT_EQ(At(), eng::Vector3(40.0f, 60.0f, 0.0f));
    EXPECT_NEAR(frames / 60.0f, 0.375f + 0.375f / 5.0f, 2.0f / 60.0f) << "out at speed 1, back at 5";
    EXPECT_EQ(view->idles, 1);

    animator.RequestState(7);
    Step(1);
    EXPECT_EQ(view->idles, 2) << "back from its action the foe idles where it stands";

    view->idles = 0;
    // The target's x does not depend on where the foe stands: 1.5 x 200 + 32 / 2 = 316 to the left
    // of zero, at the foe's own height of 60.
    animator.RequestState(8);
    // x: 1.5 x half the view's width and half the body's width (32), to the left for a foe.
    EXPECT_EQ(animator.targetPosition, eng::Vector3(-316.0f, 60.0f, 0.0f));
    Step(60);
    EXPECT_EQ(At(), eng::Vector3(40.0f, 60.0f, 0.0f)) << "the run waits a second";
    frames = 0;
    for (; frames < 120 && view->idles == 0; ++frames)
        animator.Update();
    EXPECT_EQ(At(), eng::Vector3(-316.0f, 60.0f, 0.0f));
    EXPECT_NEAR(frames / 60.0f, 0.375f / 1.3f, 2.0f / 60.0f) << "the run at 1.3";
}

TEST_F(EnemyHooksTest, TheShakesSwingTheViewThroughItsShaker) {
    view->transform()->set_localPosition({10.0f, 0.0f, 0.0f});
    animator.ShakeOnceBegin();
    EXPECT_EQ(animator.keptPosition.x, 10.0f);
    // The shaker is stepped directly, with times of the test's choosing. After 0.05 s the view is
    // at 10 - 2 = 8, and at 0.15 s in all it is back at 10.
    view->shaker->Step(0.05f);
    EXPECT_EQ(At().x, 8.0f) << "to the left by 2";
    view->shaker->Step(0.1f);
    EXPECT_EQ(At().x, 10.0f) << "one-sided: back to its place for the other half";
    animator.StopShake();
    EXPECT_FALSE(view->shaker->IsActive());

    // The delay counts from here. 29 updates are 0.483 s and 32 are 0.533 s, on either side of the
    // half second.
    animator.ResetLegTimer();
    for (int i = 0; i < 29; ++i)
        animator.ShakeAfterDelayUpdate();
    EXPECT_FALSE(view->shaker->IsActive()) << "half a second first";
    for (int i = 0; i < 3; ++i)
        animator.ShakeAfterDelayUpdate();
    EXPECT_TRUE(view->shaker->IsActive());
    EXPECT_EQ(view->shaker->amplitude, -2);
    EXPECT_FALSE(view->shaker->oneSided);
    animator.StopShake();
}

TEST_F(EnemyHooksTest, TheBrighteningReachesWhiteWithTheFadeFor128PixelsAndWaitsForTheParty) {
    // At half the fade the brightening has covered 0.5 x 128 = 64 pixels, the whole height of this
    // quad, so it is white well before the fade is complete.
    view->body->BuildQuad(32, 64);
    animator.DarkBegin();
    EXPECT_EQ(view->body->GetColor(game::BattleSpriteRenderer::kBodyColorProperty),
              eng::Color(0.15f, 0.15f, 0.15f, 1.0f));
    EXPECT_EQ(Fade(), 0.0f);
    bool partyReady = false;
    // The flag is captured by reference, so the test can let the party answer later without
    // setting the hook again.
    animator.brightenPartyTest = [&partyReady](const game::BattleUnit&) { return partyReady; };
    game::BattleManager& manager = game::BattleManager::Instance();
    game::EnemyBattleUnit member(nullptr, std::make_unique<game::BattleUnitStatus>());
    manager.GetRoster().PartyUnits().push_back(&member);
    for (int i = 0; i < 30; ++i)
        animator.BrightenUpdate();
    const float half = view->body->GetColor(game::BattleSpriteRenderer::kBodyColorProperty).r;
    EXPECT_NEAR(half, 1.0f, 0.03f) << "a 64-pixel quad is white by half the fade";
    EXPECT_NEAR(Fade(), 0.5f, 0.02f);
    // 70 updates are past the one-second fade, so it is the party test alone that still holds back
    // idle.
    for (int i = 0; i < 40; ++i)
        animator.BrightenUpdate();
    EXPECT_EQ(view->idles, 0) << "no party member can answer yet";
    partyReady = true;
    animator.BrightenUpdate();
    EXPECT_EQ(view->idles, 1);
    manager.GetRoster().PartyUnits().clear();
}

TEST_F(EnemyHooksTest, TheCentreShrinkWaitsThenShrinksToTheCentreAndMonster161IsGone) {
    eng::GameObject* parent = eng::GameObject::Create("row");
    parent->transform()->set_localPosition({50.0f, 0.0f, 0.0f});
    view->transform()->SetParent(parent->transform(), false);
    view->transform()->set_localPosition({20.0f, 30.0f, 0.0f});
    for (const int monster : {1, 161}) {
        SCOPED_TRACE(monster);
        records.push_back(master_test::MakeRecord<game::EnemyRecord>({{0, monster}}));
        animator.SetMonster(records.back().get());
        animator.RequestState(0);
        view->idles = 0;
        view->transform()->set_localPosition({20.0f, 30.0f, 0.0f});
        view->transform()->set_localScale({1.0f, 1.0f, 1.0f});
        // The wait is counted from this timer, and the second pass would otherwise begin with the
        // time of the first.
        animator.ResetTimer();
        animator.CentreShrinkBegin();
        // The target is the world's centre in the parent's space: the parent stands at x 50, so
        // the local x is -50.
        EXPECT_EQ(animator.targetPosition, eng::Vector3(-50.0f, 0.0f, 0.0f));
        for (int i = 0; i < 120; ++i)
            animator.CentreShrinkUpdate();
        EXPECT_EQ(At(), eng::Vector3(20.0f, 30.0f, 0.0f)) << "two seconds first";
        // 30 more updates are 0.5 s, enough for the shrink; position and scale must arrive exactly
        // at the target and zero, not near them.
        for (int i = 0; i < 30; ++i)
            animator.CentreShrinkUpdate();
        EXPECT_EQ(At(), animator.targetPosition);
        EXPECT_EQ(view->transform()->localScale(), eng::Vector3::zero());
        if (monster == 161)
            EXPECT_EQ(State(), EnemyAnimator::kGoneState);
        else
            EXPECT_GE(view->idles, 1) << "idle from its arrival on (the test's view keeps its state)";
    }
}

// An effect a hook plays on the foe, waited for until the foe is gone.
TEST_F(EnemyHooksTest, AnEffectPlayedOnTheFoeIsWaitedForAndTheFoeIsGone) {
    struct Held final : EnemyAnimator::EffectRequest {
        void Update() override { ++updates; }
        bool IsDone() const override { return updates >= 3; }
        int updates = 0;
    };
    std::vector<std::int32_t> started;
    animator.startEffect = [&started](std::int32_t id, game::EnemyUnitView&) {
        started.push_back(id);
        return std::make_shared<Held>();
    };
    animator.RequestState(0);
    // Both effects are started, but the animator holds one request, so three waits are enough and
    // not six.
    animator.PlayEffect2917();
    animator.PlayEffect1043();
    EXPECT_EQ(started, (std::vector<std::int32_t>{2917, 1043}));
    animator.WaitEffectToGone();
    animator.WaitEffectToGone();
    EXPECT_EQ(State(), 0);
    animator.WaitEffectToGone();
    EXPECT_EQ(State(), EnemyAnimator::kGoneState);
    EXPECT_EQ(animator.effectRequest, nullptr);
    EXPECT_EQ(view->idles, 1);
}

// Formation 453 places monster 128 beside the first monster 282, and its entrance then starts from 200 to the
// right without moving it; without a 282 it stays where it stands.
TEST_F(EnemyHooksTest, Formation453PlacesMonster128BesideMonster282) {
    game::BattleManager& manager = game::BattleManager::Instance();
    const auto formation = master_test::MakeRecord<game::FormationRecord>({{0, 453}});
    game::BattleObjectSpawner spawner;
    spawner.SetFormationRecord(formation.get());
    // The spawner carries the formation to the manager. It is a local, so the encounter is started
    // again with null at the end.
    manager.StartEncounter(&spawner, false);
    eng::GameObject* anchorObject = eng::GameObject::Create("anchor foe");
    anchorObject->AddComponent<CountingEnemyView>();
    anchorObject->transform()->set_position({40.0f, 5.0f, 0.0f});
    const auto anchorRecord = master_test::MakeRecord<game::EnemyRecord>({{0, 282}});
    game::EnemyBattleUnit anchor(anchorRecord.get(), std::make_unique<game::BattleUnitStatus>());
    anchor.SetView(eng::Ref<eng::Object>(anchorObject));
    records.push_back(master_test::MakeRecord<game::EnemyRecord>({{0, 128}, {3, 0}}));
    animator.SetMonster(records.back().get());
    game::BattleSeams::Current().layerSize = [](std::int32_t) {
        return std::pair<std::int32_t, std::int32_t>(400, 216);
    };

    view->transform()->set_position({-60.0f, 0.0f, 0.0f});
    animator.AppearBegin();
    EXPECT_FALSE(animator.formationPlaced) << "no monster 282 in the battle";
    EXPECT_EQ(view->transform()->position(), eng::Vector3(-60.0f, 0.0f, 0.0f));

    // The anchor joins after the first attempt; 40 + 136 gives x 176, and y 5 is the anchor's too.
    manager.GetRoster().EnemyUnits().push_back(&anchor);
    // Kind 2 otherwise starts 200 to the left; a foe placed by the formation is mirrored and
    // starts from the right instead.
    records.push_back(master_test::MakeRecord<game::EnemyRecord>({{0, 128}, {3, 2}}));
    animator.SetMonster(records.back().get());
    view->transform()->set_position({-60.0f, 0.0f, 0.0f});
    const float scaleX = view->transform()->localScale().x;
    animator.AppearBegin();
    EXPECT_TRUE(animator.formationPlaced);
    EXPECT_EQ(view->transform()->position(), eng::Vector3(176.0f, 5.0f, 0.0f)) << "136 right of the anchor";
    EXPECT_EQ(view->transform()->localScale().x, -scaleX);
    EXPECT_EQ(animator.startPosition, view->transform()->localPosition() + eng::Vector3(200.0f, 0.0f, 0.0f))
        << "its step in starts 200 to the right; the foe stays where it was placed";
    manager.GetRoster().EnemyUnits().clear();
    manager.StartEncounter(nullptr, false);
}

// The second-form looks go by the foe's slot (5) and monster (302).
TEST_F(EnemyHooksTest, TheSecondFormLooksWantSlot5AndTheHalfShadowMonster302) {
    game::BattleManager& manager = game::BattleManager::Instance();
    records.push_back(master_test::MakeRecord<game::EnemyRecord>({{0, 302}}));
    animator.SetMonster(records.back().get());
    // The foe's slot is looked up through the unit that has the animator's view, so the unit needs
    // both the view and a roster entry.
    game::EnemyBattleUnit own(records.back().get(), std::make_unique<game::BattleUnitStatus>());
    own.SetView(eng::Ref<eng::Object>(view->gameObject()));
    manager.GetRoster().EnemyUnits().push_back(&own);
    const auto tint = [this] {
        return view->shadow->GetColor(game::BattleSpriteRenderer::kTintColorProperty).a;
    };
    view->shadow->SetColor(game::BattleSpriteRenderer::kTintColorProperty,
                           eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
    own.SetSlotIndex(4);
    animator.HalfShadowFor302();
    animator.SecondFormLook();
    EXPECT_EQ(tint(), 1.0f) << "slot 4: nothing";
    own.SetSlotIndex(5);
    // The order matters for the check: the half shadow gives 127 / 255, about 0.498, and after it
    // the second-form look takes the alpha to 0.
    animator.HalfShadowFor302();
    EXPECT_NEAR(tint(), 127.0f / 255.0f, 1e-6f);
    animator.SecondFormLook();
    EXPECT_EQ(tint(), 0.0f);
    manager.GetRoster().EnemyUnits().clear();
}

// The texture-set hooks put the body on the overlay of their set; the action and cast hooks run their base
// state's enter first.
TEST_F(EnemyHooksTest, TheTextureHooksPutTheBodyOnTheirSet) {
    game::BattleSeams::Current().layerSize = [](std::int32_t) {
        return std::pair<std::int32_t, std::int32_t>(400, 216);
    };
    const auto shown = [this] {
        return view->body->GetMaterial()->GetTexture(game::BattleSpriteRenderer::kOverlayTextureProperty);
    };
    const auto set = [this](int kind) { return view->body->overlayTextures[kind].front().get(); };
    view->body->BuildQuad(32, 40);
    // A value other than 0, so that the reset by HideWithTexture shows.
    animator.effectTimer = 0.5f;
    animator.HideWithTexture();
    EXPECT_EQ(shown(), set(2));
    EXPECT_EQ(Fade(), 0.0f);
    EXPECT_EQ(animator.effectTimer, 0.0f);
    animator.ActWithTexture3();
    EXPECT_EQ(shown(), set(3));
    // Raised again, since HideWithTexture took it to 0 and the clearing below would not be seen.
    view->body->SetFloat(game::BattleSpriteRenderer::kFadeLevelProperty, 1.0f);
    animator.ActWithTexture2();
    EXPECT_EQ(Fade(), 0.0f) << "state 3's enter clears the look";
    view->transform()->set_localPosition({40.0f, 60.0f, 0.0f});
    animator.CastWithTexture2();
    EXPECT_EQ(shown(), set(2));
    EXPECT_EQ(animator.targetPosition, eng::Vector3(-316.0f, 60.0f, 0.0f)) << "state 8's enter sets the run";
    // Called last, so set 1 has to replace the set 2 that the cast put on.
    animator.DarkBegin();
    EXPECT_EQ(shown(), set(1));
}

}  // namespace
