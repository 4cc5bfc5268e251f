#include "game/state/save/SaveGameHooks.h"
#include "game/ui/managers/MenuWindowHost.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/system/input/InputFixture.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/timers/TimeLimit.h"
#include "game/system/timers/TimerManager.h"
#include "game/ui/managers/BattleGuidePanel.h"
#include "game/ui/managers/BattleOverlayHost.h"
#include "game/ui/managers/MenuPanelManager.h"
#include "game/ui/managers/MenuSceneRoot.h"
#include "support/EngineTest.h"

namespace {

using game::BattleMenuController;
using game::BattleUnit;
using game::MenuWindowHost;

// A window controller that records what the host hands it; its panel state is set by the tests.
class StandInController final : public BattleMenuController {
public:
    // Has nothing to wait for: it counts the call and ends, so the host's load can complete within
    // the few frames Bring allows.
    eng::Routine Load() override {
        ++loads;
        co_return;
    }
    void ResetWindow() override { ++resets; }
    // Makes the target the current view through the base class, and Close clears it again. The
    // list and the mode are recorded for the tests.
    void Open(BattleUnit* target, const UnitList& list, std::int32_t mode) override {
        SetCurrentView(target);
        openedWith = list;
        openMode = mode;
    }
    void Close() override { ClearCurrentView(); }
    void Tick() override { ++ticks; }
    // States 2 to 8 count as busy, both ends included. States 9 and 10 form a separate group, so
    // no state answers true to both questions.
    bool IsPanelBusy() const override { return panelState >= 2 && panelState <= 8; }
    bool IsPanelInStateNineOrTen() const override { return panelState == 9 || panelState == 10; }
    eng::RectTransform* GetRect() const override { return rect; }
    void SetCommandRootActive(bool active) override { commandRoot = active; }
    void SetLists(const UnitList& a, const UnitList& b, const UnitList& c) override {
        listsGiven = true;
        // Sizes are kept in argument order. The separate flag above tells that a delivery took
        // place even when the three lists are empty.
        sizes = {a.size(), b.size(), c.size()};
    }
    void SetExtraList(const std::vector<std::int32_t>&) override {}
    void SetSubPanelsActive(bool active) override { subPanelsShown = active; }
    void SetMessageLineActive(bool) override {}
    void ShowMessage(const std::string& text, bool special) override {
        message = text;
        messageSpecial = special;
    }
    void SetInfoVisible(bool) override {}
    void SetInfoText(const std::string&) override {}
    void SetPanelTarget(eng::Object*) override {}
    void SetCommandRowActive(bool) override {}
    void SetGaugeValue(BattleUnit*, float) override {}
    void SetGaugeValueEx(BattleUnit*, float, std::int32_t) override {}
    void ResetPanelEntries() override {}
    void SetListActive(bool) override {}
    void SetListValues(const std::vector<std::int32_t>&) override {}
    void ShowListRange(std::int32_t, std::int32_t) override {}
    std::string TypeName() const override { return "StandInController"; }

    // Finishes with that many orders (empty ones: the host only passes the list on).
    void FinishWith(std::size_t count) { Finish(ActionList(count)); }

    // Call counters; a test compares them around a step to see whether the host reached the
    // controller.
    int loads = 0;
    int resets = 0;
    int ticks = 0;
    std::int32_t panelState = 0;
    bool listsGiven = false;
    std::vector<std::size_t> sizes;
    UnitList openedWith;
    // No test opens with mode -1, so it marks a controller that was not opened.
    std::int32_t openMode = -1;
    // Starts true so that the host switching it off is visible.
    bool commandRoot = true;
    std::string message;
    bool messageSpecial = false;
    eng::RectTransform* rect = nullptr;
};

// Records the page it is asked to show; -1 means that no page was asked for.
class PagePanel final : public game::BattleGuidePanel {
public:
    void ShowPage(std::int32_t page) override { shownPage = page; }
    std::int32_t shownPage = -1;
};

// A host in a scene with a canvas, the controller and panel prefabs of its group, and a hide button.
class MenuWindowHostTest : public EngineTest {
protected:
    // Registers the prefabs before the host can ask for them, then wires up a host whose canvas
    // has order 3, the value that later tests expect the order to return to.
    MenuWindowHostTest() {
        eng::PrefabCatalog::Register("test/battle_window",
                                     [](eng::GameObject* root) { root->AddComponent<StandInController>(); });
        eng::PrefabCatalog::Register("test/guide_panel",
                                     [](eng::GameObject* root) { root->AddComponent<PagePanel>(); });
        eng::GameObject* root = eng::GameObject::CreateUI("BattleUi");
        canvas = root->AddComponent<eng::Canvas>();
        canvas->set_sortingOrder(3);
        group = root->AddComponent<eng::CanvasGroup>();
        host = root->AddComponent<MenuWindowHost>();
        host->canvas = canvas;
        host->canvasGroup = group;
        host->controllerRoot = eng::GameObject::CreateUI("ControllerRoot");
        host->panelsRoot = eng::GameObject::CreateUI("PanelsRoot");
        eng::GameObject* button = eng::GameObject::CreateUI("HideButton");
        button->AddComponent<eng::Button>();
        host->hideButton.view = button->AddComponent<game::SwitchView>();
        // GetComponent finds the Button on the same object, so that component has to be added
        // before this line.
        host->hideButton.view->button = button->GetComponent<eng::Button>();
        // Answers the host's lookup by group and key. It captures this, so missingKey is read at
        // each request and a test can withhold one prefab after construction.
        host->prefabSource = [this](const std::string& wantedGroup, const std::string& key) {
            MenuWindowHost::PrefabLookup found;
            // An unfilled result says that there is no such prefab; the host then ends the load
            // with a logged error.
            if (wantedGroup != MenuWindowHost::kPrefabGroup || missingKey == key)
                return found;
            // Any key but the controller's yields a guide panel, so the hold and pause panels are
            // both PagePanel objects and may be cast to it.
            found.name = key == MenuWindowHost::kControllerKey ? "battle_window" : "guide_panel";
            found.prefab = engine().assets().LoadPrefab("test/" + found.name);
            return found;
        };
    }

    // Loads the controller and the panels and sets the host up; false when it did not get there.
    bool Bring(bool hideButtonMode = false) {
        // This flag and the one for the panels are set by callbacks that the loads run on success,
        // so they stay false when a prefab is not found.
        bool loaded = false;
        host->StartCoroutine(host->LoadController([&loaded] { loaded = true; }));
        bool panels = false;
        host->StartCoroutine(host->LoadPanels([&panels] { panels = true; }));
        Frames(3);
        // Set-up is not started on a half-loaded host. The false result makes the ASSERT_TRUE
        // around Bring stop the test.
        if (!loaded || !panels)
            return false;
        host->StartCoroutine(host->Setup(hideButtonMode));
        Frames(1);
        // The cast holds because the fixture's controller prefab carries a StandInController.
        controller = static_cast<StandInController*>(host->GetController());
        return host->IsReady();
    }
    bool Button() const { return host->hideButton.view->gameObject()->activeSelf(); }

    eng::Canvas* canvas = nullptr;
    eng::CanvasGroup* group = nullptr;
    MenuWindowHost* host = nullptr;
    StandInController* controller = nullptr;
    // The key that prefabSource is to refuse; while it is empty the loads go through.
    std::string missingKey;
};

TEST_F(MenuWindowHostTest, SetUpTheControllerStartsResetAndTheListsPassOnEmptyForNull) {
    // Before set-up the lists and the open request are ignored.
    const MenuWindowHost::UnitList one{nullptr};
    // The list holds one null unit. Its size of 1 is enough to tell it from an empty list.
    host->SetLists(&one, &one, &one);
    host->Open(nullptr, nullptr, 1);
    EXPECT_TRUE(host->GetListA().empty());

    ASSERT_TRUE(Bring());
    EXPECT_EQ(controller->loads, 1);
    EXPECT_EQ(controller->resets, 1);
    EXPECT_TRUE(controller->visible);
    // The set-up leaves both panels loaded but hidden; Step shows them later, when the
    // controller's state calls for it.
    EXPECT_FALSE(host->GetHoldPanel()->gameObject()->activeSelf());
    EXPECT_FALSE(host->GetPausePanel()->gameObject()->activeSelf());
    EXPECT_EQ(host->GetBaseSortingOrder(), 3);

    host->SetLists(&one, &one, &one);
    // Null has to replace the one-element lists with empty ones. If it meant "leave as is", the
    // sizes below would be 1, 1, 1.
    host->SetLists(nullptr, nullptr, nullptr);
    // Refresh acts on this request and clears it. The battle flag is answered true for
    // kNoCommandsFlag alone, and that answer switches the command root off.
    host->refreshRequested = true;
    host->battle.hasBattleFlag = [](std::int32_t flag) { return flag == MenuWindowHost::kNoCommandsFlag; };
    host->Refresh();
    EXPECT_TRUE(controller->listsGiven);
    EXPECT_EQ(controller->sizes, (std::vector<std::size_t>{0, 0, 0}));
    EXPECT_FALSE(controller->commandRoot);
    EXPECT_FALSE(host->refreshRequested);
}

TEST_F(MenuWindowHostTest, ASecondOpenWhileAViewIsOpenIsIgnoredAndTheCloseIsReportedOnce) {
    ASSERT_TRUE(Bring());
    // The addresses serve as identities to compare. No unit lives there, so nothing on this path
    // may dereference them.
    auto* unitA = reinterpret_cast<BattleUnit*>(0x10);
    auto* unitB = reinterpret_cast<BattleUnit*>(0x20);
    std::vector<std::size_t> results;
    host->Open(
        unitA, [&results](const MenuWindowHost::ActionList& actions) { results.push_back(actions.size()); },
        2);
    // This callback adds 100, so if the second request had replaced the first, finishing with 2
    // orders would record 102 instead of 2.
    host->Open(
        unitB,
        [&results](const MenuWindowHost::ActionList& actions) { results.push_back(100 + actions.size()); },
        3);
    EXPECT_EQ(host->GetCurrentView(), unitA);
    EXPECT_EQ(controller->openMode, 2);
    controller->FinishWith(2);
    // A second finish for the same opening reports nothing: the results still hold the single 2
    // and no 3.
    controller->FinishWith(3);
    EXPECT_EQ(results, std::vector<std::size_t>{2});

    host->CloseMenu();
    EXPECT_EQ(host->GetCurrentView(), nullptr);
}

TEST_F(MenuWindowHostTest, PausingOverTheHoldPanelRaisesTheOrderAndTheFirstPanelToCloseRestoresIt) {
    ASSERT_TRUE(Bring());
    // The last argument marks a countdown that pauses under the host's panels; passing false, as
    // further down, leaves it running.
    game::TimerManager::Instance().SetMainTimer(60.0f, {}, std::nullopt, 0, true);
    const std::shared_ptr<game::TimeLimit> timer = game::TimerManager::Instance().GetMainEntry()->timer;
    host->battle.pauseGuidePage = [] { return 2; };

    // The locked state brings up the hold panel, and the paused state the pause panel. Neither has
    // an effect until the next Step.
    controller->locked = true;
    host->Step();
    EXPECT_EQ(canvas->sortingOrder(), 7);
    EXPECT_TRUE(host->GetHoldPanel()->IsShowing());
    EXPECT_TRUE(timer->IsPaused());

    controller->paused = true;
    // The second panel opens without raising the order again: it stays at 7 and does not become
    // 11. The page shown is the 2 that pauseGuidePage returns.
    host->Step();
    EXPECT_EQ(canvas->sortingOrder(), 7);
    EXPECT_EQ(static_cast<PagePanel*>(host->GetPausePanel())->shownPage, 2);

    controller->locked = false;
    // The restore does not count open panels: closing the hold panel puts the order back to 3 and
    // resumes the countdown while the pause panel still shows. Three steps gave three ticks, so
    // the controller is ticked under open panels too.
    host->Step();
    EXPECT_EQ(canvas->sortingOrder(), 3) << "the first panel to close restores the base order";
    EXPECT_TRUE(host->GetPausePanel()->IsShowing());
    EXPECT_FALSE(host->GetHoldPanel()->IsShowing());
    EXPECT_EQ(controller->ticks, 3);
    EXPECT_FALSE(timer->IsPaused()) << "the first panel to close resumes the countdown";

    // A countdown set without the menu flag runs on under the panels.
    game::TimerManager::Instance().SetMainTimer(60.0f, {}, std::nullopt, 0, false);
    // The paused state is still set from above, so the hold panel now opens with the pause panel
    // already up.
    controller->locked = true;
    host->Step();
    EXPECT_TRUE(host->GetHoldPanel()->IsShowing());
    // The entry is read again because the local timer was taken from the countdown set before this
    // one.
    EXPECT_FALSE(game::TimerManager::Instance().GetMainEntry()->timer->IsPaused());
    controller->locked = false;
    host->Step();

    // A battle overlay over the screen stops the host's step while its controller is active.
    const int ticks = controller->ticks;
    auto* overlay = eng::GameObject::Create("Overlay")->AddComponent<eng::CanvasGroup>();
    game::BattleOverlayHost::Instance().SetController(eng::Ref<eng::Behaviour>(overlay));
    EXPECT_TRUE(game::BattleOverlayHost::Instance().IsActive());
    host->Step();
    EXPECT_EQ(controller->ticks, ticks);
    // IsActive follows the overlay object's own active state, so deactivating it lets the host
    // step again although the controller is still registered.
    overlay->gameObject()->SetActive(false);
    EXPECT_FALSE(game::BattleOverlayHost::Instance().IsActive());
    host->Step();
    EXPECT_EQ(controller->ticks, ticks + 1);
    game::BattleOverlayHost::Instance().SetController({});
    EXPECT_FALSE(game::BattleOverlayHost::Instance().IsActive()) << "no controller";
}

TEST_F(MenuWindowHostTest, QueriesAndForwardersAnswerFromTheController) {
    // Before the load there is no controller to ask, so the host has to answer by itself.
    EXPECT_FALSE(host->IsBusy());
    host->ShowMessage("battle.start");  // no controller: nothing happens
    ASSERT_TRUE(Bring());
    struct Case {
        std::int32_t state;
        bool busy;
        bool nineOrTen;
    };
    for (const Case& c : {Case{1, false, false}, Case{2, true, false}, Case{8, true, false},
                          Case{9, false, true}, Case{10, false, true}, Case{11, false, false}}) {
        controller->panelState = c.state;
        EXPECT_EQ(host->IsBusy(), c.busy) << c.state;
        EXPECT_EQ(host->IsPanelInStateNineOrTen(), c.nineOrTen) << c.state;
    }
    host->SetSubPanelsActive(true);
    EXPECT_TRUE(host->IsSpeedUpOn());
    host->ShowMessage("battle.start");
    EXPECT_EQ(controller->message, "battle.start");  // no message tables: the key is its own text
    EXPECT_FALSE(controller->messageSpecial);
    // ShowMessageText passes its argument on as finished text, where ShowMessage takes a key to
    // look up first.
    host->ShowMessageText("Ready text");
    EXPECT_EQ(controller->message, "Ready text");
}

// Start-up's restore link: the save manager's immediate restore hides the running host's two sub-panels,
// and does nothing while no host runs.
TEST_F(MenuWindowHostTest, ARestoredSaveHidesTheSubPanelsOfTheRunningHost) {
    ASSERT_TRUE(Bring());
    MenuWindowHost::InstallRestoreLink();
    const auto& hide = game::SaveGameHooks::Current().hideMenuPanels;
    // An empty hook has to stop the test here, since the calls below depend on it.
    ASSERT_TRUE(hide);
    host->SetSubPanelsActive(true);
    ASSERT_TRUE(controller->subPanelsShown);
    hide();
    EXPECT_FALSE(controller->subPanelsShown);
    // The hook outlives the host. Once the host is gone, calling it must find no running host
    // rather than use a stale pointer.
    eng::Object::Destroy(host->gameObject());
    Frames(1);
    EXPECT_NO_THROW(hide());
}

TEST_F(MenuWindowHostTest, ClampKeepsWindowsInsideTheAreaAndAWideOneOnItsLeftEdge) {
    ASSERT_TRUE(Bring());
    struct Case {
        eng::Vector2 position;
        eng::Vector2 size;
        eng::Vector2 shift;
    };
    // Positions are centres and the area is centred on 0, so x runs from -100 to 100 and y from
    // -50 to 50. The result is the shift to add, not the new position: a window at 90 that is 40
    // wide ends at 110 and moves by -10.
    const eng::Vector2 area{200.0f, 100.0f};
    for (const Case& c : {
             // Vertically a window moves when it lies wholly outside, and then just until it
             // touches the edge. At -80 with height 20 it spans -90 to -70, and +20 puts its top
             // on -50. At 55 it spans 45 to 65, still overlaps the area and stays. The window 300
             // wide crosses both sides, from -150 to 150, and there the left edge decides, giving
             // +50.
             Case{{0, 0}, {50, 20}, {0, 0}},     // inside
             Case{{90, 0}, {40, 20}, {-10, 0}},  // over the right edge
             Case{{-95, 0}, {20, 20}, {5, 0}},   // over the left edge
             Case{{0, 0}, {300, 20}, {50, 0}},   // wider than the area: left edge on the area's (-100)
             Case{{0, -80}, {20, 20}, {0, 20}},  // wholly below
             Case{{0, 80}, {20, 20}, {0, -20}},  // wholly above
             Case{{0, 55}, {20, 20}, {0, 0}},    // overlapping the top: not moved
         }) {
        const eng::Vector2 shift = host->ClampToArea(c.position, c.size, area);
        EXPECT_FLOAT_EQ(shift.x, c.shift.x) << c.position.x << "," << c.position.y;
        EXPECT_FLOAT_EQ(shift.y, c.shift.y) << c.position.x << "," << c.position.y;
    }
}

// The host tracks its screen rectangle's shape: a check after a change reports it once, a check over the
// same shape reports nothing, and a rectangle without a size gives no ratio, so every check reports one.
TEST_F(MenuWindowHostTest, TheAspectCheckReportsAChangeOfTheScreenRectanglesShapeOnce) {
    // Bring is not needed here: the aspect check works on screenRect without a controller.
    eng::GameObject* screenObject = eng::GameObject::CreateUI("Screen");
    auto* screen = dynamic_cast<eng::RectTransform*>(screenObject->transform());
    // A UI object's rect transform is its transform, found among its components too.
    ASSERT_EQ(screenObject->GetComponent<eng::RectTransform>(), screen);
    host->screenRect = screen;
    struct Step {
        eng::Vector2 size;
        bool changed;
    };
    // The shape is width over height: 1920 x 1080 and 1280 x 720 both give about 1.778, and 2520 x
    // 1080 gives about 2.333. The order of the steps matters, since each check compares with the
    // one before. The last step is a change because the one before it left no ratio.
    for (const Step& step : {
             Step{{1920, 1080}, true},   // the first check after the start
             Step{{1920, 1080}, false},  // the same shape
             Step{{1280, 720}, false},   // another size of the same shape
             Step{{2520, 1080}, true},   // a wider screen
             Step{{2520, 1080}, false},
             Step{{0, 0}, true},  // no size: no ratio, a change every time
             Step{{0, 0}, true},
             Step{{1920, 1080}, true},
         }) {
        screen->set_sizeDelta(step.size);
        host->CheckAspect();
        EXPECT_EQ(host->GetAspectChanged(), step.changed) << step.size.x << " x " << step.size.y;
    }
    // The computed ratio is the one the next check compares against.
    screen->set_sizeDelta({1600, 1200});
    // ComputeAspect also stores its result. Without that, the check below would compare 4:3 with
    // the earlier 16:9 and report a change.
    EXPECT_FLOAT_EQ(host->ComputeAspect(), 4.0f / 3.0f);
    host->CheckAspect();
    EXPECT_FALSE(host->GetAspectChanged());
}

TEST_F(MenuWindowHostTest, HiddenThenAnyKeyShowsOnlyTheButtonAndShowingAgainRestoresTheAlpha) {
    ASSERT_TRUE(Bring(true));
    EXPECT_TRUE(Button());
    // In the button mode hiding takes the whole window away, the button included, until an input
    // arrives.
    host->SetHidden(true);
    EXPECT_FALSE(host->controllerRoot->activeSelf());
    EXPECT_FALSE(Button());
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    // A hidden window counts as open here; IsOpen turns false once the window is shown again.
    EXPECT_TRUE(host->IsOpen());

    // The tap is scheduled for the next frame, so one frame has to pass before Step can see it.
    eng::InputScript::Current().Tap(eng::KeyCode::Space, eng::Time::frameCount() + 1);
    Frames(1);
    host->Step();
    // The key brings back the button alone. The window stays inactive and transparent until the
    // button itself is used.
    EXPECT_TRUE(Button());
    EXPECT_FALSE(host->controllerRoot->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);

    host->hideButton.Toggle();  // the player switches the button: on then off again
    host->hideButton.Toggle();
    EXPECT_TRUE(host->controllerRoot->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_FALSE(host->IsOpen());

    // A pad button the key configuration reads brings the button back as well.
    input_test::CreateInputObjects();
    Frames(1);
    host->SetHidden(true);
    // A step without input must leave the button hidden, or the check after the pad press would
    // prove nothing.
    host->Step();
    EXPECT_FALSE(Button());
    // The press covers the next frame to the third one, so after two frames it is still down when
    // Step runs.
    eng::InputScript::Current().PadButton("South", 1.0f, eng::Time::frameCount() + 1,
                                          eng::Time::frameCount() + 3);
    Frames(2);
    host->Step();
    EXPECT_TRUE(Button());
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    // Shown again before the mode changes, so that the next hide starts from a visible window.
    host->SetHidden(false);

    // Without the button mode hiding only hides the button.
    host->SetHideButtonMode(false);
    host->SetHidden(true);
    EXPECT_TRUE(host->controllerRoot->activeSelf());
    EXPECT_FALSE(Button());
}

TEST_F(MenuWindowHostTest, APrefabTheGroupLacksEndsTheLoadWithAnErrorNamingIt) {
    missingKey = MenuWindowHost::kPausePanelKey;
    bool panels = false;
    // The hold panel's prefab is available and the pause panel's is not. One of the two is not
    // enough for the completion callback to run.
    host->StartCoroutine(host->LoadPanels([&panels] { panels = true; }));
    Frames(5);
    EXPECT_FALSE(panels);
    bool named = false;
    // Both pieces must stand in the same log entry, so the group and the key are named together.
    for (const auto& entry : console().entries())
        named = named || (entry.text.find("'P8'") != std::string::npos &&
                          entry.text.find("key 10") != std::string::npos);
    EXPECT_TRUE(named);

    // The default source: no name in the table names the group and the key too.
    host->prefabSource = nullptr;
    bool loaded = false;
    host->StartCoroutine(host->LoadController([&loaded] { loaded = true; }));
    Frames(2);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(host->GetController(), nullptr);
    // The set-up waiting for that controller ends too, with an error, instead of waiting for ever.
    bool setUpEnded = false;
    // The lambda captures nothing and takes its pointers as parameters. A coroutine copies its
    // parameters into its own frame, while captures would stay in the lambda object, a temporary
    // that is gone before the routine ends.
    host->StartCoroutine([](MenuWindowHost* h, bool* ended) -> eng::Routine {
        co_yield h->Setup(false);
        *ended = true;
    }(host, &setUpEnded));
    Frames(2);
    EXPECT_TRUE(setUpEnded);
    EXPECT_FALSE(host->IsReady());
}

TEST_F(MenuWindowHostTest, ThePanelRoutineWaitsForTheSetUpThenTakesItsArgument) {
    // Started before the host is ready, the routine stays pending and keeps its argument, so
    // nobody has to ask again after the set-up.
    host->StartCoroutine(host->StartPanelRoutine(1));
    Frames(2);
    EXPECT_EQ(host->GetPanelPhase(), -1) << "not before the host is set up";
    ASSERT_TRUE(Bring());
    Frames(1);
    EXPECT_EQ(host->GetPanelPhase(), 1);
    host->StartCoroutine(host->StartPanelRoutine(0));
    Frames(1);
    EXPECT_EQ(host->GetPanelPhase(), 0) << "once set up, at the next frame";

    // An argument of 2 is refused: the phase keeps the 0 of the last accepted call, and one error
    // names the value.
    host->StartCoroutine(host->StartPanelRoutine(2));
    Frames(1);
    EXPECT_EQ(host->GetPanelPhase(), 0);
    EXPECT_EQ(console().Count(eng::LogType::Error, "the panel routine takes 0 or 1, not 2"), 1u);
}

TEST_F(MenuWindowHostTest, APanelRoutineOnAHostNeverSetUpEndsWithAnErrorNamingItsArgument) {
    const eng::Coroutine routine = host->StartCoroutine(host->StartPanelRoutine(1));
    // The wait is limited to kPanelWaitFrames; the two extra frames leave some room around that
    // limit.
    Frames(MenuWindowHost::kPanelWaitFrames + 2);
    EXPECT_TRUE(routine.IsFinished());
    EXPECT_EQ(host->GetPanelPhase(), -1);
    EXPECT_EQ(console().Count(eng::LogType::Error, "the panel routine (1) ended: the host was not set up"),
              1u);
}

TEST_F(MenuWindowHostTest, RestartingTheViewWaitsForTheControllerThenResetsItAndShowsOrHidesTheNotice) {
    // The request is kept until a controller exists, together with its wish to show the notice.
    host->RestartView(true);
    Frames(1);
    EXPECT_FALSE(host->IsNoticeShown()) << "no controller yet";
    ASSERT_TRUE(Bring());
    EXPECT_TRUE(host->IsNoticeShown()) << "restarted once the controller came";
    EXPECT_TRUE(host->IsAuxiliaryShown());
    const int resets = controller->resets;
    // The pending restart and the set-up each reset the controller, so a change that merges or
    // drops one shows up in this count.
    EXPECT_EQ(resets, 2) << "the restart's and the set-up's";

    // No frame passes between this call and its checks, so with a controller present the restart
    // may not be put off to a coroutine's later step.
    host->RestartView(false);
    EXPECT_FALSE(host->IsNoticeShown()) << "with the controller there the restart runs at once";
    EXPECT_TRUE(host->IsAuxiliaryShown()) << "hiding the notice leaves the auxiliary object";
    EXPECT_EQ(controller->resets, resets + 1);

    host->SetViewInputFlag(1);
    host->SetViewElementActive(false);
    EXPECT_EQ(host->GetViewInputFlag(), 1);
    EXPECT_FALSE(host->IsViewElementActive());
}

TEST_F(MenuWindowHostTest, ARestartOnAHostWhoseControllerNeverComesEndsWithAnErrorAndChangesNothing) {
    host->RestartView(true);
    // A waiting restart gives up within the same frame limit as the panel routine, and leaves both
    // the notice and the auxiliary object off.
    Frames(MenuWindowHost::kPanelWaitFrames + 2);
    EXPECT_FALSE(host->IsNoticeShown());
    EXPECT_FALSE(host->IsAuxiliaryShown());
    EXPECT_EQ(console().Count(eng::LogType::Error, "the view was not restarted (notice shown)"), 1u);
}

TEST_F(MenuWindowHostTest, TheMenuSceneRootLoadsTheHostsThreeResourcesAndStepsInItsFixedOrder) {
    auto* root = eng::GameObject::Create("MenuScene")->AddComponent<game::MenuSceneRoot>();
    // The scene root is not handed the host here; PrepareMenu reaches it by itself and has it
    // load. The set-up stays a separate step, which the test starts below.
    const eng::Coroutine prepare = root->StartCoroutine(root->PrepareMenu());
    Frames(3);
    EXPECT_TRUE(prepare.IsFinished());
    ASSERT_NE(host->GetController(), nullptr) << "the controller and the two panels are in";
    host->StartCoroutine(host->Setup(false));
    Frames(1);
    // By now the host is set up, so the panel routine needs just one frame to take its argument.
    root->StartMenuRoutine();
    Frames(1);
    EXPECT_EQ(host->GetPanelPhase(), 1) << "the host's panel routine ran with 1";

    std::vector<std::string> heard;
    // The observer hears the name of each step as UpdateMenu runs it, which makes the order
    // visible without looking into the managers.
    game::MenuSceneRoot::Observer() = [&heard](const std::string& step) { heard.push_back(step); };
    const int before = game::MenuPanelManager::Instance().GetUpdateCount();
    root->UpdateMenu();
    // The order is checked against FrameOrder and then against literal names, so changing the
    // steps and that list together still fails here.
    EXPECT_EQ(heard, game::MenuSceneRoot::FrameOrder());
    EXPECT_EQ(heard, (std::vector<std::string>{"MenuWindowHost::Refresh", "MenuWindowHost::Step",
                                               "MenuPanelManager::PreUpdate", "MenuPanelManager::Update"}));
    EXPECT_EQ(game::MenuPanelManager::Instance().GetUpdateCount(), before + 1);
}

// The start routine as the owner's runner steps it: one step a frame, nothing nested.
TEST_F(MenuWindowHostTest, TheMenuSceneRootsStartPreparesAndSetsTheHostUpAndItsStateUpdatesThenStepTheMenu) {
    struct Case {
        std::string missing;
        bool ready;
    };
    // The controller's prefab missing first (its load's error; the host stays away), then there.
    for (const Case& c : {Case{MenuWindowHost::kControllerKey, false}, Case{"", true}}) {
        missingKey = c.missing;
        auto* root = eng::GameObject::Create("MenuScene")->AddComponent<game::MenuSceneRoot>();
        const auto start = game::CoroutineTask::Create(root->StartRoutine());
        start->Start();
        // A frame passes first so that the engine's own work moves on, then the routine takes one
        // step. The limit of 20 makes a routine that never ends fail the assertion instead of
        // hanging the test.
        for (int frame = 0; frame < 20 && !start->IsDone(); ++frame) {
            Frames(1);
            start->Update();
        }
        ASSERT_TRUE(start->IsDone()) << "missing '" << c.missing << "'";
        // The start counts as done even when the host could not be prepared; readiness is a
        // separate question, asked of the host.
        EXPECT_TRUE(root->IsStarted());
        EXPECT_EQ(host->IsReady(), c.ready) << "missing '" << c.missing << "'";
        // Without a ready host a state update steps nothing.
        const int panelSteps = game::MenuPanelManager::Instance().GetUpdateCount();
        // In the first turn both counters stay where they are; in the second, each goes up by one.
        root->OnStateUpdate(13);
        EXPECT_EQ(root->GetMenuUpdateCount(), c.ready ? 1 : 0);
        EXPECT_EQ(game::MenuPanelManager::Instance().GetUpdateCount(), panelSteps + (c.ready ? 1 : 0));
        // This turn's root is removed before the next is created, so two scene roots do not run
        // side by side.
        eng::Object::Destroy(root->gameObject());
        Frames(1);
    }
}

}  // namespace
