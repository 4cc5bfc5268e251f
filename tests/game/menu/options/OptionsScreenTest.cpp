/*
 * Drives the base options screen and the menu page around it through scripted keys, clicks and
 * direct calls. Effects are read from the row views, the user settings, the configuration manager,
 * the display and the options file. Recording subclasses catch sounds, state changes and quitting,
 * while the screen's callbacks append to one log so that their order can be compared. Rows need
 * their ids and view parts before Initialize(), which loads the stored values into them; the page
 * is then attached to a finished screen.
 */
#include "game/field/view/FieldMapController.h"
#include "game/menu/options/OptionsScreen.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/ScreenEffect.h"
#include "game/core/UiColorTable.h"
#include "game/data/master/UserSettings.h"
#include "game/menu/options/KeyConfigPanel.h"
#include "game/menu/options/OptionRow.h"
#include "game/menu/options/OptionsPage.h"
#include "game/state/save/OptionsFile.h"
#include "game/state/save/SaveManager.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputFixture.h"
#include "game/system/input/KeyBindingSetup.h"
#include "game/system/input/UiFader.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/storage/SaveFileCodec.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ChoicePopup.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/PopupFixture.h"

namespace {

using eng::KeyCode;
using game::options::OptionRow;
using game::options::OptionsScreen;
using testing_support::Child;

// The screen with its leaving actions and sounds recorded.
class TestScreen : public OptionsScreen {
public:
    std::vector<std::int32_t> played;
    std::vector<int> mainStates;
    int quits = 0;
    std::vector<float> group0Volumes;

    // Unlike the hooks below, this one records and then forwards, so the volume is still applied
    // as usual.
    void ApplyVolumeGroup0(float volume) override {
        group0Volumes.push_back(volume);
        OptionsScreen::ApplyVolumeGroup0(volume);
    }

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
    // This hook and the quit hook stop at the record, so confirming a leaving popup neither
    // switches the game's state nor ends the test process.
    void ChangeMainState(int state) override { mainStates.push_back(state); }
    void QuitApplication() override { ++quits; }
};

// Keeps the page's sounds apart from the screen's: the two objects each have their own list, so a
// test can tell which of them asked for a sound.
class TestPage : public game::options::OptionsPage {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// Gives the row the parts of all kinds, slider, choice and list, whatever its id. Which part is
// visible is therefore decided by the screen, not by how the row was built.
OptionRow* MakeRow(eng::GameObject* parent, std::int32_t optionId) {
    eng::GameObject* object = Child(parent, "Row");
    auto* row = object->AddComponent<OptionRow>();
    auto* view = object->AddComponent<game::options::OptionRowView>();
    view->firstAnchor = Child(object, "Anchor");
    view->secondAnchor = Child(object, "ListAnchor");
    view->root = Child(object, "Root");
    view->sliderPart = Child(object, "Slider");
    view->sliderExtraPart = Child(object, "SliderExtra");
    view->choicePart = Child(object, "Choice");
    view->listPart = Child(object, "List");
    view->listParent = Child(object, "ListArea");
    view->labelText = Child(object, "Label")->AddComponent<eng::Text>();
    view->valueText = Child(object, "Value")->AddComponent<eng::Text>();
    view->choiceValueText = Child(object, "ChoiceValue")->AddComponent<eng::Text>();
    view->slider = Child(object, "SliderControl")->AddComponent<eng::Slider>();
    view->list = Child(object, "ListControl")->AddComponent<eng::Dropdown>();
    view->layoutPart = Child(object, "Layout")->AddComponent<eng::LayoutElement>();
    row->view = view;
    row->optionId = optionId;
    // The list holds pointers so that the flag is set on the row's own click targets and not on
    // copies of them.
    for (auto* part : {&row->rowClick, &row->leftArrow, &row->rightArrow, &row->listClick})
        part->present = true;
    return row;
}

// A screen of rows 21 (return to the title), 22 (quit), 19 and 28 (apply), with the sample's cursors, the
// prefab factory's choice popup and the screen fader.
class OptionsScreenTest : public InputFixture {
protected:
    OptionsScreenTest() {
        cursor_test::LoadCursors(host);
        // The popup prefab must be registered under the address the factory will ask for before
        // Load() runs below.
        eng::PrefabCatalog::Register(
            game::ObjectRegistry::Instance().GetAddress(game::PrefabFactory::kAssetGroup, "ChoicePopup"),
            [](eng::GameObject* root) {
                popup_test::FillChoicePopup(root->AddComponent<game::ChoicePopup>(), true);
            });
        eng::GameObject* roots = eng::GameObject::CreateUI("UiRoots");
        factory = roots->AddComponent<game::PrefabFactory>();
        factory->Blocker = eng::GameObject::CreateUI("Blocker");
        factory->PanelLayer = eng::GameObject::CreateUI("PanelLayer");
        factory->OverlayLayer = eng::GameObject::CreateUI("OverlayLayer");
        bool loaded = false;
        // The lambda captures nothing on purpose of lifetime: its closure is a temporary that is
        // gone once this statement ends, while the coroutine may still be suspended. Parameters
        // are copied into the coroutine's frame and stay valid.
        factory->StartCoroutine([](game::PrefabFactory* f, bool* flag) -> eng::Routine {
            co_yield f->Load<game::ChoicePopup>();
            *flag = true;
        }(factory, &loaded));
        // Waits until the popup is loaded, because the tests open it without a wait of their own.
        // The flag is a local variable, so the coroutine has to finish before the constructor
        // returns.
        host.RunUntil([&] { return loaded; }, 30);
        eng::GameObject* faderObject = eng::GameObject::CreateUI("Fader");
        fader = faderObject->AddComponent<game::UiFader>();
        fader->graphic = faderObject->AddComponent<eng::Image>();
        fader->Init();

        MakeScreen({21, 22, 19, 28});
    }

    // A screen of rows with the given option ids, set up, its actions logged.
    void MakeScreen(std::initializer_list<std::int32_t> ids, bool withKeyConfig = false) {
        // Each call builds a new screen and points the member at it; the earlier screen's object
        // is not destroyed and the log is not cleared. Settings that the rows should show must be
        // stored before the call.
        eng::GameObject* root = eng::GameObject::CreateUI("Options");
        screen = root->AddComponent<TestScreen>();
        screen->root = Child(root, "Root");
        screen->overlay = Child(root, "Overlay");
        screen->descriptionText = Child(root, "Description")->AddComponent<eng::Text>();
        for (std::int32_t id : ids)
            screen->rows.emplace_back(MakeRow(screen->root.get(), id));
        if (withKeyConfig)
            screen->keyConfigPanel = Child(root, "KeyConfig")->AddComponent<game::options::KeyConfigPanel>();
        screen->Initialize();
        // The callbacks are attached after Initialize(), so whatever setup does leaves no entry in
        // the log.
        screen->onLeft = [this] { log.push_back("left"); };
        screen->onPopupDeclined = [this] { log.push_back("declined"); };
        screen->onPopupOpened = [this] { log.push_back("opened"); };
        screen->onRowPointed = [this](OptionRow* row) {
            log.push_back("pointed " + std::to_string(row->optionId));
        };
    }

    // The frame is advanced before the screen is updated, so the update sees the input of that
    // same frame.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            screen->Update(false);
        }
    }
    // The first step passes a frame before the key, so that two taps in a row count as separate
    // fresh presses; the last step plays the tap and lets the screen react.
    void Tap(KeyCode key) {
        Step();
        script->Tap(key, Next());
        Step();
    }
    OptionRow* Row(int index) const { return screen->rows[static_cast<std::size_t>(index)].get(); }

    game::PrefabFactory* factory = nullptr;
    game::UiFader* fader = nullptr;
    TestScreen* screen = nullptr;
    std::vector<std::string> log;
};

TEST_F(OptionsScreenTest, ResetHidesEveryKindPartAndShowsOnlyTheRoot) {
    auto* view = Row(0)->view.get();
    // All kind parts are switched on first, so finding them inactive afterwards proves that
    // Reset() hid them.
    for (eng::GameObject* part :
         {view->sliderPart.get(), view->choicePart.get(), view->listPart.get(), view->sliderExtraPart.get()})
        part->SetActive(true);
    view->labelText->set_text("Old");
    view->labelText->set_color(game::UiColorTable::GetColor(game::UiColorTable::kHighlight));
    view->Reset();
    EXPECT_TRUE(view->root->activeSelf());
    for (eng::GameObject* part :
         {view->sliderPart.get(), view->choicePart.get(), view->listPart.get(), view->sliderExtraPart.get()})
        EXPECT_FALSE(part->activeSelf());
    EXPECT_EQ(view->labelText->text(), "");
    EXPECT_EQ(view->labelText->color(), game::UiColorTable::GetColor(game::UiColorTable::kNormalText));
    // Despite its name, ClearTexts() also hides the row's root, which Reset() had just shown.
    view->ClearTexts();
    EXPECT_FALSE(view->root->activeSelf());
}

TEST_F(OptionsScreenTest, AFreshDownOnTheLastActiveRowWrapsAndAHeldDownStops) {
    Row(3)->gameObject()->SetActive(false);  // hidden rows are outside the count
    EXPECT_EQ(screen->ActiveRowCount(), 3);
    // With one of four rows hidden, the valid positions are 0 to 2. Two taps lead from 0 to 2, and
    // the third wraps to 0.
    Tap(KeyCode::DownArrow);
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(screen->cursorIndex(), 2);
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(screen->cursorIndex(), 0) << "a fresh press wraps";
    EXPECT_EQ(screen->currentRow, Row(0));

    // Holding the key for 120 frames leaves time for far more moves than the two needed to get
    // from 0 to 2, so staying at 2 shows that repeats do not wrap.
    script->Hold(KeyCode::DownArrow, Next(), Next() + 120);
    Step(120);
    EXPECT_EQ(screen->cursorIndex(), 2) << "a held key stops at the last active row";
    EXPECT_EQ(screen->currentRow, Row(2));
}

TEST_F(OptionsScreenTest, AClickOnTheFocusedRowDecidesAndOnAnotherOnlyMovesTheFocus) {
    // Focus starts on row 0, so this first click on row 1 only moves it there, with one sound. The
    // log names the row by option id, 22, not by position.
    Row(1)->rowClick.Click();
    EXPECT_EQ(screen->cursorIndex(), 1);
    EXPECT_EQ(screen->currentRow, Row(1));
    EXPECT_EQ(log, std::vector<std::string>{"pointed 22"});
    EXPECT_EQ(screen->played, std::vector<std::int32_t>{2});
    EXPECT_FALSE(screen->IsPopupOpen());

    Row(1)->rowClick.Click();
    EXPECT_TRUE(screen->IsPopupOpen()) << "a click on the focused row decides it";
    EXPECT_EQ(log.back(), "opened");
}

TEST_F(OptionsScreenTest, TheLeavingPopupsOpenOnNoAndConfirmingLeavesByKind) {
    struct Case {
        int row;
        std::vector<int> mainStates;
        int quits;
        std::vector<std::string> log;
    };
    // Row 0 is option 21 and requests main state 14, row 1 is option 22 and quits, and row 2 is
    // option 19, which does neither and does not report leaving.
    const Case cases[] = {
        {0, {14}, 0, {"opened", "left"}}, {1, {}, 1, {"opened", "left"}}, {2, {}, 0, {"opened"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // One screen serves all three cases, so the records are emptied before each of them.
        screen->mainStates.clear();
        screen->quits = 0;
        log.clear();
        // The cursor index is set directly, without a key press; the refocus then makes the row at
        // that index the one that Return decides.
        screen->cursor->SetIndex(c.row);
        screen->RefocusCurrentRow();
        Tap(KeyCode::Return);
        ASSERT_TRUE(screen->IsPopupOpen());
        EXPECT_EQ(screen->popup->cursor(), 1) << "the second option is preselected";
        // If this call opened another popup, the log compared below would hold a second "opened".
        screen->ShowKind19Popup();  // a second popup while one is open is ignored
        // Option 1 is preselected, so Return alone would decline; option 0 has to be chosen to
        // confirm.
        screen->popup->SelectOption(0);
        Tap(KeyCode::Return);
        EXPECT_FALSE(screen->IsPopupOpen());
        EXPECT_EQ(screen->mainStates, c.mainStates);
        EXPECT_EQ(screen->quits, c.quits);
        EXPECT_EQ(log, c.log);
    }
    EXPECT_TRUE(fader->IsFading() || fader->IsAtTarget()) << "the return to the title covers the screen";
}

TEST_F(OptionsScreenTest, DecidingAtOnceDeclinesAndTheApplyRowFollowsItsFlag) {
    // The first Return opens the popup on row 0 and the second answers it at once with the
    // preselected option, which declines, so no state change is requested.
    Tap(KeyCode::Return);
    Tap(KeyCode::Return);
    EXPECT_EQ(log, (std::vector<std::string>{"opened", "declined"}));
    EXPECT_TRUE(screen->mainStates.empty());

    int applies = 0;
    screen->onApplyRequested = [&applies] { ++applies; };
    screen->cursor->SetIndex(3);
    screen->RefocusCurrentRow();
    screen->played.clear();
    // The row with option 28 is refused until its flag is set: this first decision gives sound 4
    // and no callback, the one after SetApplyRowState(true) gives sound 2 and one callback.
    screen->Decide(false, false, false);
    EXPECT_EQ(applies, 0);
    EXPECT_TRUE(screen->SetApplyRowState(true));
    screen->Decide(false, false, false);
    EXPECT_EQ(applies, 1);
    EXPECT_EQ(screen->played, (std::vector<std::int32_t>{4, 2}));
}

TEST_F(OptionsScreenTest, TheKeyConfigurationsPopupActionsAndTheGuidesPlace) {
    EXPECT_FALSE(screen->KeyConfigPopupOpenedAction()) << "none without the panel";
    EXPECT_FALSE(screen->KeyConfigPopupClosedAction());
    // Without a panel the getters return an empty function, but the setters throw, so callers must
    // make sure the panel exists before setting an action.
    EXPECT_THROW(screen->SetKeyConfigPopupOpenedAction([] {}), eng::NullReferenceException);
    EXPECT_THROW(screen->SetKeyConfigPopupClosedAction([] {}), eng::NullReferenceException);

    MakeScreen({21}, true);
    screen->SetKeyConfigPopupOpenedAction([this] { log.push_back("key popup opened"); });
    screen->SetKeyConfigPopupClosedAction([this] { log.push_back("key popup closed"); });
    // Calling through the panel's own member shows that the screen's setter stores the action on
    // the panel and keeps no copy that could differ.
    screen->keyConfigPanel->popupOpened();
    // The first pair of parentheses fetches the stored action and the second runs it.
    screen->KeyConfigPopupClosedAction()();
    EXPECT_EQ(log, (std::vector<std::string>{"key popup opened", "key popup closed"}));

    eng::GameObject* home = eng::GameObject::CreateUI("GuideHome");
    eng::GameObject* guide = eng::GameObject::CreateUI("Guide");
    OptionsScreen::AttachGuide(guide, home, true);
    EXPECT_EQ(guide->transform()->parent(), factory->OverlayLayer->transform()) << "on the UI layer";
    OptionsScreen::AttachGuide(guide, home, false);
    EXPECT_EQ(guide->transform()->parent(), home->transform()) << "back home";
    // A missing guide is accepted and nothing happens, so callers need no check of their own.
    EXPECT_NO_THROW(OptionsScreen::AttachGuide(nullptr, home, true));
}

// A screen of choice rows (4 cursor memory, 6 message speed, 7 not stored, 26 value C) and slider rows (9
// group 0 volume, 11 effect volume) over a user record with known settings.
class OptionValueRowsTest : public OptionsScreenTest {
protected:
    // The base fixture's constructor has already built a screen with other rows. The settings are
    // stored first here, and a second screen then replaces it, because rows read the stored values
    // during setup.
    OptionValueRowsTest() {
        game::UserDataManager::Instance().Clear();
        game::UserSettings& stored = Settings();
        stored.SetSwitchA(true);
        stored.SetMessageSpeed(4);
        stored.SetOptionF(0);
        stored.SetVolumeA(1.0f);
        stored.SetVolumeC(3.0f);
        MakeScreen({4, 6, 7, 26, 9, 11});
        screen->played.clear();
    }
    static game::UserSettings& Settings() { return *game::UserDataManager::Instance().GetSettings(); }
    // Moves the focus without key input and so without the sound of a cursor move, which keeps the
    // list of played sounds limited to value changes.
    void Focus(int index) {
        screen->cursor->SetIndex(index);
        screen->RefocusCurrentRow();
    }
    std::string ChoiceText(int index) const { return Row(index)->view->choiceValueText->text(); }
};

TEST_F(OptionValueRowsTest, RowsShowTheStoredValuesAndTheirKindPart) {
    // A stored switch is shown as an index, so true becomes choice 1; the message speed is stored
    // as the index itself, 4.
    EXPECT_EQ(Row(0)->choiceIndex, 1);
    EXPECT_EQ(Row(1)->choiceIndex, 4);
    EXPECT_EQ(Row(2)->choiceIndex, 0);
    EXPECT_EQ(Row(3)->choiceIndex, 0);
    for (int index : {0, 1, 2, 3}) {
        EXPECT_TRUE(Row(index)->IsChoicePartShown()) << index;
        EXPECT_FALSE(Row(index)->IsSliderPartShown()) << index;
        EXPECT_EQ(ChoiceText(index),
                  Row(index)->valueLabels[static_cast<std::size_t>(Row(index)->choiceIndex)]);
    }
    EXPECT_EQ(Row(1)->valueLabels.size(), 5u);
    EXPECT_TRUE(Row(4)->IsSliderPartShown());
    // The two volumes use different scales: group 0 runs to 100 and the effect volume to 10. A
    // stored 3 on the effect row is therefore applied as 3 / 10 = 0.3.
    EXPECT_FLOAT_EQ(Row(4)->view->slider->maxValue(), 100.0f);
    EXPECT_FLOAT_EQ(Row(4)->GetSliderValue(), 1.0f);
    EXPECT_FLOAT_EQ(Row(5)->view->slider->maxValue(), 10.0f);
    EXPECT_FLOAT_EQ(screen->previousEffectVolume, 0.3f) << "on the applied scale";
    EXPECT_EQ(Row(5)->view->valueText->text(), "3");
}

// An edited save may hold any value: the row shows the nearest label and the stored value stays as it is.
TEST_F(OptionValueRowsTest, AStoredChoiceOutsideItsLabelsShowsTheNearestLabel) {
    Settings().SetMessageSpeed(7);
    // Changing the settings does not touch the row by itself; the row must be set up again to pick
    // up the new value.
    screen->SetupChoiceRow(Row(1));
    EXPECT_EQ(Row(1)->choiceIndex, 4) << "the last of the five speeds";
    EXPECT_EQ(ChoiceText(1), Row(1)->valueLabels.back());
    EXPECT_EQ(Settings().GetMessageSpeed(), 7) << "nothing is written back";
    Settings().SetOptionF(-1);
    screen->SetupChoiceRow(Row(3));
    EXPECT_EQ(Row(3)->choiceIndex, 0);
    EXPECT_EQ(ChoiceText(3), Row(3)->valueLabels.front());
}

TEST_F(OptionValueRowsTest, LeftAndRightWrapTheChoiceApplyAndStoreIt) {
    Focus(1);  // message speed at its last level
    // With five labels, Right from index 4 gives 0 and Left from 0 gives 4. Each step is stored at
    // once, so the setting follows both moves.
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(Row(1)->choiceIndex, 0) << "past the last label wraps to the first";
    EXPECT_EQ(Settings().GetMessageSpeed(), 0);
    Tap(KeyCode::LeftArrow);
    EXPECT_EQ(Row(1)->choiceIndex, 4) << "before the first label wraps to the last";
    EXPECT_EQ(Settings().GetMessageSpeed(), 4);
    EXPECT_EQ(screen->played, (std::vector<std::int32_t>{2, 2}));

    Focus(0);  // cursor memory on
    // The arrow handlers take no row and act on the focused one, which is why the focus is set
    // first. The switch goes from 1 to 0 here and back to 1 below, both in the settings and in the
    // configuration.
    screen->OnLeftArrowClicked();
    EXPECT_FALSE(Settings().GetSwitchA());
    EXPECT_FALSE(game::ConfigManager::Instance().IsCursorMemoryOn());
    screen->OnRightArrowClicked();
    EXPECT_TRUE(Settings().GetSwitchA());
    EXPECT_TRUE(game::ConfigManager::Instance().IsCursorMemoryOn());
}

TEST_F(OptionValueRowsTest, TheGlobalSpeedRowsLayoutAndTheGlobalFlagsSmoothing) {
    // The smoothing flag belongs to shared screen state, so a material and a known starting value
    // are set before the row is used.
    game::ScreenEffect::SetMaterial(eng::Material::Create("ScreenImage"));
    game::ScreenEffect::SetSmoothing(false);
    MakeScreen({8, 27});
    // MakeRow() leaves the layout element untouched, so this width comes from the screen's setup
    // of option 8.
    EXPECT_EQ(Row(0)->view->layoutPart->preferredWidth, 321.0f);
    Focus(1);
    screen->OnRightArrowClicked();
    EXPECT_EQ(Settings().GetOptionG(), 1);
    EXPECT_TRUE(game::ScreenEffect::GetSmoothing()) << "the flag is applied where the screen reads it";
    // The row has two values, so a second step to the right wraps from 1 back to 0 and turns
    // smoothing off again.
    screen->OnRightArrowClicked();
    EXPECT_EQ(Settings().GetOptionG(), 0);
    EXPECT_FALSE(game::ScreenEffect::GetSmoothing());
}

TEST_F(OptionValueRowsTest, TheUnstoredChoiceCyclesWithoutStoringAndResetsToItsFirstLabel) {
    // The whole settings block is copied, so a write to any field shows up, not just one to a
    // field linked with this row.
    const game::UserSettingsBlock before = Settings().GetData();
    Focus(2);
    Tap(KeyCode::RightArrow);
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(Row(2)->choiceIndex, 2);
    EXPECT_EQ(ChoiceText(2), Row(2)->valueLabels[2]);
    EXPECT_TRUE(Settings().GetData() == before) << "option 7 stores nothing";
    // There is no stored value to restore, so setting the screen up again puts the row back from
    // label 2 to label 0.
    screen->Initialize();
    EXPECT_EQ(ChoiceText(2), Row(2)->valueLabels[0]);
}

// The tap-to-move row is the field's walking choice for touch devices: it shows the choice the field holds
// and Left and Right switch it, so the field's walking slot follows.
TEST_F(OptionsScreenTest, TheTapToMoveRowSwitchesHowATouchDeviceWalks) {
    using game::FieldMapController;
    // The choice is held by the field controller and not by the user settings, and the row reads
    // it during setup, so it must be set before MakeScreen().
    FieldMapController::SetTapToMove(false);
    MakeScreen({29});
    EXPECT_EQ(Row(0)->choiceIndex, 0);
    EXPECT_TRUE(Row(0)->IsChoicePartShown());
    // The walking slot depends on the platform as well as on the choice. The platform is shared by
    // the whole process, so the test sets it back at its end.
    eng::Application::set_platform(eng::RuntimePlatform::Android);
    EXPECT_NE(FieldMapController::GetPointerWalkSlot(), FieldMapController::kTapMoveSlot);

    screen->cursor->SetIndex(0);
    screen->RefocusCurrentRow();
    Tap(KeyCode::RightArrow);
    EXPECT_TRUE(FieldMapController::IsTapToMove());
    EXPECT_EQ(FieldMapController::GetPointerWalkSlot(), FieldMapController::kTapMoveSlot);
    screen->Initialize();
    EXPECT_EQ(Row(0)->choiceIndex, 1) << "set up again, it shows the field's choice";

    screen->cursor->SetIndex(0);
    screen->RefocusCurrentRow();
    Tap(KeyCode::LeftArrow);
    EXPECT_FALSE(FieldMapController::IsTapToMove());
    EXPECT_NE(FieldMapController::GetPointerWalkSlot(), FieldMapController::kTapMoveSlot);
    eng::Application::set_platform(eng::RuntimePlatform::WindowsPlayer);
}

TEST_F(OptionValueRowsTest, ValueCChangesItsDescriptionAtOnce) {
    auto* messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
    messages->AddIfAbsent(game::MessageKeys::At(game::MessageKeys::ValueCNoteHead), "Head");
    messages->AddIfAbsent(game::MessageKeys::At(game::MessageKeys::ValueCFirstNote), "First");
    messages->AddIfAbsent(game::MessageKeys::At(game::MessageKeys::ValueCSecondNote), "Second");
    // The messages were added after the screen was built, so the description has to be rebuilt by
    // this focus change before it is read.
    Focus(3);
    const std::string first = screen->descriptionText->text();
    // The value goes from 0 to 1. The heading stays and only the second line changes, with no
    // further focus change needed.
    screen->OnRightArrowClicked();
    EXPECT_EQ(Settings().GetOptionF(), 1);
    EXPECT_EQ(game::ConfigManager::Instance().GetSavedSettingValue(), 1);
    EXPECT_EQ(first, "Head\nFirst");
    EXPECT_EQ(screen->descriptionText->text(), "Head\nSecond");
}

TEST_F(OptionValueRowsTest, SlidersStepInsideTheirRangeAndStoreTheUnscaledValue) {
    Focus(4);  // group 0 volume at 1
    // The slider starts at 1 and moves by 1: the first Left gives 0, and the second would give -1
    // but is held at 0.
    Tap(KeyCode::LeftArrow);
    Tap(KeyCode::LeftArrow);
    EXPECT_FLOAT_EQ(Row(4)->GetSliderValue(), 0.0f) << "Left at 0 keeps 0";
    EXPECT_FLOAT_EQ(Settings().GetVolumeA(), 0.0f);
    EXPECT_TRUE(screen->played.empty()) << "a slider step plays nothing";

    // A value set by the pointer is applied and stored by the next frame's update.
    Row(4)->view->slider->set_value(55.0f);
    screen->group0Volumes.clear();
    Step();
    EXPECT_FLOAT_EQ(Settings().GetVolumeA(), 55.0f);
    ASSERT_FALSE(screen->group0Volumes.empty());
    // The applied volume is the slider value over its maximum, 55 / 100 = 0.55, while the settings
    // keep the plain 55.
    EXPECT_FLOAT_EQ(screen->group0Volumes.back(), 0.55f);
    EXPECT_EQ(Row(4)->view->valueText->text(), "55");
}

TEST_F(OptionValueRowsTest, TheEffectSamplePlaysOnlyWhenTheVolumeChanges) {
    Focus(5);  // effect volume at 3
    // The screen compares the current volume with previousEffectVolume, so idle frames at 3 play
    // nothing. The tap to 4 changes 0.3 to 0.4 and plays the sample once.
    Step(3);
    EXPECT_TRUE(screen->played.empty()) << "frames without a change play no sample";
    Tap(KeyCode::RightArrow);
    EXPECT_FLOAT_EQ(Settings().GetVolumeC(), 4.0f);
    EXPECT_FLOAT_EQ(screen->previousEffectVolume, 0.4f);
    EXPECT_EQ(screen->played, std::vector<std::int32_t>{2});
    Focus(5);
    Row(5)->SetSliderValue(10.0f);
    // The handler is called directly with Right at the maximum of 10; the value must stay there
    // and not wrap to 0 as a choice row would.
    screen->OnSliderInput(Row(5), &game::InputAction::Right);
    EXPECT_FLOAT_EQ(Row(5)->GetSliderValue(), 10.0f) << "the slider keeps its maximum";
}

// Both functions are static, so no fixture or screen is needed. The ratio is the size divided by
// its greatest common divisor: 1280 and 1024 share 256, giving 5:4, while 1366 and 768 share only
// 2, giving 683:384.
TEST(OptionsScreenResolutionsTest, LabelsCarryTheReducedRatioAndTheListKeepsOneEntryPerSize) {
    const std::pair<eng::Resolution, std::string> labels[] = {{{1920, 1080, 60}, "1920 x 1080 (16:9)"},
                                                              {{1280, 1024, 60}, "1280 x 1024 (5:4)"},
                                                              {{1366, 768, 60}, "1366 x 768 (683:384)"}};
    for (const auto& [resolution, label] : labels)
        EXPECT_EQ(OptionsScreen::ResolutionLabel(resolution), label);

    // Walked from the end: 1024 x 500 is too small, 1920 x 1080 is kept, 800 x 600 is kept at 75,
    // its entry at 60 is dropped as the same size, and 640 x 480 is too small. The result is in
    // reverse order of the input.
    const std::vector<eng::Resolution> accepted = OptionsScreen::AcceptedResolutions(
        {{640, 480, 60}, {800, 600, 60}, {800, 600, 75}, {1920, 1080, 60}, {1024, 500, 60}});
    EXPECT_EQ(accepted, (std::vector<eng::Resolution>{{1920, 1080, 60}, {800, 600, 75}}))
        << "walked from the last entry, too small ones skipped, the first refresh rate met of a size kept";
}

TEST_F(OptionsScreenTest, ValueListCaptionsFollowTheirIndexAndEntryNames) {
    MakeScreen({24, 25});
    OptionRow* resolutionRow = Row(1);
    // The display mode row affects its neighbour: index 1 hides the value text of the resolution
    // row, and another index, such as 2 below, shows it again.
    screen->SetValueIndex(24, 1);
    EXPECT_FALSE(resolutionRow->view->valueText->gameObject()->activeSelf()) << "mode 1 hides the resolution";
    EXPECT_EQ(screen->valueIndices.at(24), 1);
    screen->SetValueIndex(24, 2);
    EXPECT_TRUE(resolutionRow->view->valueText->gameObject()->activeSelf());

    // Only the first ratio separator ends the position prefix.
    screen->SetValueText(25, "3: 1920 x 1080 (16:9) ", true);
    EXPECT_EQ(screen->valueTexts.at(25), "1920 x 1080 (16:9)");
    EXPECT_EQ(resolutionRow->view->valueText->text(), "1920 x 1080 (16:9)");
    screen->SetValueText(24, " Windowed ", true);
    EXPECT_EQ(screen->valueTexts.at(24), "Windowed") << "without a separator the whole text stays, trimmed";
    // An id without a row throws instead of being ignored, so callers must know that the screen
    // has the row.
    EXPECT_THROW(screen->SetValueText(23, "English", false), eng::KeyNotFoundException)
        << "a screen without the row";
}

TEST_F(OptionsScreenTest, DisplayModeAndResolutionListsStartOnTheConfiguredEntries) {
    // The display reports its sizes from small to large, but the list shows them in reverse: 1920
    // x 1080 is entry 0, 1280 x 720 entry 1 and 800 x 600 entry 2.
    eng::Screen::SetDisplay(1920, 1080, {{800, 600, 60}, {1280, 720, 60}, {1920, 1080, 60}});
    game::ConfigManager& config = game::ConfigManager::Instance();
    // The lists take their starting entries from the configuration during setup, so it has to be
    // filled before MakeScreen().
    config.SetDisplayMode(2);
    config.SetCurrentResolution({1280, 720, 60});
    MakeScreen({24, 25});
    EXPECT_EQ(Row(0)->view->list->options().size(), 3u);
    EXPECT_EQ(Row(0)->GetListSelection(), 2);
    EXPECT_EQ(Row(1)->view->list->options(),
              (std::vector<std::string>{"1920 x 1080 (16:9)", "1280 x 720 (16:9)", "800 x 600 (4:3)"}));
    EXPECT_EQ(Row(1)->GetListSelection(), 1);
    EXPECT_EQ(screen->valueIndices, (std::map<std::int32_t, std::int32_t>{{24, 2}, {25, 1}}));
    EXPECT_EQ(Row(1)->view->valueText->text(), "1280 x 720 (16:9)");
    EXPECT_TRUE(Row(1)->view->listPart->activeSelf());

    config.SetCurrentResolution({1024, 768, 60});  // not in the list: the first entry
    screen->SetupListRow(Row(1));
    EXPECT_EQ(screen->valueIndices.at(25), 0);
    // A mode the options file should not hold reads as windowed.
    config.SetDisplayMode(5);
    screen->SetupListRow(Row(0));
    EXPECT_EQ(Row(0)->GetListSelection(), 0);
    EXPECT_EQ(screen->valueIndices.at(24), 0);
    EXPECT_EQ(screen->valueTexts.at(24), Row(0)->view->list->options()[0]);
}

// Applying a display mode or a resolution sets the screen and the configuration and writes the options file.
TEST_F(OptionsScreenTest, ApplyingADisplayModeOrAResolutionSetsTheScreenAndWritesTheFile) {
    eng::Screen::SetDisplay(1920, 1080, {{800, 600, 60}, {1280, 720, 60}, {1920, 1080, 60}});
    game::ConfigManager& config = game::ConfigManager::Instance();
    config.SetDisplayMode(0);
    config.SetCurrentResolution({1920, 1080, 60});
    MakeScreen({24, 25});
    const std::filesystem::path file = game::SaveFileCodec::FilePath(
        game::OptionsFile::kFileName, game::SaveManager::GetSaveDirectory(), game::OptionsFile::kFileSuffix);
    // A requested size takes effect only once the pending change is applied, so this helper
    // applies it before reading the width, height and mode back.
    const auto applied = [] {
        eng::Screen::ApplyPending();
        return std::make_tuple(eng::Screen::width(), eng::Screen::height(), eng::Screen::fullScreenMode());
    };

    // The file is removed first, so finding it afterwards proves that the call below wrote it.
    std::filesystem::remove(file);
    // The argument is a position in the reversed list, so 2 means 800 x 600.
    screen->ApplyResolution(2);
    EXPECT_EQ(applied(), std::make_tuple(800, 600, eng::FullScreenMode::Windowed));
    EXPECT_EQ(config.GetCurrentResolution(), (eng::Resolution{800, 600, 60}));
    EXPECT_EQ(screen->valueTexts.at(25), "800 x 600 (4:3)");
    ASSERT_TRUE(std::filesystem::exists(file)) << "a resolution alone writes the file";
    // The configuration is set to another size before loading, so the 800 read afterwards must
    // come from the file.
    config.SetCurrentResolution({1920, 1080, 60});
    game::OptionsFile::Instance().Load();
    EXPECT_EQ(config.GetCurrentResolution().width, 800) << "the file holds the applied size";
    EXPECT_EQ(config.GetCurrentResolution().height, 600);
    // The list has positions 0 to 2, so 3 is the first one past it and is treated as the last
    // entry instead of being refused.
    screen->ApplyResolution(3);
    EXPECT_EQ(config.GetCurrentResolution(), (eng::Resolution{800, 600, 60}))
        << "past the list: the last size";

    // ApplyDisplayMode() takes its size from the stored index of the resolution row, so setting
    // that index to 1 makes the mode change use 1280 x 720.
    screen->SetValueIndex(25, 1);
    screen->ApplyDisplayMode(2);
    EXPECT_EQ(applied(), std::make_tuple(1280, 720, eng::FullScreenMode::FullScreenWindow));
    EXPECT_EQ(config.GetDisplayMode(), 2);
    EXPECT_EQ(config.GetCurrentResolution().width, 1280);
    EXPECT_TRUE(std::filesystem::exists(file));

    // Exclusive full screen: the display's native size while the desktop's size is accepted, else the
    // window's size; the configured resolution stays.
    screen->ApplyDisplayMode(1);
    EXPECT_EQ(applied(), std::make_tuple(1920, 1080, eng::FullScreenMode::ExclusiveFullScreen));
    EXPECT_EQ(config.GetCurrentResolution().width, 1280);
    // The accepted list is replaced by one that lacks the desktop's 1920 x 1080, and the window is
    // set to 1280 x 720, so the two possible sources of the size can be told apart.
    screen->resolutions = {{800, 600, 60}};
    eng::Screen::SetResolution(1280, 720, eng::FullScreenMode::Windowed);
    eng::Screen::ApplyPending();
    screen->ApplyDisplayMode(1);
    EXPECT_EQ(std::get<0>(applied()), 1280) << "the desktop's size is not accepted: the window's size";

    // The focused row's value list opens and closes with the flag.
    screen->SetValueListOpen(true);
    EXPECT_TRUE(screen->listOpen);
    EXPECT_TRUE(Row(0)->view->list->isShown());
    screen->SetValueListOpen(false);
    EXPECT_FALSE(screen->listOpen);
    EXPECT_FALSE(Row(0)->view->list->isShown());

    // A mode outside the three is refused: nothing configured, shown or written.
    std::filesystem::remove(file);
    const std::string shownMode = screen->valueTexts.at(24);
    screen->ApplyDisplayMode(5);
    EXPECT_EQ(config.GetDisplayMode(), 1);
    EXPECT_EQ(screen->valueTexts.at(24), shownMode);
    EXPECT_FALSE(std::filesystem::exists(file));
    // Position 9 is past the only entry, so the last size is used. With the list emptied below
    // there is no last entry either, and the call throws.
    screen->valueIndices[25] = 9;
    screen->ApplyDisplayMode(0);
    EXPECT_EQ(config.GetCurrentResolution(), screen->resolutions.back()) << "a stored index past the list";
    screen->resolutions.clear();
    EXPECT_THROW(screen->ApplyDisplayMode(0), eng::ArgumentOutOfRangeException) << "no accepted size at all";
}

// The language list offers the twelve languages in id order and starts on the configured one; applying a
// position configures that language and writes the options file, which then reads the new language back.
TEST_F(OptionsScreenTest, TheLanguageListStartsOnTheConfiguredLanguageAndApplyingOneStoresIt) {
    game::ConfigManager& config = game::ConfigManager::Instance();
    // Language ids start at 1 and list positions at 0, so id 5 is shown at position 4, and
    // applying position 1 further down configures id 2.
    config.SetLanguageId(5);
    MakeScreen({23});
    EXPECT_EQ(Row(0)->view->list->options().size(), 12u);
    EXPECT_EQ(Row(0)->GetListSelection(), 4);
    EXPECT_EQ(screen->valueIndices.at(23), 4);

    const std::filesystem::path file = game::SaveFileCodec::FilePath(
        game::OptionsFile::kFileName, game::SaveManager::GetSaveDirectory(), game::OptionsFile::kFileSuffix);
    std::filesystem::remove(file);
    screen->ApplyLanguage(1);
    EXPECT_EQ(config.GetLanguageId(), 2);
    ASSERT_TRUE(std::filesystem::exists(file)) << "the options file is written";
    // Another language is configured before loading, so reading 2 again shows that the file holds
    // it.
    config.SetLanguageId(5);
    game::OptionsFile::Instance().Load();
    EXPECT_EQ(config.GetLanguageId(), 2) << "the file holds the applied language";

    // With twelve languages the valid positions are 0 to 11; -1 and 12 are the nearest ones
    // outside and must leave the language as it is.
    for (std::int32_t outside : {-1, 12}) {
        screen->ApplyLanguage(outside);
        EXPECT_EQ(config.GetLanguageId(), 2) << outside << " is no position of the list";
    }
}

// The options screen as the menu's options page, without a menu frame.
class OptionsPageTest : public OptionsScreenTest {
protected:
    OptionsPageTest() { MakePage(); }
    // Attaches a page to the current screen's object, so it has to be called again after
    // MakeScreen() has built another screen. The page is initialized to its end, shown and ticked
    // once, which leaves it ready for input.
    void MakePage() {
        page = screen->gameObject()->AddComponent<TestPage>();
        page->options = screen;
        page->SetAction([this] { ++leaves; });
        bool done = false;
        page->StartCoroutine([](TestPage* p, bool* flag) -> eng::Routine {
            co_yield p->Initialize(nullptr);
            *flag = true;
        }(page, &done));
        host.RunUntil([&] { return done; }, 30);
        page->SetVisible(true);
        page->Tick();
    }
    // Does what Tap() does, but ticks the page and not the screen, so that the page decides where
    // the input goes.
    void PageTap(KeyCode key) {
        Frames(1);
        page->Tick();
        script->Tap(key, Next());
        Frames(1);
        page->Tick();
    }

    TestPage* page = nullptr;
    int leaves = 0;
};

TEST_F(OptionsPageTest, CancelInTheListLeavesWith902AndWithAPopupOpenOnlyClosesIt) {
    ASSERT_EQ(page->state(), TestPage::kSelect);
    PageTap(KeyCode::Return);
    ASSERT_TRUE(screen->IsPopupOpen());
    EXPECT_FALSE(page->leaveOnCancel());
    EXPECT_FALSE(page->IsReady()) << "the menu may not close over the popup";

    // The same key has two effects in this test: with the popup open it only answers the popup,
    // and pressed again below, with the list in front, it leaves the page.
    PageTap(KeyCode::Backspace);
    EXPECT_EQ(leaves, 0);
    EXPECT_EQ(page->state(), TestPage::kSelect);
    EXPECT_FALSE(screen->IsPopupOpen()) << "the popup's own Cancel declines";
    EXPECT_TRUE(page->leaveOnCancel());

    page->played.clear();
    PageTap(KeyCode::Backspace);
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(page->played, std::vector<std::int32_t>{902});
}

// The keyboard row opens the key configuration as the page's state 2; Cancel there closes the panel (not the
// page) and hands back to the list, which does not open the panel again.
TEST_F(OptionsPageTest, TheKeyboardRowOpensTheKeyConfigurationAndItsCancelReturnsToTheList) {
    MakeScreen({18, 21}, true);
    // The page made by the fixture belongs to the earlier screen, so a new one is needed for the
    // screen with the key configuration.
    MakePage();
    ASSERT_EQ(page->state(), TestPage::kSelect);
    PageTap(KeyCode::Return);
    PageTap(KeyCode::Escape);  // a frame for the page to take its state
    ASSERT_EQ(page->state(), TestPage::kKeyConfig);
    game::options::KeyConfigPanel* panel = screen->keyConfigPanel.get();
    EXPECT_EQ(panel->currentState(), game::options::KeyConfigPanel::kKeyList);

    // Return on the first key entry starts a capture, and the next key pressed becomes the new
    // binding; until then the page must not be left.
    PageTap(KeyCode::Return);
    EXPECT_TRUE(panel->isCapturing());
    Frames(1);
    page->Tick();
    EXPECT_FALSE(page->leaveOnCancel()) << "no leaving while a key is captured";
    PageTap(KeyCode::Q);  // decide's new key
    EXPECT_EQ(leaves, 0);
    EXPECT_FALSE(panel->isCapturing());

    // The reset question keeps the menu from closing over it until it is answered.
    for (int i = 0; i < 15; ++i)
        PageTap(KeyCode::DownArrow);
    PageTap(KeyCode::Q);  // decide's key now
    ASSERT_EQ(panel->currentState(), game::options::KeyConfigPanel::kKeyReset);
    EXPECT_FALSE(page->leaveOnCancel());
    PageTap(KeyCode::Backspace);
    EXPECT_EQ(panel->currentState(), game::options::KeyConfigPanel::kKeyList);
    EXPECT_TRUE(page->leaveOnCancel());

    // Cancel in the key list closes the panel only. The second tap gives the page a frame to
    // return to its list, and the leave counter stays at 0.
    PageTap(KeyCode::Backspace);
    PageTap(KeyCode::Escape);
    EXPECT_TRUE(panel->isClosed());
    EXPECT_EQ(page->state(), TestPage::kSelect);
    EXPECT_FALSE(screen->listOpen);
    EXPECT_EQ(leaves, 0);
    // The key bindings outlive this test's objects, so the change to Q must be undone or later
    // tests would find Return without its usual effect.
    game::KeyBindingSetup::ResetToDefaults();
}

}  // namespace
