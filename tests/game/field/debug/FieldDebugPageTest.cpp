/*
 * Checks a debug page that turns typed text into calls on a hook object, asks for missing input by
 * popup and mirrors a map flag on a toggle. The hook is found through the overlay: the number
 * entries are bound to it when the page is shown, while the scene state entry works without the
 * page being shown. The hook and its main root here only record what reaches them, so a test reads
 * the outcome from their lists. Fields, toggles and view are put together before the page
 * initializes. The map flag tests use a fixture of their own, since they need master data loaded.
 */
#include "game/field/debug/FieldDebugPage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/field/debug/FieldDebugView.h"
#include "game/field/events/MapFlagUtil.h"
#include "game/system/scenes/MainSceneOwner.h"
#include "game/ui/debug/DebugOverlay.h"
#include "game/ui/debug/DebugToggle.h"
#include "game/ui/debug/IDebugMenuHook.h"
#include "game/ui/widgets/ChoicePopup.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/PopupFixture.h"
#include "support/EngineTest.h"

namespace {

// A main scene root that records the states it is asked for.
class FieldPageMainRoot final : public game::MainSceneOwner {
public:
    // Keeps the states in the order asked for and drops the parameters, so a test can tell one
    // request from two.
    void ChangeMainSceneState(int state, std::shared_ptr<game::ParameterSet>) override {
        states.push_back(state);
    }
    std::shared_ptr<game::ParameterSet> GetStateParameters() const override { return nullptr; }
    void EnqueueTask(game::TaskPtr) override {}
    bool RequestScene(const std::string&) override { return false; }
    std::vector<int> states;
};

// The hook object a field would register: it records what it is handed.
class FieldPageHook final : public eng::MonoBehaviour, public game::IDebugMenuHook {
public:
    // The three number calls share one list. The length of an entry tells which of them was made:
    // one, two or three numbers.
    void RunNumber(std::int32_t value) override { calls.push_back({value}); }
    void RunNumbers(std::int32_t first, std::int32_t second) override { calls.push_back({first, second}); }
    void RunLogNumbers(eng::Component* logView, std::int32_t a, std::int32_t b, std::int32_t c) override {
        log = logView;
        calls.push_back({a, b, c});
    }
    // The root belongs to the hook, so the pointer is good only as long as the hook is.
    game::MainSceneOwner* GetMainRoot() override { return &root; }
    std::string TypeName() const override { return "FieldPageHook"; }
    std::vector<std::vector<std::int32_t>> calls;
    eng::Component* log = nullptr;
    FieldPageMainRoot root;
};

// A field page whose popups are made as the part factory's prefab lays them out.
class QuestionFieldPage : public game::FieldDebugPage {
protected:
    // The popup gets its parts here, so that the page can write its caption and the tests can read
    // it back.
    game::ChoicePopup* MakePopup() override {
        auto* popup = eng::GameObject::CreateUI("Popup")->AddComponent<game::ChoicePopup>();
        popup_test::FillChoicePopup(popup, true);
        return popup;
    }
};

// The page's full view, and the set-up the switcher runs.
game::FieldDebugView* MakeView(game::FieldDebugPage& page) {
    // The view sits on the page's own object and is assigned before Initialize, which the page
    // runs against a complete view.
    auto* view = page.gameObject()->AddComponent<game::FieldDebugView>();
    page.pageView = view;
    const auto field = [] { return eng::GameObject::CreateUI("Field")->AddComponent<eng::InputField>(); };
    view->firstNumberField = field();
    view->secondNumberField = field();
    view->entryFieldA = field();
    view->entryFieldB = field();
    view->entryFieldC = field();
    view->checkToggle = eng::GameObject::CreateUI("Check")->AddComponent<eng::Toggle>();
    eng::GameObject* flag = eng::GameObject::CreateUI("MapFlag");
    // The wrapper and the toggle it drives are two components on one object, and the wrapper has
    // to be told about the toggle.
    view->mapFlagToggle = flag->AddComponent<game::DebugToggle>();
    view->mapFlagToggle->toggle = flag->AddComponent<eng::Toggle>();
    page.Initialize();
    return view;
}

// A page over a full view; the overlay is there, without a hook.
class FieldDebugPageTest : public EngineTest {
protected:
    FieldDebugPageTest() {
        cursor_test::LoadCursors(host);
        overlay = eng::GameObject::CreateUI("Overlay")->AddComponent<game::DebugOverlay>();
        overlay->popupParent = eng::GameObject::CreateUI("PopupLayer");
        page = eng::GameObject::CreateUI("FieldPage")->AddComponent<QuestionFieldPage>();
        view = MakeView(*page);
    }

    FieldPageHook* RegisterHook() {
        auto* hook = eng::GameObject::CreateUI("Hook")->AddComponent<FieldPageHook>();
        // Registering only fills the overlay's slot. The page's number entries don't know of the
        // hook until SetShown(true) runs.
        overlay->targetA = hook;
        return hook;
    }
    void SetNumbers(const std::string& first, const std::string& second) {
        view->firstNumberField->set_text(first);
        view->secondNumberField->set_text(second);
    }
    void SetEntry(const std::string& a, const std::string& b, const std::string& c) {
        view->entryFieldA->set_text(a);
        view->entryFieldB->set_text(b);
        view->entryFieldC->set_text(c);
    }

    game::DebugOverlay* overlay = nullptr;
    game::FieldDebugPage* page = nullptr;
    game::FieldDebugView* view = nullptr;
};

// Without a hook the submitted numbers are dropped and not kept for later: once a hook is bound,
// its list holds only the pair submitted after that.
TEST_F(FieldDebugPageTest, WithoutAHookObjectTheEntriesHandOnNothingAndTheHooksStayUnbound) {
    page->SetShown(true);
    EXPECT_FALSE(page->twoNumberHook);
    EXPECT_FALSE(page->threeNumberHook);
    SetNumbers("3", "7");
    page->SubmitTwoNumbers();
    SetEntry("1", "2", "3");
    page->SubmitThreeNumbers();
    EXPECT_TRUE(view->checkToggle->isOn());
    // A hook object that comes later is bound only once the page shows again.
    FieldPageHook* hook = RegisterHook();
    // The hook is registered but the page hasn't been shown since, so this submission must reach
    // nothing.
    page->SubmitTwoNumbers();
    EXPECT_TRUE(hook->calls.empty());
    page->SetShown(true);
    page->SubmitTwoNumbers();
    EXPECT_EQ(hook->calls, (std::vector<std::vector<std::int32_t>>{{3, 7}}));
}

// Empty fields and bad numbers are treated differently. With both empty, the popup asks for the
// first field; with only the second empty, it asks for the second. The texts "x" and "2.5" are no
// whole numbers and are dropped without a popup.
TEST_F(FieldDebugPageTest, TheTwoNumberEntryHandsOnOnlyTwoWholeNumbers) {
    FieldPageHook* hook = RegisterHook();
    page->SetShown(true);
    // An empty field is asked for by its caption, the other's emptiness aside.
    for (const auto& [first, second, caption] :
         std::vector<std::tuple<std::string, std::string, std::string>>{
             {"", "", game::FieldDebugPage::kFirstFieldCaption},
             {"4", "", game::FieldDebugPage::kSecondFieldCaption},
             {"x", "4", ""},
             {"4", "2.5", ""}}) {
        SetNumbers(first, second);
        page->SubmitTwoNumbers();
        EXPECT_TRUE(hook->calls.empty()) << "'" << first << "', '" << second << "'";
        // An empty caption in the case means that no popup is expected.
        EXPECT_EQ(page->IsPopupOpen(), !caption.empty());
        if (page->IsPopupOpen()) {
            EXPECT_EQ(page->popup()->caption->text(), caption);
            // Closed before the next round, so a popup seen there belongs to that round's input.
            page->ClosePopup();
        }
    }
    // A sign is accepted, so negative numbers are handed on as they are.
    SetNumbers("-2", "12");
    page->SubmitTwoNumbers();
    EXPECT_EQ(hook->calls, (std::vector<std::vector<std::int32_t>>{{-2, 12}}));
}

TEST_F(FieldDebugPageTest, TheThreeNumberEntrySetsItsCheckThenHandsOnTheLogViewAndItsNumbers) {
    FieldPageHook* hook = RegisterHook();
    page->SetShown(true);
    // The empty middle field fails to parse. None of the three numbers is handed on, though two
    // are good, and the failure shows up in the log and not as a popup.
    SetEntry("1", "", "3");
    page->SubmitThreeNumbers();
    EXPECT_TRUE(view->checkToggle->isOn()) << "set before the numbers are read";
    EXPECT_TRUE(hook->calls.empty());
    bool logged = false;
    for (const eng::LogEntry& entry : console().entries())
        logged = logged || entry.text.find("was not in a correct format") != std::string::npos;
    EXPECT_TRUE(logged);

    eng::Component* logView = eng::GameObject::CreateUI("Log")->AddComponent<game::DebugToggle>();
    // The context given to the page is what goes along with the numbers as the log view, so it is
    // set before the submission.
    page->SetContext(logView);
    SetEntry("1", "2", "3");
    page->SubmitThreeNumbers();
    EXPECT_EQ(hook->calls, (std::vector<std::vector<std::int32_t>>{{1, 2, 3}}));
}

TEST_F(FieldDebugPageTest, TheDebugStateGoesThroughTheHooksMainRootAndNeedsTheHook) {
    // This first request has no hook to go through and is lost. The list at the end holds a single
    // 15, so it wasn't held back for the hook either.
    page->GoToSceneState15();
    FieldPageHook* hook = RegisterHook();
    // The page is not shown in this test, so the hook is looked up at the moment of the call.
    page->GoToSceneState15();
    EXPECT_EQ(hook->root.states, std::vector<int>{15});
}

// The sample's master data loaded, for the map flag's location records.
class FieldDebugPageMapFlagTest : public MasterDataTestBase {
protected:
    FieldDebugPageMapFlagTest() {
        // The plain page is enough here, as these tests open no popup.
        page = eng::GameObject::CreateUI("FieldPage")->AddComponent<game::FieldDebugPage>();
        view = MakeView(*page);
    }
    game::FieldDebugPage* page = nullptr;
    game::FieldDebugView* view = nullptr;
};

TEST_F(FieldDebugPageMapFlagTest, TheMapFlagToggleShowsTheLocationsFlagFromTheNumberBeforeTheColon) {
    ASSERT_TRUE(LoadAll());
    // Location 2's map flag is flag 0 of kind 0.
    game::MapFlagUtil::SetFlag(game::FieldDebugPage::kMapFlagKind, 0, 1);
    struct Case {
        std::string text;
        bool before;
        bool after;
    };
    // A number alone works like a number before a colon, and both turn the toggle on. Empty text
    // turns it off. A location that doesn't exist leaves it on as it was, and text without a
    // number leaves it off.
    const Case cases[] = {{"2:Mistwood Road", false, true},
                          {"2", false, true},
                          {"", true, false},
                          {"99:Nowhere", true, true},
                          {"abc:x", false, false}};
    for (const Case& c : cases) {
        // The toggle is put to the case's starting value before each text, so no result carries
        // over from the case before.
        view->mapFlagToggle->SetIsOn(c.before);
        page->ShowMapFlag(c.text);
        EXPECT_EQ(view->mapFlagToggle->GetIsOn(), c.after) << "'" << c.text << "'";
    }
}

}  // namespace
