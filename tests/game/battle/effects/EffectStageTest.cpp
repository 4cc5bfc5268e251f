/*
 * Runs an effect stage on small hand-built effects and checks when it counts as playing, what its
 * players are handed and when its sound callback fires. Effects are made first, under a common
 * parent, and Play then sets up the roots below that parent. From there the tests advance engine
 * frames of a sixtieth of a second and compare what root, stage and callback report. The static
 * queries about the roots under a transform are tested without a play.
 */
#include "game/battle/effects/EffectStage.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/battle/effects/EffectActionContext.h"
#include "game/battle/effects/EffectRoot.h"
#include "game/battle/effects/EffectTrack.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/state/owned/EffectObjectInfo.h"
#include "support/EngineTest.h"

namespace {

using game::BattleSpriteRenderer;
using game::EffectStage;

// A stage, a parent for the effects and an actor sprite; MakeEffect puts an effect of one root and a track
// of the given duration (target kind 3: the one sprite) under the parent.
class EffectStageTest : public EngineTest {
protected:
    EffectStageTest() {
        stage = eng::GameObject::Create("stage")->AddComponent<EffectStage>();
        parent = eng::GameObject::Create("effects");
        actor = eng::GameObject::Create("actor")->AddComponent<BattleSpriteRenderer>();
    }
    // The duration and target kind are written before a test calls Play, because Play sets the
    // root up within the call and its tracks have their players as soon as it returns.
    game::EffectRoot* MakeEffect(float duration) {
        eng::GameObject* effect = eng::GameObject::Create("slash_a_x_0");
        effect->transform()->SetParent(parent->transform());
        auto* root = effect->AddComponent<game::EffectRoot>();
        eng::GameObject* part = eng::GameObject::Create("part_a_x_0");
        part->transform()->SetParent(effect->transform());
        auto* track = part->AddComponent<game::EffectTrack>();
        track->settings.duration = duration;
        track->settings.targetKind = 3;
        return root;
    }
    EffectStage* stage = nullptr;
    eng::GameObject* parent = nullptr;
    BattleSpriteRenderer* actor = nullptr;
};

TEST_F(EffectStageTest, WithoutTargetsTheStagePlaysOnTheActorUntilEveryRootIsDone) {
    game::EffectRoot* root = MakeEffect(0.1f);
    // The null list makes the actor the only target. Ten frames then cover the 0.1 s track, which
    // takes about six, and the stage gets one frame more to notice that its root is done.
    stage->Play(actor, nullptr, {}, parent, 1, nullptr);
    EXPECT_EQ(stage->GetTargets(), std::vector<BattleSpriteRenderer*>{actor});
    EXPECT_TRUE(stage->IsPlaying());
    EXPECT_TRUE(root->IsSetUp());
    EXPECT_EQ(root->GetTracks().front()->GetPlayer()->targetSprite, actor);
    Frames(10);
    EXPECT_TRUE(root->IsDone());
    Frames(1);
    EXPECT_FALSE(stage->IsPlaying());
}

TEST_F(EffectStageTest, TheStagesActionContextReachesThePlayersOfItsEffects) {
    // A player that asks the battle (the sprite index, the motion, the signals) needs the context.
    game::EffectRoot* root = MakeEffect(0.1f);
    game::EffectActionContext context;
    // Set before Play: the players get this pointer while Play sets the root up, and the test
    // compares addresses, not contents.
    stage->context = &context;
    stage->Play(actor, nullptr, {}, parent, 1, nullptr);
    ASSERT_TRUE(root->IsSetUp());
    EXPECT_EQ(root->GetTracks().front()->GetPlayer()->context, &context);
}

TEST_F(EffectStageTest, AStageWithoutRootsIsDoneAndHasNoActiveRoots) {
    EXPECT_TRUE(EffectStage::AllRootsDone(*parent->transform()));
    EXPECT_FALSE(EffectStage::HasActiveRoots(*parent->transform(), *parent->transform()));
    // A root that was never played already counts as active and not done, so adding one turns both
    // answers round.
    MakeEffect(1.0f);
    EXPECT_FALSE(EffectStage::AllRootsDone(*parent->transform()));
    EXPECT_TRUE(EffectStage::HasActiveRoots(*parent->transform(), *parent->transform()));
    EffectStage::DestroyAllChildren(*parent->transform());
    Frames(1);
    EXPECT_TRUE(EffectStage::AllRootsDone(*parent->transform()));
}

TEST_F(EffectStageTest, ARootNotDoneAnywhereUnderTheChildrenKeepsTheStageBusy) {
    // Three effects: the first's root sits on an inactive grandchild, the second has one on itself and one
    // on a child, the last two on itself.
    const auto child = [](eng::GameObject* of, const char* name) {
        eng::GameObject* object = eng::GameObject::Create(name);
        object->transform()->SetParent(of->transform());
        return object;
    };
    eng::GameObject* first = child(parent, "first");
    eng::GameObject* hidden = child(first, "hidden");
    // An inactive object still counts: the search for roots has to look into hidden branches and
    // below the direct children.
    hidden->SetActive(false);
    eng::GameObject* second = child(parent, "second");
    eng::GameObject* last = child(parent, "last");
    const std::vector<game::EffectRoot*> roots{
        hidden->AddComponent<game::EffectRoot>(), second->AddComponent<game::EffectRoot>(),
        child(second, "part")->AddComponent<game::EffectRoot>(), last->AddComponent<game::EffectRoot>(),
        last->AddComponent<game::EffectRoot>()};
    // For busy 0 to 4 exactly one root is left undone and the stage must be busy. At busy 5 no
    // index matches, all five roots are done and the answer turns true.
    for (std::size_t busy = 0; busy <= roots.size(); ++busy) {
        for (std::size_t i = 0; i < roots.size(); ++i)
            roots[i]->done = i != busy;
        EXPECT_EQ(EffectStage::AllRootsDone(*parent->transform()), busy == roots.size())
            << "busy root " << busy;
    }
}

TEST_F(EffectStageTest, TheDelayedStartBeginsOnTheFirstFrameAfterItsWait) {
    float sum = 0.0f;
    int expected = 0;
    // The expected count comes from adding up frame times in float, not from a division, whose
    // rounding could land one frame off.
    while (sum < EffectStage::kDelayedStartWait) {
        sum += 1.0f / 60.0f;
        ++expected;
    }
    int frames = 0;
    // The limit of 60 frames keeps a start that never comes from hanging the test.
    while (stage->GetRoutineStarts() == 0 && frames < 60) {
        Frames(1);
        stage->TickDelayedStart();
        ++frames;
    }
    EXPECT_EQ(frames, expected);
}

TEST_F(EffectStageTest, ASuppressedTrackDestroysItsEffect) {
    // The rule is reached by reference and shared by the tracks, so it is set before the effect is
    // played.
    game::EffectTrack::SuppressionRule() = [](const game::EffectTrack&) { return true; };
    game::EffectRoot* root = MakeEffect(1.0f);
    // A Ref compares equal to null once its object is destroyed, which a raw pointer could not
    // show.
    const eng::Ref<eng::GameObject> effect(root->gameObject());
    stage->Play(actor, nullptr, {}, parent, 1, nullptr);
    Frames(2);
    EXPECT_EQ(effect, nullptr);
    Frames(1);
    EXPECT_FALSE(stage->IsPlaying());
}

TEST_F(EffectStageTest, TheEffectsSoundsAreDueAtItsStartAndAtItsLatestHitTime) {
    game::EffectRoot* root = MakeEffect(0.1f);
    const auto addInfo = [root](const char* name, int side, float start, float hit) {
        eng::GameObject* object = eng::GameObject::Create(name);
        object->transform()->SetParent(root->transform());
        auto* info = object->AddComponent<game::EffectObjectInfo>();
        info->targetKind = side;
        info->startTime = start;
        info->hitTime = hit;
    };
    // The earliest start (0.0) and the latest hit (0.3) both belong to the object of kind 5, so
    // both calls carry 5; kinds 2 and 3 are there to be passed over.
    addInfo("late_a2", 2, 0.2f, 0.0f);
    addInfo("early_a5", 5, 0.0f, 0.3f);
    addInfo("other_a3", 3, 0.1f, 0.1f);
    struct Call {
        BattleSpriteRenderer* first;
        BattleSpriteRenderer* second;
        int kind;
        bool firstHit;
    };
    std::vector<Call> calls;
    auto* target = eng::GameObject::Create("target")->AddComponent<BattleSpriteRenderer>();
    const std::vector<BattleSpriteRenderer*> targets{target};
    stage->Play(actor, &targets, {}, parent, 1,
                [&calls](BattleSpriteRenderer* a, BattleSpriteRenderer* b, std::int32_t kind, bool first) {
                    calls.push_back({a, b, kind, first});
                });
    // The start sound is called from within Play, before any further frame has run.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, actor);
    EXPECT_EQ(calls[0].second, target);
    EXPECT_EQ(calls[0].kind, 5) << "the side code of the object that starts first";
    EXPECT_TRUE(calls[0].firstHit);
    // Twelve frames are 0.2 s: past the track's 0.1 s, short of the hit at 0.3 s. Eight more make
    // 0.33 s, which brings the second call.
    Frames(12);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_FALSE(root->IsDone()) << "its track has ended, its hit is still due";
    Frames(8);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].kind, 5) << "the object with the latest hit time";
    EXPECT_FALSE(calls[1].firstHit);
    Frames(2);
    EXPECT_TRUE(root->IsDone());
    EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
