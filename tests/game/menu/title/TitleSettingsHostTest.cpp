// The title's settings window: each Settings command shows its own tab alone with its caption and enters
// its state; the language and display value lists (wrapping, paging, hidden rows, clicks, decide and
// cancel); the questions before applying and before leaving, and what leaving puts back.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/menu/options/OptionRow.h"
#include "game/menu/options/OptionsPrefabCopies.h"
#include "game/menu/options/OptionsScreen.h"
#include "game/menu/options/SelectableLabel.h"
#include "game/menu/options/SelectableLabelView.h"
#include "game/menu/title/TitleSettingsHeader.h"
#include "game/menu/title/TitleSettingsHost.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputFixture.h"
#include "game/system/messages/FixedText.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/storage/SaveFileCodec.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ChoicePopup.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/PopupFixture.h"
#include "game/ui/widgets/UiComponentRef.h"
#include "game/ui/widgets/VerticalListScroller.h"
#include "support/UiObjects.h"

namespace {

using eng::KeyCode;
using game::TitleSettingsHost;
using game::options::OptionRow;
using game::options::OptionsScreen;
using game::options::SelectableLabel;
using testing_support::Child;

// The settings window with its two outward effects replaced: sounds go into a list, and writing
// the options file returns a chosen result and touches no disk.
class TestHost : public TitleSettingsHost {
public:
    std::vector<std::int32_t> played;
    int saves = 0;
    // What the next writes of the options file answer.
    int writeResult = game::SaveFileCodec::kWritten;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
    int WriteOptionsFile() override {
        // Counts attempts, so a write that is told to fail is counted as well.
        ++saves;
        return writeResult;
    }
};

// A panel that applies nothing (no screen or options file is touched) but records what it was asked.
class TestPanel : public OptionsScreen {
public:
    std::vector<std::int32_t> languages;
    std::vector<std::int32_t> modes;

    void ApplyLanguage(std::int32_t index) override { languages.push_back(index); }
    void ApplyDisplayMode(std::int32_t mode) override { modes.push_back(mode); }

protected:
    // Dropped so that the sound lists compared in these tests hold just what the window itself
    // played.
    void PlaySe(std::int32_t) override {}
};

// A value-list row as the sample makes it: a drop-down whose template holds a scroll view, its scroller and
// a row template carrying the selectable label.
OptionRow* MakeRow(eng::GameObject* parent, std::int32_t optionId) {
    // Builds the whole chain a value list needs: the row, its view, the drop-down and the list
    // template that the drop-down copies when it opens. The row's optionId is what ties it to a
    // value of its panel.
    eng::GameObject* object = Child(parent, "Row");
    auto* row = object->AddComponent<OptionRow>();
    auto* view = object->AddComponent<game::options::OptionRowView>();
    view->firstAnchor = Child(object, "Anchor");
    view->secondAnchor = Child(object, "ListAnchor");
    view->root = Child(object, "Root");
    view->listPart = Child(object, "List");
    view->listParent = Child(object, "ListArea");
    view->labelText = Child(object, "Label")->AddComponent<eng::Text>();
    view->valueText = Child(object, "Value")->AddComponent<eng::Text>();
    view->listHolder = Child(view->listParent.get(), "Holder")->AddComponent<game::UiComponentRef>();
    auto* list = view->listPart->AddComponent<eng::Dropdown>();
    eng::GameObject* shape = Child(view->listPart.get(), "Template");
    auto* scroll = shape->AddComponent<eng::ScrollRect>();
    eng::GameObject* viewport = Child(shape, "Viewport");
    eng::GameObject* content = Child(viewport, "Content");
    // The scroll view works on rect transforms; the cast gives null for any other kind of
    // transform, so these objects have to be UI objects.
    scroll->viewport = dynamic_cast<eng::RectTransform*>(viewport->transform());
    scroll->content = dynamic_cast<eng::RectTransform*>(content->transform());
    shape->AddComponent<game::VerticalListScroller>()->scrollRect = scroll;
    eng::GameObject* item = Child(content, "Item");
    auto* option = item->AddComponent<eng::DropdownItem>();
    option->label = Child(item, "Label")->AddComponent<eng::Text>();
    // The entry carries two components that can take a click, the drop-down's own item and the
    // selectable label. The window has to switch the first one off, which a test below checks.
    auto* label = item->AddComponent<SelectableLabel>();
    label->view = std::make_shared<game::options::SelectableLabelView>();
    label->view->root = item;
    // Both components share one text object: the drop-down writes the entry's name into it, and
    // the window colours the same text for its highlight.
    label->view->text = option->label;
    // The template stays inactive, as it is a pattern to copy and must not show up as a list of
    // its own.
    shape->SetActive(false);
    list->listTemplate = dynamic_cast<eng::RectTransform*>(shape->transform());
    view->list = list;
    row->view = view;
    row->optionId = optionId;
    row->rowClick.present = true;
    row->listClick.present = true;
    return row;
}

class TitleSettingsHostTest : public InputFixture {
protected:
    TitleSettingsHostTest() {
        game::options::RegisterOptionsPrefabCopiers();
        cursor_test::LoadCursors(host);
        // Registered under the very address that the factory looks up for its popup, so that Load
        // finds this recipe instead of a real asset.
        eng::PrefabCatalog::Register(
            game::ObjectRegistry::Instance().GetAddress(game::PrefabFactory::kAssetGroup, "ChoicePopup"),
            [](eng::GameObject* root) {
                popup_test::FillChoicePopup(root->AddComponent<game::ChoicePopup>(), true);
            });
        eng::GameObject* roots = eng::GameObject::CreateUI("UiRoots");
        auto* factory = roots->AddComponent<game::PrefabFactory>();
        factory->Blocker = eng::GameObject::CreateUI("Blocker");
        factory->PanelLayer = eng::GameObject::CreateUI("PanelLayer");
        factory->OverlayLayer = eng::GameObject::CreateUI("OverlayLayer");
        bool loaded = false;
        // The factory and the flag are passed as parameters, not captured. A coroutine keeps its
        // parameters in its own frame, while captures live in the lambda object, which is gone
        // once this statement ends.
        factory->StartCoroutine([](game::PrefabFactory* f, bool* flag) -> eng::Routine {
            co_yield f->Load<game::ChoicePopup>();
            *flag = true;
        }(factory, &loaded));
        // Opening a question needs the popup prefab to be there already, so the loading is run to
        // its end before the window is built.
        host.RunUntil([&] { return loaded; }, 30);

        auto* messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
        messages->AddIfAbsent(game::MessageKeys::At(game::MessageKeys::TitlePadKeys), "Pad");
        messages->AddIfAbsent(game::MessageKeys::At(game::MessageKeys::TitleKeyboardKeys), "Keyboard");
        messages->AddIfAbsent(game::MessageKeys::At(game::MessageKeys::TitleLanguage), "Language");
        messages->AddIfAbsent(game::MessageKeys::At(game::MessageKeys::TitleDisplay), "Display");
        messages->AddIfAbsent(game::MessageKeys::At(game::MessageKeys::DisplayWindowed), "Window");
        messages->AddIfAbsent(game::MessageKeys::At(game::MessageKeys::DisplayFullScreen), "Full");
        messages->AddIfAbsent(game::MessageKeys::At(game::MessageKeys::DisplayFullScreenWindow),
                              "Borderless");
        // Just the bare sign. The question text expected further down has a space on either side
        // of it, so those spaces do not come from the message table.
        messages->AddIfAbsent(game::MessageKeys::At(game::MessageKeys::ValueSeparator), "/");
        // Language id 2 is the entry at index 1, because ids start at 1 and list positions at 0.
        // The tests count their arrow presses from there.
        game::ConfigManager::Instance().SetLanguageId(2, "test");
        // Display mode 0 is the first entry of its list, so one press of DownArrow chooses mode 1.
        game::ConfigManager::Instance().SetDisplayMode(0);

        eng::GameObject* root = eng::GameObject::CreateUI("Settings");
        settings = root->AddComponent<TestHost>();
        eng::GameObject* headerObject = Child(root, "Header");
        header = headerObject->AddComponent<game::TitleSettingsHeader>();
        header->languageTab = Child(headerObject, "Language");
        header->displayTab = Child(headerObject, "Display");
        header->keyConfigTab = Child(headerObject, "Keys");
        header->caption = Child(headerObject, "Caption")->AddComponent<eng::Text>();
        header->cursorAnchor = Child(headerObject, "CursorAnchor");
        settings->header = header;
        language = MakePanel(header->languageTab.get(), {OptionsScreen::kLanguage});
        // Tests address these rows by position: 0 is the display mode, 1 the resolution and 2 the
        // apply row, which holds no value.
        display = MakePanel(header->displayTab.get(),
                            {OptionsScreen::kDisplayMode, OptionsScreen::kResolution, OptionsScreen::kApply});
        // The key configuration tab gets a panel without rows, so code that walks a panel's rows
        // also meets an empty one.
        keys = MakePanel(header->keyConfigTab.get(), {});
        settings->closeAction = [this] { ++closes; };
        // Comes last, once the header, the panels and the close action are set, since Initialize
        // hides the tabs and prepares the caption through these references.
        settings->Initialize(nullptr);
    }

    // Adds the panel to the window's list as well, so the order of the calls above is the order of
    // the panels there: language, display, keys.
    TestPanel* MakePanel(eng::GameObject* tab, std::initializer_list<std::int32_t> ids) {
        eng::GameObject* object = Child(tab, "Panel");
        auto* panel = object->AddComponent<TestPanel>();
        panel->root = Child(object, "Rows");
        panel->overlay = Child(object, "Overlay");
        for (std::int32_t id : ids)
            panel->rows.emplace_back(MakeRow(panel->root.get(), id));
        settings->panels.emplace_back(panel);
        return panel;
    }

    // Updates the window by hand after each frame. The frame has to come first, so that Tick reads
    // the key state that belongs to it.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            settings->Tick();
        }
    }
    // The key goes down in the next frame. The first step lets the window see the press and the
    // second its release, so that two taps of the same key count as two presses and not as one
    // held key.
    void Tap(KeyCode key) {
        script->Tap(key, Next());
        Step();
        Step();
    }
    // Which tabs show: language, display, key configuration.
    std::string Tabs() const {
        return std::string(header->languageTab->activeSelf() ? "L" : "-") +
               (header->displayTab->activeSelf() ? "D" : "-") +
               (header->keyConfigTab->activeSelf() ? "K" : "-");
    }
    // The language list opened from its tab: the cursor on English, the configured language.
    void OpenLanguageList() {
        settings->OpenTab(TitleSettingsHost::kLanguageCommand);
        // One update passes between opening the tab and the first key, so that Return is met by a
        // panel that is already running.
        Step();
        Tap(KeyCode::Return);
        ASSERT_EQ(settings->state(), TitleSettingsHost::kLanguageList);
    }
    std::int32_t CursorIndex() const { return settings->valueCursor()->Index(); }
    std::string CurrentRowName() const {
        // An empty name stands for no current row, which keeps a failing comparison readable
        // instead of going through a null pointer.
        return settings->currentValueRow() != nullptr ? settings->currentValueRow()->gameObject()->name()
                                                      : "";
    }

    TestHost* settings = nullptr;
    game::TitleSettingsHeader* header = nullptr;
    TestPanel* language = nullptr;
    TestPanel* display = nullptr;
    TestPanel* keys = nullptr;
    int closes = 0;
};

TEST_F(TitleSettingsHostTest, InitializeHidesTheWindowAndEveryTabAndShowsAnEmptyCaption) {
    // The caption is first given a wrong text, a wrong colour and a hidden object, so the second
    // Initialize has to put each of them right and cannot pass on what the first one left.
    header->caption->set_text("old");
    header->caption->set_color(eng::Color::black());
    header->caption->gameObject()->SetActive(false);
    settings->Initialize(nullptr);
    EXPECT_FALSE(settings->gameObject()->activeSelf());
    EXPECT_EQ(Tabs(), "---");
    EXPECT_EQ(settings->state(), TitleSettingsHost::kIdle);
    EXPECT_TRUE(header->caption->gameObject()->activeSelf());
    EXPECT_EQ(header->caption->text(), "");
    EXPECT_EQ(header->caption->color(), game::UiColorTable::GetColor(game::UiColorTable::kNormalText));
    // The cursor already exists at this point but is switched off until a value list opens.
    ASSERT_NE(settings->valueCursor(), nullptr);
    EXPECT_FALSE(settings->valueCursor()->isActiveAndEnabled());
}

TEST_F(TitleSettingsHostTest, EachSettingsCommandShowsItsTabAloneItsCaptionAndItsState) {
    struct Case {
        std::int32_t command;
        const char* tabs;
        const char* caption;
        int state;
    };
    // From the display tab, so each case must hide what the one before showed.
    for (const Case& c : {Case{19, "-D-", "Display", TitleSettingsHost::kDisplayPanel},
                          Case{16, "--K", "Pad", TitleSettingsHost::kPadConfig},
                          Case{18, "L--", "Language", TitleSettingsHost::kLanguagePanel},
                          Case{17, "--K", "Keyboard", TitleSettingsHost::kKeyboardConfig},
                          Case{19, "-D-", "Display", TitleSettingsHost::kDisplayPanel}}) {
        // Commands 16 and 17 share the key configuration tab. There the caption and the state are
        // all that tells pad from keyboard.
        settings->OpenTab(c.command);
        settings->SetCaptionForCommand(c.command);
        EXPECT_TRUE(settings->isShown()) << c.command;
        EXPECT_EQ(Tabs(), c.tabs) << c.command;
        EXPECT_EQ(header->caption->text(), c.caption) << c.command;
        EXPECT_EQ(settings->state(), c.state) << c.command;
    }
    // Commands without a tab of their own give an empty caption and not an error.
    for (const std::int32_t other : {0, 15, 20})
        EXPECT_EQ(TitleSettingsHost::CaptionForCommand(other), "") << other;
    // The caption still reads "Display" from the last case, so the empty text shows that an
    // unknown command clears it.
    settings->SetCaptionForCommand(20);
    EXPECT_EQ(header->caption->text(), "");
    // Hiding the window also ends its state, so a hidden window cannot go on handling keys for a
    // panel.
    settings->SetShown(false);
    EXPECT_EQ(settings->state(), TitleSettingsHost::kIdle);
}

TEST_F(TitleSettingsHostTest, HiddenValueRowsAreSkippedAndTheScrollRestsAtTheTopWithOneRow) {
    // Rows 0 and 2 hidden: shown index 0 is row 1, shown index 1 row 3, shown index 2 row 4.
    TitleSettingsHost::ValueRows rows;
    eng::GameObject* parent = eng::GameObject::CreateUI("Rows");
    for (int i = 0; i < 5; ++i)
        rows.push_back(Child(parent, "Row")->AddComponent<SelectableLabel>());
    rows[0]->gameObject()->SetActive(false);
    rows[2]->gameObject()->SetActive(false);
    EXPECT_EQ(TitleSettingsHost::ShownValueRowCount(rows), 3);
    EXPECT_EQ(TitleSettingsHost::RawValuePosition(rows, 0), 1);
    EXPECT_EQ(TitleSettingsHost::RawValuePosition(rows, 1), 3);
    EXPECT_EQ(TitleSettingsHost::RawValuePosition(rows, 2), 4);
    struct Case {
        std::int32_t raw;
        std::int32_t count;
        float scroll;
    };
    // The expected values follow 1 - raw / (count - 1): raw 2 of 5 gives 1 - 2/4 = 0.5, and the
    // last row of 12 gives 0, the bottom. For one row the divisor would be 0, and an empty list
    // has no last row, so both rest at 1, the top.
    for (const Case& c :
         {Case{0, 0, 1.0f}, Case{0, 1, 1.0f}, Case{0, 12, 1.0f}, Case{11, 12, 0.0f}, Case{2, 5, 0.5f}})
        EXPECT_FLOAT_EQ(TitleSettingsHost::ValueScrollAt(c.raw, c.count), c.scroll)
            << c.raw << "/" << c.count;
}

TEST_F(TitleSettingsHostTest, TheValueListOpensOnTheConfiguredValueWrapsAndPagesByTenWithinItsEnds) {
    OpenLanguageList();
    ASSERT_EQ(settings->valueRows().size(), 12u);
    EXPECT_EQ(CursorIndex(), 1);
    EXPECT_EQ(CurrentRowName(), "Item 1: ");
    EXPECT_TRUE(settings->valueCursor()->isActiveAndEnabled());
    // Only the current row is highlighted.
    const eng::Color highlight = game::UiColorTable::GetColor(game::UiColorTable::kHighlight);
    // Looks at each row, so a second highlighted row fails the test just as a missing highlight
    // does.
    for (std::size_t i = 0; i < settings->valueRows().size(); ++i)
        EXPECT_EQ(settings->valueRows()[i]->view->text->color() == highlight, i == 1) << i;
    // The keyboard's default page keys.
    constexpr KeyCode kPageUp = KeyCode::Z;
    constexpr KeyCode kPageDown = KeyCode::X;
    struct Move {
        KeyCode key;
        std::int32_t index;
    };
    // Starting at index 1, the arrows wrap round: 0, then 11, then back to 0. Paging moves by ten
    // but stops at the ends: 0 to 10, then 11 instead of 20, back to 1, then 0 instead of -9.
    for (const Move& m : {Move{KeyCode::UpArrow, 0}, Move{KeyCode::UpArrow, 11}, Move{KeyCode::DownArrow, 0},
                          Move{kPageDown, 10}, Move{kPageDown, 11}, Move{kPageUp, 1}, Move{kPageUp, 0}}) {
        // Cleared before each key, so the check below demands exactly one sound per move, also for
        // the paged moves that were cut short.
        settings->played.clear();
        Tap(m.key);
        EXPECT_EQ(CursorIndex(), m.index) << eng::KeyCodeName(m.key);
        EXPECT_EQ(settings->played, std::vector<std::int32_t>{game::CommonSe::Confirm});
    }
    EXPECT_FLOAT_EQ(settings->valueScroll(), 1.0f);
    // With the first two rows hidden, index 0 names the third row.
    settings->valueRows()[0]->gameObject()->SetActive(false);
    settings->valueRows()[1]->gameObject()->SetActive(false);
    // The argument counts shown rows, while the cursor's own index counts all of them. With two
    // rows hidden, shown index 0 is therefore index 2.
    settings->MoveValueCursor(0, false);
    EXPECT_EQ(CursorIndex(), 2);
    EXPECT_EQ(CurrentRowName(), "Item 2: ");
    // Ten of the twelve rows are still shown, at indices 0 to 9, so 10 is the first index past the
    // end.
    settings->MoveValueCursor(10, false);
    EXPECT_EQ(CursorIndex(), 2) << "an index past the shown rows moves nothing";
}

TEST_F(TitleSettingsHostTest, DecideTakesTheValueAndCancelPutsTheOptionRowsBack) {
    OpenLanguageList();
    OptionRow* row = language->rows[0].get();
    // Cancelling the list has to give the input back to the option rows, which take none while
    // their value list is open.
    Tap(KeyCode::Backspace);
    EXPECT_EQ(settings->state(), TitleSettingsHost::kLanguagePanel);
    EXPECT_FALSE(settings->changesPending());
    EXPECT_TRUE(row->IsInputEnabled());
    EXPECT_FALSE(language->listOpen);

    Tap(KeyCode::Return);
    ASSERT_EQ(settings->state(), TitleSettingsHost::kLanguageList);
    // Three steps down from index 1 give index 4, the value expected in the checks below.
    Tap(KeyCode::DownArrow);
    Tap(KeyCode::DownArrow);
    Tap(KeyCode::DownArrow);
    settings->played.clear();
    Tap(KeyCode::Return);
    EXPECT_EQ(settings->state(), TitleSettingsHost::kLanguagePanel);
    EXPECT_TRUE(settings->changesPending());
    // The decided index is kept in three places: the row's drop-down, the panel's stored values
    // and the panel's last choice. They must agree, because the display and the later applying
    // read different ones.
    EXPECT_EQ(row->GetListSelection(), 4);
    EXPECT_EQ(language->valueIndices[OptionsScreen::kLanguage], 4);
    EXPECT_EQ(language->chosenValueIndex, 4);
    EXPECT_EQ(settings->played, std::vector<std::int32_t>{game::CommonSe::Confirm});
    EXPECT_FALSE(language->listOpen);
    EXPECT_EQ(row->GetOpenListPart(), nullptr);
}

TEST_F(TitleSettingsHostTest, AClickOnTheCurrentRowDecidesAndOnAnotherOnlyMovesTheCursor) {
    OpenLanguageList();
    settings->played.clear();
    // The first click moves the cursor from 1 to 5 and the list stays open. The second one finds
    // the cursor already there and decides, just as Return would.
    settings->valueRows()[5]->Click();
    EXPECT_EQ(CursorIndex(), 5);
    EXPECT_EQ(settings->state(), TitleSettingsHost::kLanguageList);
    EXPECT_FALSE(settings->changesPending());
    EXPECT_EQ(settings->played, std::vector<std::int32_t>{game::CommonSe::Confirm});
    settings->valueRows()[5]->Click();
    EXPECT_EQ(settings->state(), TitleSettingsHost::kLanguagePanel);
    EXPECT_TRUE(settings->changesPending());
    EXPECT_EQ(language->valueIndices[OptionsScreen::kLanguage], 5);
    EXPECT_TRUE(language->rows[0]->IsInputEnabled());
}

// The window, not the drop-down, decides what a pointer click on a value row does: the drop-down's own row
// click would choose the entry and close the list under the window's cursor.
TEST_F(TitleSettingsHostTest, APointerClickOnAValueRowGoesToTheWindowNotTheDropDown) {
    OpenLanguageList();
    // With the drop-down's item disabled, the selectable label is the one component on the row
    // that answers the pointer.
    for (const auto& label : settings->valueRows())
        EXPECT_FALSE(label->GetComponent<eng::DropdownItem>()->enabled());
    eng::PointerEventData event;
    event.button = eng::PointerEventData::InputButton::Left;
    // Goes through the pointer event and not through Click as the test above does, so the way from
    // the event to the window is covered too.
    settings->valueRows()[5]->OnPointerClick(event);
    EXPECT_EQ(CursorIndex(), 5);
    EXPECT_EQ(settings->state(), TitleSettingsHost::kLanguageList);
    settings->valueRows()[5]->OnPointerClick(event);
    EXPECT_EQ(settings->state(), TitleSettingsHost::kLanguagePanel);
    EXPECT_EQ(language->valueIndices[OptionsScreen::kLanguage], 5);
}

// Rows the list loses while it is open (its drop-down closed) read as gone: stepping the list then touches
// none of them.
TEST_F(TitleSettingsHostTest, ValueRowsTheDropDownDestroysReadAsGone) {
    OpenLanguageList();
    // Closes the list behind the window's back. The step after it gives the destruction a frame to
    // take effect, and the arrow key then makes the window go through rows that no longer exist.
    language->rows[0]->GetValueList()->Hide();
    Step();
    Tap(KeyCode::DownArrow);
    // The vector keeps its entries, but each reference now reads as empty. Code that walks the
    // rows has to test an entry before using it.
    for (const auto& label : settings->valueRows())
        EXPECT_FALSE(label);
    EXPECT_EQ(settings->currentValueRow(), nullptr);
    EXPECT_EQ(TitleSettingsHost::ShownValueRowCount(settings->valueRows()), 0);
}

TEST_F(TitleSettingsHostTest, TheApplyKeyAsksOnlyWithAChangePendingAndYesAppliesAndSaves) {
    settings->OpenTab(TitleSettingsHost::kLanguageCommand);
    Step();
    Tap(KeyCode::Tab);
    EXPECT_EQ(settings->state(), TitleSettingsHost::kLanguagePanel) << "nothing pending: nothing to apply";
    EXPECT_FALSE(language->IsPopupOpen());

    // Opens the list, goes one entry down from index 1 and decides, which leaves index 2 as the
    // pending change.
    Tap(KeyCode::Return);
    Tap(KeyCode::DownArrow);
    Tap(KeyCode::Return);
    ASSERT_TRUE(settings->changesPending());
    Tap(KeyCode::Tab);
    EXPECT_EQ(settings->state(), TitleSettingsHost::kLanguageConfirm);
    ASSERT_TRUE(language->IsPopupOpen());
    // No: back on the panel, and the apply key in the update right after is ignored.
    language->OnPopupDeclinedChosen();
    EXPECT_EQ(settings->state(), TitleSettingsHost::kLanguagePanel);
    // This press is swallowed and the next one asks again. That it does ask shows that declining
    // kept the change pending.
    Tap(KeyCode::Tab);
    EXPECT_EQ(settings->state(), TitleSettingsHost::kLanguagePanel);
    Tap(KeyCode::Tab);
    ASSERT_EQ(settings->state(), TitleSettingsHost::kLanguageConfirm);
    // A panel with a scene set to reload: the reload replaces the window.
    language->reloadSceneSet = [] { return std::shared_ptr<game::SceneSetController>(); };
    language->OnPopupConfirmed();
    // The panel is asked once, with the list index 2 and not with a language id.
    EXPECT_EQ(language->languages, std::vector<std::int32_t>{2});
    EXPECT_EQ(settings->saves, 1);
    EXPECT_EQ(settings->state(), TitleSettingsHost::kIdle);
    EXPECT_TRUE(settings->isShown()) << "the window waits for the reload";
    EXPECT_EQ(closes, 0);
}

TEST_F(TitleSettingsHostTest, YesOnAPanelWithNothingToReloadAppliesSavesAndClosesTheWindow) {
    // Without a reload nothing replaces the window: left shown in the idle state it would take no input.
    settings->OpenTab(TitleSettingsHost::kDisplayCommand);
    Step();
    // One step down from mode 0 makes mode 1 the pending value. No reload function is set on this
    // panel, unlike the language panel in the test above.
    Tap(KeyCode::Return);
    Tap(KeyCode::DownArrow);
    Tap(KeyCode::Return);
    ASSERT_TRUE(settings->changesPending());
    Tap(KeyCode::Tab);
    ASSERT_EQ(settings->state(), TitleSettingsHost::kDisplayConfirm);
    ASSERT_TRUE(display->IsPopupOpen());
    display->OnPopupConfirmed();
    EXPECT_EQ(display->modes, std::vector<std::int32_t>{1});
    EXPECT_EQ(settings->saves, 1);
    EXPECT_FALSE(settings->isShown());
    EXPECT_EQ(settings->state(), TitleSettingsHost::kIdle);
    EXPECT_FALSE(settings->changesPending());
    // The close action runs once here, whereas it does not run at all when the window stays up for
    // a reload.
    EXPECT_EQ(closes, 1);
}

TEST_F(TitleSettingsHostTest, TheDisplayQuestionNamesTheSizeExceptForFullScreenAtTheDisplaysSize) {
    struct Case {
        std::int32_t mode;
        bool withSize;
    };
    // Mode 1 is the one case whose question leaves out the resolution.
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{2, true}}) {
        settings->OpenTab(TitleSettingsHost::kDisplayCommand);
        Step();
        display->SetValueIndex(OptionsScreen::kDisplayMode, c.mode);
        display->SetValueText(OptionsScreen::kDisplayMode, "Mode" + std::to_string(c.mode), false);
        display->SetValueText(OptionsScreen::kResolution, "1280 x 720 (16:9)", false);
        // Opening the list and deciding at once is a short way to a pending change, without which
        // the apply key would ask nothing.
        Tap(KeyCode::Return);
        ASSERT_EQ(settings->state(), TitleSettingsHost::kDisplayList) << c.mode;
        Tap(KeyCode::Return);
        // Deciding writes the chosen list entry into the panel, so the case's mode and its text
        // are set once more before the question is built from them.
        display->SetValueIndex(OptionsScreen::kDisplayMode, c.mode);
        display->SetValueText(OptionsScreen::kDisplayMode, "Mode" + std::to_string(c.mode), false);
        Tap(KeyCode::Tab);
        ASSERT_EQ(settings->state(), TitleSettingsHost::kDisplayConfirm) << c.mode;
        // Checks the popup before its caption, since the caption is reached through it.
        ASSERT_TRUE(display->popup && display->popup->caption);
        const std::string expected =
            "Mode" + std::to_string(c.mode) + (c.withSize ? " / 1280 x 720 (16:9)" : "");
        EXPECT_EQ(display->popup->caption->text(), expected) << c.mode;
        display->OnPopupConfirmed();
        EXPECT_EQ(display->modes.back(), c.mode);
        // Closes whatever is still open, so that each mode starts from a fresh window.
        settings->CloseAll();
    }
}

TEST_F(TitleSettingsHostTest, LeavingAsksAndYesClosesEverythingAndPutsTheRowsBack) {
    settings->OpenTab(TitleSettingsHost::kLanguageCommand);
    Step();
    Tap(KeyCode::Return);
    Tap(KeyCode::DownArrow);
    Tap(KeyCode::Return);
    ASSERT_EQ(language->rows[0]->GetListSelection(), 2);
    settings->played.clear();
    // With a change pending, Backspace asks before it leaves, and the cancel sound belongs to the
    // key press, not to the answer.
    Tap(KeyCode::Backspace);
    EXPECT_EQ(settings->state(), TitleSettingsHost::kLeaveConfirm);
    EXPECT_EQ(settings->played, std::vector<std::int32_t>{game::CommonSe::Cancel});
    ASSERT_TRUE(language->IsPopupOpen());
    // Declining must keep the chosen value, so the user is back on the panel with the same change
    // still to apply.
    language->OnPopupDeclinedChosen();
    EXPECT_EQ(settings->state(), TitleSettingsHost::kLanguagePanel);
    EXPECT_TRUE(settings->changesPending());

    Tap(KeyCode::Backspace);
    ASSERT_TRUE(language->IsPopupOpen());
    // The same answer that applies a change in kLanguageConfirm throws it away in kLeaveConfirm:
    // the state decides what a Yes means. The row goes from index 2 back to 1.
    language->OnPopupConfirmed();
    EXPECT_FALSE(settings->isShown());
    EXPECT_EQ(settings->state(), TitleSettingsHost::kIdle);
    EXPECT_FALSE(settings->changesPending());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(language->rows[0]->GetListSelection(), 1) << "back at the configured language";
}

TEST_F(TitleSettingsHostTest, TheDisplayListTakesAPointedRowButNotTheApplyRow) {
    settings->OpenTab(TitleSettingsHost::kDisplayCommand);
    Step();
    Tap(KeyCode::Return);
    ASSERT_EQ(settings->state(), TitleSettingsHost::kDisplayList);
    OptionRow* mode = display->rows[0].get();
    EXPECT_EQ(settings->focusedRow(), mode);
    // Pointing at another row closes the open value list in either case. The apply row has no
    // value, so the focus stays where it was.
    display->onRowPointed(display->rows[2].get());
    EXPECT_EQ(settings->state(), TitleSettingsHost::kDisplayPanel);
    EXPECT_EQ(settings->focusedRow(), mode) << "the apply row is not a value to change";
    Tap(KeyCode::Return);
    ASSERT_EQ(settings->state(), TitleSettingsHost::kDisplayList);
    // The resolution row does hold a value, so this time the focus follows the pointer.
    display->onRowPointed(display->rows[1].get());
    EXPECT_EQ(settings->focusedRow(), display->rows[1].get());
}

TEST_F(TitleSettingsHostTest, AFailedWriteShowsTheNoticeWhichTakesTheInputUntilItIsClosed) {
    // One result has a reason of its own in the notice, and -1 stands for failures that have none.
    for (const int result : {game::SaveFileCodec::kNotEnoughSpace, -1}) {
        SCOPED_TRACE(result);
        settings->writeResult = result;
        // The second round goes through the same window again, so a failed write must not stop it
        // from being opened and changed once more.
        OpenLanguageList();
        Tap(KeyCode::DownArrow);
        Tap(KeyCode::Return);
        Tap(KeyCode::Tab);
        ASSERT_EQ(settings->state(), TitleSettingsHost::kLanguageConfirm);
        language->OnPopupConfirmed();
        game::ChoicePopup* notice = settings->saveFailedNotice();
        ASSERT_NE(notice, nullptr);
        // Both levels are checked before the text is read, as the label is reached through the
        // message.
        ASSERT_TRUE(notice->message && notice->message->label);
        // The general text comes first in both rounds. For a full disk the separator and the
        // reason are added behind it.
        std::string expected = game::FixedText::Get(game::MessageKeys::QuickSaveFailed);
        if (result == game::SaveFileCodec::kNotEnoughSpace)
            expected += game::FixedText::Get(game::MessageKeys::SaveResultSeparator) +
                        game::FixedText::Get(game::MessageKeys::DiskFull);
        EXPECT_EQ(notice->message->label->text(), expected);
        // Return is the notice's to handle while it is open: it closes the notice, and the window
        // below stays idle.
        Tap(KeyCode::Return);
        EXPECT_EQ(settings->saveFailedNotice(), nullptr) << "its one button closes it";
        EXPECT_EQ(settings->state(), TitleSettingsHost::kIdle) << "the window still waits for the reload";
        Step();
    }
}

}  // namespace
