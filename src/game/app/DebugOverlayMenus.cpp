#include "game/app/DebugOverlayMenus.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/PositionConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/app/PlacedRowGrid.h"
#include "game/app/UiChild.h"
#include "game/battle/core/DebugTimeLog.h"
#include "game/battle/debug/BattleAbilityTool.h"
#include "game/battle/debug/BattleCommandTool.h"
#include "game/battle/debug/BattleConditionTool.h"
#include "game/battle/debug/BattleDebugPage.h"
#include "game/battle/debug/BattleDebugPageView.h"
#include "game/battle/debug/DebugEnemySelector.h"
#include "game/battle/debug/DebugMemberSelector.h"
#include "game/field/debug/FieldDebugPage.h"
#include "game/field/debug/FieldDebugView.h"
#include "game/field/debug/FieldMessageCommands.h"
#include "game/field/debug/FieldViewDebugPanel.h"
#include "game/field/debug/SystemDebugPage.h"
#include "game/field/debug/SystemDebugPageView.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/debug/DeveloperCommands.h"
#include "game/system/scenes/MainSceneSetController.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/ui/debug/ButtonListView.h"
#include "game/ui/debug/DebugAbilityList.h"
#include "game/ui/debug/DebugActionButton.h"
#include "game/ui/debug/DebugCharacterEditor.h"
#include "game/ui/debug/DebugChoiceMenu.h"
#include "game/ui/debug/DebugConditionList.h"
#include "game/ui/debug/DebugControl.h"
#include "game/ui/debug/DebugDropdown.h"
#include "game/ui/debug/DebugListPage.h"
#include "game/ui/debug/DebugListPanel.h"
#include "game/ui/debug/DebugMenuPage.h"
#include "game/ui/debug/DebugMenuPages.h"
#include "game/ui/debug/DebugNumberPanel.h"
#include "game/ui/debug/DebugOverlay.h"
#include "game/ui/debug/DebugPageHeader.h"
#include "game/ui/debug/DebugPageSwitcher.h"
#include "game/ui/debug/DebugParamRow.h"
#include "game/ui/debug/DebugRecordMenu.h"
#include "game/ui/debug/DebugToggle.h"
#include "game/ui/debug/FlagBankDebugPageA.h"
#include "game/ui/debug/FlagBankDebugPageB.h"
#include "game/ui/debug/FlagBankDebugView.h"
#include "game/ui/debug/FlagRow.h"
#include "game/ui/debug/FontCheckPage.h"
#include "game/ui/debug/FrameRateLabel.h"
#include "game/ui/debug/IDebugMenuHook.h"
#include "game/ui/debug/InventoryDebugPage.h"
#include "game/ui/debug/OccurrenceCounter.h"
#include "game/ui/debug/PartyDebugPage.h"
#include "game/ui/debug/PartyDebugView.h"
#include "game/ui/debug/RuleTogglePage.h"
#include "game/ui/debug/TwoButtonDialog.h"
#include "game/ui/debug/VisibilityDebugPage.h"
#include "game/ui/debug/VisibilityDebugView.h"
#include "game/ui/widgets/FontApplier.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

namespace {

eng::Text* MenuLabel(eng::GameObject* parent, const std::string& text) {
    auto* label = UiChild(parent, "Label")->AddComponent<eng::Text>();
    label->set_text(text);
    return label;
}

// A part of a page that the pointer works, placed on the screen (the headless engine lays nothing out): a
// 300 x 40 graphic the pointer hits at the position, under a label the pointer passes through.
constexpr eng::Vector2 kPointerPartSize = {300.0f, 40.0f};

eng::GameObject* PointerPart(eng::GameObject* parent, const std::string& name, const eng::Vector3& position) {
    eng::GameObject* object = UiChild(parent, name);
    auto* rect = dynamic_cast<eng::RectTransform*>(object->transform());
    rect->set_sizeDelta(kPointerPartSize);
    rect->set_position(position);
    object->AddComponent<eng::Image>();
    MenuLabel(object, name)->set_raycastTarget(false);
    return object;
}

// A part made without a place (a plain button or input field) placed like a pointer part: a 300 x 40 graphic
// at the screen position, its labels passing the pointer through.
void PlacePart(eng::Component* part, const eng::Vector3& position) {
    eng::GameObject* object = part->gameObject();
    auto* rect = dynamic_cast<eng::RectTransform*>(object->transform());
    rect->set_sizeDelta(kPointerPartSize);
    rect->set_position(position);
    if (object->GetComponent<eng::Image>() == nullptr)
        object->AddComponent<eng::Image>();
    for (eng::Text* label : object->GetComponentsInChildren<eng::Text>(true))
        label->set_raycastTarget(false);
}

// The screen's right-hand column of pointer parts, clear of the pages' own columns (x 250 and 1000, the
// party page's lists at 1350): the menu header's arrows and close button along the top, the tools page's
// choice dialog below them (its three tabs in a row, its list of choices in two columns of ten under the
// tabs) and the debug page's character editor near the foot (its level input and buttons, its name input and
// rename button).
constexpr float kRightColumnsX[] = {1100.0f, 1400.0f, 1700.0f};
constexpr float kHeaderY = 1040.0f;
constexpr float kChoiceTabY = 940.0f;
constexpr float kChoiceListY = 880.0f;
constexpr float kEditorLevelY = 300.0f;
constexpr float kEditorNameY = 200.0f;

// A cursor that follows its target through its own constraint (no prefab).
MenuCursor* MenuCursorFor(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* object = UiChild(parent, name);
    auto* cursor = object->AddComponent<MenuCursor>();
    cursor->constraint = object->AddComponent<eng::PositionConstraint>();
    return cursor;
}

template <class Page>
Page* AddPage(DebugPageSwitcher& menu, eng::GameObject* parent, const std::string& name) {
    eng::GameObject* object = UiChild(parent, name);
    auto* page = object->AddComponent<Page>();
    page->cursor = MenuCursorFor(object, "Cursor");
    menu.pages.emplace_back(page);
    return page;
}

DebugControl* AddCommand(DebugListPage& page, const std::string& label, std::function<void()> action) {
    eng::GameObject* object = UiChild(page.gameObject(), label);
    MenuLabel(object, label);
    auto* control = object->AddComponent<DebugControl>();
    control->SetAction(std::move(action));
    page.controls.emplace_back(control);
    return control;
}

DebugToggle* AddToggle(eng::GameObject* parent, const std::string& label, bool on,
                       std::function<void(bool)> onChanged) {
    eng::GameObject* object = UiChild(parent, label);
    eng::Text* text = MenuLabel(object, label);
    auto* control = object->AddComponent<DebugToggle>();
    control->label = text;
    control->toggle = object->AddComponent<eng::Toggle>();
    control->toggle->set_isOn(on);
    control->SetOnChanged(std::move(onChanged));
    return control;
}

// A dropdown over the options whose list template holds one labelled row per option.
DebugDropdown* AddDropdown(DebugListPage& page, const std::string& label,
                           const std::vector<std::string>& options,
                           std::function<void(std::int32_t)> onChanged) {
    eng::GameObject* object = UiChild(page.gameObject(), label);
    MenuLabel(object, label);
    auto* dropdown = object->AddComponent<eng::Dropdown>();
    dropdown->AddOptions(options);
    eng::GameObject* list = UiChild(object, "Template");
    auto* scroll = list->AddComponent<eng::ScrollRect>();
    eng::GameObject* content = UiChild(list, "Content");
    scroll->content = content->GetComponent<eng::RectTransform>();
    for (const std::string& option : options) {
        eng::GameObject* row = UiChild(content, "Item " + option);
        auto* item = row->AddComponent<DebugDropdownItem>();
        item->label = row->AddComponent<eng::Text>();
        item->label->set_text(option);
    }
    list->SetActive(false);
    dropdown->listTemplate = list->GetComponent<eng::RectTransform>();
    auto* control = object->AddComponent<DebugDropdown>();
    control->dropdown = dropdown;
    control->cursor = MenuCursorFor(object, "Cursor");
    control->cursor->gameObject()->SetActive(false);
    control->SetOnChanged(std::move(onChanged));
    page.controls.emplace_back(control);
    return control;
}

void BuildOverlayPage(ControlListDebugPage& page, DebugOverlay& overlay, eng::GameObject* timingLog) {
    page.title = "Overlay";
    page.controls.emplace_back(
        AddToggle(page.gameObject(), "Frame rate", true, [&overlay](bool on) { overlay.SetFpsVisible(on); }));
    page.controls.emplace_back(
        AddToggle(page.gameObject(), "Memory", true, [&overlay](bool on) { overlay.SetMemoryVisible(on); }));
    page.controls.emplace_back(AddToggle(page.gameObject(), "Time limit", true, [&overlay](bool on) {
        if (on)
            overlay.ShowTimeLimit();
        else
            overlay.HideTimeLimit();
    }));
    std::vector<std::string> rates;
    for (const int rate : DebugOverlayMenus::kFrameRates)
        rates.push_back(std::to_string(rate));
    AddDropdown(page, "Target frame rate", rates, [&overlay](std::int32_t index) {
        if (index >= 0 && index < static_cast<std::int32_t>(DebugOverlayMenus::kFrameRates.size()))
            overlay.SetTargetFrameRate(DebugOverlayMenus::kFrameRates[static_cast<std::size_t>(index)]);
    });
    AddCommand(page, "Cycle frame rate", [&overlay] { overlay.CycleTargetFrameRate(); });
    eng::Ref<eng::GameObject> log = timingLog;
    page.controls.emplace_back(AddToggle(page.gameObject(), "Timing log", false, [log](bool on) {
        if (log)
            log->SetActive(on);
    }));
    AddCommand(page, "Start time limit", [] { DeveloperCommands::StartOrResumeTimeLimit(); });
    AddCommand(page, "Pause time limit", [] { DeveloperCommands::PauseTimeLimit(); });
}

void BuildToolsPage(ControlListDebugPage& page, DebugOverlay& overlay, eng::GameObject* canvas) {
    page.title = "Tools";
    eng::GameObject* tools = UiChild(canvas, "DebugTools");
    auto* counter = UiChild(tools, "OccurrenceCounter")->AddComponent<OccurrenceCounter>();
    counter->logView = overlay.battleLog;
    auto* records = UiChild(tools, "CommandList")->AddComponent<DebugRecordMenu>();
    records->buttonList = records->gameObject()->AddComponent<ButtonListView>();
    auto* dialog = UiChild(tools, "Question")->AddComponent<TwoButtonDialog>();

    // The choice dialog: its three tab buttons list the first choices, the second, or pick none.
    eng::GameObject* choiceObject = UiChild(tools, "ChoiceDialog");
    auto* choice = choiceObject->AddComponent<DebugChoiceMenu>();
    auto* panels = choiceObject->AddComponent<DebugMenuPanels>();
    panels->tabPanel = UiChild(choiceObject, "Tabs");
    panels->listPanel = UiChild(choiceObject, "List");
    panels->resultPanel = UiChild(choiceObject, "Result");
    const char* tabLabels[] = {"First list", "Second list", "None"};
    for (std::size_t i = 0; i < choice->tabButtons.size(); ++i) {
        eng::GameObject* tab =
            PointerPart(panels->tabPanel.get(), tabLabels[i], {kRightColumnsX[i], kChoiceTabY, 0.0f});
        choice->tabButtons[i] = tab->AddComponent<eng::Button>();
        panels->tabButtons[i] = choice->tabButtons[i];
    }
    choice->panels = panels;
    choice->selectionHolder = UiChild(choiceObject, "Selection");
    choice->selectionHolder->AddComponent<DebugSelection>();
    choice->entryParent = panels->listPanel;
    // The choice buttons the dialog makes under its list, in two columns of ten from its top left.
    dynamic_cast<eng::RectTransform*>(panels->listPanel->transform())
        ->set_position({kRightColumnsX[1], kChoiceListY, 0.0f});
    auto* grid = panels->listPanel->AddComponent<PlacedRowGrid>();
    grid->columns = 2;
    grid->rowPitch = kPointerPartSize.y;
    grid->columnPitch = kPointerPartSize.x;
    grid->width = kPointerPartSize.x - 10.0f;
    grid->height = kPointerPartSize.y - 4.0f;
    choiceObject->SetActive(false);

    AddCommand(page, "Counter report", [counter] { counter->Report(); });
    AddCommand(page, "Counter reset", [counter] { counter->Clear(); });
    AddCommand(page, "Command list", [records] {
        records->buttonList->Clear();
        records->Populate();
    });
    eng::Ref<DebugChoiceMenu> choiceRef = choice;
    AddCommand(page, "Choice dialog", [choiceRef, wired = false]() mutable {
        if (!choiceRef)
            return;
        choiceRef->gameObject()->SetActive(true);
        // Wired once: every set-up adds its listeners anew.
        if (!wired) {
            choiceRef->Setup(nullptr);
            wired = true;
        }
        choiceRef->EnableTabs();
    });
    eng::Ref<LogListView> log = overlay.battleLog;
    AddCommand(page, "Clear battle log", [dialog, log] {
        dialog->Show("Clear the battle log?",
                     [log] {
                         if (log)
                             log->Clear();
                     },
                     {});
    });
}

void BuildRulesPage(RuleTogglePage& page) {
    for (std::size_t i = 0; i < page.toggles.size(); ++i)
        page.toggles[i] = AddToggle(page.gameObject(), RuleTogglePage::kLabels[i], false, {});
}

template <class Entry>
Entry* AddMenuEntry(eng::GameObject* parent, const std::string& label) {
    eng::GameObject* object = UiChild(parent, label);
    MenuLabel(object, label);
    return object->AddComponent<Entry>();
}

// The character editor: the drop-down of the owned characters, the level input with its button, the
// reload button, the name sub-panel and the rows, each copied from the inactive row under the editor.
DebugCharacterEditor* BuildCharacterEditor(eng::GameObject* parent) {
    eng::GameObject* object = UiChild(parent, "CharacterEditor");
    auto* editor = object->AddComponent<DebugCharacterEditor>();
    editor->characterList = UiChild(object, "Characters")->AddComponent<eng::Dropdown>();
    editor->levelInput = UiChild(object, "Level")->AddComponent<eng::InputField>();
    editor->levelButton = UiChild(object, "Apply level")->AddComponent<eng::Button>();
    MenuLabel(editor->levelButton->gameObject(), "Apply level");
    editor->reloadButton = UiChild(object, "Reload")->AddComponent<eng::Button>();
    MenuLabel(editor->reloadButton->gameObject(), "Reload");
    eng::GameObject* name = UiChild(object, "Name");
    editor->nameInput = UiChild(name, "Input")->AddComponent<eng::InputField>();
    editor->nameButton = UiChild(name, "Rename")->AddComponent<eng::Button>();
    MenuLabel(editor->nameButton->gameObject(), "Rename");
    PlacePart(editor->levelInput.get(), {kRightColumnsX[0], kEditorLevelY, 0.0f});
    PlacePart(editor->levelButton.get(), {kRightColumnsX[1], kEditorLevelY, 0.0f});
    PlacePart(editor->reloadButton.get(), {kRightColumnsX[2], kEditorLevelY, 0.0f});
    PlacePart(editor->nameInput.get(), {kRightColumnsX[0], kEditorNameY, 0.0f});
    PlacePart(editor->nameButton.get(), {kRightColumnsX[1], kEditorNameY, 0.0f});

    eng::GameObject* prefab = UiChild(object, "RowPrefab");
    auto* row = prefab->AddComponent<DebugParamRow>();
    row->nameText = UiChild(prefab, "Name")->AddComponent<eng::Text>();
    row->firstValueText = UiChild(prefab, "First")->AddComponent<eng::Text>();
    row->secondValueText = UiChild(prefab, "Second")->AddComponent<eng::Text>();
    row->input = UiChild(prefab, "Input")->AddComponent<eng::InputField>();
    row->firstButton = UiChild(prefab, "Apply")->AddComponent<eng::Button>();
    row->secondButton = UiChild(prefab, "Set")->AddComponent<eng::Button>();
    prefab->SetActive(false);
    editor->rowPrefab = row;
    editor->rowParent = UiChild(object, "Rows")->transform();
    object->SetActive(false);
    return editor;
}

// The four-way list's panel over a few packed command codes.
DebugListPanel* BuildFourWayPanel(eng::GameObject* parent) {
    eng::GameObject* object = UiChild(parent, "FourWayList");
    auto* panel = object->AddComponent<DebugListPanel>();
    auto* list = object->AddComponent<DebugDirectionalList>();
    // Stepped by its entry on the page list's key repeat, not by the frame loop.
    list->set_enabled(false);
    list->cursor = MenuCursorFor(object, "Cursor");
    eng::GameObject* content = UiChild(object, "Content");
    for (const std::int32_t code : DebugOverlayMenus::kCommandCodes) {
        const std::string label = "Code " + std::to_string(code);
        auto* entry = AddMenuEntry<DebugCommandEntry>(content, label);
        entry->code = code;
        list->entries.emplace_back(entry);
        panel->Add(entry, entry->gameObject()->GetComponentInChildren<eng::Text>());
    }
    panel->Bind(MenuLabel(object, "Four-way list"), UiChild(object, "Result")->AddComponent<eng::Text>(),
                list, content->transform());
    object->SetActive(false);
    return panel;
}

void BuildDebugPage(DebugMenuPage& page) {
    eng::GameObject* root = page.gameObject();
    root->AddComponent<DebugMenuMarker>();
    eng::GameObject* listObject = UiChild(root, "PageList");
    auto* list = listObject->AddComponent<DebugPageList>();
    // The page steps it.
    list->set_enabled(false);
    list->cursor = MenuCursorFor(listObject, "Cursor");
    auto* editorEntry = AddMenuEntry<DebugEditorEntry>(listObject, "Characters");
    editorEntry->editor = BuildCharacterEditor(root);
    auto* fourWay = AddMenuEntry<DebugFourWayEntry>(listObject, "Four-way list");
    fourWay->panel = BuildFourWayPanel(root);
    auto* reset = AddMenuEntry<DebugResetEntry>(listObject, "Reset save slots");
    reset->page = &page;
    list->entryHolder = {eng::Ref<DebugMenuEntry>(editorEntry), eng::Ref<DebugMenuEntry>(fourWay),
                         eng::Ref<DebugMenuEntry>(reset)};
    page.pageList = list;
}

// A picker's numbered buttons, each a picture a click reaches, in a row at the height given, with its label
// (which takes no click).
template <class Selector>
Selector* BuildSelector(eng::GameObject* parent, const std::string& name, float rowY) {
    eng::GameObject* object = UiChild(parent, name);
    auto* selector = object->AddComponent<Selector>();
    for (std::size_t i = 0; i < selector->buttons.size(); ++i) {
        eng::GameObject* button = UiChild(object, name + " " + std::to_string(i + 1));
        dynamic_cast<eng::RectTransform*>(button->transform())
            ->set_sizeDelta({DebugOverlayMenus::kPickerWidth, DebugOverlayMenus::kPickerHeight});
        button->transform()->set_localPosition(
            {DebugOverlayMenus::kPickerX + static_cast<float>(i) * DebugOverlayMenus::kPickerWidth, rowY,
             0.0f});
        button->AddComponent<eng::Image>();
        selector->buttons[i] = button->AddComponent<eng::Button>();
        selector->labels[i] = MenuLabel(button, "");
        selector->labels[i]->set_raycastTarget(false);
    }
    return selector;
}

// The battle page: its view's buttons, each reached through a page control that presses it, and the three
// unit tools over one set of pickers, placed beside the menu so they stay up while the tools run.
void BuildBattlePage(BattleDebugPage& page, eng::GameObject* canvas) {
    auto* view = page.gameObject()->AddComponent<BattleDebugPageView>();
    page.pageView = view;
    view->infoLabel = MenuLabel(page.gameObject(), "");
    const auto addButton = [&page](const std::string& label) {
        eng::GameObject* object = UiChild(page.gameObject(), label + " button");
        auto* button = object->AddComponent<eng::Button>();
        eng::Ref<eng::Button> pressed = button;
        AddCommand(page, label, [pressed] {
            if (pressed)
                pressed->Click();
        });
        return button;
    };
    view->defeatEnemiesButton = addButton("Defeat enemies");
    view->defeatPartyButton = addButton("Defeat party");
    view->applyConditionButton = addButton("Condition on party");
    view->fullCureButton = addButton("Full cure");
    view->partialCureButton = addButton("Partial cure");
    view->anyAbilityButton = addButton("Any ability");
    view->ownAbilityButton = addButton("Own abilities");
    view->abilityIdField = UiChild(page.gameObject(), "Ability id")->AddComponent<eng::InputField>();
    view->enteredAbilityButton = addButton("Entered ability");
    view->conditionToolButton = addButton("Condition tool");
    view->commandToolButton = addButton("Command tool");
    view->numberField = UiChild(page.gameObject(), "Number")->AddComponent<eng::InputField>();
    view->numberFieldButton = addButton("Number");
    DebugToggle* log = AddToggle(page.gameObject(), "Battle log", true, {});
    view->logToggle = log->toggle;
    page.controls.emplace_back(log);
    // The settings toggles come last, so the rows above keep their places; the page binds them.
    for (std::size_t i = 0; i < view->settingsToggles.size(); ++i) {
        DebugToggle* setting = AddToggle(page.gameObject(), BattleDebugPage::kSettingNames[i], false, {});
        view->settingsToggles[i] = setting->toggle;
        page.controls.emplace_back(setting);
    }

    eng::GameObject* tools = UiChild(canvas, "BattleTools");
    auto* prompt = MenuLabel(tools, "");
    auto* members = BuildSelector<DebugMemberSelector>(tools, "Member", DebugOverlayMenus::kMemberRowY);
    auto* enemies = BuildSelector<DebugEnemySelector>(tools, "Enemy", DebugOverlayMenus::kEnemyRowY);
    eng::GameObject* bar = UiChild(tools, "Sides");
    auto* allParty = UiChild(bar, "All party")->AddComponent<eng::Button>();
    auto* allEnemies = UiChild(bar, "All enemies")->AddComponent<eng::Button>();
    auto* abilities = UiChild(tools, "Abilities")->AddComponent<DebugAbilityList>();
    abilities->rows = abilities->gameObject()->AddComponent<ButtonListView>();
    abilities->transform()->set_localPosition(
        {DebugOverlayMenus::kPickerX, DebugOverlayMenus::kAbilityListY, 0.0f});
    auto* conditions = UiChild(tools, "Conditions")->AddComponent<DebugConditionList>();
    conditions->buttonList = conditions->gameObject()->AddComponent<ButtonListView>();
    conditions->gameObject()->SetActive(false);
    auto* number = UiChild(tools, "NumberPanel")->AddComponent<DebugNumberPanel>();
    number->confirmButton = UiChild(number->gameObject(), "Confirm")->AddComponent<eng::Button>();
    number->numberText = MenuLabel(number->gameObject(), "");
    number->Setup();
    number->gameObject()->SetActive(false);

    const auto wire = [&](BattleDebugToolBase& tool) {
        tool.promptLabel = prompt;
        tool.memberSelector = members;
        tool.enemySelector = enemies;
    };
    auto* abilityTool = UiChild(tools, "AbilityTool")->AddComponent<BattleAbilityTool>();
    wire(*abilityTool);
    abilityTool->twoButtonBar = bar;
    abilityTool->allPartyButton = allParty;
    abilityTool->allEnemiesButton = allEnemies;
    abilityTool->abilityList = abilities;
    auto* conditionTool = UiChild(tools, "ConditionTool")->AddComponent<BattleConditionTool>();
    wire(*conditionTool);
    conditionTool->conditionList = conditions;
    conditionTool->gameObject()->SetActive(false);
    auto* commandTool = UiChild(tools, "CommandTool")->AddComponent<BattleCommandTool>();
    wire(*commandTool);
    commandTool->twoButtonBar = bar;
    commandTool->allPartyButton = allParty;
    commandTool->allEnemiesButton = allEnemies;
    commandTool->numberPanel = number;
    page.abilityTool = abilityTool;
    page.conditionTool = conditionTool;
    page.commandTool = commandTool;
}

// A button of the page's view that the page binds, and the action button of the page's list that presses
// it (an action button replaces its own button's listeners at start, so the two are apart).
eng::Button* AddPressedButton(DebugListPage& page, const std::string& label) {
    eng::GameObject* root = page.gameObject();
    auto* button = UiChild(root, label + " button")->AddComponent<eng::Button>();
    eng::GameObject* object = UiChild(root, label);
    auto* control = object->AddComponent<DebugActionButton>();
    control->button = object->AddComponent<eng::Button>();
    control->label = MenuLabel(object, "");
    control->SetLabel(label);
    eng::Ref<eng::Button> pressed = button;
    control->SetAction([pressed] {
        if (pressed)
            pressed->Click();
    });
    page.controls.emplace_back(control);
    return button;
}

// The system page: its view's controls under the page, the buttons each reached through an action button
// of the page's list that presses it. Its text fields are worked by the pointer (a click, the keys' text,
// Enter): a column of them at x 250 from y 900 down, 50 apart (speed, numbers 1 to 3, field of view, time
// scale, blend, layer scale).
void BuildSystemPage(SystemDebugPage& page) {
    static constexpr float kFieldX = 250.0f;
    static constexpr float kFieldTop = 900.0f;
    static constexpr float kFieldStep = 50.0f;
    eng::GameObject* root = page.gameObject();
    auto* view = root->AddComponent<SystemDebugPageView>();
    page.pageView = view;
    const auto addButton = [&page](const std::string& label) { return AddPressedButton(page, label); };
    int fields = 0;
    const auto field = [root, &fields](const std::string& name) {
        const float y = kFieldTop - kFieldStep * static_cast<float>(fields++);
        return PointerPart(root, name, {kFieldX, y, 0.0f})->AddComponent<eng::InputField>();
    };
    const auto slider = [root](const std::string& name, float low, float high, float value) {
        auto* made = UiChild(root, name)->AddComponent<eng::Slider>();
        made->set_minValue(low);
        made->set_maxValue(high);
        made->set_value(value);
        return made;
    };
    view->speedSlider = slider("Speed slider", 0.0f, 100.0f, 50.0f);
    view->speedField = field("Speed");
    view->numberField1 = field("Number 1");
    view->numberField2 = field("Number 2");
    view->numberField3 = field("Number 3");
    view->buttonB = addButton("Hook number");
    view->buttonC = addButton("Hook numbers");
    view->buttonE = addButton("View mode");
    view->fieldOfViewField = field("Field of view");
    view->fieldOfViewSlider = slider("Field of view slider", 0.0f, 180.0f, 60.0f);
    view->timeScaleField = field("Time scale");
    view->timeScaleSlider = slider("Time scale slider", 0.0f, 4.0f, 1.0f);
    view->blendField = field("Blend");
    view->blendSlider = slider("Blend slider", 0.0f, 1.0f, 1.0f);
    view->layerScaleField = field("Layer scale");
    view->layerScaleSlider = slider("Layer scale slider", 0.01f, 1.0f, 1.0f);
    view->dropdown = UiChild(root, "Kinds")->AddComponent<eng::Dropdown>();
    view->screenLabel = MenuLabel(root, "");
    view->controllerTypeLabel = MenuLabel(root, "");
    view->buttonF = addButton("Controller type");
    view->buttonG = addButton("Countdown");
    view->buttonH = addButton("Advance countdown");
    for (eng::Ref<eng::Toggle>* toggle : {&view->toggle5, &view->toggle6}) {
        DebugToggle* made =
            AddToggle(root, toggle == &view->toggle5 ? "Field flag 1" : "Field flag 2", false, {});
        *toggle = made->toggle;
        page.controls.emplace_back(made);
    }
    // The page's own operations: the speed level from its field (ended with Enter) and its slider, and the
    // pause switch.
    view->speedField->onEndEdit.AddListener(
        [&page](const std::string& text) { page.SetSpeedFromText(text); });
    view->speedSlider->onValueChanged.AddListener([&page](float value) { page.SetSpeedFromSlider(value); });
    page.controls.emplace_back(AddToggle(root, "Pause", false, [&page](bool on) { page.SetPaused(on); }));
    page.statsResetButton = addButton("Reset statistics");
    page.prefsResetButton = addButton("Reset web requests");
    // Last in the list: the rows above keep their places.
    view->kindSwapButton = addButton("Swap cast");
    page.panel = UiChild(root, "Panel");
}

// A flag bank page: its apply command, its show-rows toggle and the row template of five labelled toggles
// that the page copies into the bank's rows.
void BuildFlagBankPage(FlagBankDebugPage& page) {
    eng::GameObject* root = page.gameObject();
    auto* view = root->AddComponent<FlagBankDebugView>();
    page.pageView = view;
    eng::GameObject* apply = UiChild(root, FlagBankDebugPage::kApplyLabel);
    view->applyButton = apply->AddComponent<DebugActionButton>();
    view->applyButton->button = apply->AddComponent<eng::Button>();
    view->applyButton->label = MenuLabel(apply, "");
    view->applyButton->SetLabel(FlagBankDebugPage::kApplyLabel);
    view->showRowsToggle = AddToggle(root, FlagBankDebugPage::kShowRowsLabel, false, {});
    eng::GameObject* rowObject = UiChild(root, "Row");
    auto* row = rowObject->AddComponent<FlagRow>();
    row->label = MenuLabel(rowObject, "");
    for (std::int32_t i = 0; i < FlagBankDebugPage::kFlagsPerRow; ++i)
        row->toggles.emplace_back(AddToggle(rowObject, "Flag " + std::to_string(i + 1), false, {}));
    view->rowTemplate = row;
    view->cursorParent = root->transform();
}

// The visibility page: a toggle per scene the main set names (a flip shows or hides that scene's root
// object while the main set runs), copied from the page's inactive toggle prefab, and the eleven layer
// toggles, which only show the field view's answers.
void BuildVisibilityPage(VisibilityDebugPage& page) {
    eng::GameObject* root = page.gameObject();
    auto* view = root->AddComponent<VisibilityDebugView>();
    page.pageView = view;
    eng::GameObject* prefabs = UiChild(root, "Prefabs");
    prefabs->SetActive(false);
    view->sceneTogglePrefab = AddToggle(prefabs, "Scene", false, {});
    view->sceneToggleParent = UiChild(root, "Scenes")->transform();
    // Every scene a key list of the set names ("group:name"), the developer's among them, once each.
    std::vector<std::string> names;
    const auto addNames = [&names](const std::vector<std::string>& keys) {
        for (const std::string& key : keys)
            if (const std::string name = key.substr(key.find(':') + 1);
                std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
    };
    for (const auto& keys : MainSceneSetController::Data().keyLists)
        addNames(keys);
    addNames(MainSceneSetController::DeveloperKeys());
    for (const std::string& name : names)
        view->AddSceneToggle(name, [name](bool on) {
            const auto main = SceneRegistry::Instance().GetCurrentControllerAs<MainSceneSetController>();
            const SceneSetController::EntryPtr entry = main != nullptr ? main->FindEntry(name) : nullptr;
            if (entry != nullptr && entry->root)
                entry->root->gameObject()->SetActive(on);
        });
    eng::GameObject* layers = UiChild(root, "Layers");
    for (std::size_t i = 0; i < VisibilityDebugPage::kLayerTexts.size(); ++i) {
        const VisibilityDebugPage::LayerEntry entry = VisibilityDebugPage::LayerEntryOf(i);
        std::string label = VisibilityDebugPage::kLayerTexts[i];
        if (entry.kind != 1)
            label += entry.side == 0 ? " (first)" : " (second)";
        view->layerToggles.emplace_back(AddToggle(layers, label, false, {}));
    }
}

// The field page: the map change (two numbers, typed), the encounter battle (three numbers, given formation
// 1 on background 1 with transition 1), the debug state, the location chooser and its map flag.
void BuildFieldPage(FieldDebugPage& page) {
    eng::GameObject* root = page.gameObject();
    auto* view = root->AddComponent<FieldDebugView>();
    page.pageView = view;
    const auto field = [root](const std::string& name, const std::string& text) {
        auto* made = UiChild(root, name)->AddComponent<eng::InputField>();
        made->set_text(text);
        return made;
    };
    view->firstNumberField = field("Map", "");
    view->secondNumberField = field("Object", "");
    view->controlB = AddCommand(page, "Map change", [&page] { page.SubmitTwoNumbers(); });
    view->entryFieldA = field("Formation", "1");
    view->entryFieldB = field("Background", "1");
    view->entryFieldC = field("Transition", "1");
    view->checkToggle = UiChild(root, "Battle started")->AddComponent<eng::Toggle>();
    view->controlA = AddCommand(page, "Battle", [&page] { page.SubmitThreeNumbers(); });
    view->controlC = AddCommand(page, "Debug state", [&page] { page.GoToSceneState15(); });
    const std::vector<std::string> locations(DebugOverlayMenus::kLocationChoices.begin(),
                                             DebugOverlayMenus::kLocationChoices.end());
    view->controlH = AddDropdown(page, "Location", locations, [&page, locations](std::int32_t index) {
        if (index >= 0 && index < static_cast<std::int32_t>(locations.size()))
            page.ShowMapFlag(locations[static_cast<std::size_t>(index)]);
    });
    view->mapFlagToggle = AddToggle(root, "Map flag", false, {});
}

// The font check page: the language and font choices and the check, each a row of the page's list; the
// text field, the result line and the preview text, whose rectangle follows its text's width. The pointer
// edits the text field: a 300 x 40 graphic at (250, 900), where no other part of the page lies (the headless
// engine lays nothing out).
void BuildFontPage(FontCheckPage& page) {
    eng::GameObject* root = page.gameObject();
    eng::GameObject* text = UiChild(root, "Text");
    auto* textRect = dynamic_cast<eng::RectTransform*>(text->transform());
    textRect->set_sizeDelta({300.0f, 40.0f});
    textRect->set_position({250.0f, 900.0f, 0.0f});
    text->AddComponent<eng::Image>();
    page.textField = text->AddComponent<eng::InputField>();
    page.languageDropdown = AddDropdown(page, "Language", FontCheckPage::LanguageNames(), {});
    page.fontDropdown = AddDropdown(page, "Font", FontCheckPage::FontKindNames(), {});
    page.checkButton = AddPressedButton(page, "Check");
    page.resultLine = MenuLabel(root, "");
    eng::GameObject* preview = UiChild(root, "Preview");
    page.previewText = preview->AddComponent<eng::Text>();
    preview->AddComponent<FontApplier>();
    preview->AddComponent<eng::ContentSizeFitter>()->horizontalFit =
        eng::ContentSizeFitter::FitMode::PreferredSize;
}

// The inventory page: its ten command buttons in one column; the page labels the first six.
void BuildInventoryPage(InventoryDebugPage& page) {
    static constexpr std::array<const char*, 4> kOwnLabels = {"Add all collection", "Remove all collection",
                                                              "Add all registered", "Remove all registered"};
    for (std::size_t i = 0; i < page.buttons.size(); ++i) {
        eng::GameObject* object = UiChild(page.gameObject(), "Command " + std::to_string(i + 1));
        auto* control = object->AddComponent<DebugActionButton>();
        control->button = object->AddComponent<eng::Button>();
        control->label = MenuLabel(object, "");
        if (i >= InventoryDebugPage::kLabels.size())
            control->SetLabel(kOwnLabels[i - InventoryDebugPage::kLabels.size()]);
        page.buttons[i] = control;
    }
}

// The party page, worked by the pointer: plain buttons, input fields and drop-downs placed on the screen
// (the headless engine lays nothing out), two columns of 300 x 40 parts 50 apart, the left one at x 250
// from y 900 down (add character, character, reward points and its button, money amount and its button,
// counter amount and its button, learn all), the right one at x 1000 (member slot, member character, set
// member, remove slot, remove member, progress amount and its button). A drop-down's list opens 350 to its
// right, one 40-high row per option from the drop-down's own height down, where no other part lies.
void BuildPartyPage(PartyDebugPage& page) {
    static constexpr float kLeft = 250.0f;
    static constexpr float kRight = 1000.0f;
    static constexpr float kTop = 900.0f;
    static constexpr float kStep = 50.0f;
    static constexpr float kListOffset = 350.0f;
    eng::GameObject* root = page.gameObject();
    auto* view = root->AddComponent<PartyDebugView>();
    page.pageView = view;
    int rowsLeft = 0;
    int rowsRight = 0;
    // A label the pointer passes through: the part's own graphic takes the hits.
    const auto label = [](eng::GameObject* parent, const std::string& text) {
        eng::Text* made = MenuLabel(parent, text);
        made->set_raycastTarget(false);
        return made;
    };
    // A part of the page at the next place of its column.
    const auto place = [&](const std::string& name, bool left) {
        int& row = left ? rowsLeft : rowsRight;
        return PointerPart(root, name,
                           {left ? kLeft : kRight, kTop - kStep * static_cast<float>(row++), 0.0f});
    };
    const auto button = [&](const std::string& name, bool left) {
        return place(name, left)->AddComponent<eng::Button>();
    };
    const auto field = [&](const std::string& name, bool left) {
        return place(name, left)->AddComponent<eng::InputField>();
    };
    const auto choice = [&](const std::string& name, bool left) {
        eng::GameObject* object = place(name, left);
        auto* dropdown = object->AddComponent<eng::Dropdown>();
        eng::GameObject* list = UiChild(object, "Template");
        list->transform()->set_localPosition({kListOffset, 0.0f, 0.0f});
        auto* scroll = list->AddComponent<eng::ScrollRect>();
        eng::GameObject* content = UiChild(list, "Content");
        scroll->content = content->GetComponent<eng::RectTransform>();
        eng::GameObject* item = UiChild(content, "Item");
        dynamic_cast<eng::RectTransform*>(item->transform())->set_sizeDelta(kPointerPartSize);
        item->AddComponent<eng::Image>();
        item->AddComponent<eng::DropdownItem>()->label = label(item, "");
        list->SetActive(false);
        dropdown->listTemplate = list->GetComponent<eng::RectTransform>();
        return dropdown;
    };
    view->addCharacterButton = button("Add character", true);
    view->characterChoice = choice("Character", true);
    view->rewardField = field("Reward points", true);
    view->rewardButton = button("Give reward", true);
    view->moneyField = field("Money amount", true);
    view->moneyButton = button("Add money", true);
    view->counterField = field("Counter amount", true);
    view->counterButton = button("Add to counter", true);
    view->learnAllButton = button("Learn all", true);
    page.memberSlotChoice = choice("Member slot", false);
    page.memberCharacterChoice = choice("Member character", false);
    page.setMemberButton = button("Set member", false);
    page.removeSlotChoice = choice("Remove slot", false);
    page.removeMemberButton = button("Remove member", false);
    page.progressField = field("Progress amount", false);
    page.progressButton = button("Add progress", false);
}

// The field view panel on a page of its own: its handlers each behind a control of the page's list, the
// field-of-view entry and slider bound to theirs, and the typed numbers handed to the menu's hook object.
void BuildFieldViewPage(ControlListDebugPage& page) {
    page.title = "Field view";
    eng::GameObject* root = page.gameObject();
    auto* panel = root->AddComponent<FieldViewDebugPanel>();
    panel->scaleText = MenuLabel(root, SystemDebugPage::FormatReal(panel->viewScale));
    panel->stepText = MenuLabel(root, SystemDebugPage::FormatReal(panel->stepValue));
    panel->numberInput = UiChild(root, "Number")->AddComponent<eng::InputField>();
    panel->firstInput = UiChild(root, "First number")->AddComponent<eng::InputField>();
    panel->secondInput = UiChild(root, "Second number")->AddComponent<eng::InputField>();
    panel->fovText = UiChild(root, "Field of view")->AddComponent<eng::InputField>();
    panel->fovSlider = UiChild(root, "Field of view slider")->AddComponent<eng::Slider>();
    panel->fovSlider->set_minValue(1.0f);
    panel->fovSlider->set_maxValue(179.0f);
    panel->fovSlider->set_value(60.0f);
    eng::Ref<FieldViewDebugPanel> held = panel;
    panel->fovText->onEndEdit.AddListener([held](const std::string&) {
        if (held)
            held->OnFovEntered(*held->fovText);
    });
    panel->fovSlider->onValueChanged.AddListener([held](float) {
        if (held)
            held->OnFovSliderChanged(*held->fovSlider);
    });
    const auto command = [&page, held](const std::string& label, void (FieldViewDebugPanel::*handler)()) {
        AddCommand(page, label, [held, handler] {
            if (held)
                (held.get()->*handler)();
        });
    };
    command("Step scale", &FieldViewDebugPanel::StepScale);
    command("Step value", &FieldViewDebugPanel::StepValue);
    // The map view is the field's, which fills the overlay's field-view slot while it runs: the switch goes
    // to whichever field holds it at the press.
    AddCommand(page, "Map layer", [held] {
        if (!held)
            return;
        held->mapView = DebugOverlay::HasInstance() ? DebugOverlay::Instance()->fieldDebugTarget : nullptr;
        held->ToggleMapLayer();
    });
    command("Hand number", &FieldViewDebugPanel::SubmitNumber);
    command("Hand numbers", &FieldViewDebugPanel::SubmitPair);
    command("Run action", &FieldViewDebugPanel::RunAction);
    AddCommand(page, "Log marker", [] { FieldViewDebugPanel::LogMarker(); });
    const auto toggle = [&page, root](const std::string& label, bool on,
                                      void (*handler)(const eng::Toggle&)) {
        DebugToggle* made = AddToggle(root, label, on, {});
        eng::Ref<eng::Toggle> state = made->toggle;
        made->SetOnChanged([state, handler](bool) {
            if (state)
                handler(*state);
        });
        page.controls.emplace_back(made);
    };
    toggle("Height objects", true, &FieldViewDebugPanel::ShowGroup);
    toggle("Other objects", true, &FieldViewDebugPanel::ShowOtherGroups);
    toggle("Debug switch 1", false, &FieldViewDebugPanel::StoreSwitch1);
    page.controls.emplace_back(AddToggle(root, "View part", true, [held](bool on) {
        if (held)
            held->SetViewPartVisible(on);
    }));
    DebugDropdown* mode = AddDropdown(page, "Battle time mode", {"Wait", "Active"}, {});
    eng::Ref<eng::Dropdown> modeDropdown = mode->dropdown;
    mode->SetOnChanged([modeDropdown](std::int32_t) {
        if (modeDropdown)
            FieldViewDebugPanel::SetBattleTimeMode(*modeDropdown);
    });
    // The field messages carry the typed number (an empty entry hands 0, text that is no number sends
    // nothing).
    const auto message = [&page, held](const std::string& label, std::int32_t (*send)(std::int32_t)) {
        AddCommand(page, label, [held, send] {
            std::int32_t number = 0;
            if (held && FieldViewDebugPanel::ParseNumber(
                            number, held->numberInput ? held->numberInput->text() : std::string()))
                send(number);
        });
    };
    message("Message to field", &FieldMessageCommands::SendToField);
    message("Message to all", &FieldMessageCommands::Broadcast);
    // The typed numbers go where the system page's do: to the hook object, when the field registered one.
    panel->numberAction = [](std::int32_t value) {
        if (auto* hook = DebugOverlay::HasInstance()
                             ? dynamic_cast<IDebugMenuHook*>(DebugOverlay::Instance()->targetA.get())
                             : nullptr)
            hook->RunNumber(value);
    };
    panel->pairAction = [](std::int32_t first, std::int32_t second) {
        if (auto* hook = DebugOverlay::HasInstance()
                             ? dynamic_cast<IDebugMenuHook*>(DebugOverlay::Instance()->targetA.get())
                             : nullptr)
            hook->RunNumbers(first, second);
    };
}

}  // namespace

void DebugOverlayMenus::Build(DebugOverlay& overlay, eng::GameObject* canvas) {
    eng::GameObject* menuObject = UiChild(canvas, "MenuA");
    auto* menu = menuObject->AddComponent<DebugPageSwitcher>();
    eng::GameObject* headerObject = UiChild(menuObject, "Header");
    auto* header = headerObject->AddComponent<DebugPageHeader>();
    header->root = headerObject;
    header->title = UiChild(headerObject, "Title")->AddComponent<eng::Text>();
    header->previousArrow = UiChild(headerObject, "Previous")->AddComponent<eng::Button>();
    header->nextArrow = UiChild(headerObject, "Next")->AddComponent<eng::Button>();
    header->closeButton = UiChild(headerObject, "Close")->AddComponent<eng::Button>();
    MenuLabel(header->previousArrow->gameObject(), "Previous");
    MenuLabel(header->nextArrow->gameObject(), "Next");
    MenuLabel(header->closeButton->gameObject(), "Close");
    PlacePart(header->previousArrow.get(), {kRightColumnsX[0], kHeaderY, 0.0f});
    PlacePart(header->nextArrow.get(), {kRightColumnsX[1], kHeaderY, 0.0f});
    PlacePart(header->closeButton.get(), {kRightColumnsX[2], kHeaderY, 0.0f});
    auto* rate = UiChild(headerObject, "FrameRate")->AddComponent<FrameRateLabel>();
    rate->label = rate->gameObject()->AddComponent<eng::Text>();
    menu->header = header;

    // The timing log runs only while its toggle is on.
    eng::GameObject* timingLog = UiChild(canvas, "TimingLog");
    timingLog->AddComponent<DebugTimeLog>();
    timingLog->SetActive(false);

    eng::GameObject* pages = UiChild(menuObject, "Pages");
    BuildOverlayPage(*AddPage<ControlListDebugPage>(*menu, pages, "Overlay"), overlay, timingLog);
    BuildToolsPage(*AddPage<ControlListDebugPage>(*menu, pages, "Tools"), overlay, canvas);
    BuildRulesPage(*AddPage<RuleTogglePage>(*menu, pages, "Rules"));
    BuildDebugPage(*AddPage<DebugMenuPage>(*menu, pages, "Debug"));
    BuildBattlePage(*AddPage<BattleDebugPage>(*menu, pages, "Battle"), canvas);
    BuildSystemPage(*AddPage<SystemDebugPage>(*menu, pages, "System"));
    BuildFlagBankPage(*AddPage<FlagBankDebugPageA>(*menu, pages, "FlagsA"));
    BuildFlagBankPage(*AddPage<FlagBankDebugPageB>(*menu, pages, "FlagsB"));
    BuildVisibilityPage(*AddPage<VisibilityDebugPage>(*menu, pages, "Visibility"));
    BuildFieldPage(*AddPage<FieldDebugPage>(*menu, pages, "Field"));
    BuildFontPage(*AddPage<FontCheckPage>(*menu, pages, "Fonts"));
    BuildInventoryPage(*AddPage<InventoryDebugPage>(*menu, pages, "Inventory"));
    BuildPartyPage(*AddPage<PartyDebugPage>(*menu, pages, "Party"));
    BuildFieldViewPage(*AddPage<ControlListDebugPage>(*menu, pages, "Field view"));

    overlay.mode = 0;
    overlay.menuA = menu;
    overlay.popupParent = UiChild(canvas, "Popups");
    menuObject->SetActive(false);
}

}  // namespace game
