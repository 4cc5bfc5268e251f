#include "game/core/common/SlideTween.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/CanvasGroup.h"
#include "support/EngineTest.h"

namespace {

class Runner final : public eng::MonoBehaviour {};

// Twentieth-second frames: a 0.2 s slide takes four steps, its fade 0.16 s.
class SlideTweenTest : public EngineTest {
protected:
    SlideTweenTest() {
        host.SetFrameDuration(0.05);
        Frames(1);
    }

    eng::GameObject* target = eng::GameObject::CreateUI("Row");
    eng::CanvasGroup* group = target->AddComponent<eng::CanvasGroup>();
    Runner* runner = eng::GameObject::Create("Runner")->AddComponent<Runner>();
    int done = 0;
};

TEST_F(SlideTweenTest, ASlideOutEasesToItsEndFadesInFourFifthsOfItsTimeAndThenCallsBack) {
    auto tween = game::SlideTween::Create(target, group, {0.0f, 0.0f, 0.0f}, {-300.0f, 0.0f, 0.0f}, false,
                                          0.2f, [this] { ++done; });
    runner->StartCoroutine(tween);
    // Each step advances by a frame: the position along 3t^2 - 2t^3, the alpha straight down over 0.16 s.
    const struct {
        float x;
        float alpha;
    } steps[] = {{-300.0f * 0.15625f, 1.0f - 0.05f / 0.16f},
                 {-150.0f, 1.0f - 0.1f / 0.16f},
                 {-300.0f * 0.84375f, 1.0f - 0.15f / 0.16f},
                 {-300.0f, 0.0f}};
    for (const auto& step : steps) {
        EXPECT_NEAR(target->transform()->localPosition().x, step.x, 0.01f);
        EXPECT_NEAR(group->alpha(), step.alpha, 0.001f);
        EXPECT_EQ(done, 0);
        Frames(1);
    }
    EXPECT_EQ(target->transform()->localPosition().x, -300.0f);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(tween->step(), -1);
    EXPECT_FALSE(tween->MoveNext());
    EXPECT_EQ(done, 1);
}

TEST_F(SlideTweenTest, AFadeInStartsFromZeroAndARotatedTargetSlidesAlongItsOwnAxis) {
    target->transform()->set_localRotation(eng::Quaternion::Euler(0.0f, 0.0f, 90.0f));
    auto tween = game::SlideTween::Create(target, group, {-300.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, true,
                                          0.2f, nullptr);
    runner->StartCoroutine(tween);
    EXPECT_NEAR(group->alpha(), 0.05f / 0.16f, 0.001f);
    Frames(5);
    EXPECT_EQ(group->alpha(), 1.0f);
    const eng::Vector3 start = target->transform()->localRotation() * eng::Vector3{-300.0f, 0.0f, 0.0f};
    EXPECT_NEAR(tween->positionTween().from.y, start.y, 0.01f);
    EXPECT_NEAR(std::abs(start.y), 300.0f, 0.01f);
    EXPECT_NEAR(target->transform()->localPosition().y, 0.0f, 0.01f);
}

TEST_F(SlideTweenTest, WithoutACanvasGroupOnlyThePositionMovesAndAResetIsRefused) {
    auto tween = game::SlideTween::Create(target, nullptr, {0.0f, 0.0f, 0.0f}, {0.0f, 40.0f, 0.0f}, false,
                                          0.2f, [this] { ++done; });
    runner->StartCoroutine(tween);
    Frames(5);
    EXPECT_EQ(target->transform()->localPosition().y, 40.0f);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(done, 1);
    EXPECT_THROW(tween->Reset(), eng::NotSupportedException);
}

}  // namespace
