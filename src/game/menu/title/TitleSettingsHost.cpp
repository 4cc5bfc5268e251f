/*
 * Runs the title's settings window as a keyed state machine: OpenTab shows the window and starts a
 * tab, and Tick advances the current state. The language and display tabs share one path, from the
 * panel to a value list and back, then to a confirmation that applies and saves. focusedRow_,
 * valueRows_ and valueCursor_ carry the chosen row and value between those states, changesPending_
 * gates applying, and rememberedState_ is where a declined leave question returns. Initialize has
 * to run before a tab is opened, because it builds the states.
 */
#include "game/menu/title/TitleSettingsHost.h"

#include <algorithm>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/options/KeyConfigPanel.h"
#include "game/menu/options/OptionRow.h"
#include "game/menu/options/OptionsScreen.h"
#include "game/menu/options/SelectableLabel.h"
#include "game/menu/title/LentClosures.h"
#include "game/menu/title/TitleMenu.h"
#include "game/menu/title/TitleSettingsHeader.h"
#include "game/state/save/OptionsFile.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/MessageRequest.h"
#include "game/system/messages/FixedText.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/storage/SaveFileCodec.h"
#include "game/ui/widgets/ChoicePopup.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/UiComponentRef.h"
#include "game/ui/widgets/VerticalListScroller.h"
#include "game/ui/widgets/WheelScroller.h"

namespace game {

namespace {
using options::OptionRow;
using options::OptionsScreen;
using options::SelectableLabel;

// These positions fix the order of the prefab's panels list: language, display, key configuration.
// Reordering that list without changing them would open the wrong panel.
constexpr std::size_t kLanguagePanelIndex = 0;
constexpr std::size_t kDisplayPanelIndex = 1;
constexpr std::size_t kKeyConfigPanelIndex = 2;
// The panels' confirmation popups: language, display, and the plain question of leaving.
constexpr std::int32_t kLanguagePopup = 23;
constexpr std::int32_t kDisplayPopup = 24;
constexpr std::int32_t kLeavePopup = 0;
constexpr float kWheelSpeed = 0.5f;

// True on a press from any device, and false while there is no input manager, so the states simply
// see no input then.
bool SettingsPressed(const InputAction& action) {
    return InputManager::HasInstance() &&
           InputManager::Instance()->IsInput(action, InputManager::kAllDevices);
}
bool SettingsHeld(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action, InputManager::kAllDevices);
}
const InputAction& Slot(int slot) {
    return InputAction::FromSlot(slot);
}
// Builds one key-guide entry from a message place and the input slots shown with it. The request
// receives pointers to the actions that FromSlot refers to, so those actions have to outlive it.
MessageRequest Guide(std::int32_t place, std::initializer_list<int> slots) {
    std::vector<const InputAction*> actions;
    for (int slot : slots)
        actions.push_back(&Slot(slot));
    return MessageRequest(MessageKeys::At(place), 0, std::move(actions));
}
std::string Text(std::int32_t place) {
    return FixedText::Get(place);
}
// A row counts as shown when it exists and is active and enabled. The value list's cursor
// arithmetic rests on this test.
bool IsShown(const eng::Ref<SelectableLabel>& row) {
    return row && row->isActiveAndEnabled();
}
// The first entry of the drop-down whose text passes the test; 0 when none does.
template <class Test>
std::int32_t FirstEntry(const eng::Dropdown* list, Test test) {
    if (list == nullptr)
        return 0;
    const std::vector<std::string>& entries = list->options();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (test(entries[i]))
            return static_cast<std::int32_t>(i);
    return 0;
}
// The first row that carries the option, or null when the panel or such a row is missing, so
// callers test the result before use.
OptionRow* RowWithOption(const OptionsScreen* panel, std::int32_t option) {
    if (panel == nullptr)
        return nullptr;
    for (const eng::Ref<OptionRow>& row : panel->rows)
        if (row && row->optionId == option)
            return row.get();
    return nullptr;
}
// An option with no recorded choice reads as index 0, the first entry. Unlike RowWithOption, this
// and ValueTextOf need a panel that is not null.
std::int32_t ValueIndexOf(const OptionsScreen* panel, std::int32_t option) {
    const auto it = panel->valueIndices.find(option);
    return it != panel->valueIndices.end() ? it->second : 0;
}
std::string ValueTextOf(const OptionsScreen* panel, std::int32_t option) {
    const auto it = panel->valueTexts.find(option);
    return it != panel->valueTexts.end() ? it->second : std::string();
}
}  // namespace

// --- set-up and showing -------------------------------------------------------------------------------

void TitleSettingsHost::Initialize(TitleMenu* title) {
    // Safe to repeat as far as the cursor goes: an existing value cursor is kept and a new one is
    // made only when there is none. Without a header the cursor is made under the window's own
    // object.
    if (KeyGuideBar* bar = guideBar.get())
        bar->Clear();
    if (TitleSettingsHeader* head = header.get())
        head->Initialize();
    if (!panels.empty()) {
        InitializePanels();
        if (!valueCursor_) {
            valueCursor_ = MenuCursor::Create(header ? header->cursorAnchor.get() : gameObject(), false);
            SetCursorShown(false);
        }
    }
    BuildStates();
    // The base step records the title and hides the object directly, not through SetShown, so the
    // title's parts are left as they are.
    TitleOverlayPanel::Initialize(title);
    rememberedState_ = kIdle;
}

void TitleSettingsHost::InitializePanels() {
    for (const eng::Ref<OptionsScreen>& panel : panels)
        if (panel)
            panel->Initialize();
}

// Replaces the state machine with a fresh one and leaves it idle. The two open-tab states have no
// update because their enter steps move straight on to the panel state. The confirmation states
// only update their panel: the answer arrives through the callbacks that their enter steps set.
// Both value lists share one update, which is told the panel state to go back to.
void TitleSettingsHost::BuildStates() {
    states_ = std::make_unique<StateMachine<int>>();
    states_->AddState(kIdle);
    states_->AddState(kOpenLanguageTab, [this] { EnterLanguageTab(); });
    states_->AddState(
        kLanguagePanel, [this] { EnterLanguagePanel(); }, [this] { UpdateLanguagePanel(); });
    states_->AddState(
        kLanguageList, [this] { EnterLanguageList(); }, [this] { UpdateValueList(kLanguagePanel); });
    states_->AddState(
        kLanguageConfirm, [this] { EnterLanguageConfirm(); },
        [this] { Panel(kLanguagePanelIndex)->Update(false); });
    states_->AddState(kOpenDisplayTab, [this] { EnterDisplayTab(); });
    states_->AddState(
        kDisplayPanel, [this] { EnterDisplayPanel(); }, [this] { UpdateDisplayPanel(); });
    states_->AddState(
        kDisplayList, [this] { EnterDisplayList(); }, [this] { UpdateValueList(kDisplayPanel); });
    states_->AddState(
        kDisplayConfirm, [this] { EnterDisplayConfirm(); },
        [this] { Panel(kDisplayPanelIndex)->Update(false); });
    states_->AddState(
        kPadConfig, [this] { EnterPadConfig(); },
        [this] {
            // EnterKeyConfig has made the key configuration panel current by the time this runs.
            // The panel handles the input itself and reports its end through its closed action.
            if (currentPanel_ != nullptr)
                currentPanel_->UpdateKeyConfig();
        });
    states_->AddState(
        kKeyboardConfig, [this] { EnterKeyboardConfig(); },
        [this] {
            if (currentPanel_ != nullptr)
                currentPanel_->UpdateKeyConfig();
        });
    states_->AddState(
        kLeaveConfirm, [this] { EnterLeaveConfirm(); }, [this] { UpdateLeaveConfirm(); });
    states_->ChangeState(kIdle);
}

// Turns a missing panel into an error that names it, so callers use the result without a null
// test. With two panels in the list, index 2 throws "no panel 2 among the 2"; an empty place in
// the list throws the other error.
OptionsScreen* TitleSettingsHost::Panel(std::size_t index) const {
    if (index >= panels.size())
        throw eng::ArgumentOutOfRangeException("TitleSettingsHost: no panel " + std::to_string(index) +
                                               " among the " + std::to_string(panels.size()));
    OptionsScreen* panel = panels[index].get();
    if (panel == nullptr)
        throw eng::NullReferenceException("TitleSettingsHost: panel " + std::to_string(index) +
                                          " is missing");
    return panel;
}

// Throws when Initialize has not run yet. SetShown tests states_ beforehand, so hiding the window
// earlier than that does no harm.
void TitleSettingsHost::ChangeState(int key) {
    if (!states_)
        throw eng::NullReferenceException("TitleSettingsHost: the states are not built");
    states_->ChangeState(key);
}

int TitleSettingsHost::state() const {
    return states_ && states_->HasCurrentState() ? states_->CurrentKey() : kIdle;
}

void TitleSettingsHost::Tick() {
    // While the notice of a failed save is up it takes the update alone. The state machine stands
    // still, so one key press cannot both answer the notice and act on the window behind it.
    if (ChoicePopup* notice = saveFailed_.Get()) {
        notice->Update(true);
        return;
    }
    if (states_)
        states_->Update();
}

void TitleSettingsHost::SetShown(bool shown) {
    TitleOverlayPanel::SetShown(shown);
    // A hidden window rests in the idle state, which has no actions and so takes no input. Showing
    // it changes no state; the tab that opens does that.
    if (!shown && states_)
        ChangeState(kIdle);
}

// Opens the window for one title command. The tabs that do not belong to the command are hidden,
// the window is shown, which hides the title's parts, and then the tab sets its state. An unknown
// command shows the window and leaves the state alone.
void TitleSettingsHost::OpenTab(std::int32_t command) {
    openedCommand_ = command;
    TitleSettingsHeader* head = header.get();
    switch (command) {
        case kPadKeysCommand:
        case kKeyboardKeysCommand:
            if (head != nullptr) {
                head->SetLanguageTabShown(false);
                head->SetDisplayTabShown(false);
            }
            SetShown(true);
            ShowKeyConfigTab(true, command);
            return;
        case kLanguageCommand:
            // Command 0 hides the key configuration tab and stops there, without a change of
            // state.
            ShowKeyConfigTab(false, 0);
            if (head != nullptr)
                head->SetDisplayTabShown(false);
            SetShown(true);
            ShowLanguageTab(true);
            return;
        case kDisplayCommand:
            ShowKeyConfigTab(false, 0);
            if (head != nullptr)
                head->SetLanguageTabShown(false);
            SetShown(true);
            ShowDisplayTab(true);
            return;
        default:
            SetShown(true);
            return;
    }
}

void TitleSettingsHost::ShowLanguageTab(bool shown) {
    TitleSettingsHeader* head = header.get();
    if (head == nullptr)
        return;
    head->SetLanguageTabShown(shown);
    // Tests the tab object after the switch, so a call that hides the tab, or a header without the
    // tab object, ends here and leaves the state alone. ShowDisplayTab follows the same pattern
    // with the two tabs exchanged.
    if (!head->languageTab || !head->languageTab->activeSelf())
        return;
    ChangeState(kOpenLanguageTab);
    head->SetDisplayTabShown(false);
}

void TitleSettingsHost::ShowDisplayTab(bool shown) {
    TitleSettingsHeader* head = header.get();
    if (head == nullptr)
        return;
    head->SetDisplayTabShown(shown);
    if (!head->displayTab || !head->displayTab->activeSelf())
        return;
    ChangeState(kOpenDisplayTab);
    head->SetLanguageTabShown(false);
}

void TitleSettingsHost::ShowKeyConfigTab(bool shown, std::int32_t command) {
    TitleSettingsHeader* head = header.get();
    if (head == nullptr)
        return;
    head->SetKeyConfigTabShown(shown);
    if (!head->keyConfigTab || !head->keyConfigTab->activeSelf() || command == 0)
        return;
    // The first panel that owns a key configuration is told which keys to edit. EnterKeyConfig
    // later takes its panel by the fixed index 2, so that place in the list should hold this same
    // panel.
    const auto holder = std::find_if(panels.begin(), panels.end(), [](const eng::Ref<OptionsScreen>& panel) {
        return panel && panel->keyConfigPanel;
    });
    if (holder != panels.end())
        (*holder)->OpenKeyConfig(command == kPadKeysCommand        ? OptionsScreen::kGamepadKeys
                                 : command == kKeyboardKeysCommand ? OptionsScreen::kKeyboardKeys
                                                                   : 0);
    // The pad command leads to kPadConfig and the keyboard command to kKeyboardConfig. Another
    // non-zero command would show the tab but rest in the idle state.
    ChangeState(command == kPadKeysCommand        ? kPadConfig
                : command == kKeyboardKeysCommand ? kKeyboardConfig
                                                  : kIdle);
}

void TitleSettingsHost::SetCaptionForCommand(std::int32_t command) {
    if (TitleSettingsHeader* head = header.get())
        head->SetCaption(CaptionForCommand(command));
}

std::string TitleSettingsHost::CaptionForCommand(std::int32_t command) {
    switch (command) {
        case kPadKeysCommand:
            return FixedText::Get(MessageKeys::TitlePadKeys);
        case kKeyboardKeysCommand:
            return FixedText::Get(MessageKeys::TitleKeyboardKeys);
        case kLanguageCommand:
            return FixedText::Get(MessageKeys::TitleLanguage);
        case kDisplayCommand:
            return FixedText::Get(MessageKeys::TitleDisplay);
        default:
            return {};
    }
}

// --- shared steps -------------------------------------------------------------------------------------

void TitleSettingsHost::RememberState() {
    rememberedState_ = state();
}

void TitleSettingsHost::ReturnToRememberedState() {
    ChangeState(rememberedState_);
}

void TitleSettingsHost::AttachGuideHome() {
    // The last argument picks where the guide bar goes: false puts it under its home object, true
    // on the popup layer. The states that raise a popup use the second form, and the enter steps
    // of the tabs bring the bar home again.
    OptionsScreen::AttachGuide(guideBar ? guideBar->gameObject() : nullptr, guideHome.get(), false);
}

void TitleSettingsHost::AttachGuideToPopupLayer() {
    OptionsScreen::AttachGuide(guideBar ? guideBar->gameObject() : nullptr, guideHome.get(), true);
}

void TitleSettingsHost::SetGuide(std::vector<MessageRequest> requests) {
    if (KeyGuideBar* bar = guideBar.get())
        bar->SetEntries(std::move(requests));
}

void TitleSettingsHost::ShowKeyConfigGuide() {
    SetGuide({Guide(MessageKeys::GuideSelect, {5, 6}), Guide(MessageKeys::GuideDecide, {1}),
              Guide(MessageKeys::Back, {2})});
}

// The apply entry leads the guide only while a change is pending, matching UpdatePanel, which
// accepts slot 3 under the same condition. The two have to change together.
void TitleSettingsHost::ShowPanelGuide(bool pending) {
    std::vector<MessageRequest> requests;
    if (pending)
        requests.push_back(Guide(MessageKeys::OptionApply, {3}));
    requests.push_back(Guide(MessageKeys::GuideSelect, {5, 6}));
    requests.push_back(Guide(MessageKeys::GuideDecide, {1}));
    requests.push_back(Guide(MessageKeys::Back, {2}));
    SetGuide(std::move(requests));
}

// Popups are steered with slots 7 and 8, where the panels and value lists use 5 and 6.
void TitleSettingsHost::ShowPopupGuide() {
    SetGuide({Guide(MessageKeys::GuideSelect, {7, 8}), Guide(MessageKeys::GuideDecide, {1}),
              Guide(MessageKeys::Back, {2})});
}

// The slots named here are the ones the value list reads: 13 and 14 page, 5 and 6 step, 1 decides
// and 2 goes back. Changing a key there means changing it here.
void TitleSettingsHost::ShowValueListGuide() {
    SetGuide({Guide(MessageKeys::GuideSwitchPage, {13, 14}), Guide(MessageKeys::GuideSelect, {5, 6}),
              Guide(MessageKeys::GuideDecide, {1}), Guide(MessageKeys::Back, {2})});
}

void TitleSettingsHost::SetOptionRowsEnabled(bool on) {
    if (currentPanel_ == nullptr)
        return;
    for (const eng::Ref<OptionRow>& row : currentPanel_->rows)
        if (row)
            row->SetInputEnabled(on);
    // The loop has just switched off the focused row along with the others. It is switched on
    // again because the open value list belongs to it.
    if (!on && focusedRow_ != nullptr)
        focusedRow_->SetInputEnabled(true);
}

void TitleSettingsHost::ResetPanelRows(OptionsScreen* panel) {
    for (const eng::Ref<OptionRow>& row : panel->rows)
        if (row)
            panel->SetupListRow(row.get());
}

void TitleSettingsHost::SetCursorShown(bool shown) {
    UiExtensions::SetComponentActive(valueCursor_.get(), shown);
}

void TitleSettingsHost::MakeCurrent(OptionsScreen* panel) {
    // The cursor of the panel that was current goes back to its row's first place.
    if (currentPanel_ != nullptr && currentPanel_ != panel)
        currentPanel_->ShowCursor(false);
    currentPanel_ = panel;
}

void TitleSettingsHost::SaveOptions() {
    // A failed write does not undo the applied value. The result code goes to the notice, which
    // Tick then serves before the states.
    const int result = WriteOptionsFile();
    if (result != SaveFileCodec::kWritten)
        saveFailed_.Show(result);
}

int TitleSettingsHost::WriteOptionsFile() {
    return OptionsFile::Instance().SaveReported("TitleSettingsHost");
}

// --- the language and display tabs --------------------------------------------------------------------

void TitleSettingsHost::EnterLanguageTab() {
    OptionsScreen* panel = Panel(kLanguagePanelIndex);
    panel->SetCursorActive(true);
    MakeCurrent(panel);
    // UpdatePanel relies on this callback: when the panel opens a drop-down, focusedRow_ tells it
    // whose value rows to take over.
    panel->onValueListOpened = [this](OptionRow* row) { focusedRow_ = row; };
    AttachGuideHome();
    OptionRow* row = RowWithOption(panel, OptionsScreen::kLanguage);
    if (const auto text = panel->valueTexts.find(OptionsScreen::kLanguage);
        text != panel->valueTexts.end() && row != nullptr)
        panel->SetRowCaption(OptionsScreen::kLanguage, text->second);
    // Puts the drop-down on the language in use by comparing entry texts with its name. When no
    // entry matches, the first one is selected.
    const std::string name = OptionsScreen::GetLanguageName(ConfigManager::Instance().GetLanguageId());
    if (row != nullptr)
        row->SelectListEntry(
            FirstEntry(row->GetValueList(), [&name](const std::string& entry) { return entry == name; }));
    inputGuard_ = false;
    SetOptionRowsEnabled(true);
    ChangeState(kLanguagePanel);
    SetCursorShown(false);
}

// Prepares the display tab and moves on to kDisplayPanel, whose enter step replaces the remembered
// state set here. The drop-downs are first put on the display mode and size in use, so that the
// lists start from the real settings.
void TitleSettingsHost::EnterDisplayTab() {
    ShowPanelGuide(changesPending_);
    rememberedState_ = kOpenDisplayTab;
    OptionsScreen* panel = Panel(kDisplayPanelIndex);
    MakeCurrent(panel);
    panel->SetCursorActive(true);
    panel->onValueListOpened = [this](OptionRow* row) { focusedRow_ = row; };
    AttachGuideHome();
    const ConfigManager& config = ConfigManager::Instance();
    const std::int32_t mode = config.GetDisplayMode();
    const std::string modeText = mode == 0   ? Text(MessageKeys::DisplayWindowed)
                                 : mode == 1 ? Text(MessageKeys::DisplayFullScreen)
                                 : mode == 2 ? Text(MessageKeys::DisplayFullScreenWindow)
                                             : std::string();
    if (OptionRow* row = RowWithOption(panel, OptionsScreen::kDisplayMode))
        row->SelectListEntry(FirstEntry(row->GetValueList(),
                                        [&modeText](const std::string& entry) { return entry == modeText; }));
    if (OptionRow* row = RowWithOption(panel, OptionsScreen::kResolution)) {
        const eng::Resolution size = config.GetCurrentResolution();
        const std::string sizeText = OptionsScreen::ResolutionLabel(size);
        // Looks for the size within the entry instead of comparing the whole text, so an entry
        // that carries more than the size still matches. The first such entry wins.
        row->SelectListEntry(FirstEntry(row->GetValueList(), [&sizeText](const std::string& entry) {
            return entry.find(sizeText) != std::string::npos;
        }));
    }
    inputGuard_ = false;
    SetOptionRowsEnabled(true);
    ChangeState(kDisplayPanel);
}

// The common entry of the language and display panels. It remembers the panel's own state for a
// declined leave question, and brings the apply row and the key guide into line with
// changesPending_, which is why a decided value has to set that flag before returning here.
// Deciding the apply row leads to applyState, the same place slot 3 leads to.
void TitleSettingsHost::EnterPanel(int key, OptionsScreen* panel, int applyState) {
    rememberedState_ = key;
    panel->SetCursorActive(true);
    panel->SetApplyRowState(changesPending_);
    if (currentPanel_ != nullptr)
        currentPanel_->ShowCursor(false);
    ShowPanelGuide(changesPending_);
    SetCursorShown(false);
    panel->onApplyRequested = [this, applyState] { ChangeState(applyState); };
}

void TitleSettingsHost::EnterLanguagePanel() {
    EnterPanel(kLanguagePanel, Panel(kLanguagePanelIndex), kLanguageConfirm);
}

void TitleSettingsHost::EnterDisplayPanel() {
    EnterPanel(kDisplayPanel, Panel(kDisplayPanelIndex), kDisplayConfirm);
}

// One update of a tab's panel. The panel runs first because its update may open a drop-down, which
// sets listOpen and, through the callback, focusedRow_. An option below 0 means the focused row's
// own option: the display tab passes -1 because it has both a mode row and a resolution row, while
// the language tab names its option directly.
void TitleSettingsHost::UpdatePanel(OptionsScreen* panel, std::int32_t option, int listState,
                                    int applyState) {
    panel->Update(false);
    if (panel->listOpen && focusedRow_ != nullptr) {
        OpenValueList(focusedRow_->GetValueRows(), option < 0 ? focusedRow_->optionId : option);
        MoveValueCursor(valueCursor_ ? valueCursor_->Index() : 0, true);
        ChangeState(listState);
    }
    // Applying needs a pending change and a lowered guard. The guard is raised when a confirmation
    // is answered and holds for one update, so a press still reported from that answer does not
    // open the confirmation again.
    if (SettingsPressed(Slot(3)) && changesPending_ && !inputGuard_) {
        ChangeState(applyState);
        PlaySe(CommonSe::Confirm);
    } else if (SettingsPressed(Slot(2))) {
        PlaySe(CommonSe::Cancel);
        const std::string message =
            Text(MessageKeys::ReturnToTitleQuestion) + "\n" + Text(MessageKeys::LeaveNoteFirst);
        // The question goes up here, before the change of state; the enter step of kLeaveConfirm
        // only attaches what its answers do.
        panel->ShowConfirmPopup(kLeavePopup, "", message);
        AttachGuideToPopupLayer();
        ShowPopupGuide();
        ChangeState(kLeaveConfirm);
    }
    inputGuard_ = false;
}

void TitleSettingsHost::UpdateLanguagePanel() {
    UpdatePanel(Panel(kLanguagePanelIndex), OptionsScreen::kLanguage, kLanguageList, kLanguageConfirm);
}

void TitleSettingsHost::UpdateDisplayPanel() {
    UpdatePanel(Panel(kDisplayPanelIndex), -1, kDisplayList, kDisplayConfirm);
}

// --- confirmations ------------------------------------------------------------------------------------

void TitleSettingsHost::EnterLanguageConfirm() {
    // Asks whether to apply the language, naming the value that DecideValue recorded. The answer
    // callbacks are set at each entry because the leave question uses onPopupDeclined on the same
    // panel and would otherwise leave its own action behind. Declining returns to the panel with
    // the change still pending.
    OptionsScreen* panel = Panel(kLanguagePanelIndex);
    const std::string message =
        Text(MessageKeys::LanguageChangeQuestion) + "\n" + Text(MessageKeys::ChangeNote);
    ShowPopupGuide();
    panel->ShowConfirmPopup(kLanguagePopup, panel->chosenValueName, message);
    AttachGuideToPopupLayer();
    panel->onLeft = [this] { OnConfirmed(); };
    panel->onPopupDeclined = [this] {
        inputGuard_ = true;
        ChangeState(kLanguagePanel);
    };
}

void TitleSettingsHost::EnterDisplayConfirm() {
    OptionsScreen* panel = Panel(kDisplayPanelIndex);
    // With mode index 0 the caption reads as the mode text, the separator and the resolution text,
    // joined by spaces; with index 1 it is the mode text alone. A value without a recorded text
    // contributes nothing.
    std::string caption = ValueTextOf(panel, OptionsScreen::kDisplayMode);
    // Full screen at the display's own size has no size of its own to name.
    if (ValueIndexOf(panel, OptionsScreen::kDisplayMode) != 1)
        caption +=
            " " + Text(MessageKeys::ValueSeparator) + " " + ValueTextOf(panel, OptionsScreen::kResolution);
    const std::string message =
        Text(MessageKeys::DisplayChangeQuestion) + "\n" + Text(MessageKeys::ChangeNote);
    panel->ShowConfirmPopup(kDisplayPopup, caption, message);
    AttachGuideToPopupLayer();
    panel->onLeft = [this] { OnConfirmed(); };
    panel->onPopupDeclined = [this] {
        inputGuard_ = true;
        ChangeState(kDisplayPanel);
    };
    ShowPopupGuide();
}

// Carries out a confirmed change: the value is applied, then the options file is written, so the
// save follows the new setting. The panel is noted at the start because the last test concerns the
// panel that was applied, whatever the steps between do to currentPanel_.
void TitleSettingsHost::OnConfirmed() {
    OptionsScreen* applied = currentPanel_;
    if (focusedRow_ != nullptr)
        ApplyOptionValue(focusedRow_->optionId, focusedRow_->GetListSelection());
    SaveOptions();
    AttachGuideHome();
    inputGuard_ = true;
    ChangeState(kIdle);
    // The panel's reload puts a fresh title in place of this window. A panel with no scene set to reload
    // leaves nothing to replace it: the window would stay shown in the idle state, which takes no input, so
    // it closes as the leave question's Yes closes it, the applied value kept.
    if (applied != nullptr && !applied->reloadSceneSet) {
        Log::Instance().Write(
            LogLevel::General,
            "TitleSettingsHost: the change is applied and nothing reloads; the window closes");
        CloseAll();
    }
}

// The language takes the value passed in. For both display options that value is ignored and the
// recorded mode index is used: with the resolution row focused on entry 3 and mode index 0, the
// call is ApplyDisplayMode(0).
void TitleSettingsHost::ApplyOptionValue(std::int32_t option, std::int32_t value) {
    if (currentPanel_ == nullptr)
        return;
    if (option == OptionsScreen::kLanguage)
        currentPanel_->ApplyLanguage(value);
    else if (option == OptionsScreen::kDisplayMode || option == OptionsScreen::kResolution)
        currentPanel_->ApplyDisplayMode(ValueIndexOf(currentPanel_, OptionsScreen::kDisplayMode));
}

// --- key configuration and leaving --------------------------------------------------------------------

void TitleSettingsHost::EnterPadConfig() {
    EnterKeyConfig(true);
}

void TitleSettingsHost::EnterKeyboardConfig() {
    EnterKeyConfig(false);
}

// Prepares the key configuration for a pad or a keyboard. The pad builds four guides and the
// keyboard just one of them. The panel then borrows the window's guide bar and its home object,
// and its closed action leads back to the window.
void TitleSettingsHost::EnterKeyConfig(bool pad) {
    ShowKeyConfigGuide();
    OptionsScreen* panel = Panel(kKeyConfigPanelIndex);
    MakeCurrent(panel);
    if (pad) {
        panel->BuildGuideA();
        panel->BuildGuideB();
        panel->BuildGuideC();
        panel->BuildGuideD();
    } else {
        panel->BuildGuideB();
    }
    AttachGuideHome();
    panel->SetKeyConfigGuideBar(guideBar.get());
    panel->SetKeyConfigGuideParent(guideHome.get());
    if (options::KeyConfigPanel* keys = panel->keyConfigPanel.get())
        keys->closed = [this] { OnKeyConfigClosed(); };
}

// Hides the window first, which brings the title's parts back, and then runs the close action, so
// that action finds the title already showing. It runs from a copy, since the action may replace
// closeAction while it is running.
void TitleSettingsHost::OnKeyConfigClosed() {
    SetShown(false);
    ChangeState(kIdle);
    if (closeAction) {
        const std::function<void()> action = closeAction;
        action();
    }
}

// UpdatePanel has already put the question up. Yes closes the window and drops the pending mark;
// No returns to the panel state that was remembered on entry.
void TitleSettingsHost::EnterLeaveConfirm() {
    if (currentPanel_ == nullptr)
        return;
    currentPanel_->pendingConfirmAction = [this] { CloseAll(); };
    currentPanel_->onPopupDeclined = [this] { ReturnToRememberedState(); };
}

// Keeps updating the panel that asked, since the popup belongs to it. The remembered state tells
// which one that is; another remembered state updates nothing.
void TitleSettingsHost::UpdateLeaveConfirm() {
    if (rememberedState_ == kOpenLanguageTab || rememberedState_ == kLanguagePanel)
        Panel(kLanguagePanelIndex)->Update(false);
    else if (rememberedState_ == kOpenDisplayTab || rememberedState_ == kDisplayPanel)
        Panel(kDisplayPanelIndex)->Update(false);
}

// Leaves the window from the language or display tab. The pending mark is cleared so that the next
// opening does not offer to apply an abandoned change, and the rows of both panels are set up
// again. Both panels must exist, because Panel throws for a missing one. The close action comes
// last, when the window is hidden and reset.
void TitleSettingsHost::CloseAll() {
    changesPending_ = false;
    SetShown(false);
    ChangeState(kIdle);
    AttachGuideHome();
    ResetPanelRows(Panel(kLanguagePanelIndex));
    ResetPanelRows(Panel(kDisplayPanelIndex));
    if (currentPanel_ != nullptr)
        currentPanel_->ResetCursor();
    if (closeAction) {
        const std::function<void()> action = closeAction;
        action();
    }
}

// Runs when the pointer reaches an option row while a display value list is open, and goes back to
// the panel. Keeping the focus off the apply row matters later too: OnConfirmed applies the option
// of focusedRow_.
void TitleSettingsHost::OnDisplayRowPointed(OptionRow* row) {
    // The apply row is pointed at to be decided, not to take a value list.
    if (row == nullptr || row->optionId != OptionsScreen::kApply)
        focusedRow_ = row;
    ChangeState(kDisplayPanel);
    SetOptionRowsEnabled(true);
}

// --- the value list -----------------------------------------------------------------------------------

std::int32_t TitleSettingsHost::ShownValueRowCount(const ValueRows& rows) {
    // Counts the rows the player can reach, which is the range MoveValueCursor accepts for its
    // index.
    return static_cast<std::int32_t>(std::count_if(rows.begin(), rows.end(), IsShown));
}

// Turns an index among the shown rows into a position in the whole list by adding one for each
// hidden row met on the way. With the rows shown, hidden, shown, shown, index 1 becomes 2. An
// index beyond the shown rows can give a position past the end, so the caller checks the result.
std::int32_t TitleSettingsHost::RawValuePosition(const ValueRows& rows, std::int32_t index) {
    std::int32_t raw = index;
    for (std::int32_t i = 0; i <= raw && static_cast<std::size_t>(i) < rows.size(); ++i)
        if (!IsShown(rows[static_cast<std::size_t>(i)]))
            ++raw;
    return raw;
}

float TitleSettingsHost::ValueScrollAt(std::int32_t rawPosition, std::int32_t rowCount) {
    // One row (or none) has nowhere to scroll: the list rests at its top rather than dividing by nothing.
    if (rowCount <= 1)
        return 1.0f;
    // Position 1 is the top of the list and 0 the bottom. In a list of five rows, row 0 gives 1,
    // row 1 gives 0.75 and row 4 gives 0.
    return 1.0f - static_cast<float>(rawPosition) / static_cast<float>(rowCount - 1);
}

// Switches off the option rows other than the focused one while the language list is open. The
// click wiring relies on UpdatePanel having called OpenValueList before the change of state.
void TitleSettingsHost::EnterLanguageList() {
    SetOptionRowsEnabled(false);
    ShowValueListGuide();
    WireValueRowClicks();
    SetCursorShown(true);
}

// Unlike the language list, this one leaves the other option rows enabled and listens for the
// pointer on them, so pointing at another row leaves the list.
void TitleSettingsHost::EnterDisplayList() {
    WireValueRowClicks();
    ShowValueListGuide();
    SetCursorShown(true);
    if (currentPanel_ != nullptr)
        currentPanel_->onRowPointed = [this](OptionRow* row) { OnDisplayRowPointed(row); };
}

// Takes over the drop-down's rows and starts the cursor on the value recorded for the option. The
// cursor is placed under the list's holder, or under the option row when there is no holder.
// Throws without a current panel and a focused row, since both are needed to place it.
void TitleSettingsHost::OpenValueList(const std::vector<SelectableLabel*>& rows, std::int32_t option) {
    if (currentPanel_ == nullptr || focusedRow_ == nullptr)
        throw eng::NullReferenceException("TitleSettingsHost: a value list opened without a focused row");
    valueRows_.assign(rows.begin(), rows.end());
    const std::int32_t start = ValueIndexOf(currentPanel_, option);
    UiComponentRef* holder = focusedRow_->GetListHolder();
    eng::GameObject* under = holder != nullptr ? holder->gameObject() : focusedRow_->gameObject();
    // Covers a window whose cursor was not made at set-up or no longer lives.
    if (!valueCursor_)
        valueCursor_ = MenuCursor::Create(under, false);
    valueCursor_->SetIndex(start);
    valueCursor_->AttachTo(under, true);
    MoveValueCursor(start, true);
    SetCursorShown(true);
    NumberValueRows();
    cursorSwitch_ = holder;
    if (holder != nullptr) {
        // Ties the cursor to the list holder, so the cursor is shown and hidden along with the
        // list.
        holder->Bind(valueCursor_->gameObject());
        holder->visibilityAction = [this](bool shown) { SetCursorShown(shown); };
    }
}

// Moves to a shown row; an index outside the shown rows changes nothing. The cursor stores the
// position in the whole list, which is what DecideValue later uses to read valueRows_. A side of 0
// or more overrides the check of where the row lies, and a negative one asks the scroller.
void TitleSettingsHost::MoveValueCursor(std::int32_t index, bool scroll, std::int32_t side) {
    const std::int32_t shown = ShownValueRowCount(valueRows_);
    if (index < 0 || index >= shown)
        return;
    const std::int32_t raw = RawValuePosition(valueRows_, index);
    if (raw < 0 || static_cast<std::size_t>(raw) >= valueRows_.size())
        return;
    currentValueRow_ = valueRows_[static_cast<std::size_t>(raw)];
    if (valueCursor_)
        valueCursor_->SetIndex(raw);
    valueScroll_ = ValueScrollAt(raw, static_cast<std::int32_t>(valueRows_.size()));
    if (focusedRow_ != nullptr)
        if (eng::ScrollRect* rect = focusedRow_->GetListScrollRect())
            rect->set_verticalNormalizedPosition(valueScroll_);
    if (valueCursor_ && currentValueRow_)
        valueCursor_->Follow(currentValueRow_->gameObject());
    HighlightCurrentValueRow();
    if (scroll && focusedRow_ != nullptr && currentValueRow_) {
        if (VerticalListScroller* scroller = focusedRow_->GetListScroller()) {
            // Measured after the scroll position has been set above, so this only corrects a row
            // that is still out of view. Sides 1 and 2 scroll, in opposite senses; another result
            // leaves the list where it is.
            const std::int32_t at =
                side >= 0 ? side : scroller->GetOutOfViewSide(currentValueRow_->gameObject());
            if (at == 1 || at == 2)
                scroller->ScrollToRow(currentValueRow_->gameObject(), at == 2);
        }
    }
    if (focusedRow_ != nullptr)
        focusedRow_->UpdateListArrows();
}

// Numbers the existing rows without gaps: for a row, an empty place and another row, the two rows
// get 0 and 1.
void TitleSettingsHost::NumberValueRows() {
    std::int32_t position = 0;
    for (const eng::Ref<SelectableLabel>& row : valueRows_)
        if (row)
            row->position = position++;
}

void TitleSettingsHost::WireValueRowClicks() {
    // One handler serves the whole list. It holds the cursor as it is now, so the wiring has to
    // follow OpenValueList, which may make a new one.
    const std::function<void(std::int32_t)> clicked =
        title::LentClosures::OptionRowClickHandler(ValueRowClick());
    for (const eng::Ref<SelectableLabel>& row : valueRows_) {
        if (!row)
            continue;
        row->clicked = clicked;
        // The window decides what a click on a row does: the drop-down's own row click would choose the
        // entry and close the list (destroying its rows) under the window's cursor.
        if (auto* item = row->GetComponent<eng::DropdownItem>())
            item->set_enabled(false);
    }
}

// A click on the value row under the cursor takes its value and returns to the tab's panel; a click on
// another row only moves the cursor there. Every action goes through the host while it lives.
title::LentClosures::OptionRowClick TitleSettingsHost::ValueRowClick() {
    // The rows keep these actions, and a row may outlive the host. The reference lets an action
    // find the host gone and do nothing, where a plain pointer would dangle.
    eng::Ref<TitleSettingsHost> self(this);
    const auto live = [self](void (*action)(TitleSettingsHost&)) {
        return [self, action] {
            if (self)
                action(*self.get());
        };
    };
    title::LentClosures::OptionRowClick click;
    click.cursor = valueCursor_;
    click.markChanged = live([](TitleSettingsHost& host) { host.changesPending_ = true; });
    // The index passed in is not used: DecideValue reads the cursor, which already stands on the
    // clicked row when this runs.
    click.takeIndex = [self](std::int32_t) {
        if (self)
            self->DecideValue();
    };
    click.returnToState = live([](TitleSettingsHost& host) {
        // Read before the change of state, because afterwards state() no longer tells which list
        // was open.
        const int returnState = host.state() == kDisplayList ? kDisplayPanel : kLanguagePanel;
        host.ChangeState(returnState);
        host.rememberedState_ = returnState;
    });
    click.refresh = live([](TitleSettingsHost& host) { host.SetOptionRowsEnabled(true); });
    click.select = [self](std::int32_t position) {
        if (self)
            self->MoveValueCursor(position, true);
    };
    click.playDecide = live([](TitleSettingsHost& host) { host.PlaySe(CommonSe::Confirm); });
    return click;
}

void TitleSettingsHost::HighlightCurrentValueRow() {
    for (const eng::Ref<SelectableLabel>& row : valueRows_)
        if (row)
            row->SetHighlighted(false);
    if (currentValueRow_)
        currentValueRow_->SetHighlighted(true);
}

// One update of an open value list, shared by both tabs. A fresh press of a movement key restarts
// the repeat timer with a start interval of 0, so the first step does not wait; a held key then
// repeats at intervals that shrink down to the floor.
void TitleSettingsHost::UpdateValueList(int returnState) {
    float start = RepeatTimer::kStartInterval;
    if (SettingsPressed(Slot(5)) || SettingsPressed(Slot(6)) || SettingsPressed(Slot(13)) ||
        SettingsPressed(Slot(14))) {
        repeatTimer_.Reset();
        start = 0.0f;
    }
    repeatTimer_.Tick([this] { OnValueCursorRepeat(); }, start, RepeatTimer::kShrinkStep,
                      RepeatTimer::kFloor);
    if (SettingsPressed(Slot(1))) {
        // Deciding comes before the change of state because the panel's enter step reads
        // changesPending_ to show the apply row and guide. It also closes the list, so the panel's
        // next update does not take it for a newly opened one.
        DecideValue();
        ChangeState(returnState);
        PlaySe(CommonSe::Confirm);
    } else if (SettingsPressed(Slot(2))) {
        if (currentPanel_ != nullptr)
            currentPanel_->SetValueListOpen(false);
        // Backing out closes the list without recording a value, so an earlier pending change
        // stays as it was.
        ChangeState(returnState);
        SetOptionRowsEnabled(true);
        PlaySe(CommonSe::Cancel);
    }
    // The decide and cancel branches may just have closed the list, so the wheel is used only
    // while the focused row still has an open list part.
    if (focusedRow_ != nullptr && focusedRow_->GetOpenListPart() != nullptr)
        WheelScroller::ScrollByWheel(focusedRow_->GetListScrollRect(), kWheelSpeed);
}

void TitleSettingsHost::DecideValue() {
    changesPending_ = true;
    if (currentPanel_ == nullptr || focusedRow_ == nullptr || !valueCursor_)
        return;
    const std::int32_t index = valueCursor_->Index();
    const std::int32_t option = focusedRow_->optionId;
    // The row's name is read before the list closes and its rows go.
    const std::string name = index >= 0 && static_cast<std::size_t>(index) < valueRows_.size() &&
                                     valueRows_[static_cast<std::size_t>(index)]
                                 ? valueRows_[static_cast<std::size_t>(index)]->gameObject()->name()
                                 : std::string();
    focusedRow_->SelectListEntry(index);
    // Records the choice on the panel without applying it. The confirmations read these values for
    // their captions, and the text kept for the option is the name of the row's object.
    currentPanel_->SetValueIndex(option, index);
    currentPanel_->SetValueText(option, name, true);
    currentPanel_->chosenValueIndex = index;
    // Language ids start at 1 where list positions start at 0, so the first entry asks for the
    // name of language 1. This is set for a display option as well, but the language confirmation
    // is what reads it here.
    currentPanel_->chosenValueName = OptionsScreen::GetLanguageName(index + 1);
    currentPanel_->SetValueListOpen(false);
    // Closing the list takes its rows away, so the references to them are dropped at once.
    valueRows_.clear();
    currentValueRow_ = {};
}

// One repeat step. The keys are tested in a fixed order, so with slots 5 and 6 both held the
// cursor goes back, and a step moves in a single direction. The cursor reports its new index
// through the callback, which scrolls the list and moves the highlight.
void TitleSettingsHost::OnValueCursorRepeat() {
    if (!valueCursor_)
        return;
    const std::int32_t count = ShownValueRowCount(valueRows_);
    const auto moved = [this](std::int32_t index) { MoveValueCursor(index, true); };
    if (SettingsHeld(Slot(5)))
        valueCursor_->Prev(moved, count, true);
    else if (SettingsHeld(Slot(6)))
        valueCursor_->Next(moved, count, true);
    else if (SettingsHeld(Slot(13)))
        valueCursor_->PageUp(moved, count, kValuePage, true, false);
    else if (SettingsHeld(Slot(14)))
        valueCursor_->PageDown(moved, count, kValuePage, true, false);
    else
        return;
    // Reached only when one of the four movement keys is held; the timer also fires with none
    // held, and that stays silent.
    PlaySe(CommonSe::Confirm);
}

// Gives a click the same treatment as a wired row, with a handler built on the spot around the
// present cursor.
void TitleSettingsHost::OnValueRowClicked(std::int32_t position) {
    title::LentClosures::OptionRowClickHandler(ValueRowClick())(position);
}

}  // namespace game
