/*
 * Presses the controls of the debug overlay that the boot builds and checks what each press
 * changes in the overlay, the engine or the game. The fixture creates the overlay, opens its menu
 * and keeps the canvas and overlay pointers that the tests share. Tests find a control by its page
 * index and label, or a component anywhere under the canvas by object name, then call Activate()
 * or invoke a button's onClick, so the wiring is exercised together with the action. The field
 * view test puts a recording component into the overlay's slot to see which calls come out.
 */
#include "game/app/DebugOverlayMenus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/BootScenes.h"
#include "game/app/SampleSharedRules.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/hooks/VariantTypes.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/system/config/SharedRuleRegistry.h"
#include "game/ui/debug/DebugChoiceMenu.h"
#include "game/ui/debug/DebugDropdown.h"
#include "game/ui/debug/DebugListPage.h"
#include "game/ui/debug/DebugOverlay.h"
#include "game/ui/debug/DebugToggle.h"
#include "game/ui/debug/IDebugFieldView.h"
#include "game/ui/debug/OccurrenceCounter.h"
#include "game/ui/debug/TwoButtonDialog.h"
#include "support/EngineTest.h"

namespace {

// The boot's overlay with its menu, started.
class DebugOverlayMenusTest : public EngineTest {
protected:
    // One frame runs before OpenMenu() so the overlay has started, and a second one before a test
    // looks at the pages.
    DebugOverlayMenusTest() {
        canvas = game::BootScenes::AddDebugOverlay();
        overlay = canvas->GetComponent<game::DebugOverlay>();
        Frames(1);
        overlay->OpenMenu();
        Frames(1);
    }
    // The index must name an existing list page: at() throws when it is past the end, and the cast
    // gives null for a page of another type.
    game::DebugListPage* Page(std::size_t index) const {
        return dynamic_cast<game::DebugListPage*>(overlay->menuA->pages.at(index).get());
    }
    // The page's control labelled so.
    template <class T = game::DebugControl>
    T* Control(std::size_t page, const std::string& label) const {
        // The first control with the label wins, so a label has to be unique on its page. A match
        // of another type comes back as null from the cast without a message; only a label that is
        // not there reports a failure.
        for (const auto& control : Page(page)->controls)
            if (control->gameObject()->name() == label)
                return dynamic_cast<T*>(control.get());
        ADD_FAILURE() << "no control " << label;
        return nullptr;
    }
    template <class T>
    T* Find(const std::string& name) const {
        // Passing true includes inactive objects, which is what lets a dialog be found before it
        // has been opened. A missing name gives null silently, so callers assert on the result.
        for (T* found : canvas->GetComponentsInChildren<T>(true))
            if (found->gameObject()->name() == name)
                return found;
        return nullptr;
    }

    eng::GameObject* canvas = nullptr;
    game::DebugOverlay* overlay = nullptr;
};

TEST_F(DebugOverlayMenusTest, TheMenuOpensOnItsFirstPageAndItsCloseActionClosesIt) {
    ASSERT_TRUE(overlay->menuA);
    std::vector<std::string> titles;
    for (const auto& page : overlay->menuA->pages)
        titles.push_back(page->GetTitle());
    // The order matters as well as the names, because other tests address pages by position: 0 is
    // Overlay, 1 is Tools, 2 is Rules, and the field view page is taken as the last.
    EXPECT_EQ(titles, (std::vector<std::string>{"Overlay", "Tools", "Rules", "Debug", "Battle", "System",
                                                "Flags A", "Flags B", "Visibility", "Field", "Fonts",
                                                "Inventory", "Party", "Field view"}));
    EXPECT_TRUE(overlay->IsMenuOpen());
    EXPECT_EQ(overlay->menuA->header->title->text(), "Overlay");
    EXPECT_TRUE(Page(0)->gameObject()->activeInHierarchy());
    EXPECT_FALSE(Page(1)->gameObject()->activeInHierarchy());
    overlay->menuA->header->closeButton->onClick.Invoke();
    EXPECT_FALSE(overlay->IsMenuOpen());
}

TEST_F(DebugOverlayMenusTest, TheOverlayPageDrivesTheReadOutsTheFrameRateAndTheTimingLog) {
    auto* rates = Control<game::DebugDropdown>(0, "Target frame rate");
    ASSERT_NE(rates, nullptr);
    // Opening the list, moving down one entry and deciding must land on 30. The value is checked
    // in the overlay and in the engine, since the pick has to reach both.
    rates->Activate();
    rates->Down();
    rates->Decide();
    EXPECT_EQ(overlay->targetFrameRate, 30);
    EXPECT_EQ(eng::Application::targetFrameRate(), 30);
    // This step depends on the pick above: one cycle from 30 goes to 20.
    Control(0, "Cycle frame rate")->Activate();
    EXPECT_EQ(overlay->targetFrameRate, 20);

    Control(0, "Frame rate")->Activate();
    EXPECT_FALSE(overlay->countFps);
    EXPECT_FALSE(overlay->fpsText->gameObject()->activeSelf());

    eng::Transform* timingLogPart = canvas->transform()->Find("TimingLog");
    ASSERT_NE(timingLogPart, nullptr);
    eng::GameObject* timingLog = timingLogPart->gameObject();
    EXPECT_FALSE(timingLog->activeSelf()) << "off until its toggle";
    Control(0, "Timing log")->Activate();
    EXPECT_TRUE(timingLog->activeSelf());
}

TEST_F(DebugOverlayMenusTest, TheToolsReportIntoTheBattleLogWhichIsClearedOnlyWhenTheQuestionIsAnswered) {
    game::LogListView& log = *overlay->battleLog;
    auto* counter = Find<game::OccurrenceCounter>("OccurrenceCounter");
    ASSERT_NE(counter, nullptr);
    // Three counts over two distinct values: 7 twice and 9 once give a total of 3 but only two
    // entries, hence 1 + 2 + 2 = 5 lines.
    counter->Count(7);
    counter->Count(7);
    counter->Count(9);
    Control(1, "Counter report")->Activate();
    ASSERT_EQ(log.lines.size(), 5u) << "the total, two entries and two separators";
    EXPECT_EQ(log.lines[0], "Total: 3");

    auto* dialog = Find<game::TwoButtonDialog>("Question");
    ASSERT_NE(dialog, nullptr);
    // The press only raises the question; the log changes when an answer button is invoked. The
    // question is raised again below for the other answer.
    Control(1, "Clear battle log")->Activate();
    ASSERT_TRUE(dialog->IsShown());
    dialog->secondButton()->onClick.Invoke();
    EXPECT_EQ(log.lines.size(), 5u) << "the second answer keeps the log";
    Control(1, "Clear battle log")->Activate();
    dialog->firstButton()->onClick.Invoke();
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(dialog->IsShown());

    Control(1, "Counter reset")->Activate();
    Control(1, "Counter report")->Activate();
    // front() is the new total because the log was emptied just above, so no line of the first
    // report stands before it.
    EXPECT_EQ(log.lines.front(), "Total: 0");
}

TEST_F(DebugOverlayMenusTest, TheChoiceDialogOpensWiredOnceWithItsTabsUnlocked) {
    auto* choice = Find<game::DebugChoiceMenu>("ChoiceDialog");
    ASSERT_NE(choice, nullptr);
    EXPECT_FALSE(choice->gameObject()->activeSelf());
    Control(1, "Choice dialog")->Activate();
    // The second press is deliberate. If every opening added its own tab listener, one tab click
    // would run the fill twice, which the child count below is there to catch.
    Control(1, "Choice dialog")->Activate();
    EXPECT_TRUE(choice->gameObject()->activeSelf());
    EXPECT_TRUE(choice->tabButtons[0]->interactable());
    choice->tabButtons[0]->onClick.Invoke();
    Frames(1);
    EXPECT_EQ(choice->entryParent->transform()->childCount(), 20) << "one listener per tab, not two";
    choice->Pick(17);
    EXPECT_TRUE(choice->IsChosen());
    EXPECT_EQ(choice->GetSelection()->value, 17);
}

TEST_F(DebugOverlayMenusTest, TheRuleTogglesReachTheSamplesSharedRules) {
    // The build variant and the rule provider type are in place before Init(), so that Current()
    // can yield the sample's rules. The cast doubles as a check that it is that type and not
    // another provider.
    game::BuildVariantHolder::Instance().Install(std::make_unique<game::GameBuildVariant>());
    game::VariantTypes<game::SharedRuleProvider>::Register<game::SampleSharedRules>();
    game::SharedRuleRegistry::Instance().Init();
    const auto* rules =
        dynamic_cast<const game::SampleSharedRules*>(game::SharedRuleRegistry::Instance().Current());
    ASSERT_NE(rules, nullptr);
    overlay->menuA->ShowPage(2);
    Frames(1);
    game::DebugListPage* page = Page(2);
    ASSERT_EQ(page->controls.size(), 4u);
    // Control 0 drives the command flag and control 3 the item value. The first press of control 3
    // gives 0 and the second gives 1000, so it alternates between the two.
    page->controls[0]->Activate();
    page->controls[3]->Activate();
    EXPECT_EQ(rules->DebugFlag<game::CommandRecord>(), true);
    EXPECT_EQ(rules->DebugValue<game::ItemRecord>(), 0);
    page->controls[3]->Activate();
    EXPECT_EQ(rules->DebugValue<game::ItemRecord>(), 1000);
}

// The field as the overlay's field-view slot holds it: it records the view modes it is asked for.
class RecordingFieldView final : public eng::MonoBehaviour, public game::IDebugFieldView {
public:
    void SwitchViewMode(std::int32_t mode, std::int32_t first, std::int32_t second, float blend) override {
        switches.push_back({mode, first, second, blend});
    }
    // The remaining overrides leave no trace, and LayerState() answers false for every layer, so a
    // test can draw conclusions from SwitchViewMode() calls alone.
    void SetBlend(float) override {}
    void SetFlag(std::int32_t, bool) override {}
    bool LayerState(std::int32_t, std::int32_t, std::int32_t) override { return false; }
    std::string TypeName() const override { return "RecordingFieldView"; }
    // Filled by brace initialisation in SwitchViewMode(), so the member order has to match that
    // list. The first three share a type, and swapping them would still compile.
    struct Switch {
        std::int32_t mode;
        std::int32_t first;
        std::int32_t second;
        float blend;
    };
    std::vector<Switch> switches;
};

// The field view page's layer switch reaches the field that holds the overlay's slot at the press, and
// nothing once the field has gone.
TEST_F(DebugOverlayMenusTest, TheFieldViewPagesLayerSwitchGoesToTheFieldTheOverlayHolds) {
    // Taken from the end of the list; the title check stops the test if another page is ever
    // appended after this one.
    const std::size_t fieldView = overlay->menuA->pages.size() - 1;
    ASSERT_EQ(overlay->menuA->pages[fieldView]->GetTitle(), "Field view");
    overlay->menuA->ShowPage(static_cast<std::int32_t>(fieldView));
    Frames(1);
    game::DebugControl* layer = Control(fieldView, "Map layer");
    ASSERT_NE(layer, nullptr);
    // Pressed while no field has been put in the slot. The press must do nothing, and must not be
    // delivered later either: the single recorded switch below belongs to the second press.
    layer->Activate();

    auto* field = eng::GameObject::Create("Field")->AddComponent<RecordingFieldView>();
    overlay->fieldDebugTarget = field;
    layer->Activate();
    // Without a camera manager the tilted layer's camera counts as off: mode 1, at once, speed 1, full blend.
    ASSERT_EQ(field->switches.size(), 1u);
    EXPECT_EQ(field->switches[0].mode, 1);
    EXPECT_EQ(field->switches[0].first, 0);
    EXPECT_EQ(field->switches[0].second, 1);
    EXPECT_EQ(field->switches[0].blend, 1.0f);

    // Only the slot is emptied; the field object stays alive, so its record can still be read and
    // must not have grown.
    overlay->fieldDebugTarget = nullptr;
    layer->Activate();
    EXPECT_EQ(field->switches.size(), 1u);
}

}  // namespace
