#include "game/battle/effects/PresentationRoutines.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/data/rules/ShakeController.h"
#include "game/system/input/UiFader.h"
#include "support/EngineTest.h"

namespace {

using game::PopupPulseRoutine;
using game::ScreenFlashRoutine;
using game::ShakeController;

// Frames of 10 ms, so the routines' waits end on known frames; the probes keep a margin of 10 ms or more.
class PresentationRoutinesTest : public EngineTest {
protected:
    void SetUp() override {
        host.SetFrameDuration(0.01);
        eng::GameObject* object = eng::GameObject::Create("fader");
        fader = object->AddComponent<game::UiFader>();
        fader->graphic = object->AddComponent<eng::Image>();
        fader->Init();
        fader->CrossFade(0.0f);
        shake = eng::GameObject::Create("popup")->AddComponent<ShakeController>();
        shake->Initialize();
        Frames(1);
    }
    // Runs until the given milliseconds after the routines' start.
    void RunTo(int milliseconds) {
        Frames((milliseconds - now) / 10);
        now = milliseconds;
    }
    bool Covered() const { return fader->IsAtTarget() && !fader->IsTransparent(); }

    game::UiFader* fader = nullptr;
    ShakeController* shake = nullptr;
    int now = 0;
};

// The first flash covers at 100 ms and uncovers at 200, the second (started at 50) at 150 and 250: the probe
// clears or covers the screen itself between them to see each step on its own.
TEST_F(PresentationRoutinesTest, TwoFlashesFiftyMillisecondsApartEachRunTheirOwnWaits) {
    ScreenFlashRoutine::Start();
    RunTo(50);
    EXPECT_FALSE(Covered()) << "nothing before the first wait is over";
    ScreenFlashRoutine::Start();
    RunTo(120);
    EXPECT_TRUE(Covered()) << "the first flash's white";
    fader->CrossFade(0.0f);
    RunTo(130);
    ASSERT_FALSE(Covered());
    RunTo(170);
    EXPECT_TRUE(Covered()) << "the second flash's white, 50 ms after the first's";
    RunTo(210);
    EXPECT_FALSE(Covered()) << "the first flash fades back after its own second wait";
    fader->SetColorAndFade(0.0f, eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
    RunTo(220);
    ASSERT_TRUE(Covered());
    RunTo(260);
    EXPECT_FALSE(Covered()) << "the second one fades back 50 ms later";
    EXPECT_EQ(fader->graphic->color(), eng::Color(1.0f, 1.0f, 1.0f, 1.0f))
        << "the fade back keeps the colour";
}

TEST_F(PresentationRoutinesTest, APulseOnAnOpenPopupOpensItAgainAndClosesIt200MillisecondsLater) {
    shake->Start(3, 0.0f);
    ASSERT_EQ(shake->CurrentState(), ShakeController::kShaking);
    PopupPulseRoutine::Start();
    EXPECT_EQ(shake->CurrentState(), ShakeController::kShaking);
    EXPECT_EQ(shake->patternKey, PopupPulseRoutine::kPattern) << "opened again with the pulse's pattern";
    RunTo(190);
    EXPECT_EQ(shake->CurrentState(), ShakeController::kShaking);
    RunTo(210);
    EXPECT_EQ(shake->CurrentState(), ShakeController::kStill);
}

TEST_F(PresentationRoutinesTest, WithoutAFaderOrAPopupNothingStarts) {
    eng::Object::DestroyImmediate(fader->gameObject());
    eng::Object::DestroyImmediate(shake->gameObject());
    ScreenFlashRoutine::Start();
    PopupPulseRoutine::Start();
    RunTo(300);
    SUCCEED() << "no screen fader and no shake controller: nothing to flash or pulse";
}

}  // namespace
