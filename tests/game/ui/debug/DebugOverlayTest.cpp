/*
 * Tests the debug overlay together with its page switcher and the toggle that shows or hides it by
 * a key chord or a swipe. The host's frames step the overlay, the overlay steps its open menu, and
 * the switcher steps the page it shows. The switcher reads its own keys just while that page is
 * not busy. The switcher tests call its Update themselves, whereas the overlay and toggle tests
 * let the frames do the work. Visibility, the enabled flag and the menu state carry over within a
 * test, so later checks depend on the earlier steps.
 */
#include "game/ui/debug/DebugOverlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Application.h"
#include "engine/platform/Profiler.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/system/debug/DeveloperSettings.h"
#include "game/system/input/InputFixture.h"
#include "game/system/input/PointerInput.h"
#include "game/system/timers/TimerManager.h"
#include "game/ui/debug/DebugOverlayToggle.h"
#include "game/ui/debug/DebugPageSwitcher.h"
#include "game/ui/managers/MenuOverlayController.h"
#include "game/ui/managers/TimeLimitDisplay.h"

namespace {

// A page that records what the switcher asks of it.
class RecordingPage : public game::DebugPageBase {
public:
    std::string title;
    bool busy = false;
    int updates = 0;
    int initialized = 0;
    // Keeps the values in the order they came, so the last one tells whether the page was shown or
    // hidden most recently.
    std::vector<bool> shown;

    std::string GetTitle() override { return title; }
    void Initialize() override { ++initialized; }
    void UpdatePage() override { ++updates; }
    void SetShown(bool value) override { shown.push_back(value); }
    bool IsBusy() override { return busy; }
};

// Builds a switcher whose header parts are all present, with one recording page per title in the
// given order. The list of pages may be null when the caller has no need to look at them. Setup is
// left to the caller, so that a test can choose the close action.
game::DebugPageSwitcher* MakeSwitcher(const std::vector<std::string>& titles,
                                      std::vector<RecordingPage*>* pages) {
    eng::GameObject* object = eng::GameObject::CreateUI("Menu");
    auto* switcher = object->AddComponent<game::DebugPageSwitcher>();
    auto* header = object->AddComponent<game::DebugPageHeader>();
    header->title = eng::GameObject::CreateUI("Title")->AddComponent<eng::Text>();
    header->previousArrow = eng::GameObject::CreateUI("Previous")->AddComponent<eng::Button>();
    header->nextArrow = eng::GameObject::CreateUI("Next")->AddComponent<eng::Button>();
    header->closeButton = eng::GameObject::CreateUI("Close")->AddComponent<eng::Button>();
    switcher->header = header;
    for (const std::string& title : titles) {
        auto* page = eng::GameObject::CreateUI(title)->AddComponent<RecordingPage>();
        page->title = title;
        switcher->pages.emplace_back(page);
        if (pages != nullptr)
            pages->push_back(page);
    }
    return switcher;
}

class DebugPageSwitcherTest : public InputFixture {
protected:
    // Update is called by hand right after the frame that holds the tap. The idle frame before it
    // separates two presses in a row.
    void Press(eng::KeyCode key) {
        Frames(1);
        script->Tap(key, Next());
        Frames(1);
        switcher->Update();
    }
    game::DebugPageSwitcher* switcher = nullptr;
    std::vector<RecordingPage*> pages;
};

TEST_F(DebugPageSwitcherTest, ArrowsShowOnlyWithTwoPagesOrMore) {
    switcher = MakeSwitcher({"only"}, &pages);
    // Setup alone initializes the page and shows it with its title; no key or frame is needed. The
    // null argument means that there is no close action.
    switcher->Setup(nullptr);
    EXPECT_FALSE(switcher->header->previousArrow->gameObject()->activeSelf());
    EXPECT_FALSE(switcher->header->nextArrow->gameObject()->activeSelf());
    EXPECT_EQ(switcher->header->title->text(), "only");
    EXPECT_TRUE(pages[0]->gameObject()->activeSelf());
    EXPECT_EQ(pages[0]->initialized, 1);

    auto* two = MakeSwitcher({"a", "b"}, nullptr);
    two->Setup(nullptr);
    EXPECT_TRUE(two->header->previousArrow->gameObject()->activeSelf());
    EXPECT_TRUE(two->header->nextArrow->gameObject()->activeSelf());
}

TEST_F(DebugPageSwitcherTest, PageTurnsWrapAndShowOnePageAtATime) {
    switcher = MakeSwitcher({"a", "b", "c"}, &pages);
    switcher->Setup(nullptr);
    // With three pages, one back from index 0 lands on 2, and one forward from 2 lands on 0.
    switcher->header->previousArrow->onClick.Invoke();
    EXPECT_EQ(switcher->currentIndex(), 2) << "previous on page 0 goes to the last";
    EXPECT_EQ(switcher->header->title->text(), "c");
    EXPECT_TRUE(pages[2]->gameObject()->activeSelf());
    EXPECT_FALSE(pages[0]->gameObject()->activeSelf());
    EXPECT_EQ(pages[0]->shown.back(), false) << "the page that was shown is told it lost its place";
    switcher->header->nextArrow->onClick.Invoke();
    EXPECT_EQ(switcher->currentIndex(), 0) << "next on the last goes to page 0";

    // The digit keys step through the pages and do not name one: 3 goes forward, from 0 to 1, and
    // 2 goes back.
    Press(eng::KeyCode::Alpha3);
    EXPECT_EQ(switcher->currentIndex(), 1);
    Press(eng::KeyCode::Alpha2);
    EXPECT_EQ(switcher->currentIndex(), 0);
}

TEST_F(DebugPageSwitcherTest, ABusyPageIsStillSteppedButTheSwitcherReadsNoInput) {
    switcher = MakeSwitcher({"a", "b"}, &pages);
    int closes = 0;
    switcher->Setup([&closes] { ++closes; });
    // While the page is busy, Backspace would have closed the menu and 3 would have turned to
    // index 1; neither may happen. The two updates match the two presses, so the page is stepped
    // once per Update and the host's frames add none.
    pages[0]->busy = true;
    Press(eng::KeyCode::Backspace);
    Press(eng::KeyCode::Alpha3);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(switcher->currentIndex(), 0);
    EXPECT_EQ(pages[0]->updates, 2);

    pages[0]->busy = false;
    Press(eng::KeyCode::Backspace);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(switcher->currentIndex(), 0) << "cancel turns no page";
    // The button runs the same action that was given to Setup as the cancel key does, which brings
    // the count to 2.
    switcher->header->closeButton->onClick.Invoke();
    EXPECT_EQ(closes, 2);
}

TEST_F(DebugPageSwitcherTest, AnEmptySwitcherReportsTheMissingPage) {
    switcher = MakeSwitcher({}, nullptr);
    // Setup opens a page at once, so an empty list fails here and not at a later page turn.
    EXPECT_THROW(switcher->Setup(nullptr), eng::ArgumentOutOfRangeException);
}

class DebugOverlayTest : public EngineTest {
protected:
    // Fills in by hand the references the tests need. The log view has to be there before the
    // first frame, because the overlay's Start throws without it. The menu and the time limit
    // display stay unset until a test adds them.
    DebugOverlayTest() {
        eng::GameObject* object = eng::GameObject::CreateUI("Overlay");
        overlay = object->AddComponent<game::DebugOverlay>();
        overlay->root = eng::GameObject::CreateUI("Root");
        eng::GameObject* log = eng::GameObject::CreateUI("Log");
        overlay->battleLog = log->AddComponent<game::LogListView>();
        overlay->battleLog->scrollRect = log->AddComponent<eng::ScrollRect>();
        overlay->battleLog->text = eng::GameObject::CreateUI("LogText")->AddComponent<eng::Text>();
        overlay->fpsText = eng::GameObject::CreateUI("Fps")->AddComponent<eng::Text>();
        overlay->memoryText = eng::GameObject::CreateUI("Memory")->AddComponent<eng::Text>();
    }
    game::DebugOverlay* overlay = nullptr;
};

TEST_F(DebugOverlayTest, TheTargetFrameRateCyclesThroughItsThreeValuesOnly) {
    struct Case {
        int from;
        int to;
    };
    // The cycle is 60, 30, 20 and back to 60. A rate outside it, such as 45, is left as it is.
    for (const Case c : {Case{60, 30}, Case{30, 20}, Case{20, 60}, Case{45, 45}}) {
        overlay->SetTargetFrameRate(c.from);
        // Set to -1 after the overlay has its starting rate, so that a rate applied by the cycle
        // can be told from an earlier one. In the case of 45 the -1 must still be there
        // afterwards.
        eng::Application::set_targetFrameRate(-1);
        overlay->CycleTargetFrameRate();
        EXPECT_EQ(overlay->targetFrameRate, c.to) << c.from;
        EXPECT_EQ(eng::Application::targetFrameRate(), c.from == 45 ? -1 : c.to)
            << "applied only on a change";
    }
}

TEST_F(DebugOverlayTest, ThePanelShowsOnlyWhileEnabledAndAnOpenMenuHoldsIt) {
    // With the flag off, a request to show the panel has no effect, while the toggle shows it
    // regardless of the flag.
    overlay->rootEnabled = false;
    overlay->SetRootVisible(true);
    EXPECT_FALSE(overlay->IsRootVisible());
    overlay->ToggleRoot();
    EXPECT_TRUE(overlay->IsRootVisible()) << "the toggle leaves the enabled flag alone";

    std::vector<RecordingPage*> pages;
    overlay->menuA = MakeSwitcher({"a"}, &pages);
    overlay->menuA->gameObject()->SetActive(false);  // the scene holds the menu closed
    Frames(1);
    EXPECT_FALSE(overlay->IsMenuOpen());
    overlay->OpenMenu();
    ASSERT_TRUE(overlay->IsMenuOpen());
    // The panel is visible at this point, so a plain toggle would have hidden it.
    overlay->ToggleRoot();
    EXPECT_TRUE(overlay->IsRootVisible()) << "an open menu keeps the panel";
    EXPECT_EQ(pages[0]->logView(), overlay->battleLog.get()) << "each page has the log view";

    // Opening the menu may step the page already, so the count is taken now and just the growth
    // over the two frames is compared.
    const int updates = pages[0]->updates;
    Frames(2);
    EXPECT_EQ(pages[0]->updates, updates + 2) << "the open menu is stepped every frame";

    overlay->menuA->header->closeButton->onClick.Invoke();
    EXPECT_FALSE(overlay->IsMenuOpen()) << "the close action closes the menus";
    EXPECT_EQ(pages[0]->shown.back(), false);

    overlay->OpenMenu();
    overlay->HidePages();
    EXPECT_FALSE(overlay->IsMenuOpen()) << "hiding the pages hides the menus";
    EXPECT_EQ(pages[0]->shown.back(), false);

    const int closedUpdates = pages[0]->updates;
    Frames(2);
    EXPECT_EQ(pages[0]->updates, closedUpdates) << "a closed menu is not stepped";

    // In this mode menuA ends up closed after OpenMenu and UpdateMenu, and its page is not
    // stepped. UpdateMenu is called directly, so no frame has to run.
    overlay->mode = 2;
    overlay->OpenMenu();
    overlay->UpdateMenu();
    EXPECT_FALSE(overlay->IsMenuOpen());
    EXPECT_EQ(pages[0]->updates, closedUpdates);
}

TEST_F(DebugOverlayTest, TheMemoryAverageCountsTheUntouchedSlotsAtFirst) {
    // Sets 256 MiB, given in bytes. Ten frames fill ten slots with 256 and leave the others at 0,
    // and the average is taken over the whole buffer: 10 * 256 / 256 slots = 10.
    eng::Profiler::SetTotalAllocatedMemoryLong(256LL * 1048576LL);
    Frames(10);
    EXPECT_EQ(std::count_if(overlay->memorySamples.begin(), overlay->memorySamples.end(),
                            [](float s) { return s != 0.0f; }),
              10);
    EXPECT_EQ(overlay->memoryText->text(), game::DebugOverlay::FormatMemory(10.0f));
    // By now more frames have passed than there are slots, so no zero is left and the average is
    // the full 256.
    Frames(300);
    EXPECT_EQ(overlay->memoryText->text(), game::DebugOverlay::FormatMemory(256.0f));
}

TEST_F(DebugOverlayTest, TheFrameRateRefreshesOnTheFirstFrameMoreThanHalfASecondOn) {
    // A quarter of a second is exact in binary, so two frames make exactly 0.5 and the strict
    // comparison can be tested. The third frame reaches 0.75, and 3 frames / 0.75 s = 4 frames per
    // second.
    host.SetFrameDuration(0.25);
    const float start = eng::Time::realtimeSinceStartup();
    // Starts the measured interval now, so that time spent on setting up does not count towards
    // the half second.
    overlay->fpsStamp = start;
    Frames(2);
    EXPECT_EQ(overlay->fpsText->text(), "") << "half a second is not more than half a second";
    Frames(1);
    EXPECT_EQ(overlay->fpsText->text(), game::DebugOverlay::FormatFps(4.0f, 60));
    // The counter starts again after a refresh, so the next rate covers just its own interval.
    EXPECT_EQ(overlay->frameCount, 0);
}

TEST_F(DebugOverlayTest, TheTimeLimitShowsTheMainCountdownAndKeepsItsTextWithoutOne) {
    game::TimerManager::Instance().Init();
    overlay->timeLimitDisplay = eng::GameObject::CreateUI("Limit")->AddComponent<game::TimeLimitDisplay>();
    overlay->timeLimitDisplay->text = eng::GameObject::CreateUI("LimitText")->AddComponent<eng::Text>();
    // 125 seconds are 2 minutes and 5 seconds.
    game::TimerManager::Instance().SetMainTimer(125.0f, {3}, std::nullopt, 1);
    overlay->ShowTimeLimit();
    EXPECT_EQ(overlay->timeLimitDisplay->text->text(), "02:05");
    game::TimerManager::Instance().ClearMainTimer();
    // This frame steps the overlay without a main timer; the last text has to stay, neither
    // emptied nor set to 00:00.
    Frames(1);
    EXPECT_EQ(overlay->timeLimitDisplay->text->text(), "02:05");

    struct Case {
        int minutes, seconds;
        const char* text;
    };
    // Both parts are padded to two digits, but the minutes are not cut or turned into hours: 120
    // minutes print as 120.
    for (const Case c :
         {Case{0, 9, "00:09"}, Case{10, 0, "10:00"}, Case{9, 59, "09:59"}, Case{120, 5, "120:05"}})
        EXPECT_EQ(game::TimeLimitDisplay::Format(c.minutes, c.seconds), c.text);
}

TEST(DebugOverlayStartTest, StartWithoutTheLogViewIsANullReference) {
    // This test has no fixture, so it makes its own host, which must exist before the game object.
    // Start is called directly so that its exception reaches the check.
    eng::EngineHost host(testing_support::DefaultTestConfig());
    auto* overlay = eng::GameObject::CreateUI("Overlay")->AddComponent<game::DebugOverlay>();
    EXPECT_THROW(overlay->Start(), eng::NullReferenceException);
}

class DebugOverlayToggleTest : public InputFixture {
protected:
    // Nothing here links the toggle to the overlay, so the toggle has to find it by itself. The
    // overlay is built first, and one frame runs before a test plays its input.
    DebugOverlayToggleTest() {
        eng::GameObject* object = eng::GameObject::CreateUI("Overlay");
        overlay = object->AddComponent<game::DebugOverlay>();
        overlay->root = eng::GameObject::CreateUI("Root");
        eng::GameObject* log = eng::GameObject::CreateUI("Log");
        overlay->battleLog = log->AddComponent<game::LogListView>();
        overlay->battleLog->scrollRect = log->AddComponent<eng::ScrollRect>();
        overlay->battleLog->text = eng::GameObject::CreateUI("LogText")->AddComponent<eng::Text>();
        eng::GameObject* toggle = eng::GameObject::Create("Toggle");
        toggle->AddComponent<game::PointerInput>();
        toggle->AddComponent<game::DebugOverlayToggle>();
        Frames(1);
    }
    // Z tapped in the next frame, alone or with Left Shift held around it.
    void TapZ(bool withShift) {
        // Shift is held from the frame of the tap on, so both keys are down together when the
        // chord is read. A second frame runs to let the key go.
        const std::int64_t frame = Next();
        if (withShift)
            script->Hold(eng::KeyCode::LeftShift, frame, frame + 1);
        script->Tap(eng::KeyCode::Z, frame);
        Frames(2);
    }
    // The mouse pressed at x 100, dragged by the distance and released.
    void Swipe(float distance) {
        // Press, drag and release take the first frames. The remaining ones run with the button
        // up, so a toggle that repeated after the release would show.
        const std::int64_t frame = Next();
        script->MouseMove({100, 300}, frame);
        script->Hold(eng::KeyCode::Mouse0, frame, frame + 2);
        script->MouseMove({100 + distance, 300}, frame + 1);
        Frames(6);
    }
    game::DebugOverlay* overlay = nullptr;
};

TEST_F(DebugOverlayToggleTest, ASwipeLongerThanTheScreenLessTheMarginTogglesOnceOnItsRelease) {
    game::DeveloperSettings::SetEnabled(true);
    // The swipe must be strictly longer than this. On a screen 1000 wide with a margin of 100, a
    // swipe of 900 does nothing and one of 901 toggles.
    const float longest =
        static_cast<float>(eng::Screen::width() - game::DebugOverlayToggle::kDefaultSwipeMargin);
    Swipe(longest);
    EXPECT_TRUE(overlay->IsRootVisible()) << "exactly the screen less the margin is not longer";
    Swipe(longest + 1);
    EXPECT_FALSE(overlay->IsRootVisible()) << "toggled once, not again on the frames after the release";
}

TEST_F(DebugOverlayToggleTest, ShiftWithZFlipsThePanelAndItsEnabledFlagOnlyWithTheDeveloperTools) {
    game::DeveloperSettings::SetEnabled(true);
    // The panel is visible from the start, so it still being visible means that nothing was
    // toggled.
    TapZ(false);
    EXPECT_TRUE(overlay->IsRootVisible()) << "Z alone does nothing";
    // The chord changes the visibility and the enabled flag together, unlike the overlay's own
    // ToggleRoot, which leaves the flag as it was.
    TapZ(true);
    EXPECT_FALSE(overlay->IsRootVisible());
    EXPECT_FALSE(overlay->rootEnabled);
    TapZ(true);
    EXPECT_TRUE(overlay->IsRootVisible());
    EXPECT_TRUE(overlay->rootEnabled);

    game::DeveloperSettings::SetEnabled(false);
    // The panel is visible before this chord, so a chord that still worked would hide it.
    TapZ(true);
    EXPECT_TRUE(overlay->IsRootVisible()) << "the switch off, the chord does nothing";
}

TEST_F(DebugOverlayToggleTest, ThePanelGetsOutOfTheWayWhileTheMenuOverlayHoldsTheFocus) {
    game::DeveloperSettings::SetEnabled(true);
    auto* menus = eng::GameObject::Create("MenuOverlay")->AddComponent<game::MenuOverlayController>();
    // A frame without the lock comes first, to show that the menu overlay hides nothing by merely
    // being there.
    Frames(1);
    EXPECT_TRUE(overlay->IsRootVisible());
    menus->SetFocusLocked(true);
    Frames(1);
    EXPECT_FALSE(overlay->IsRootVisible());
    EXPECT_TRUE(overlay->rootEnabled) << "hidden, not disabled";
    TapZ(true);
    EXPECT_FALSE(overlay->IsRootVisible()) << "the lock hides it again at once";
    // The lock is lifted before the chord, so this time the panel is not hidden again on the
    // following frame.
    menus->SetFocusLocked(false);
    TapZ(true);
    EXPECT_TRUE(overlay->IsRootVisible());
}

}  // namespace
