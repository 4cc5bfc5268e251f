/*
 * Checks the movement, facing, fades and body handling of FieldActor. MoveAlongPath and MoveTo
 * start a step, and each frame advances it until the actor lands exactly on its target; a wrap
 * rectangle makes steps and facing cross the edges of a looping map. Fades and colour effects
 * advance when their update methods are called, so tests that time them do this by hand after each
 * frame. Listeners, permission callbacks and the step-time source are injected to observe or
 * change these rules, and variant rules come from the shared ServiceHub.
 */
#include "game/field/actors/FieldActor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"
#include "game/field/actors/SpriteSetting.h"
#include "support/EngineTest.h"

namespace {

using game::FieldActor;

// Counts position changes, then calls the base method so that the actor still behaves as usual.
class TestActor : public FieldActor {
public:
    int positionChanges = 0;
    void OnPositionChanged() override {
        ++positionChanges;
        FieldActor::OnPositionChanged();
    }
};

class FieldActorTest : public EngineTest {
protected:
    // The actor starts at (8, 8) on layer 10, and the targets below are reckoned from there in
    // tiles of 16 units.
    FieldActorTest() {
        actor = eng::GameObject::Create("Actor")->AddComponent<TestActor>();
        actor->Place({8.0f, 8.0f, 0.0f}, 10, 4);
    }
    eng::Vector3 Position() const { return actor->transform()->localPosition(); }
    // Takes the points by value and moves them into a shared path, the form MoveAlongPath expects.
    static std::shared_ptr<FieldActor::Path> PathOf(std::vector<eng::Vector3> points) {
        return std::make_shared<FieldActor::Path>(std::move(points));
    }
    TestActor* actor;
};

// Path points carry their floor's drawing order as z (249 on layer 10), as tile routes give them.
TEST_F(FieldActorTest, AStepOfATileTakesItsSpeedKindsTimeThroughWholeUnits) {
    Frames(1);
    actor->MoveAlongPath(PathOf({{24.0f, 8.0f, 249.0f}}), std::nullopt, "", false);
    EXPECT_FLOAT_EQ(actor->GetStepDuration(), 0.24f);
    EXPECT_EQ(actor->GetStepTo().z, 249.0f) << "the drawing order of layer 10";
    int frames = 0;
    // The limit of 100 frames turns a step that never ends into a failed check and not an endless
    // loop.
    while (actor->IsMoving() && frames < 100) {
        Frames(1);
        ++frames;
        // Positions in the middle of a step are rounded to whole units, so x must equal its own
        // rounding on each frame.
        EXPECT_EQ(Position().x, std::round(Position().x));
    }
    // 0.24 * 60 = 14.4, so the step is still short of its end after 14 frames and finishes in the
    // 15th.
    EXPECT_EQ(frames, 15) << "0.24 s at 60 frames per second";
    // The point's z of 249 is used for drawing order only; the actor's own z stays 0.
    EXPECT_EQ(Position(), (eng::Vector3{24.0f, 8.0f, 0.0f}));

    eng::Vector3 diagonal{40.0f, 24.0f, 0.0f};
    actor->MoveTo(diagonal, 2, "", false, std::nullopt, 0.0f);
    // Speed kind 2 takes 0.12 s for a straight tile. The target is 16 units away on both axes, so
    // the time grows with the length, by the square root of 2.
    EXPECT_FLOAT_EQ(actor->GetStepDuration(), 0.12f * 1.4142135f);
}

TEST_F(FieldActorTest, PointsTheActorStandsOnAreDroppedAndARefusedStepOnlyTurnsIt) {
    // The first point is the actor's own place and is skipped, so the step goes straight to (8,
    // 24).
    actor->MoveAlongPath(PathOf({{8.0f, 8.0f, 249.0f}, {8.0f, 24.0f, 249.0f}}), std::nullopt, "", false);
    EXPECT_TRUE(actor->IsStepping());
    EXPECT_EQ(actor->GetStepTo().y, 24.0f);
    EXPECT_FALSE(actor->HasQueuedPath()) << "the step to the last point took it from the path";
    // More than the 15 frames a tile takes, so the actor has arrived before the next part begins.
    Frames(20);

    const int before = actor->positionChanges;
    // With its one point dropped the path is empty. No move starts, but the position change is
    // still announced once.
    actor->MoveAlongPath(PathOf({{8.0f, 24.0f, 0.0f}}), std::nullopt, "", false);
    EXPECT_FALSE(actor->IsMoving());
    EXPECT_EQ(actor->positionChanges, before + 1);

    // Refuses each step, so the calls below tell turning apart from moving.
    actor->stepPermission = [](FieldActor&, const eng::Vector3&) { return false; };
    eng::Vector3 left{-8.0f, 24.0f, 0.0f};
    actor->MoveTo(left, std::nullopt, "", false, std::nullopt, 0.0f);
    EXPECT_FALSE(actor->IsStepping());
    EXPECT_EQ(actor->GetFacing(), (eng::Vector3{-1.0f, 0.0f, 0.0f}))
        << "a unit facing, not the step's length";
    actor->SetCollisionEnabled(false);
    actor->MoveTo(left, std::nullopt, "", false, std::nullopt, 0.0f);
    EXPECT_TRUE(actor->IsStepping()) << "without collisions the permission is not heeded";
}

TEST_F(FieldActorTest, ALoopingMapCarriesTheStepAndThePathAcrossTheSeam) {
    // The map spans x from -160 to 160, a width of 320. Crossing an edge shifts coordinates by
    // that width.
    actor->SetWrapRect({-160.0f, 160.0f, 320.0f, 320.0f});
    actor->Place({152.0f, 8.0f, 0.0f}, 10, 2);
    actor->MoveAlongPath(PathOf({{168.0f, 8.0f, 249.0f}, {184.0f, 8.0f, 249.0f}}), std::nullopt, "", false);
    // The step from 152 to 168 passes the edge at 160, so both ends move by -320, to -168 and
    // -152. The queued point must shift as well, or the next step would run across the whole map.
    EXPECT_EQ(actor->GetStepFrom().x, -168.0f);
    EXPECT_EQ(actor->GetStepTo().x, -152.0f);
    ASSERT_EQ(actor->GetPath()->size(), 1u);
    EXPECT_EQ(actor->GetPath()->front().x, 184.0f - 320.0f);
}

TEST_F(FieldActorTest, PauseFreezesAStepAndTheFacingKeepsOneAxis) {
    eng::Vector3 right{24.0f, 8.0f, 0.0f};
    actor->MoveTo(right, std::nullopt, "", false, std::nullopt, 0.0f);
    // Six frames are 0.1 s of a step of 0.24 s, so the pause catches it part-way.
    Frames(6);
    const float progress = actor->GetStepProgress();
    actor->Pause();
    Frames(10);
    EXPECT_EQ(actor->GetStepProgress(), progress);
    actor->Resume();
    Frames(1);
    EXPECT_GT(actor->GetStepProgress(), progress);

    // A diagonal keeps its horizontal part, and a zero direction leaves the facing as it was.
    actor->SetFacing({1.0f, 1.0f}, false);
    EXPECT_EQ(actor->GetFacing(), (eng::Vector3{1.0f, 0.0f, 0.0f}));
    actor->SetFacing({0.0f, 0.0f}, false);
    EXPECT_EQ(actor->GetFacing(), (eng::Vector3{1.0f, 0.0f, 0.0f}));
}

TEST_F(FieldActorTest, FadesOfZeroActAtOnceAndTimedFadesEndOnExactValues) {
    actor->FadeOut(0.0f);
    EXPECT_FALSE(actor->gameObject()->activeSelf());
    EXPECT_EQ(actor->GetFadeValue(), 0.0f);
    actor->FadeIn(0.0f);
    EXPECT_TRUE(actor->gameObject()->activeSelf());
    EXPECT_EQ(actor->GetFadeValue(), 1.0f);

    actor->FadeOut(0.1f);
    // The fade needs about 6 frames at 60 per second; 12 leave room to finish, and the value must
    // then be exactly 0, not merely close to it.
    for (int i = 0; i < 12; ++i) {
        Frames(1);
        actor->UpdateFade();
    }
    EXPECT_EQ(actor->GetFadeValue(), 0.0f);
    EXPECT_EQ(actor->GetFadeState(), 0);
    EXPECT_FALSE(actor->gameObject()->activeSelf());
}

// Keeps the duration of each announced fade in a list for its direction, so a test can check both
// how many there were and how long.
class CountingFadeListener : public game::IFieldFadeListener {
public:
    std::vector<float> in, out;
    void OnFadeInStarted(float duration) override { in.push_back(duration); }
    void OnFadeOutStarted(float duration) override { out.push_back(duration); }
};

TEST_F(FieldActorTest, RememberedActiveStatesComeBackOnceAndOnlyForTheirBit) {
    CountingFadeListener listener;
    actor->SetFadeListener(&listener);
    actor->RestoreActive(3, true);
    EXPECT_TRUE(actor->gameObject()->activeSelf()) << "a bit never remembered changes nothing";
    EXPECT_TRUE(listener.out.empty());

    // Numbers wrap at 32, so 35 uses bit 35 - 32 = 3. The active state stored is the one at this
    // moment, before the fade hides the actor.
    actor->RememberActive(35);  // bit 3
    actor->FadeOut(0.0f);
    // Bit 4 was never remembered, so the hidden actor stays hidden.
    actor->RestoreActive(4, true);
    EXPECT_FALSE(actor->gameObject()->activeSelf());
    // Restoring uses up the bit. It fades in with duration 0, which is the single entry in
    // listener.in below.
    actor->RestoreActive(3, true);
    EXPECT_TRUE(actor->gameObject()->activeSelf());
    actor->FadeOut(0.0f);
    actor->RestoreActive(3, true);
    EXPECT_FALSE(actor->gameObject()->activeSelf()) << "the bit was forgotten";
    EXPECT_EQ(listener.in, std::vector<float>{0.0f});
    EXPECT_EQ(listener.out, (std::vector<float>{0.0f, 0.0f}));
    actor->Release();
    actor->FadeIn(0.0f);
    EXPECT_EQ(listener.in.size(), 1u) << "released actors tell no listener";
}

TEST_F(FieldActorTest, ACancelledFadeRunsItsEndActionOnce) {
    int endedIn = 0;
    int endedOut = 0;
    actor->SetFadeActions([&] { ++endedIn; }, [&] { ++endedOut; });
    // Cancelling finishes the fade at once and does not undo it: the actor ends up inactive and
    // the action for fading out runs. A second cancel finds no fade and runs nothing.
    actor->FadeOut(1.0f);
    actor->CancelFade();
    EXPECT_EQ(endedOut, 1);
    EXPECT_FALSE(actor->gameObject()->activeSelf());
    EXPECT_EQ(actor->GetFadeState(), 0);
    actor->CancelFade();
    EXPECT_EQ(endedOut, 1);
    EXPECT_EQ(endedIn, 0);
    actor->FadeIn(1.0f);
    actor->CancelFade();
    EXPECT_EQ(endedIn, 1);
}

TEST_F(FieldActorTest, FacingTowardsAnObjectTakesTheShorterWayAcrossTheSeam) {
    actor->SetWrapRect({-160.0f, 160.0f, 320.0f, 320.0f});
    actor->Place({152.0f, 8.0f, 0.0f}, 10, 4);
    eng::GameObject* across = eng::GameObject::Create("Across");
    across->transform()->set_localPosition({-152.0f, 8.0f, 0.0f});
    // Directly the object is 304 units to the left, but across the seam it is at -152 + 320 = 168,
    // only 16 to the right.
    actor->FaceTowards(*across);
    EXPECT_EQ(actor->GetFacing(), (eng::Vector3{1.0f, 0.0f, 0.0f})) << "right, over the seam";
    // At x = 100 the direct way of 52 units is shorter than 268 over the seam, so the actor faces
    // left.
    across->transform()->set_localPosition({100.0f, 8.0f, 0.0f});
    actor->FaceTowards(*across);
    EXPECT_EQ(actor->GetRecentDirection(), (eng::Vector2{-1.0f, 0.0f}));

    // A copy stands where the other stands, on its floor, facing its way.
    auto* copy = eng::GameObject::Create("Copy")->AddComponent<TestActor>();
    copy->CopyPlacementFrom(*actor);
    EXPECT_EQ(copy->transform()->position(), actor->transform()->position());
    EXPECT_EQ(copy->gameObject()->layer(), 10);
    EXPECT_EQ(copy->GetFacing(), (eng::Vector3{-1.0f, 0.0f, 0.0f}));
}

TEST_F(FieldActorTest, TheColourEffectRunsOverItsDurationAndTheBodySitsAtTheRulesHeight) {
    actor->StartColorEffect(true, 0.0f);
    EXPECT_FALSE(actor->IsColorEffectActive()) << "no duration, no effect";
    actor->StartColorEffect(true, 0.1f);
    EXPECT_TRUE(actor->IsColorEffectActive());
    // Eight frames are about 0.13 s, a little more than the effect's 0.1 s.
    for (int i = 0; i < 8; ++i) {
        Frames(1);
        actor->UpdateColorEffect();
    }
    EXPECT_FALSE(actor->IsColorEffectActive());

    // The body height is the variant's rule.
    class TallRules final : public game::VariantRules {
    public:
        std::int32_t VariantId() const override { return 6; }
        float GetBodyHeight() const override { return 6.0f; }
    };
    // Installed before the actor is placed again and asked for its body height, which comes from
    // these rules.
    game::ServiceHub::Instance().SetVariantRules(std::make_shared<TallRules>());
    eng::GameObject* bodyObject = eng::GameObject::Create("Body");
    bodyObject->transform()->SetParent(actor->transform(), false);
    actor->body = bodyObject->transform();
    actor->Place({8.0f, 8.0f, 0.0f}, 10, 4);
    EXPECT_EQ(actor->GetBodyHeight(), 6.0f);
    // Collisions are on by default and the call returns the new state, so the first toggle gives
    // false.
    EXPECT_TRUE(actor->ToggleCollision() == false);
}

// A party actor keeps the leader's pace: half-way through its step it stays half-way through the leader's
// step time at its own speed level, and takes the leader's speed factor.
TEST_F(FieldActorTest, ARetimedStepKeepsItsFractionDoneAtTheLeadersStepTime) {
    auto* leader = eng::GameObject::Create("Leader")->AddComponent<TestActor>();
    leader->Place({8.0f, 40.0f, 0.0f}, 10, 4);
    // One leader step with its speed factor, and the step time the follower should end up with.
    struct Case {
        eng::Vector3 leaderStep;
        float leaderScale;
        float duration;
    };
    // At factor 0.5 a straight tile takes 0.24 / 0.5 = 0.48 s. At factor 1 a diagonal tile takes
    // 0.24 times the square root of 2, about 0.34 s, although the follower's own step is straight.
    for (const Case& c :
         {Case{{24.0f, 40.0f, 0.0f}, 0.5f, 0.48f}, Case{{24.0f, 56.0f, 0.0f}, 1.0f, 0.24f * 1.4142135f}}) {
        // Both actors are placed afresh in each round, so that no step is left over from the round
        // before.
        leader->Place({8.0f, 40.0f, 0.0f}, 10, 4);
        leader->SetSpeedScale(c.leaderScale);
        eng::Vector3 leaderTarget = c.leaderStep;
        leader->MoveTo(leaderTarget, 0, "", false, std::nullopt, 0.0f);
        actor->Place({8.0f, 8.0f, 0.0f}, 10, 4);
        actor->SetSpeedScale(1.0f);
        eng::Vector3 target{24.0f, 8.0f, 0.0f};
        actor->MoveTo(target, 0, "", false, std::nullopt, 0.0f);
        actor->SetStepProgress(0.5f);
        // Only the duration changes. The fraction done stays at 0.5, so the follower does not jump
        // when its step is retimed.
        actor->RetimeStep(*leader);
        EXPECT_FLOAT_EQ(actor->GetStepDuration(), c.duration);
        EXPECT_FLOAT_EQ(actor->GetStepProgress(), 0.5f);
        EXPECT_EQ(actor->GetSpeedScale(), c.leaderScale);
    }
    // At rest only the speed factor is taken.
    actor->Place({8.0f, 8.0f, 0.0f}, 10, 4);
    leader->SetSpeedScale(2.0f);
    actor->RetimeStep(*leader);
    EXPECT_FALSE(actor->IsStepping());
    EXPECT_EQ(actor->GetSpeedScale(), 2.0f);

    // A step-time source gives the whole step's time, a diagonal step included.
    actor->SetStepTimeSource([](std::optional<std::int32_t>) { return 0.5f; });
    eng::Vector3 diagonal{24.0f, 24.0f, 0.0f};
    actor->MoveTo(diagonal, 0, "", false, std::nullopt, 0.0f);
    // The actor still has the speed factor of 2 taken from the leader, and the step is diagonal,
    // yet neither changes the 0.5 s the source gives.
    EXPECT_FLOAT_EQ(actor->GetStepDuration(), 0.5f);
}

TEST_F(FieldActorTest, TheBodyIsCopiedUnderAnotherObjectAtItsWorldSpotOnRequest) {
    EXPECT_EQ(actor->CloneBodyInto(eng::GameObject::Create("Holder"), false), nullptr) << "no body yet";
    eng::GameObject* bodyObject = eng::GameObject::Create("Body");
    bodyObject->transform()->SetParent(actor->transform(), false);
    // The flip is set as a mark, to show later that the clone carries over the renderer's
    // settings.
    bodyObject->AddComponent<eng::SpriteRenderer>()->flipX = true;
    actor->body = bodyObject->transform();
    actor->Place({32.0f, 48.0f, 0.0f}, 10, 4);
    EXPECT_EQ(actor->CloneBodyInto(nullptr, true), nullptr) << "no parent";

    eng::GameObject* holder = eng::GameObject::Create("Holder");
    // Away from the origin, so that keeping the local position and keeping the world position give
    // different results.
    holder->transform()->set_localPosition({100.0f, 100.0f, 5.0f});
    eng::GameObject* inPlace = actor->CloneBodyInto(holder, false);
    ASSERT_NE(inPlace, nullptr);
    EXPECT_EQ(inPlace->transform()->parent(), holder->transform());
    // With false the clone keeps the body's local position, so in the world it stands relative to
    // the holder, not where the body is.
    EXPECT_EQ(inPlace->transform()->localPosition(), bodyObject->transform()->localPosition());
    ASSERT_NE(inPlace->GetComponent<eng::SpriteRenderer>(), nullptr);
    EXPECT_TRUE(inPlace->GetComponent<eng::SpriteRenderer>()->flipX);

    eng::GameObject* atBody = actor->CloneBodyInto(holder, true);
    const eng::Vector3 bodyWorld = bodyObject->transform()->position();
    // With true, x and y match the body in the world and z is set to 0, even though the holder
    // lies at z = 5.
    EXPECT_EQ(atBody->transform()->position(), (eng::Vector3{bodyWorld.x, bodyWorld.y, 0.0f}));
}

TEST_F(FieldActorTest, AMaterialReleaserDestroysOnlyAMaterialItsRendererMade) {
    auto* renderer = eng::GameObject::Create("Sprite")->AddComponent<eng::SpriteRenderer>();
    auto* releaser = renderer->gameObject()->AddComponent<game::MaterialReleaser>();
    // No renderer is assigned yet; the call must simply do nothing.
    releaser->Release();
    eng::Material* shared = eng::Material::Create("Sprites/Default");
    renderer->set_sharedMaterial(shared);
    releaser->renderer = renderer;
    releaser->Release();
    EXPECT_TRUE(eng::Alive(shared)) << "a shared material is not the renderer's";
    // Asking for material() makes the renderer a copy of its own, and from then on there is
    // something for Release to destroy.
    eng::Material* own = renderer->material();
    releaser->Release();
    // Checked without running a frame, so the destroy has to be immediate.
    EXPECT_FALSE(eng::Alive(own));
    EXPECT_FALSE(renderer->ownsMaterial());
    EXPECT_NE(renderer->material(), nullptr) << "a new one is made when asked";
}

}  // namespace
