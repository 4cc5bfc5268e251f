// The action prompt overlay: a direction never answers, any other input answers every frame until the owner
// closes it, closing hides it at once and leaves the waiting state on the next step, and a second opening
// shows the prompt again with its new action.

#include "game/ui/managers/ActionPromptOverlay.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "game/ui/managers/ActionPromptElement.h"
#include "support/EngineTest.h"
#include "support/InputServices.h"

namespace {

using eng::KeyCode;
using game::ActionPromptOverlay;

// Records what the overlay asks of its prompt element.
class RecordingPrompt final : public game::ActionPromptElement {
public:
    void ResetPrompt() override { ++resets; }
    void ShowPrompt(std::int32_t form, std::int32_t action) override { shown.emplace_back(form, action); }
    void TickPrompt() override { ++ticks; }

    int resets = 0;
    int ticks = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> shown;
};

class ActionPromptOverlayTest : public EngineTest {
protected:
    void SetUp() override {
        script = testing_support::StartInputServices(host);
        eng::GameObject* root = eng::GameObject::CreateUI("Prompt");
        overlay = root->AddComponent<ActionPromptOverlay>();
        prompt = root->AddComponent<RecordingPrompt>();
        overlay->promptElement = prompt;
        overlay->Initialize();
        overlay->Close();
        Step();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            overlay->Tick();
        }
    }
    void Open(std::int32_t action) {
        overlay->Open([this] { ++calls; }, action);
    }
    static std::int64_t Next() { return eng::Time::frameCount() + 1; }

    eng::InputScript* script = nullptr;
    ActionPromptOverlay* overlay = nullptr;
    RecordingPrompt* prompt = nullptr;
    int calls = 0;
};

TEST_F(ActionPromptOverlayTest, StartsClosedAndADirectionNeverAnswersEvenWithAnotherAction) {
    EXPECT_EQ(overlay->CurrentState(), ActionPromptOverlay::kClosed);
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
    Open(5);
    EXPECT_EQ(overlay->CurrentState(), ActionPromptOverlay::kWaiting);
    for (const KeyCode direction :
         {KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow}) {
        script->Tap(direction, Next());
        script->Tap(KeyCode::Return, Next());
        Step();
        EXPECT_EQ(calls, 0);
    }
    // Frames without input let the prompt tick.
    const int ticks = prompt->ticks;
    Step(3);
    EXPECT_EQ(prompt->ticks, ticks + 3);
}

TEST_F(ActionPromptOverlayTest, DecideAnswersEveryFrameUntilClosedAndTheCloseTakesEffectOnTheNextStep) {
    Open(5);
    script->Hold(KeyCode::Return, Next(), Next() + 3);
    Step();
    EXPECT_EQ(calls, 1);
    overlay->Close();
    EXPECT_FALSE(overlay->gameObject()->activeSelf()) << "hidden at once";
    EXPECT_FALSE(overlay->busy());
    EXPECT_EQ(overlay->CurrentState(), ActionPromptOverlay::kWaiting) << "left on the next step";
    Step(3);
    EXPECT_EQ(overlay->CurrentState(), ActionPromptOverlay::kClosed);
    EXPECT_EQ(calls, 1) << "the cleared callback is not called";

    // A fresh input on every frame while open answers on every frame.
    Open(5);
    for (const KeyCode key : {KeyCode::Backspace, KeyCode::Return, KeyCode::Tab}) {
        script->Tap(key, Next());
        Step();
    }
    EXPECT_EQ(calls, 4);
}

TEST_F(ActionPromptOverlayTest, OpeningTwiceShowsThePromptAgainWithTheNewAction) {
    Open(5);
    Open(9);
    ASSERT_EQ(prompt->shown.size(), 2u);
    EXPECT_EQ(prompt->shown[0], std::make_pair(ActionPromptOverlay::kKeyForm, 5));
    EXPECT_EQ(prompt->shown[1], std::make_pair(ActionPromptOverlay::kKeyForm, 9));
    EXPECT_EQ(overlay->CurrentState(), ActionPromptOverlay::kWaiting);
    EXPECT_TRUE(overlay->busy());
}

}  // namespace
