/*
 * Checks a countdown shown as minutes and seconds, together with the blink that fades its labels
 * out and back. The display reads the main timer from the timer manager and moves on only when its
 * owner calls its tick, so the tests run one frame and one tick in turn. Blinking alternates with
 * a pause, and the tests read its state straight from the display's fields.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/system/timers/TimerManager.h"
#include "game/ui/managers/CountdownDisplay.h"
#include "game/ui/managers/CountdownLabels.h"
#include "support/EngineTest.h"

namespace {

using game::CountdownDisplay;

class CountdownDisplayTest : public EngineTest {
protected:
    CountdownDisplayTest() {
        display = eng::GameObject::CreateUI("Countdown")->AddComponent<CountdownDisplay>();
        // The labels are wired before Initialize is called, and each starts with old text so that
        // the clearing can be seen.
        display->labels = display->gameObject()->AddComponent<game::CountdownLabels>();
        game::CountdownLabels& labels = *display->labels;
        labels.separatorLabel = Label();
        labels.minutesLabel = Label();
        labels.secondsLabel = Label();
        labels.canvasGroup = display->gameObject()->AddComponent<eng::CanvasGroup>();
        display->Initialize();
    }
    static eng::Text* Label() {
        auto* text = eng::GameObject::CreateUI("Label")->AddComponent<eng::Text>();
        text->set_text("old");
        return text;
    }
    // One frame of the game, then the owner's step.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            display->Tick();
        }
    }
    float Alpha() const { return display->labels->canvasGroup->alpha(); }
    CountdownDisplay* display;
};

TEST_F(CountdownDisplayTest, InitialiseClearsTheLabelsInTheHighlightColourAndShowsThem) {
    const game::CountdownLabels& labels = *display->labels;
    EXPECT_EQ(labels.minutesLabel->text(), "");
    EXPECT_EQ(labels.secondsLabel->color(), game::UiColorTable::GetColor(2));
    EXPECT_TRUE(labels.separatorLabel->gameObject()->activeSelf());
    EXPECT_EQ(display->CurrentState(), 0);
}

TEST_F(CountdownDisplayTest, TheMainCountdownShowsAsMinutesAndSecondsDownToZero) {
    // One frame later a little less than 125.5 seconds remain, which is 2 times 60 plus 5 whole
    // seconds: "02" and "05".
    game::TimerManager::Instance().SetMainTimer(125.5f, {}, std::nullopt, 0);
    Step();
    EXPECT_EQ(display->labels->minutesLabel->text(), "02");
    EXPECT_EQ(display->labels->secondsLabel->text(), "05");
    EXPECT_EQ(display->labels->separatorLabel->text(), CountdownDisplay::kSeparatorText);
    // 200 is 74.5 past the limit, yet the labels stop at zero and show no negative time.
    game::TimerManager::Instance().SetMainElapsed(200.0f);  // past the limit: zero time
    Step(120);
    EXPECT_EQ(display->labels->minutesLabel->text(), "00");
    EXPECT_EQ(display->labels->secondsLabel->text(), "00");
    // Either half of the cycle is accepted, since the display may be blinking or counting its
    // pause at this frame.
    EXPECT_TRUE(display->isBlinking || display->repeatTimer.elapsed() > 0.0f);  // the blink goes on
}

TEST_F(CountdownDisplayTest, ATextWithoutAColonLeavesTheLabels) {
    // Fills the labels first, so the text without a colon has something to leave in place.
    display->ShowText("12:34");
    display->ShowText("1234");
    EXPECT_EQ(display->labels->minutesLabel->text(), "12");
    EXPECT_EQ(display->labels->secondsLabel->text(), "34");
    display->ShowText("1:2:3");  // only the first two parts
    EXPECT_EQ(display->labels->secondsLabel->text(), "2");
}

TEST_F(CountdownDisplayTest, AfterTheFullPauseTheAlphaFollowsOneCosinePeriodAndEndsAtExactlyOne) {
    int frames = 0;
    // The frame limit ends the loop if the blink never starts, and the assertion after it then
    // fails.
    while (!display->isBlinking && frames < 200) {
        Step();
        ++frames;
    }
    ASSERT_TRUE(display->isBlinking);
    // Time is counted in whole frames, so the pause may be off by up to two of them.
    EXPECT_NEAR(frames * eng::Time::deltaTime(), 1.8f, 2 * eng::Time::deltaTime());
    for (int i = 0; i < 30; ++i) {
        Step();
        // Once the blink ends its time is back at 0, so the curve is no longer compared.
        if (!display->isBlinking)
            break;
        const float t = display->blinkTime;
        // The curve gives 1 at t = 0, 0.5 at 0.25, 0 at 0.5 and 1 again at t = 1.
        EXPECT_NEAR(Alpha(), 0.5f + 0.5f * std::cos(2 * std::numbers::pi_v<float> * t), 1e-4) << t;
    }
    EXPECT_LT(Alpha(), 0.05f);  // half a second in: near 0
    // Enough frames to finish the period, but too few to get through the next pause and start
    // another blink.
    Step(40);
    EXPECT_FALSE(display->isBlinking);
    // Compared exactly, because a last cosine step would only come near 1.
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(display->blinkTime, 0.0f);
}

TEST_F(CountdownDisplayTest, TheColourHelpersReplaceOnlyTheAlpha) {
    auto* label = Label();
    label->set_color(eng::Color(0.2f, 0.4f, 0.6f, 1));
    // Two of the three labels are null, so the helper has to skip them.
    CountdownDisplay::SetColorAlpha(label, nullptr, nullptr, 0.25f);
    EXPECT_EQ(label->color(), eng::Color(0.2f, 0.4f, 0.6f, 0.25f));
    EXPECT_EQ(CountdownDisplay::MakeColor({1, 0, 0}, 0.5f), eng::Color(1, 0, 0, 0.5f));
}

}  // namespace
