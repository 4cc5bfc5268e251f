/*
 * Drives the countdown overlay host and the time limit display by hand, one Tick() call standing
 * for one frame, against a stub view that counts what is done to it. The main timer and the
 * display flag live in singletons, so a test changes them there and then ticks a display to see
 * the effect. The overlay is given a view alone, while the other display is given a frame and a
 * view and puts the view back under the frame's content when the flag changes or Reattach() is
 * called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/timers/TimerManager.h"
#include "game/ui/managers/CountdownOverlayHost.h"
#include "game/ui/managers/ICountdownView.h"
#include "game/ui/managers/ITimeLimitFrame.h"
#include "game/ui/managers/TimeLimitHud.h"
#include "support/EngineTest.h"

namespace {

// A stand-in read-out: it counts its set-ups, steps and how often it was shown or hidden.
class StubCountdown : public eng::MonoBehaviour, public game::ICountdownView {
public:
    int initialised = 0;
    int ticks = 0;
    // Enabling and disabling share this counter, so a hide followed by a show adds two. Tests
    // compare it with an earlier reading, not with a fixed number.
    int toggles = 0;
    void Initialize() override { ++initialised; }
    void Tick() override { ++ticks; }
    void OnEnable() override { ++toggles; }
    void OnDisable() override { ++toggles; }
};

// A frame whose content is whatever object the test assigns, so a view's parent can be compared
// with that object.
class StubFrame : public eng::MonoBehaviour, public game::ITimeLimitFrame {
public:
    eng::Ref<eng::GameObject> content;
    eng::GameObject* GetContent() const override { return content.get(); }
};

class CountdownDisplaysTest : public EngineTest {
protected:
    CountdownDisplaysTest() {
        game::TimerManager::Instance().Init();
        managers = eng::GameObject::CreateUI("UiManagers");
        overlay = managers->AddComponent<game::CountdownOverlayHost>();
        hud = managers->AddComponent<game::TimeLimitHud>();
    }
    static StubCountdown* MakeView() {
        return eng::GameObject::CreateUI("Countdown")->AddComponent<StubCountdown>();
    }
    // The other arguments stay fixed, so the value alone decides the outcome: 0 leaves the
    // countdown hidden, 1 shows it.
    void SetMainTimer(std::int32_t value) {
        game::TimerManager::Instance().SetMainTimer(60.0f, {1}, std::nullopt, value);
    }
    eng::GameObject* managers = nullptr;
    game::CountdownOverlayHost* overlay = nullptr;
    game::TimeLimitHud* hud = nullptr;
};

TEST_F(CountdownDisplaysTest, TheCountdownShowsWhileTheMainTimerIsSetForDisplayAndNotTogglesOtherwise) {
    StubCountdown* view = MakeView();
    overlay->Adopt(view->gameObject());
    EXPECT_EQ(view->initialised, 1);
    EXPECT_FALSE(view->gameObject()->activeSelf()) << "hidden once set up";
    const int afterSetUp = view->toggles;

    // The view's own step runs even while it is hidden: three ticks of the overlay must give three
    // ticks of the view, with no toggle in between.
    for (int i = 0; i < 3; ++i)
        overlay->Tick();
    EXPECT_FALSE(view->gameObject()->activeSelf());
    EXPECT_EQ(view->toggles, afterSetUp) << "no main timer: hidden, and not toggled each frame";
    EXPECT_EQ(view->ticks, 3);

    SetMainTimer(0);
    overlay->Tick();
    EXPECT_FALSE(view->gameObject()->activeSelf()) << "a main timer with value 0 is not shown";
    SetMainTimer(1);
    overlay->Tick();
    EXPECT_TRUE(view->gameObject()->activeSelf());
    game::TimerManager::Instance().ClearMainTimer();
    overlay->Tick();
    EXPECT_FALSE(view->gameObject()->activeSelf());
}

TEST_F(CountdownDisplaysTest, TheFieldDisplayFollowsTheSameRuleAndReattachesOnlyWhenItsFlagChanges) {
    auto* frame = eng::GameObject::CreateUI("Frame")->AddComponent<StubFrame>();
    frame->content = eng::GameObject::CreateUI("Content");
    frame->content->transform()->SetParent(frame->transform(), false);
    StubCountdown* view = MakeView();
    view->transform()->SetParent(frame->content->transform(), false);
    hud->Adopt(frame->gameObject(), view->gameObject());

    SetMainTimer(5);
    hud->Tick();
    EXPECT_TRUE(view->gameObject()->activeSelf());

    // Moved away; the display flag unchanged: it stays where it was put.
    eng::GameObject* elsewhere = eng::GameObject::CreateUI("Elsewhere");
    view->transform()->SetParent(elsewhere->transform(), false);
    hud->Tick();
    EXPECT_EQ(view->transform()->parent(), elsewhere->transform());
    // The flag changes: back under the frame's content on the next step, once.
    game::ConfigManager& config = game::ConfigManager::Instance();
    // The flag is flipped from whatever it holds, not set to a fixed value, so the display is
    // certain to see a change.
    config.SetSwitch5(!config.GetSwitch5());
    hud->Tick();
    EXPECT_EQ(view->transform()->parent(), frame->content->transform());
    // A second move away, with the flag now steady, shows that the previous Tick() used the change
    // up. Reattach() then makes the same move back without needing a change.
    view->transform()->SetParent(elsewhere->transform(), false);
    hud->Tick();
    EXPECT_EQ(view->transform()->parent(), elsewhere->transform());
    hud->Reattach();
    EXPECT_EQ(view->transform()->parent(), frame->content->transform());

    game::TimerManager::Instance().ClearMainTimer();
    hud->Tick();
    EXPECT_FALSE(view->gameObject()->activeSelf());
}

TEST_F(CountdownDisplaysTest, WithoutTheirViewsTheDisplaysDoNothing) {
    // The timer asks for display, so the missing views are the only reason for the ticks below to
    // do nothing.
    SetMainTimer(3);
    overlay->Tick();
    hud->Tick();
    hud->Reattach();
    hud->Setup();  // the name table names no frame: one line, nothing made
    EXPECT_EQ(hud->display(), nullptr);
    EXPECT_EQ(overlay->view(), nullptr);
}

}  // namespace
