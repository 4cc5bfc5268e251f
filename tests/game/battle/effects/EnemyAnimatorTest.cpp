#include "game/battle/effects/EnemyAnimator.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/effects/BattleEffectLookup.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "support/EngineTest.h"

namespace {

using game::EnemyAnimator;

// A foe's view that counts its returns to idle.
class CountingEnemyView final : public game::EnemyUnitView {
public:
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
        animator.Bind(view, object);
    }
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
    manager.GetRoster().EnemyUnits().push_back(&foe);
    struct Case {
        int formation;
        int side;
        float expected;
    };
    for (const Case& c : std::vector<Case>{{4, 0, 35.0f}, {4, 1, -35.0f}, {1, 0, -35.0f}, {2, 1, -35.0f}}) {
        manager.SetFormationKind(c.formation);
        foe.SetSideKind(c.side);
        EXPECT_EQ(animator.ApplyFacing(-35.0f), c.expected)
            << "formation " << c.formation << ", side " << c.side;
    }
    manager.GetRoster().EnemyUnits().clear();
}

TEST_F(EnemyAnimatorTest, AStepArrivesAfterItsDurationOverTheSpeedAndAPauseLegMovesNothing) {
    animator.startPosition = {0.0f, 0.0f, 0.0f};
    animator.targetPosition = {30.0f, 0.0f, 0.0f};
    int frames = 0;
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
    animator.PrepareSpriteSwap(big, shadow, {10.0f, 10.0f}, {1.0f, 1.0f});
    animator.ApplySpriteSwap();
    EXPECT_EQ(view->body->GetSprite(), big);
    EXPECT_EQ(view->body->GetQuadWidth(), 64);
    EXPECT_EQ(view->body->GetQuadHeight(), 40);
    EXPECT_EQ(view->shadow->GetSprite(), shadow);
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
    eng::Object::DestroyImmediate(view->gameObject());
    EXPECT_EQ(animator.GetView(), again);
}

}  // namespace
