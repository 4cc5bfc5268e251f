/*
 * Checks two things a foe's animator does to its view: leaning the body sideways, and stepping in
 * front of another unit to cover it. The skew tests call SkewBegin and then SkewUpdate once per
 * simulated frame, and read the lean from the body's rebuilt mesh. The cover tests publish an
 * action through the battle manager's queue, and PlaceForCover consults it together with the foe's
 * conditions and behaviours. Both fixtures share one view with body and shadow and an animator
 * bound to it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/effects/EnemyAnimator.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/ConditionBehaviour612.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/battle/units/EnemyUnitView.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "support/EngineTest.h"

namespace {

using game::EnemyAnimator;

// A foe's view with a body of 8 x 10 pixel rows and a shadow, bound to its animator.
class EnemySkewTest : public EngineTest {
protected:
    EnemySkewTest() {
        object = eng::GameObject::Create("foe");
        view = object->AddComponent<game::EnemyUnitView>();
        for (auto* slot : {&view->body, &view->shadow}) {
            eng::GameObject* child = eng::GameObject::Create("sprite");
            child->transform()->SetParent(object->transform());
            *slot = child->AddComponent<game::BattleSpriteRenderer>();
        }
        // One overlay of each kind, as the view prefab gives its body.
        for (auto& list : view->body->overlayTextures)
            list = {eng::Ref<eng::Texture2D>(eng::Texture2D::Create(64, 64))};
        view->body->BuildQuad(8, 10);
        animator.Bind(view, object);
        Frames(1);  // a frame's time for the updates
    }
    // How far the top row of the body's strip is drawn to the side of the unsheared strip.
    float TopRowShift() {
        // The mesh is rebuilt first, so that the current shear settings are in the vertices. A row
        // has four vertices, so index 40 is the start of row 10, and plainTop must have been taken
        // from the unsheared strip.
        view->body->UpdateMesh();
        return view->body->GetQuadMesh()->vertices()[10 * 4].x - plainTop;
    }

    eng::GameObject* object = nullptr;
    game::EnemyUnitView* view = nullptr;
    EnemyAnimator animator;
    float plainTop = 0.0f;
};

TEST_F(EnemySkewTest, TheSkewLeansForAThirdOfASecondThenStraightensForHalfASecondAndGoesOff) {
    view->body->UpdateMesh();
    plainTop = view->body->GetQuadMesh()->vertices()[10 * 4].x;
    const float frame = eng::Time::deltaTime();
    ASSERT_GT(frame, 0.0f);

    animator.SkewBegin();
    game::BattleSpriteRenderer& body = *view->body;
    EXPECT_EQ(animator.skewBody.get(), &body);
    EXPECT_TRUE(body.shearEnabled);
    EXPECT_FLOAT_EQ(body.shearDivisor, 0.3f);
    EXPECT_FLOAT_EQ(body.shearScale, 1.5f);
    EXPECT_FALSE(body.shearReversed);
    EXPECT_FLOAT_EQ(TopRowShift(), 0.0f) << "upright as it begins";

    float leaned = 0.0f;
    float lastLean = -1.0f;
    // A false phase means leaning, a true one straightening. The update that passes 0.3 s already
    // switches the body to the second phase, so the growth is checked only for updates that stay
    // in the first. The bound of 1 s ends the loop if the switch never comes.
    while (!animator.skewPhase && leaned < 1.0f) {
        animator.SkewUpdate();
        leaned += frame;
        if (!animator.skewPhase) {
            const float shift = TopRowShift();
            EXPECT_GT(shift, lastLean) << "the lean grows every frame";
            lastLean = shift;
            EXPECT_FLOAT_EQ(body.shearAmount, animator.skewTime);
        }
    }
    EXPECT_NEAR(leaned, 0.3f, frame + 1e-4f);
    EXPECT_FLOAT_EQ(body.shearDivisor, 0.5f) << "the straightening takes half a second";
    EXPECT_TRUE(body.shearReversed);
    // With reversed set, an amount of 0 means the full lean of 10 x 1.5 = 15, where it meant
    // upright before. Changing both together hands over without a jump.
    EXPECT_FLOAT_EQ(body.shearAmount, 0.0f);
    EXPECT_FLOAT_EQ(TopRowShift(), 10.0f * 1.5f) << "fully leaned: row r by r x 1.5";

    float straightened = 0.0f;
    float lastShift = 10.0f * 1.5f;
    while (!animator.skewDone && straightened < 2.0f) {
        animator.SkewUpdate();
        straightened += frame;
        if (!animator.skewDone) {
            const float shift = TopRowShift();
            EXPECT_LT(shift, lastShift) << "the straightening shrinks the lean every frame";
            lastShift = shift;
        }
    }
    EXPECT_NEAR(straightened, 0.5f, frame + 1e-4f);
    EXPECT_FALSE(body.shearEnabled) << "the skew is switched off";
    EXPECT_FLOAT_EQ(TopRowShift(), 0.0f) << "the body draws its plain strip again";
    const float endTime = animator.skewTime;
    animator.SkewUpdate();
    EXPECT_EQ(animator.skewTime, endTime) << "a finished skew does nothing more";

    // A new lean starts from the beginning.
    animator.SkewBegin();
    // SkewBegin has to undo what the finished run left behind: the done flag, the disabled shear,
    // the 0.5 divisor and the reversed direction.
    EXPECT_FALSE(animator.skewDone);
    EXPECT_TRUE(body.shearEnabled);
    EXPECT_FLOAT_EQ(body.shearDivisor, 0.3f);
    EXPECT_FALSE(body.shearReversed);
}

TEST_F(EnemySkewTest, AFoeWithoutABodyStillRunsItsSkewToTheEnd) {
    // The body is taken away after Bind and before SkewBegin. The phases must still run, since
    // whoever waits for skewDone would otherwise wait for good; 120 updates are 2 s, well over the
    // 0.8 s needed.
    view->body = nullptr;
    animator.SkewBegin();
    EXPECT_FALSE(animator.skewBody);
    for (int i = 0; i < 120 && !animator.skewDone; ++i)
        animator.SkewUpdate();
    EXPECT_TRUE(animator.skewDone);
    EXPECT_TRUE(animator.skewPhase);
}

// The foe steps in front of the unit it covers when it is the action's target holding the drawing
// condition (612) with that condition's behaviour; else it takes its place 16 to the right.
class EnemyCoverTest : public EnemySkewTest {
protected:
    EnemyCoverTest() {
        coveredObject = eng::GameObject::Create("covered foe");
        coveredObject->AddComponent<game::EnemyUnitView>();
        coveredObject->transform()->set_position({-50.0f, 7.0f, 0.0f});
        covered.SetView(eng::Ref<eng::Object>(coveredObject));
        coverer.SetView(eng::Ref<eng::Object>(object));
        // This target shares the covered foe's view and stands first in the list, so the search
        // has to go past it to find the covering foe.
        other.SetView(eng::Ref<eng::Object>(coveredObject));
        action->targets = {&other, &coverer};
        action->linkedUnit = &covered;
        game::BattleManager::Instance().GetActionQueue().SetCurrentAction(action);
        animator.startPosition = {20.0f, 3.0f, 1.0f};
        view->transform()->set_localPosition({5.0f, 4.0f, 0.0f});
    }
    // The queue belongs to a shared manager and would otherwise keep this test's action for the
    // next one.
    ~EnemyCoverTest() override { game::BattleManager::Instance().GetActionQueue().SetCurrentAction(nullptr); }
    void Draws(bool condition, bool behaviour) {
        // Both lists are emptied first, so a case does not inherit what the one before it added.
        coverer.GetParameters()->Conditions().clear();
        coverer.ConditionBehaviours().clear();
        if (condition)
            coverer.GetParameters()->Conditions().push_back(drawing.get());
        if (behaviour)
            coverer.ConditionBehaviours().push_back(std::make_shared<game::ConditionBehaviour612>());
    }
    eng::Vector3 At() const { return view->transform()->localPosition(); }

    eng::GameObject* coveredObject = nullptr;
    game::EnemyBattleUnit coverer{nullptr, std::make_unique<game::BattleUnitStatus>()};
    game::EnemyBattleUnit covered{nullptr, std::make_unique<game::BattleUnitStatus>()};
    game::EnemyBattleUnit other{nullptr, std::make_unique<game::BattleUnitStatus>()};
    // Field 0 holds 9612 and field 1 holds 612, so a match on 612 cannot come from reading the
    // wrong field.
    std::unique_ptr<game::ConditionRecord> drawing =
        master_test::MakeRecord<game::ConditionRecord>({{0, 9612}, {1, 612}});
    std::shared_ptr<game::BattleAction> action = std::make_shared<game::BattleAction>();
};

TEST_F(EnemyCoverTest, TheCoveringFoeStandsBeforeTheCoveredUnitMirroredElseBesideItsStart) {
    const float scaleX = view->transform()->localScale().x;
    struct Case {
        const char* name;
        bool condition;
        bool behaviour;
        bool withCovered;
    };
    // Each case takes away one of the three things a cover needs and leaves the other two, so each
    // is shown to be necessary on its own.
    for (const Case& c : {Case{"no condition", false, true, true}, Case{"no behaviour", true, false, true},
                          Case{"no covered unit", true, true, false}}) {
        Draws(c.condition, c.behaviour);
        action->linkedUnit = c.withCovered ? &covered : nullptr;
        animator.mirrored = false;
        // The case before has moved the view, and PlaceForCover records the place it finds in
        // targetPosition, so the view goes back to a known point first.
        view->transform()->set_localPosition({5.0f, 4.0f, 0.0f});
        animator.PlaceForCover();
        EXPECT_EQ(animator.targetPosition, eng::Vector3(5.0f, 4.0f, 0.0f)) << c.name;
        EXPECT_EQ(At(), eng::Vector3(36.0f, 3.0f, 1.0f)) << c.name << ": 16 right of the start";
        EXPECT_FALSE(animator.mirrored) << c.name;
        EXPECT_EQ(view->transform()->localScale().x, scaleX) << c.name;
    }

    Draws(true, true);
    action->linkedUnit = &covered;
    view->transform()->set_localPosition({5.0f, 4.0f, 0.0f});
    // targetPosition keeps the old place for the way back. The new x is -50 - 16 = -66 from the
    // covered unit, while y 3 and z 1 come from startPosition, not from that unit's y of 7.
    animator.PlaceForCover();
    EXPECT_EQ(animator.targetPosition, eng::Vector3(5.0f, 4.0f, 0.0f)) << "where it stood";
    EXPECT_EQ(At(), eng::Vector3(-66.0f, 3.0f, 1.0f)) << "16 left of the covered unit's world x";
    EXPECT_TRUE(animator.mirrored);
    EXPECT_EQ(view->transform()->localScale().x, -scaleX);

    // SnapToTarget takes it back where it stood, facing as before.
    animator.SnapToTarget();
    EXPECT_EQ(At(), eng::Vector3(5.0f, 4.0f, 0.0f));
    EXPECT_FALSE(animator.mirrored);
    EXPECT_EQ(view->transform()->localScale().x, scaleX);
}

TEST_F(EnemyCoverTest, TheCoverTestsAreTheAnimatorsAndACoverWithoutItsPiecesFails) {
    // Only this foe's own unit counts among the targets: the other target holds the condition in vain.
    other.GetParameters()->Conditions().push_back(drawing.get());
    other.ConditionBehaviours().push_back(std::make_shared<game::ConditionBehaviour612>());
    action->targets = {&other};
    animator.PlaceForCover();
    EXPECT_EQ(At(), eng::Vector3(36.0f, 3.0f, 1.0f));

    // The tests may be set: here any target, condition and behaviour cover.
    animator.coverUnitTest = [](game::BattleUnit&) { return true; };
    animator.coverConditionTest = [](const game::ConditionRecord&) { return true; };
    animator.coverBehaviourTest = [](const game::IdBehaviourBase&, const game::BattleUnit&,
                                     const game::BattleUnit&) { return true; };
    // The position is worked out afresh from startPosition or the covered unit, so the earlier
    // step to 36 does not add to this one.
    animator.PlaceForCover();
    EXPECT_EQ(At(), eng::Vector3(-66.0f, 3.0f, 1.0f));

    // A covered unit without a view, and a battle without a current action, are null references.
    game::EnemyBattleUnit viewless{nullptr, std::make_unique<game::BattleUnitStatus>()};
    // The three tests set above still say yes, so the code gets as far as the missing view, and
    // later the missing action, and must throw instead of falling back to the place at the side.
    action->linkedUnit = &viewless;
    EXPECT_THROW(animator.PlaceForCover(), eng::NullReferenceException);
    game::BattleManager::Instance().GetActionQueue().SetCurrentAction(nullptr);
    EXPECT_THROW(animator.PlaceForCover(), eng::NullReferenceException);
}

}  // namespace
