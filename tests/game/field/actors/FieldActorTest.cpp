#include "game/field/actors/FieldActor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

namespace {

using game::FieldActor;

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
    FieldActorTest() {
        actor = eng::GameObject::Create("Actor")->AddComponent<TestActor>();
        actor->Place({8.0f, 8.0f, 0.0f}, 10, 4);
    }
    eng::Vector3 Position() const { return actor->transform()->localPosition(); }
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
    while (actor->IsMoving() && frames < 100) {
        Frames(1);
        ++frames;
        EXPECT_EQ(Position().x, std::round(Position().x));
    }
    EXPECT_EQ(frames, 15) << "0.24 s at 60 frames per second";
    EXPECT_EQ(Position(), (eng::Vector3{24.0f, 8.0f, 0.0f}));

    eng::Vector3 diagonal{40.0f, 24.0f, 0.0f};
    actor->MoveTo(diagonal, 2, "", false, std::nullopt, 0.0f);
    EXPECT_FLOAT_EQ(actor->GetStepDuration(), 0.12f * 1.4142135f);
}

TEST_F(FieldActorTest, PointsTheActorStandsOnAreDroppedAndARefusedStepOnlyTurnsIt) {
    actor->MoveAlongPath(PathOf({{8.0f, 8.0f, 249.0f}, {8.0f, 24.0f, 249.0f}}), std::nullopt, "", false);
    EXPECT_TRUE(actor->IsStepping());
    EXPECT_EQ(actor->GetStepTo().y, 24.0f);
    EXPECT_FALSE(actor->HasQueuedPath()) << "the step to the last point took it from the path";
    Frames(20);

    const int before = actor->positionChanges;
    actor->MoveAlongPath(PathOf({{8.0f, 24.0f, 0.0f}}), std::nullopt, "", false);
    EXPECT_FALSE(actor->IsMoving());
    EXPECT_EQ(actor->positionChanges, before + 1);

    actor->stepPermission = [](FieldActor&, const eng::Vector3&) { return false; };
    eng::Vector3 left{-8.0f, 24.0f, 0.0f};
    actor->MoveTo(left, std::nullopt, "", false, std::nullopt, 0.0f);
    EXPECT_FALSE(actor->IsStepping());
    EXPECT_EQ(actor->GetFacing(), (eng::Vector3{-16.0f, 0.0f, 0.0f}));
    actor->SetCollisionEnabled(false);
    actor->MoveTo(left, std::nullopt, "", false, std::nullopt, 0.0f);
    EXPECT_TRUE(actor->IsStepping()) << "without collisions the permission is not heeded";
}

TEST_F(FieldActorTest, ALoopingMapCarriesTheStepAndThePathAcrossTheSeam) {
    actor->SetWrapRect({-160.0f, 160.0f, 320.0f, 320.0f});
    actor->Place({152.0f, 8.0f, 0.0f}, 10, 2);
    actor->MoveAlongPath(PathOf({{168.0f, 8.0f, 249.0f}, {184.0f, 8.0f, 249.0f}}), std::nullopt, "", false);
    EXPECT_EQ(actor->GetStepFrom().x, -168.0f);
    EXPECT_EQ(actor->GetStepTo().x, -152.0f);
    ASSERT_EQ(actor->GetPath()->size(), 1u);
    EXPECT_EQ(actor->GetPath()->front().x, 184.0f - 320.0f);
}

TEST_F(FieldActorTest, PauseFreezesAStepAndTheFacingKeepsOneAxis) {
    eng::Vector3 right{24.0f, 8.0f, 0.0f};
    actor->MoveTo(right, std::nullopt, "", false, std::nullopt, 0.0f);
    Frames(6);
    const float progress = actor->GetStepProgress();
    actor->Pause();
    Frames(10);
    EXPECT_EQ(actor->GetStepProgress(), progress);
    actor->Resume();
    Frames(1);
    EXPECT_GT(actor->GetStepProgress(), progress);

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
    for (int i = 0; i < 12; ++i) {
        Frames(1);
        actor->UpdateFade();
    }
    EXPECT_EQ(actor->GetFadeValue(), 0.0f);
    EXPECT_EQ(actor->GetFadeState(), 0);
    EXPECT_FALSE(actor->gameObject()->activeSelf());
}

}  // namespace
