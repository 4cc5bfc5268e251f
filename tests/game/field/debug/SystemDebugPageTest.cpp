/*
 * Drives the system debug page through its widgets: the fixture builds the fields, sliders and
 * buttons, and Initialize then connects them, so that setting a text or clicking a button runs the
 * page's code. Results are read where they land, in other widgets or in state shared beyond the
 * page, such as the screen effect level, the main timer, the controller type and the stored
 * preferences. The hook buttons are followed through the overlay to a recording hook. A separate
 * test at the end covers a button control that runs a stored action.
 */
#include "game/field/debug/SystemDebugPage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/DateTime.h"
#include "engine/render/Material.h"
#include "game/core/ScreenEffect.h"
#include "game/system/platform/PlatformService.h"
#include "game/system/timers/TimeLimit.h"
#include "game/system/timers/TimedEntry.h"
#include "game/system/timers/TimerManager.h"
#include "game/system/web/PrefsStore.h"
#include "game/ui/debug/DebugActionButton.h"
#include "game/ui/debug/DebugOverlay.h"
#include "game/ui/debug/IDebugMenuHook.h"
#include "support/EngineTest.h"

namespace {

// The hook object a field would register: it records the numbers it is handed.
class RecordingHook final : public eng::MonoBehaviour, public game::IDebugMenuHook {
public:
    // A row of one number stands for this call and a row of two for the other, so one list shows
    // which of them arrived and in what order.
    void RunNumber(std::int32_t value) override { calls.push_back({value}); }
    void RunNumbers(std::int32_t first, std::int32_t second) override { calls.push_back({first, second}); }
    void RunLogNumbers(eng::Component*, std::int32_t, std::int32_t, std::int32_t) override {}
    game::MainSceneOwner* GetMainRoot() override { return nullptr; }
    std::string TypeName() const override { return "RecordingHook"; }
    std::vector<std::vector<std::int32_t>> calls;
};

// A page over a full view, set up as the switcher does; no field or camera runs.
class SystemDebugPageTest : public EngineTest {
protected:
    SystemDebugPageTest() {
        // The countdown button works on this shared instance, so it is set up before the page
        // exists.
        TimerManager().Init();
        eng::GameObject* object = eng::GameObject::CreateUI("System");
        page = object->AddComponent<game::SystemDebugPage>();
        view = object->AddComponent<game::SystemDebugPageView>();
        page->pageView = view;
        const auto field = [] { return eng::GameObject::CreateUI("Field")->AddComponent<eng::InputField>(); };
        // The ends passed in match the bounds the tests expect for speed, layer scale and blend.
        // The field of view slider, 0 to 180, is wider than its field's results, so there the
        // limit seen is the page's own.
        const auto slider = [](float low, float high) {
            auto* made = eng::GameObject::CreateUI("Slider")->AddComponent<eng::Slider>();
            made->set_minValue(low);
            made->set_maxValue(high);
            return made;
        };
        const auto button = [] { return eng::GameObject::CreateUI("Button")->AddComponent<eng::Button>(); };
        view->speedField = field();
        view->speedSlider = slider(0.0f, 100.0f);
        view->numberField1 = field();
        view->numberField2 = field();
        view->numberField3 = field();
        view->fieldOfViewField = field();
        view->fieldOfViewSlider = slider(0.0f, 180.0f);
        view->layerScaleField = field();
        view->layerScaleSlider = slider(0.01f, 1.0f);
        view->blendField = field();
        view->blendSlider = slider(0.0f, 1.0f);
        view->buttonB = button();
        view->buttonC = button();
        view->buttonF = button();
        view->buttonG = button();
        view->controllerTypeLabel = eng::GameObject::CreateUI("Type")->AddComponent<eng::Text>();
        view->dropdown = eng::GameObject::CreateUI("Kinds")->AddComponent<eng::Dropdown>();
        page->prefsResetButton = button();
        page->panel = eng::GameObject::CreateUI("Panel");
        // The service is in place before Initialize, because the controller type label is already
        // filled when set-up ends.
        platform = eng::GameObject::CreateUI("Platform")->AddComponent<game::PlatformService>();
        // Has to come last: set-up works on the view's widgets and the panel, so they must all be
        // assigned by now.
        page->Initialize();
    }
    static game::TimerManager& TimerManager() { return game::TimerManager::Instance(); }

    game::SystemDebugPage* page = nullptr;
    game::SystemDebugPageView* view = nullptr;
    game::PlatformService* platform = nullptr;
};

// The test takes no step of its own; what it checks is the state Initialize left behind in the
// fixture.
TEST_F(SystemDebugPageTest, SetUpHidesThePanelFillsTheDropdownAndNamesTheControllerType) {
    EXPECT_FALSE(page->panel->activeSelf());
    ASSERT_EQ(view->dropdown->options().size(), game::SystemDebugPage::kDropdownNames.size());
    EXPECT_EQ(view->dropdown->value(), game::SystemDebugPage::kDropdownStart);
    EXPECT_EQ(view->controllerTypeLabel->text(), "Standard");
}

TEST_F(SystemDebugPageTest, RealFieldsAreBoundedWrittenBackAndMoveTheirSliders) {
    struct Case {
        // Pointers to members let one loop serve three pairs of field and slider; each is resolved
        // against the view when its row runs.
        eng::Ref<eng::InputField> game::SystemDebugPageView::*field;
        eng::Ref<eng::Slider> game::SystemDebugPageView::*slider;
        // False means the page reacts as soon as the text is set, true that it waits for the end
        // of an edit, which the loop then has to bring about.
        bool onEndEdit;
        std::string entered;
        std::string shown;
        float sliderValue;
    };
    using View = game::SystemDebugPageView;
    // Empty text does not simply mean the lower bound: for the layer scale it gives 1, while "0"
    // is raised to 0.01. The field of view keeps 179.5 although 200 comes down to 179.
    const std::vector<Case> cases = {
        {&View::fieldOfViewField, &View::fieldOfViewSlider, false, "-5", "1", 1.0f},
        {&View::fieldOfViewField, &View::fieldOfViewSlider, false, "200", "179", 179.0f},
        {&View::fieldOfViewField, &View::fieldOfViewSlider, false, "", "1", 1.0f},
        {&View::fieldOfViewField, &View::fieldOfViewSlider, false, "179.5", "179.5", 179.5f},
        {&View::layerScaleField, &View::layerScaleSlider, true, "", "1", 1.0f},
        {&View::layerScaleField, &View::layerScaleSlider, true, "0", "0.01", 0.01f},
        {&View::blendField, &View::blendSlider, true, "3", "1", 1.0f},
        {&View::blendField, &View::blendSlider, true, "0.25", "0.25", 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entered);
        eng::InputField& field = *((*view).*c.field);
        // Setting another text first makes the row's own text a real change. The layer scale field
        // starts out empty, so its row "" would otherwise set what is already there.
        field.set_text("x");  // refused: the fields keep what was typed
        field.set_text(c.entered);
        if (c.onEndEdit) {
            // Only a field that is being edited can end its edit, so it is activated first.
            field.ActivateInputField();
            field.DeactivateInputField();
        }
        EXPECT_EQ(field.text(), c.shown);
        EXPECT_FLOAT_EQ(((*view).*c.slider)->value(), c.sliderValue);
    }
}

TEST_F(SystemDebugPageTest, TextThatIsNoNumberChangesNothing) {
    // A valid 90 comes first to give the slider a known place, from which a wrong reaction to
    // "ninety" would move it.
    view->fieldOfViewField->set_text("90");
    view->fieldOfViewField->set_text("ninety");
    EXPECT_EQ(view->fieldOfViewField->text(), "ninety");
    EXPECT_FLOAT_EQ(view->fieldOfViewSlider->value(), 90.0f);
    // The level is shared state, so the test compares it with its value just before the call and
    // not with a fixed number.
    const std::int32_t level = game::ScreenEffect::GetLevel();
    page->SetSpeedFromText("fast");
    EXPECT_EQ(game::ScreenEffect::GetLevel(), level);
}

TEST_F(SystemDebugPageTest, NumberFieldThreeBecomesOneWhenEmptyOrNotPositive) {
    // Empty text is treated like a number below 1 and replaced, whereas "five" cannot be read as a
    // number and stays as typed.
    for (const auto& [entered, shown] : std::vector<std::pair<std::string, std::string>>{
             {"0", "1"}, {"", "1"}, {"-3", "1"}, {"5", "5"}, {"five", "five"}}) {
        SCOPED_TRACE(entered);
        view->numberField3->set_text(entered);
        view->numberField3->ActivateInputField();
        view->numberField3->DeactivateInputField();
        EXPECT_EQ(view->numberField3->text(), shown);
    }
}

TEST_F(SystemDebugPageTest, SpeedTextIsClampedToTheLevelRangeAndMovesTheSlider) {
    // The level applies its settings to the screen's material.
    game::ScreenEffect::SetMaterial(eng::Material::Create("ScreenImage"));
    // 150 is cut to 100 and -5 raised to 0 before the level is set, and the slider shows the
    // limited value, not the typed one.
    page->SetSpeedFromText("150");
    EXPECT_EQ(game::ScreenEffect::GetLevel(), 100);
    EXPECT_FLOAT_EQ(view->speedSlider->value(), 100.0f);
    page->SetSpeedFromText("-5");
    EXPECT_EQ(game::ScreenEffect::GetLevel(), 0);
    // From the slider the value goes the other way, into the text field. 42.9 is cut down to 42,
    // not rounded up to 43.
    page->SetSpeedFromSlider(42.9f);
    EXPECT_EQ(game::ScreenEffect::GetLevel(), 42);
    EXPECT_EQ(view->speedField->text(), "42");
}

TEST_F(SystemDebugPageTest, TheControllerTypeCyclesBetweenTheFirstTwo) {
    view->buttonF->Click();
    EXPECT_EQ(platform->GetControllerType(), game::PlatformService::kPlayStationController);
    EXPECT_EQ(view->controllerTypeLabel->text(), "PlayStation");
    view->buttonF->Click();
    EXPECT_EQ(platform->GetControllerType(), game::PlatformService::kDefaultController);
    // Steam is no stop in the cycle. Once it has been set from elsewhere, the next click returns
    // to the default and does not go on to PlayStation.
    platform->SetControllerType(game::PlatformService::kSteamController);
    view->buttonF->Click();
    EXPECT_EQ(platform->GetControllerType(), game::PlatformService::kDefaultController);
}

TEST_F(SystemDebugPageTest, TheCountdownButtonStartsOneHundredEightySecondsElseClearsTheHeldOne) {
    view->buttonG->Click();
    // A failed assertion ends the test here, before the next line follows the pointer.
    ASSERT_NE(TimerManager().GetMainEntry(), nullptr);
    // This refers to the entry's own pointer and is no copy. The second click may drop the entry,
    // so the last check asks the manager again and leaves this name alone.
    const auto& timer = TimerManager().GetMainEntry()->timer;
    ASSERT_NE(timer, nullptr);
    EXPECT_FLOAT_EQ(timer->GetLimit(), 180.0f);
    EXPECT_FLOAT_EQ(timer->GetElapsed(), 0.0f);
    EXPECT_FALSE(timer->IsPaused());
    view->buttonG->Click();
    // Clearing counts as done in either form: the main entry is gone, or it is still there without
    // a timer.
    EXPECT_TRUE(TimerManager().GetMainEntry() == nullptr || TimerManager().GetMainEntry()->timer == nullptr);
}

TEST_F(SystemDebugPageTest, TheWebRequestResetStoresTheEarliestDateAndAnEmptyValue) {
    // Both keys get other values first, so the checks can pass only if the click overwrites them.
    game::PrefsStore::SetString(game::PrefsStore::keyFollowUpDate, "2026-12-31 08:00:00");
    game::PrefsStore::SetString(game::PrefsStore::keyFollowUpValue, "3");
    page->prefsResetButton->Click();
    EXPECT_EQ(game::PrefsStore::GetString(game::PrefsStore::keyFollowUpDate, "unset"),
              eng::DateTime(0).ToString());
    // The fallback "unset" tells the two cases apart: a removed key would return it, a stored
    // empty value returns the empty text.
    EXPECT_EQ(game::PrefsStore::GetString(game::PrefsStore::keyFollowUpValue, "unset"), "");
}

TEST_F(SystemDebugPageTest, TheHookButtonsHandTheOverlayHookTheirNumbersOrZero) {
    auto* overlay = eng::GameObject::CreateUI("Overlay")->AddComponent<game::DebugOverlay>();
    auto* hook = eng::GameObject::CreateUI("Hook")->AddComponent<RecordingHook>();
    // The test never hands the hook to the page; the numbers reach it by way of the overlay.
    overlay->targetA = hook;
    page->SetShown(true);
    view->numberField1->set_text("7");
    view->buttonB->Click();
    // Text that is no number is sent as 0 here and does not hold back the call, so button C
    // delivers 0 and 4 from the second and third fields.
    view->numberField2->set_text("x");
    view->numberField3->set_text("4");
    view->buttonC->Click();
    EXPECT_EQ(hook->calls, (std::vector<std::vector<std::int32_t>>{{7}, {0, 4}}));
}

class DebugActionButtonTest : public EngineTest {};

TEST_F(DebugActionButtonTest, TheButtonRunsOnlyTheStoredActionAsDecideDoes) {
    eng::GameObject* object = eng::GameObject::CreateUI("Action");
    auto* control = object->AddComponent<game::DebugActionButton>();
    control->button = object->AddComponent<eng::Button>();
    int stale = 0;
    int runs = 0;
    // Added before the control has run a frame. Its start-up replaces the button's listeners, so
    // this one must never count.
    control->button->onClick.AddListener([&stale] { ++stale; });
    // The control was given a button but no text object, so this call has nothing to write to and
    // must simply return.
    control->SetLabel("no label yet");
    Frames(1);
    control->button->Click();
    EXPECT_EQ(stale + runs, 0) << "no action stored: the click runs nothing, the old listener is gone";
    // The action is stored after the start-up frame, so the button's listener has to look it up at
    // the click and cannot hold on to what was there before.
    control->SetAction([&runs] { ++runs; });
    control->button->Click();
    // Runs the same action without the button, which makes two runs in all: one click and one
    // direct call.
    control->Activate();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(stale, 0);
}

}  // namespace
