// The steering handlers: the view rolls by a per-frame turn rate that decays, tilts within 0 and 1, the
// brake steps one tile along the view, the motions follow the rates, and the touch handlers steer by a
// drag through the on-screen stick and keep the display's forward window in step with the actor.

#include "game/field/view/SteeringHandlers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/field/actors/FieldTimingUtil.h"
#include "game/field/view/FieldControlGate.h"
#include "game/field/view/FieldStepTestSupport.h"
#include "game/field/view/TouchDragIndicator.h"
#include "support/EngineTest.h"

namespace {

using game::SteerMotionTable;

// The field view as a record: the roll and the tilt it holds and every sway it was sent.
class SteeringRecordingView : public game::SteerView {
public:
    float GetPerspectiveRoll() const override { return roll; }
    void SetPerspectiveRoll(float angle) override {
        // The change has to be taken before the new angle is stored, or each entry would be 0. A
        // test that sets roll directly leaves no entry here.
        rolls.push_back(angle - roll);
        roll = angle;
    }
    float GetTilt(bool) const override { return tilt; }
    void SetTilt(float t) override { tilt = t; }
    void SetTiltRange(float low, float high) override { range = {low, high}; }
    void SetPitchSway(float x) override { pitches.push_back(x); }
    void SetBankSway(float angle) override { banks.push_back(angle); }
    void NotifyHudChanged() override { ++hudChanges; }

    float roll = 0.0f;
    float tilt = 0.5f;
    // Outside the range from 0 to 1, so a call of SetTiltRange is certain to show.
    std::pair<float, float> range{-1.0f, -1.0f};
    std::vector<float> rolls;  // the change of each roll set
    std::vector<float> pitches;
    std::vector<float> banks;
    int hudChanges = 0;
};

class FakeHud : public game::SteeringHud {
public:
    // Button 8 answers with up and button 9 with down; any other number counts as released.
    bool IsButtonHeld(std::int32_t button) const override { return button == 8 ? up : button == 9 && down; }
    bool IsWindow6Enabled() const override { return window6; }
    void SetWindow6State(bool on) override {
        // The state is stored as well as recorded, so a handler that asks IsWindow6Enabled before
        // writing sees its own last change.
        window6 = on;
        window6States.push_back(on);
    }
    void SetWindowSprite(eng::Sprite* sprite) override {
        sprite11 = sprite;
        ++spriteCalls;
    }
    void AddWindow12Callback(std::function<void(bool)> callback) override {
        // Callbacks pile up and are not replaced, so a handler that registers twice is noticed.
        window12.push_back(std::move(callback));
    }

    bool up = false;
    bool down = false;
    bool window6 = true;
    std::vector<bool> window6States;
    eng::Sprite* sprite11 = nullptr;
    int spriteCalls = 0;
    std::vector<std::function<void(bool)>> window12;
};

class SteerGate : public game::FieldControlGate {
public:
    bool IsControlAllowed() const override { return open; }
    void AddChangeListener(std::function<void()>) override {}
    bool open = true;
};

// An actor that notes the motions it is asked to play.
class MotionActor : public game::FieldActor {
public:
    void PlayMotion(const std::string& name, std::optional<bool>, std::optional<float>) override {
        // Just the name is kept, and the actor's own motion playing is not called.
        played.push_back(name);
    }
    std::vector<std::string> played;
};

MotionActor* MakeMotionActor() {
    auto* actor = eng::GameObject::Create("Actor")->AddComponent<MotionActor>();
    actor->Place({8, 8, 0}, 10, 4);
    return actor;
}

class SteeringHandlersTest : public EngineTest {
protected:
    template <class H>
    H* Make() {
        // Activation comes last because it already uses the view and the display: some handlers
        // level the view then, and the touch ones set a window image. Handlers made in one test
        // share the view, display, gate and actor, so a test that makes several has to reset
        // whatever it compares.
        auto* handler = eng::GameObject::Create("Steer")->AddComponent<H>();
        handler->SetServices(nullptr, nullptr, &map, &gate);
        handler->SetView(&view);
        handler->SetHud(&hud);
        handler->SetActor(actor);
        handler->SetActive(true);
        return handler;
    }

    field_step_test::FakeMap map;
    SteerGate gate;
    SteeringRecordingView view;
    FakeHud hud;
    // Base classes are constructed before members, so the actor is created after EngineTest has
    // been set up.
    MotionActor* actor = MakeMotionActor();
};

TEST_F(SteeringHandlersTest, TheRollChangesByARateThatBuildsPerFrameUpToTwiceTheTurnFactor) {
    // Holding left takes the left factor: the right boost alone leaves it at 1.
    for (const auto& [boost, x, firstThree, cap] :
         {std::tuple{3, -1.0f, std::vector<float>{0.4f, 0.7f, 1.0f}, 4.0f},
          std::tuple{2, -1.0f, std::vector<float>{0.2f, 0.3f, 0.4f}, 2.0f},
          std::tuple{2, 1.0f, std::vector<float>{-0.4f, -0.7f, -1.0f}, 4.0f}}) {
        SCOPED_TRACE(testing::Message() << "button " << boost << " x " << x);
        // The roll changes are compared by index from 0, so those of the previous row must go.
        view = SteeringRecordingView{};
        auto* handler = Make<game::PadSteerTiltHandler>();
        handler->OnButtonDown(boost);
        // The button is pressed once and stays held, but the movement is used up by each input
        // frame and has to be sent again. Forty frames are ample: the boosted rate reaches 4 in
        // the 13th frame and the plain one reaches 2 in the 19th.
        for (int frame = 0; frame < 40; ++frame) {
            handler->OnMove({x, 0.0f});
            handler->OnInputFrame();
        }
        ASSERT_EQ(view.rolls.size(), 40u);
        for (std::size_t i = 0; i < firstThree.size(); ++i)
            EXPECT_NEAR(view.rolls[i], firstThree[i], 1e-4f) << "frame " << i;
        EXPECT_NEAR(std::fabs(view.rolls.back()), cap, 1e-4f) << "the rate is held there";
        // Read after the last frame, when the rate has already decayed: a roll of 4.0 leaves 3.9.
        EXPECT_NEAR(std::fabs(handler->GetSteerState().turnRate), cap - 0.1f, 1e-4f)
            << "and loses 0.1 after use";
    }
}

TEST_F(SteeringHandlersTest, ASmallTurnRateMovesTheRollOnceAndDecaysToZero) {
    auto* handler = Make<game::PadSteerTiltHandler>();
    // Less than the 0.1 lost per frame, so plain subtraction would turn the rate to -0.05 and roll
    // the view back; it has to stop at exactly 0.
    handler->MutableSteerState().turnRate = 0.05f;
    handler->OnInputFrame();
    handler->OnInputFrame();
    ASSERT_EQ(view.rolls.size(), 1u) << "no roll is set once the rate is 0";
    EXPECT_NEAR(view.rolls[0], 0.05f, 1e-6f);
    EXPECT_EQ(handler->GetSteerState().turnRate, 0.0f);
}

TEST_F(SteeringHandlersTest, BothBoostsBrakeAndAMovementStepsOneTileTurnedByTheRoll) {
    auto* handler = Make<game::PadSteerTiltHandler>();
    handler->OnButtonDown(0);
    handler->OnMove({-1.0f, 0.0f});
    Frames(1);
    handler->OnInputFrame();  // forward: the sways build
    // Ends the forward step, so that a step seen later can only come from the movement under the
    // brake.
    actor->ClearPath(true);
    game::SteerState& steer = handler->MutableSteerState();
    ASSERT_NE(steer.bankSway, 0.0f);
    // Values other than 0 are planted so that a reset, or the lack of one, is visible afterwards.
    steer.pitchSway = 3.0f;
    steer.tiltRate = 0.015f;
    view.roll = 90.0f;
    // The lists still hold what the setup frame sent; once they are cleared, the checks below see
    // the braking frame alone.
    view.pitches.clear();
    view.banks.clear();
    view.rolls.clear();

    // These are the two boost buttons: one alone speeds up a turn, both together brake.
    handler->OnButtonDown(2);
    handler->OnButtonDown(3);
    ASSERT_TRUE(handler->IsBraking());
    const eng::Vector3 from = actor->transform()->position();
    handler->OnMove({1.0f, 0.0f});
    handler->OnInputFrame();

    EXPECT_EQ(steer.turnRate, 0.0f);
    EXPECT_EQ(steer.bankSway, 0.0f);
    EXPECT_EQ(steer.pitchSway, 0.0f);
    // The view is sent the zero once. Resetting the state alone would leave the view at its last
    // sway.
    EXPECT_EQ(view.pitches, std::vector<float>{0.0f});
    EXPECT_EQ(view.banks, std::vector<float>{0.0f});
    EXPECT_TRUE(view.rolls.empty()) << "no turn";
    EXPECT_EQ(steer.tiltRate, 0.015f) << "kept, but no tilt step ran";
    EXPECT_EQ(view.tilt, 0.5f);
    ASSERT_TRUE(actor->IsStepping()) << "not the forward step: the movement's";
    EXPECT_NEAR(actor->GetStepTo().x, from.x, 1e-3f);
    EXPECT_NEAR(actor->GetStepTo().y, from.y + 16.0f, 1e-3f) << "right turned by a roll of 90 is up";
    EXPECT_FLOAT_EQ(actor->GetStepDuration(),
                    game::FieldTimingUtil::GetSecondsPerTile(1, actor->GetSpeedScale()))
        << "step mode 1";
    ASSERT_FALSE(actor->played.empty());
    EXPECT_EQ(actor->played.back(), SteerMotionTable::Get(1, 1)) << "the level motion";
    // A rate of 0.015 is enough for the tilting row, while the turn rate and bank of 0 give the
    // middle column. The motion already played in this frame was still the level one.
    EXPECT_EQ(steer.motionName, SteerMotionTable::Get(2, 1)) << "the next frame's: the kept tilt rate's";

    // The brake without movement does not step; a closed gate keeps everything for the next frame.
    actor->ClearPath(true);
    handler->OnInputFrame();
    EXPECT_FALSE(actor->IsStepping());
    gate.open = false;
    // Releasing one boost ends the brake, so the closed gate is all that holds the input back
    // here. The movement stays in the state and is not used up.
    handler->OnButtonUp(2);
    handler->OnMove({1.0f, 0.0f});
    handler->OnInputFrame();
    EXPECT_EQ(steer.input.x, 1.0f);
}

TEST_F(SteeringHandlersTest, TheTiltStaysWithinZeroAndOne) {
    auto* pad = Make<game::PadSteerTiltHandler>();
    // Input down raises the tilt to 1 and input up lowers it to 0. The second row starts where the
    // first one ended and so crosses the whole range; the exact comparison shows that the value is
    // clamped at the end.
    for (const auto& [y, end] : {std::pair{-1.0f, 1.0f}, std::pair{1.0f, 0.0f}}) {
        for (int frame = 0; frame < 200; ++frame) {
            pad->OnMove({0.0f, y});
            pad->OnInputFrame();
            ASSERT_GE(view.tilt, 0.0f);
            ASSERT_LE(view.tilt, 1.0f);
        }
        EXPECT_EQ(view.tilt, end) << "y " << y;
    }
    // The touch handler tilts by the display's buttons 8 (up) and 9 (down).
    auto* touch = Make<game::TouchSteerTiltHandler>();
    // Starts halfway again, so that both buttons have a distance to cover.
    view.tilt = 0.5f;
    hud.up = true;
    for (int frame = 0; frame < 200; ++frame)
        touch->OnInputFrame();
    EXPECT_EQ(view.tilt, 0.0f);
    hud.up = false;
    hud.down = true;
    for (int frame = 0; frame < 200; ++frame)
        touch->OnInputFrame();
    EXPECT_EQ(view.tilt, 1.0f);
}

TEST_F(SteeringHandlersTest, TheMotionFollowsTheTurnTheBankAndTheTilt) {
    for (const auto& [turn, bank, tilt, row, column] : {
             // Each row is the turn rate, the bank, the tilt rate and the expected row and column
             // of the motion table. The limits show in neighbouring rows: a turn of 0.4 counts and
             // 0.3 does not, a tilt rate of 0.01 counts and 0.005 does not.
             std::tuple{0.0f, 0.0f, 0.0f, 1, 1},
             std::tuple{0.4f, 0.0f, 0.0f, 1, 0},   // turning left
             std::tuple{-0.5f, 0.0f, 0.0f, 1, 2},  // turning right
             std::tuple{0.3f, 1.5f, 0.0f, 1, 0},   // too slow a turn: the bank decides
             std::tuple{0.0f, -1.5f, 0.0f, 1, 2},
             std::tuple{0.0f, 1.0f, 0.0f, 1, 1},    // a bank of 1 is not enough
             std::tuple{0.0f, 0.0f, 0.01f, 2, 1},   // tilting down
             std::tuple{0.0f, 0.0f, -0.02f, 0, 1},  // tilting up
             std::tuple{0.0f, 0.0f, 0.005f, 1, 1},
         }) {
        game::SteerState steer;
        steer.turnRate = turn;
        steer.bankSway = bank;
        steer.tiltRate = tilt;
        steer.ChooseTiltMotion();
        EXPECT_EQ(steer.motionName, SteerMotionTable::Get(row, column)) << turn << " " << bank << " " << tilt;
        // Without tilt the middle row; standing and barely turning, the stop motion.
        steer.ChooseLevelMotion(false);
        // A slow turn is not enough to stop: with a turn of 0.3 and a bank of 1.5 the bank still
        // picks a turning motion. The tilt rate plays no part, so the rows that only tilt stop
        // too.
        const bool stops = std::fabs(turn) < 0.4f && std::fabs(bank) <= 1.0f;
        EXPECT_EQ(steer.motionName, stops ? game::SteerState::kStopMotion : SteerMotionTable::Get(1, column));
        steer.ChooseLevelMotion(true);
        EXPECT_EQ(steer.motionName, SteerMotionTable::Get(1, column)) << "driving";
    }
}

TEST_F(SteeringHandlersTest, ADragSteersOnlyFromEightyPixelsAndOnlyUpwardsOutsideDirectMode) {
    auto* handler = Make<game::TouchSteerTiltHandler>();
    handler->stick = eng::GameObject::Create("Stick")->AddComponent<game::TouchDragIndicator>();
    handler->OnPointerDown({100, 100});
    // The finger rests on its starting point until the hold is long enough for the stick, and the
    // assert makes sure of it before any drag is measured.
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        handler->OnPointerDrag({100, 100});
    }
    ASSERT_GE(handler->GetHoldTimer(), game::TouchSteerBase::kStickDelay);
    const auto dragTo = [&](const eng::Vector2& point) {
        // Cleared first, because a drag that is too short may leave the input alone, and the value
        // of the drag before it would then be read.
        handler->MutableSteerState().input = {0.0f, 0.0f};
        handler->OnPointerDrag(point);
        return handler->GetSteerState().input;
    };
    EXPECT_EQ(dragTo({179, 100}), eng::Vector2(0, 0)) << "79 pixels";
    EXPECT_EQ(dragTo({100, -400}), eng::Vector2(0, 0)) << "straight down is clamped to nothing";
    // Exactly 80 pixels already counts. The input has length 1, while the stick keeps the drag in
    // pixels.
    EXPECT_EQ(dragTo({100, 180}), eng::Vector2(0, 1));
    EXPECT_EQ(handler->stick->GetVector(), eng::Vector2(0, 80));
    // The drag is (-60, -60), about 85 pixels long, which would pass the limit. The downward part
    // is dropped before the length is measured, and the remaining 60 falls short.
    EXPECT_EQ(dragTo({40, 40}), eng::Vector2(0, 0)) << "down and left: only the 60 to the left is left";

    handler->SetDirectMode(true);
    EXPECT_EQ(dragTo({100, -400}), eng::Vector2(0, -1)) << "direct mode drags every way";
    // Direct mode steps along the view and turns nothing.
    handler->MutableSteerState().turnRate = 1.0f;
    handler->OnPointerDrag({100, -400});
    handler->OnInputFrame();
    EXPECT_TRUE(actor->IsStepping());
    // The view has no roll, so down stays down: one tile of 16 from y = 8 ends at -8.
    EXPECT_NEAR(actor->GetStepTo().y, 8.0f - 16.0f, 1e-3f);
    EXPECT_TRUE(view.rolls.empty());
    EXPECT_EQ(handler->GetSteerState().turnRate, 0.0f);
}

TEST_F(SteeringHandlersTest, TheStickShowsOncePerTouchWhenTheHoldFirstReachesAFifthOfASecond) {
    auto* handler = Make<game::TouchSteerHandler>();
    auto* stick = eng::GameObject::Create("Stick")->AddComponent<game::TouchDragIndicator>();
    handler->stick = stick;
    // The second touch uses the same handler and stick, which shows that the hold timer and the
    // mark of having shown the stick both start over.
    for (int touch = 0; touch < 2; ++touch) {
        SCOPED_TRACE(touch);
        handler->OnPointerDown({0, 0});
        int shows = 0;
        for (int frame = 0; frame < 40; ++frame) {
            Frames(1);
            // Ten pixels is far below the distance that steers, so it is the length of the hold
            // that brings up the stick.
            handler->OnPointerDrag({0, 10});
            if (stick->IsShown()) {
                ++shows;
                EXPECT_GE(handler->GetHoldTimer(), 0.2f);
                // The timer less the current frame's time is its value one frame earlier; that it
                // was below 0.2 then makes this the frame that crosses the limit.
                EXPECT_LT(handler->GetHoldTimer() - eng::Time::deltaTime(), 0.2f)
                    << "the first frame past it";
                stick->Hide();  // hidden by hand: only a new touch shows it again
            }
        }
        EXPECT_EQ(shows, 1);
        handler->OnPointerUp();
        EXPECT_FALSE(stick->IsShown());
    }
}

TEST_F(SteeringHandlersTest, TheForwardWindowIsEnabledOnlyWhileTheActorStands) {
    auto* handler = Make<game::TouchSteerHandler>();
    handler->OnMove({0.0f, 1.0f});
    handler->OnInputFrame();
    ASSERT_TRUE(actor->IsStepping()) << "up drives forward";
    EXPECT_EQ(hud.window6States, std::vector<bool>{false});
    EXPECT_EQ(view.hudChanges, 1);
    // The actor is still stepping and the window is already off, so the handler has nothing new to
    // tell.
    handler->OnInputFrame();
    EXPECT_EQ(view.hudChanges, 1) << "told only on a change";
    actor->ClearPath(true);
    // No movement has been sent since the first frame, so no new step begins: the actor stands and
    // the window comes back.
    handler->OnInputFrame();
    EXPECT_EQ(hud.window6States, (std::vector<bool>{false, true}));
    EXPECT_EQ(view.hudChanges, 2);

    // Switched off while active, the window is enabled again and the stick hidden; off again, nothing.
    hud.window6 = false;
    handler->SetActive(false);
    EXPECT_TRUE(hud.window6);
    hud.window6States.clear();
    // The handler is already inactive, so a repeated switch-off must not write to a window that
    // something else may be using by now.
    handler->SetActive(false);
    EXPECT_TRUE(hud.window6States.empty());
}

TEST_F(SteeringHandlersTest, TheHandlersWithoutTiltLevelTheViewWhenTheyBecomeActive) {
    for (const bool touch : {false, true}) {
        // Both values are set to ones that levelling must change, before each handler is made. No
        // input frame follows, so the change comes from activation alone.
        view.range = {-1.0f, -1.0f};
        view.tilt = 0.7f;
        if (touch)
            Make<game::TouchSteerHandler>();
        else
            Make<game::PadSteerHandler>();
        EXPECT_EQ(view.range, (std::pair{0.0f, 1.0f})) << touch;
        EXPECT_EQ(view.tilt, 0.0f) << touch;
    }
    view.tilt = 0.7f;
    Make<game::PadSteerTiltHandler>();
    Make<game::TouchSteerTiltHandler>();
    EXPECT_EQ(view.tilt, 0.7f) << "the tilting ones keep the tilt";
}

TEST_F(SteeringHandlersTest, WindowTwelveSwitchesTheTouchHandlersDirectMode) {
    auto* handler = Make<game::TouchSteerTiltHandler>();
    ASSERT_EQ(hud.window12.size(), 1u);
    // Giving the actor again sets the handler up once more with the same display, which must not
    // register a second callback.
    handler->SetActor(actor);
    EXPECT_EQ(hud.window12.size(), 1u) << "added once per display";
    hud.window12[0](true);
    EXPECT_TRUE(handler->IsDirectMode());
    hud.window12[0](false);
    EXPECT_FALSE(handler->IsDirectMode());
    // The image is null, which is also the fake's starting value, so the number of calls is what
    // proves that it was sent.
    EXPECT_EQ(hud.spriteCalls, 1) << "activation gives window 11 its image (none: the area has no ride)";
    EXPECT_EQ(hud.sprite11, nullptr);
    // The display still holds the callback after the handler is destroyed, so the callback has to
    // find out for itself that its handler is gone.
    eng::Object::DestroyImmediate(handler->gameObject());
    hud.window12[0](true);  // the handler is gone: nothing happens
}

TEST_F(SteeringHandlersTest, ThePadHandlerWithoutTiltDrivesByTheForwardButtonOrUp) {
    auto* handler = Make<game::PadSteerHandler>();
    // With no input at all the actor stays where it is, and the motion chosen is the stop motion.
    handler->OnInputFrame();
    EXPECT_FALSE(actor->IsStepping());
    EXPECT_EQ(handler->GetSteerState().motionName, game::SteerState::kStopMotion);
    handler->OnMove({0.0f, 1.0f});
    handler->OnInputFrame();
    EXPECT_TRUE(actor->IsStepping());
    actor->ClearPath(true);
    // Drives by the forward button this time, with the movement giving just the turn to the left,
    // so the step cannot come from an upward input.
    handler->OnButtonDown(0);
    handler->OnMove({-1.0f, 0.0f});
    Frames(1);
    handler->OnInputFrame();
    EXPECT_TRUE(actor->IsStepping());
    EXPECT_GT(handler->GetSteerState().bankSway, 0.0f) << "the bank builds while driving and turning";
    // The forward button has not been let go since it was pressed above. Clearing the path then
    // removes the running step, so any step seen after the next frame would have to come from a
    // button still counted as held.
    handler->StopControl();
    actor->ClearPath(true);
    handler->OnInputFrame();
    EXPECT_FALSE(actor->IsStepping()) << "the buttons were released";
}

}  // namespace
