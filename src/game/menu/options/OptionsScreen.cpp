/*
 * Runs the options menu: fills rows from text tables and saved settings, moves a cursor over them
 * and applies changes to the running game. Initialize fills and wires the rows; Update then turns
 * key input into steps of the current row or a Decide, and the wired clicks lead to the same
 * methods. Choices and sliders take effect at once, while language, display mode and resolution
 * use a value list, and their Apply methods save the options file and start a reload. currentRow
 * does not follow the cursor by itself, so a changed index needs a refocus before further input.
 */
#include "game/menu/options/OptionsScreen.h"
#include "game/field/view/FieldCapture.h"
#include "game/field/view/FieldMapController.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Display.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/ScreenEffect.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/data/master/UserSettings.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/options/KeyConfigPanel.h"
#include "game/menu/options/OptionRow.h"
#include "game/state/save/OptionsFile.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/state/userdata/UserRecordFacade.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/config/LanguageCodes.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/UiFader.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/messages/TextMarkup.h"
#include "game/system/scenes/MainSceneOwner.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/message/MessageWindow.h"
#include "game/ui/widgets/ChoicePopup.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game::options {

namespace {
// Looks the text up on every call, so a caller gets the text the table holds now. Without a
// message table the result is empty, and rows are set up with blank texts instead of failing.
std::string Message(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(MessageKeys::At(place), true)
                                       : std::string();
}
// True for input from any device; with no input manager nothing counts as pressed, so the screen
// stays idle instead of failing.
bool OptionsScreenPressed(const InputAction& action) {
    return InputManager::HasInstance() &&
           InputManager::Instance()->IsInput(action, InputManager::kAllDevices);
}
bool OptionsScreenHeld(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action, InputManager::kAllDevices);
}
// The label and description places of each option id (-1: none).
struct OptionTexts {
    // A negative place makes SetupRow leave the row's label as it is.
    std::int32_t label;
    // A negative place makes GetDescription return an empty text, which clears the description
    // line when the row is focused.
    std::int32_t description;
};
// Holds message places, not texts, so the table can be built once, on first use, and stay valid
// when the messages change.
const std::map<std::int32_t, OptionTexts>& TextTable() {
    static const std::map<std::int32_t, OptionTexts> table{
        {4, {73, 123}},   {5, {74, 124}},  {6, {75, 125}},  {7, {76, 126}},  {8, {77, 127}},  {9, {78, 128}},
        {10, {79, 129}},  {11, {80, 130}}, {12, {81, 131}}, {17, {82, 132}}, {18, {83, 133}}, {19, {-1, -1}},
        {21, {84, 134}},  {22, {85, 135}}, {23, {86, -1}},  {24, {71, -1}},  {25, {72, -1}},  {26, {512, -1}},
        {27, {565, 584}}, {28, {208, -1}}, {29, {-1, -1}}};
    return table;
}
// The value labels of each choice option, in index order.
const std::map<std::int32_t, std::vector<std::int32_t>>& ChoiceLabels() {
    // The order is the meaning of the stored value: for option 6, value 0 shows place 109 and
    // value 4 shows place 105. Reordering a list changes what existing saves display, and its
    // length is the limit SetupChoiceRow clamps to.
    static const std::map<std::int32_t, std::vector<std::int32_t>> table{
        {4, {104, 103}},           {5, {104, 103}},  {6, {109, 108, 107, 106, 105}},
        {7, {110, 111, 112, 113}}, {12, {115, 114}}, {26, {45, 44}},
        {27, {571, 572}},          {29, {104, 103}}};
    return table;
}
// The settings block of the user record; a game without one has nothing to show or store.
UserSettings& Settings() {
    // Throws instead of returning defaults, so callers that must work without a settings block
    // have to return before they get here, as the fixed and tap-to-move rows do.
    const std::shared_ptr<UserSettings>& settings = UserDataManager::Instance().GetSettings();
    if (settings == nullptr)
        throw eng::NullReferenceException("OptionsScreen: the user record has no settings block");
    return *settings;
}
// The resolution label's separators; the third also ends a list entry name's position prefix.
constexpr const char* kSizeSeparator = " x ";
constexpr const char* kRatioOpen = " (";
constexpr char kRatioSeparator = ':';
constexpr const char* kRatioClose = ")";
// Cuts blanks from both ends only. For "  ab " first is 2 and last is 3, so two characters are
// kept; a text of blanks alone returns empty early because there is no first position to cut from.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}
// What separates option 26's value name from its note in the description.
constexpr const char* kValueNoteSeparator = "\n";
// The width the global speed row's layout gives its slider beside the second slider part.
constexpr float kGlobalSpeedLayoutWidth = 321.0f;
}  // namespace

void OptionsScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

// A missing owner throws, unlike a missing sound manager, which is ignored. ReturnToTitle calls
// its onLeft handler after this, so a throw here also means the screen is not reported as left.
void OptionsScreen::ChangeMainState(int state) {
    MainSceneOwner* owner = MainSceneOwner::Current();
    if (owner == nullptr)
        throw eng::InvalidOperationException(
            "OptionsScreen: no main scene set is running to return to the title");
    owner->ChangeMainSceneState(state, nullptr);
}

void OptionsScreen::QuitApplication() {
    eng::Application::Quit();
}

// Reads the row by the cursor's index, not currentRow. The result can still be null for an empty
// slot, and an empty list throws even for index 0, so callers check rows first.
OptionRow* OptionsScreen::RowAtCursor() const {
    const std::int32_t index = cursorIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size())
        throw eng::ArgumentOutOfRangeException("OptionsScreen: the cursor index " + std::to_string(index) +
                                               " is outside the " + std::to_string(rows.size()) + " rows");
    return rows[static_cast<std::size_t>(index)].get();
}

// With no cursor yet the first row counts as the selected one.
std::int32_t OptionsScreen::cursorIndex() const {
    return cursor ? cursor->Index() : 0;
}

// Gives the cursor its limit when it steps. The cursor's index addresses rows directly, so the two
// agree only while inactive or empty slots come after the active rows.
std::int32_t OptionsScreen::ActiveRowCount() const {
    std::int32_t count = 0;
    for (const eng::Ref<OptionRow>& row : rows)
        if (row && row->isActiveAndEnabled())
            ++count;
    return count;
}

// --- set-up -------------------------------------------------------------------------------------------

void OptionsScreen::Initialize() {
    if (KeyConfigPanel* panel = keyConfigPanel.get()) {
        panel->BuildRows();
        panel->Initialize();
    }
    // Comes before the focus below: focusing reads which parts a row shows and its choice index,
    // and both are set here.
    ResetRows();
    if (!rows.empty()) {
        // Made only once, so a second Initialize keeps the cursor and its index.
        if (!cursor) {
            // The cursor hangs under cursorParent if one is assigned, otherwise under the first
            // row's first anchor; if neither exists the parent is null.
            eng::GameObject* parent =
                cursorParent
                    ? cursorParent.get()
                    : (rows.front() && rows.front()->view ? rows.front()->view->firstAnchor.get() : nullptr);
            cursor = MenuCursor::Create(parent, false);
            SetCursorActive(false);
        }
        // Gives currentRow its first value. Until then Decide and StepCurrentRow do nothing.
        RefocusCurrentRow();
        WireRowClicks();
    }
    UiExtensions::SetObjectActive(overlay.get(), false);
}

void OptionsScreen::ResetRows() {
    std::int32_t position = 0;
    for (const eng::Ref<OptionRow>& row : rows) {
        if (!row)
            continue;
        // SetupRow only switches parts on, never off, so the view is reset before it and not
        // after.
        if (row->view)
            row->view->Reset();
        SetupRow(row.get());
        // Positions count the non-empty rows, while FocusRow indexes rows directly. A click
        // reaches the right row only as long as no empty slot stands before it.
        row->rowClick.position = position;
        row->listClick.position = position;
        ++position;
    }
}

void OptionsScreen::SetupRow(OptionRow* row) {
    if (row == nullptr)
        return;
    const std::int32_t id = row->optionId;
    const auto it = TextTable().find(id);
    const bool choice = ChoiceLabels().count(id) > 0;
    // Works as a range test, so the four slider ids have to stay next to each other, with
    // kGlobalSpeed lowest and kEffectVolume highest.
    const bool slider = id >= kGlobalSpeed && id <= kEffectVolume;
    const bool action = id == kGamepadKeys || id == kKeyboardKeys || id == kReturnToTitle ||
                        id == kQuitGame || id == kApply || id == kLanguage || id == kDisplayMode ||
                        id == kResolution;
    // An id in none of the three groups keeps its label and parts as the reset left them.
    if (!choice && !slider && !action)
        return;
    if (choice)
        SetupChoiceRow(row);
    if (slider) {
        const UserSettings& settings = Settings();
        switch (id) {
            case kGlobalSpeed:
                // Sliders run on the stored scale, 0-100 here and for group 0, and 0-10 for the
                // other two. OnSliderInput divides by the same maximum before it sets a volume, so
                // a change of range has to be made in both places.
                row->SetSliderRange(100.0f, 0.0f, settings.GetSpeedLevel());
                row->SetSliderExtraPartShown(true);
                row->SetLayoutValue(kGlobalSpeedLayoutWidth);
                break;
            case kVolumeGroup0:
                row->SetSliderRange(100.0f, 0.0f, settings.GetVolumeA());
                break;
            case kVolumeGroup1:
                row->SetSliderRange(10.0f, 0.0f, settings.GetVolumeB());
                break;
            default:
                // Kept on the applied scale (0-1), the one ApplyEffectVolume compares with: kept on the
                // stored 0-10 scale, merely focusing the row would play a sample.
                row->SetSliderRange(10.0f, 0.0f, settings.GetVolumeC());
                previousEffectVolume = row->GetSliderValue() / 10.0f;
                break;
        }
        row->SetSliderPartShown(true);
    }
    const bool valueList = id == kLanguage || id == kDisplayMode || id == kResolution;
    // Setting up the display mode row also switches the resolution row's value text, so a list
    // with the former needs the latter as well or RowWithId throws.
    if (valueList)
        SetupListRow(row);
    // Some ids have no label place, 29 among them, and keep the label they already carry.
    if (it != TextTable().end() && it->second.label >= 0)
        row->SetLabel(Message(it->second.label));
    if (choice)
        row->SetChoicePartShown(true);
    if (valueList)
        row->SetListPartShown(true);
}

void OptionsScreen::ApplyLanguage(std::int32_t index) {
    // List positions start at 0 and language ids at 1, so position 0 is stored as id 1. A position
    // outside the list changes nothing, saves nothing and starts no reload.
    if (index < 0 || index >= kLanguageCount)
        return;
    ConfigManager::Instance().SetLanguageId(index + 1, "options screen");
    // Saved before the reload starts, so the choice is on file whatever becomes of the reload.
    OptionsFile::Instance().SaveReported("OptionsScreen");
    StartReload();
}

void OptionsScreen::UpdateKeyConfig() {
    if (KeyConfigPanel* panel = keyConfigPanel.get())
        panel->Tick();
}

void OptionsScreen::SetKeyConfigGuideHost(MenuGuideHost* host) {
    // The host is remembered here even without a panel; the guide bar and guide parent setters
    // below drop their value in that case, so they have to be called once the panel is assigned.
    keyConfigGuideHost_ = host;
    if (KeyConfigPanel* panel = keyConfigPanel.get())
        panel->guideHost = host;
}

void OptionsScreen::SetKeyConfigGuideBar(KeyGuideBar* bar) {
    if (KeyConfigPanel* panel = keyConfigPanel.get())
        panel->guideBar = bar;
}

void OptionsScreen::SetKeyConfigGuideParent(eng::GameObject* home) {
    if (KeyConfigPanel* panel = keyConfigPanel.get())
        panel->guideHome = home;
}

bool OptionsScreen::IsKeyConfigClosed() const {
    // Throws because neither answer would be true without a panel, and a caller waiting for it to
    // close could be misled by one.
    if (!keyConfigPanel)
        throw eng::NullReferenceException("OptionsScreen: no key configuration panel");
    return keyConfigPanel->isClosed();
}

OptionsScreen::Action OptionsScreen::KeyConfigPopupOpenedAction() const {
    // Reading without a panel gives an empty action, while the matching setter throws, so a
    // handler is never lost unnoticed.
    return keyConfigPanel ? keyConfigPanel->popupOpened : Action();
}

void OptionsScreen::SetKeyConfigPopupOpenedAction(Action action) {
    if (!keyConfigPanel)
        throw eng::NullReferenceException("OptionsScreen: no key configuration panel");
    keyConfigPanel->popupOpened = std::move(action);
}

OptionsScreen::Action OptionsScreen::KeyConfigPopupClosedAction() const {
    return keyConfigPanel ? keyConfigPanel->popupClosed : Action();
}

void OptionsScreen::SetKeyConfigPopupClosedAction(Action action) {
    if (!keyConfigPanel)
        throw eng::NullReferenceException("OptionsScreen: no key configuration panel");
    keyConfigPanel->popupClosed = std::move(action);
}

void OptionsScreen::AttachGuide(eng::GameObject* guide, eng::GameObject* home, bool toLayer) {
    if (guide == nullptr)
        return;
    // The layer wins over home: with toLayer set, home is ignored, and without a prefab factory
    // the guide keeps its present parent.
    if (toLayer) {
        if (PrefabFactory::HasInstance())
            PrefabFactory::Instance()->AttachChild(guide);
        return;
    }
    if (home != nullptr)
        guide->transform()->SetParent(home->transform(), false);
}

void OptionsScreen::OpenKeyConfig(std::int32_t kind) {
    KeyConfigPanel* panel = keyConfigPanel.get();
    if (panel == nullptr)
        return;
    // The list is headed with the focused row's label, so currentRow has to be the row that was
    // chosen. Kinds other than the two key rows open nothing.
    const std::string caption = currentRow != nullptr ? currentRow->GetLabelText() : std::string();
    if (kind == kGamepadKeys)
        panel->OpenPadList(caption);
    else if (kind == kKeyboardKeys)
        panel->OpenKeyboardList(caption);
}

void OptionsScreen::OpenKeyConfigView(std::int32_t kind, int viewMode) {
    KeyConfigPanel* panel = keyConfigPanel.get();
    if (panel == nullptr)
        return;
    // Goes straight to one view with an empty caption, so unlike OpenKeyConfig it does not depend
    // on the focused row.
    if (kind == kGamepadKeys)
        panel->OpenPadView("", viewMode);
    else if (kind == kKeyboardKeys)
        panel->OpenKeyboardView("", viewMode);
}

void OptionsScreen::StartReload() {
    // At most one reload runs at a time. A second change while one is waiting stops it and starts
    // over, so two routines never load scene sets side by side.
    if (reload_ && !reload_.IsFinished())
        StopCoroutine(reload_);
    // Counts starts, including reloads that are stopped or give up later.
    ++reloadsStarted_;
    reload_ = StartCoroutine(ReloadRoutine());
}

eng::Routine OptionsScreen::ReloadRoutine() {
    // Copied because the routine spans many frames: the wait below has to keep asking for the
    // asset that was requested even if the members change meanwhile.
    const std::string group = reloadAssetGroup;
    const std::string name = reloadAssetName;
    // The asset step is optional and needs both names; with either one empty the routine goes
    // straight to the scene set.
    if (!group.empty() && !name.empty()) {
        // The order matters: Contains is asked only once a store is known to exist. Failing here
        // ends the whole reload, so the running scene set is left in place.
        if (!AssetLoader::HasInstance() || !ObjectRegistry::Instance().HasStore() ||
            !ObjectRegistry::Instance().Contains(group, name)) {
            eng::Debug::LogError("OptionsScreen: the reload's asset " + group + "/" + name +
                                 " is not in the registry");
            co_return;
        }
        AssetLoader::Instance()->LoadAs<eng::GameObject>(ObjectRegistry::Instance().GetAddress(group, name));
        int waited = 0;
        while (!AssetLoader::Instance()->IsLoadedByName(group, name)) {
            // One count per frame. With a limit of 3 the routine yields three times and gives up
            // on the fourth check, so a load that never finishes cannot keep it waiting forever.
            if (++waited > kReloadWaitFrames) {
                eng::Debug::LogError("OptionsScreen: the reload's asset " + group + "/" + name +
                                     " never loaded");
                co_return;
            }
            co_yield nullptr;
        }
    }
    // Without a scene set maker the reload ends after the asset, with no fade and no CompleteLoad.
    if (!reloadSceneSet)
        co_return;
    std::shared_ptr<SceneSetController> sceneSet = reloadSceneSet();
    if (sceneSet == nullptr) {
        eng::Debug::LogError("OptionsScreen: the reload made no scene set");
        co_return;
    }
    SceneRegistry& registry = SceneRegistry::Instance();
    // Passes on the registry's present parameters, so the rebuilt scene set starts with the ones
    // in force. sceneSet is empty after the move and must not be used below.
    registry.LoadController(std::move(sceneSet), registry.GetParameters());
    int waited = 0;
    // CompleteLoad below is reached only once the registry is idle; on a timeout neither it nor
    // the fader call runs.
    while (!registry.IsIdle()) {
        if (++waited > kReloadWaitFrames) {
            eng::Debug::LogError("OptionsScreen: the reloaded scene set never finished loading");
            co_return;
        }
        co_yield nullptr;
    }
    if (UiFader::HasInstance())
        UiFader::Instance()->SetColorAndFade(0.0f, eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
    registry.CompleteLoad();
}

namespace {
// A position outside the list (an edited options file, no chosen size) takes the nearest accepted size; only
// a screen that accepts none has nothing to give.
const eng::Resolution& ResolutionAt(const std::vector<eng::Resolution>& list, std::int32_t index) {
    // Must come before the clamp, whose upper bound would be -1 for an empty list. With five
    // sizes, position -1 gives entry 0 and position 9 gives entry 4.
    if (list.empty())
        throw eng::ArgumentOutOfRangeException("OptionsScreen: no accepted resolution at position " +
                                               std::to_string(index));
    return list[static_cast<std::size_t>(std::clamp(index, 0, static_cast<std::int32_t>(list.size()) - 1))];
}
}  // namespace

void OptionsScreen::ApplyDisplayMode(std::int32_t mode) {
    // Checked before anything is touched, so a bad mode leaves screen, settings and file as they
    // were.
    if (mode < 0 || mode > 2) {
        eng::Debug::LogError("OptionsScreen: the display mode " + std::to_string(mode) +
                             " is none of the three; nothing is applied");
        return;
    }
    ConfigManager& config = ConfigManager::Instance();
    std::string rowText;
    // The size the resolution row last recorded. With none recorded the position is -1, which
    // ResolutionAt turns into the first accepted size; with no accepted size it throws, before the
    // mode or the file has changed.
    const auto chosen = [this]() -> const eng::Resolution& {
        const auto index = valueIndices.find(kResolution);
        return ResolutionAt(resolutions, index != valueIndices.end() ? index->second : -1);
    };
    if (mode == 0) {
        const eng::Resolution r = chosen();
        SetValueText(kResolution, ResolutionLabel(r), false);
        config.SetCurrentResolution(r);
        eng::Screen::SetResolution(r.width, r.height, eng::FullScreenMode::Windowed, r.refreshRate);
        rowText = Message(MessageKeys::DisplayWindowed);
    } else if (mode == 1) {
        // Full screen takes its size from the display, not from the player's choice, and does not
        // write it to the settings, so the chosen size is still there when another mode is picked.
        const eng::Resolution current = eng::Screen::currentResolution();
        const bool desktopAccepted =
            std::any_of(resolutions.begin(), resolutions.end(), [&current](const eng::Resolution& r) {
                return r.width == current.width && r.height == current.height;
            });
        // If the desktop size is not among the accepted ones, the screen keeps its present size
        // instead of switching to one the list would not offer.
        const int width = desktopAccepted ? eng::Display::systemWidth() : eng::Screen::width();
        const int height = desktopAccepted ? eng::Display::systemHeight() : eng::Screen::height();
        eng::Screen::SetResolution(width, height, eng::FullScreenMode::ExclusiveFullScreen);
        rowText = Message(MessageKeys::DisplayFullScreen);
    } else if (mode == 2) {
        const eng::Resolution r = chosen();
        config.SetCurrentResolution(r);
        eng::Screen::SetResolution(r.width, r.height, eng::FullScreenMode::FullScreenWindow);
        rowText = Message(MessageKeys::DisplayFullScreenWindow);
    }
    // Updates only the shown text. The recorded position, which locks the resolution row, is
    // changed through SetValueIndex and not here.
    SetValueText(kDisplayMode, rowText, false);
    // Set before the save below, which would otherwise write the previous mode.
    config.SetDisplayMode(mode);
    OptionsFile::Instance().SaveReported("OptionsScreen");
    StartReload();
}

void OptionsScreen::ApplyResolution(std::int32_t index) {
    // Throws before anything is changed if the screen accepts no size; a position outside the list
    // takes the nearest entry.
    const eng::Resolution r = ResolutionAt(resolutions, index);
    SetValueText(kResolution, ResolutionLabel(r), false);
    ConfigManager::Instance().SetCurrentResolution(r);
    eng::Screen::SetResolution(r.width, r.height, eng::FullScreenMode::Windowed, r.refreshRate);
    // Written like the language and the display mode, so a size applied alone survives the next start.
    OptionsFile::Instance().SaveReported("OptionsScreen");
    StartReload();
}

void OptionsScreen::SetupListRow(OptionRow* row) {
    if (row == nullptr)
        return;
    row->SetListEntries({});
    std::vector<std::string> labels;
    // Stays 0 when the configured value matches no entry, so the first entry is then the selected
    // one.
    std::int32_t position = 0;
    const ConfigManager& config = ConfigManager::Instance();
    if (row->optionId == kLanguage) {
        for (std::int32_t value = 1; value <= kLanguageCount; ++value) {
            labels.push_back(LanguageCodes::GetDisplayName(value));
            // Goes on after a match too, since the list needs every language. Language id 3 gives
            // position 2; an id outside the range records neither position nor text.
            if (value != config.GetLanguageId())
                continue;
            position = value - 1;
            SetValueIndex(kLanguage, position);
            SetValueText(kLanguage, labels.back(), false);
        }
    } else if (row->optionId == kDisplayMode) {
        for (std::int32_t place : {MessageKeys::DisplayWindowed, MessageKeys::DisplayFullScreen,
                                   MessageKeys::DisplayFullScreenWindow})
            labels.push_back(Message(place));
        std::int32_t mode = config.GetDisplayMode();
        // An edited options file may hold any mode: one outside the three reads as windowed.
        if (mode < 0 || static_cast<std::size_t>(mode) >= labels.size())
            mode = 0;
        position = mode;
        // Also hides the resolution row's value text when the mode is 1.
        SetValueIndex(kDisplayMode, mode);
        SetValueText(kDisplayMode, labels[static_cast<std::size_t>(mode)], false);
    } else if (row->optionId == kResolution) {
        // Labels are built one for one from this list and ApplyResolution indexes it by the chosen
        // position, so neither may be filtered or sorted alone.
        resolutions = AcceptedResolutions(eng::Screen::resolutions());
        const eng::Resolution configured = config.GetCurrentResolution();
        for (std::size_t i = 0; i < resolutions.size(); ++i) {
            labels.push_back(ResolutionLabel(resolutions[i]));
            // Position 0 doubles as "not found yet". That is enough because each size occurs once
            // in the list: a match at entry 0 leaves 0, and no later entry can match again.
            if (position == 0 && resolutions[i].width == configured.width &&
                resolutions[i].height == configured.height)
                position = static_cast<std::int32_t>(i);
        }
        // With no accepted size there is no entry to show; the row keeps its text, and no position
        // is recorded.
        if (!labels.empty()) {
            SetValueIndex(kResolution, position);
            SetValueText(kResolution, labels[static_cast<std::size_t>(position)], false);
        }
    }
    row->SetListEntries(labels);
    row->SelectListEntry(position);
}

void OptionsScreen::SetupChoiceRow(OptionRow* row) {
    if (row == nullptr)
        return;
    // Labels are appended below, so without this a second set-up would double them.
    row->ClearValueLabels();
    const auto labels = ChoiceLabels().find(row->optionId);
    if (labels == ChoiceLabels().end())
        return;
    for (std::int32_t place : labels->second)
        row->valueLabels.push_back(Message(place));
    // These two rows always show their first label. OnChoiceInput has no case for them, so
    // stepping them applies and stores nothing.
    if (row->optionId == kFixedChoice7 || row->optionId == kFixedChoice12) {
        row->ShowValueAt(0);
        return;
    }
    if (row->optionId == kTapToMove) {
        // Not among the saved settings: the field's current choice.
        row->choiceIndex = FieldMapController::IsTapToMove() ? 1 : 0;
        row->ShowValueAt(row->choiceIndex);
        return;
    }
    // Fetched only now, so the rows handled above also work for a user record without settings.
    const UserSettings& settings = Settings();
    std::int32_t index = 0;
    switch (row->optionId) {
        case kCursorMemory:
            index = settings.GetSwitchA() ? 1 : 0;
            break;
        case kFlagB:
            index = settings.GetSwitchB() ? 1 : 0;
            break;
        case kMessageSpeed:
            index = settings.GetMessageSpeed();
            break;
        case kConfigValueC:
            index = settings.GetOptionF();
            break;
        default:
            index = settings.GetOptionG();
            break;
    }
    // A value outside the labels (an edited or older save) shows the nearest label rather than stopping the
    // screen; the stored value stays until the player changes it.
    index = std::clamp(index, 0, static_cast<std::int32_t>(row->valueLabels.size()) - 1);
    row->choiceIndex = index;
    row->ShowValueAt(index);
}

void OptionsScreen::OnChoiceInput(OptionRow* row, const InputAction* action) {
    if (row == nullptr)
        return;
    // A null action, or one that is neither Left nor Right, steps nothing but still applies and
    // stores the current value again.
    if (action != nullptr && *action == InputAction::Left)
        row->PrevValue();
    else if (action != nullptr && *action == InputAction::Right)
        row->NextValue();
    // Read after the step, so the new value is the one applied, stored and logged.
    const std::int32_t index = row->choiceIndex;
    UserRecordFacade& store = UserRecordFacade::Instance();
    // Each case first changes the running game and then stores the value in the user record; a new
    // choice row needs both, as the default does neither.
    switch (row->optionId) {
        case kCursorMemory:
            ApplyCursorMemory(index != 0 ? 1 : 0);
            store.SetSwitchA(index != 0 ? 1 : 0);
            break;
        case kFlagB:
            ApplyFlagB(index != 0 ? 1 : 0);
            store.SetSwitchB(index != 0 ? 1 : 0);
            break;
        case kMessageSpeed:
            ApplyMessageSpeed(index);
            store.SetSettingE(index);
            break;
        case kConfigValueC:
            ApplyConfigValueC(index);
            store.SetSettingF(index);
            // Called for its side effect: it rewrites the description line to suit the new value,
            // and the returned text is not needed.
            GetValueDescription(kConfigValueC, index);
            break;
        case kGlobalFlag:
            ApplyGlobalFlag(index);
            store.SetSettingG(index);
            GetValueDescription(kGlobalFlag, index);
            break;
        case kTapToMove:
            // Changes the field only; nothing is written to the user record, which is why
            // SetupChoiceRow reads this value back from the field.
            ApplyTapToMove(index != 0 ? 1 : 0);
            break;
        default:
            break;
    }
    Log::Instance().Write(LogLevel::General, "Options: row " + std::to_string(row->optionId) +
                                                 " set to value " + std::to_string(index));
    PlaySe(kMoveSound);
}

void OptionsScreen::OnSliderInput(OptionRow* row, const InputAction* action) {
    if (row == nullptr)
        return;
    float value = row->GetSliderValue();
    if (action != nullptr && *action == InputAction::Left)
        value -= 1.0f;
    else if (action != nullptr && *action == InputAction::Right)
        value += 1.0f;
    row->SetSliderValue(value);
    // Read back so that the value the row accepted, and not the one asked for, is applied and
    // stored. A step past an end is thus left to the slider to settle.
    value = row->GetSliderValue();
    UserRecordFacade& store = UserRecordFacade::Instance();
    switch (row->optionId) {
        case kGlobalSpeed:
            ApplyGlobalSpeed(value);
            store.SetLevelA(value);
            break;
        case kVolumeGroup0:
            // The volume is applied on a 0-1 scale while the record keeps the slider's own: a
            // slider at 40 applies 0.4 and stores 40. The 0-10 sliders divide by 10 in the same
            // way.
            ApplyVolumeGroup0(value / 100.0f);
            store.SetLevel(kVolumeGroup0, value);
            break;
        case kVolumeGroup1:
            ApplyVolumeGroup1(value / 10.0f);
            store.SetLevel(kVolumeGroup1, value);
            break;
        case kEffectVolume:
            ApplyEffectVolume(value / 10.0f);
            store.SetLevel(kEffectVolume, value);
            break;
        default:
            break;
    }
}

// --- the live services ----------------------------------------------------------------------------------

void OptionsScreen::ApplyCursorMemory(std::int32_t value) {
    // The stored switch and the flag the menus ask before they hand out a remembered cursor.
    ConfigManager& config = ConfigManager::Instance();
    config.SetSwitch2(value != 0);
    config.SetCursorMemoryOn(value != 0);
}

void OptionsScreen::ApplyFlagB(std::int32_t value) {
    ConfigManager::Instance().SetSwitch3(value != 0);
}

void OptionsScreen::ApplyConfigValueC(std::int32_t value) {
    ConfigManager::Instance().SetSavedSettingValue(value);
}

void OptionsScreen::ApplyTapToMove(std::int32_t value) {
    FieldMapController::SetTapToMove(value != 0);
    // The field under the menu walks the chosen way from now on.
    if (FieldMapController* field = FieldCapture::Instance().GetMapController())
        field->RefreshPointerWalking();
}

void OptionsScreen::ApplyMessageSpeed(std::int32_t level) {
    // Windows made later read the stored level when they set up; the open ones take it now.
    const float interval = MessageWindow::CharIntervalForSpeed(level);
    for (MessageWindow* window : eng::FindObjectsOfType<MessageWindow>())
        window->charInterval = interval;
}

void OptionsScreen::ApplyGlobalSpeed(float value) {
    // The cast drops any fraction, so 49.9 from a dragged slider becomes level 49.
    ScreenEffect::SetLevel(static_cast<std::int32_t>(value));
}

void OptionsScreen::ApplyGlobalFlag(std::int32_t value) {
    ScreenEffect::SetSmoothing(value != 0);
}

void OptionsScreen::ApplyVolumeGroup0(float volume) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->SetCategoryVolume(0, volume, 0.0f);
}

void OptionsScreen::ApplyVolumeGroup1(float volume) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->SetCategoryVolume(1, volume, 0.0f);
}

void OptionsScreen::ApplyEffectVolume(float volume) {
    if (SoundManager::HasInstance())
        for (std::int32_t group : {4, 5, 3})
            SoundManager::Instance()->SetCategoryVolume(group, volume, 0.0f);
    // Update comes through here every frame while the row is focused, so without this test the
    // sample would play continuously. The exact comparison of floats works because both sides come
    // from the same division: a slider at 7 gives 7 / 10 each time.
    if (volume != previousEffectVolume) {
        // One audible sample per real change.
        PlaySe(kMoveSound);
        previousEffectVolume = volume;
    }
}

// Returns the text and also writes it to the description line. For ids other than kConfigValueC it
// does neither, so the line keeps what it shows.
std::string OptionsScreen::GetValueDescription(std::int32_t optionId, std::int32_t value) {
    if (optionId != kConfigValueC)
        return {};
    std::string text;
    // Value 0 joins places 542 and 513 and value 1 joins 542 and 514, with a line break between.
    // Any other value gives an empty text, which clears the line.
    if (value == 0 || value == 1)
        text = Message(542) + kValueNoteSeparator + Message(value == 0 ? 513 : 514);
    UiExtensions::SetTextSafe(descriptionText.get(), text);
    return text;
}

void OptionsScreen::WireRowClicks() {
    for (const eng::Ref<OptionRow>& row : rows) {
        if (!row)
            continue;
        // The handlers outlive this loop, so they hold copies of the references and test them on
        // each click; a click that arrives after the row or the screen is gone does nothing.
        eng::Ref<OptionRow> target = row;
        eng::Ref<OptionsScreen> self(this);
        // A row whose input part a host switched off takes no clicks.
        row->rowClick.action = [self, target] {
            if (self && target && target->IsInputEnabled())
                self->OnRowClicked(target.get());
        };
        row->listClick.action = [self, target] {
            if (self && target && target->IsInputEnabled())
                self->OnListClicked(target.get());
        };
        // The arrow handlers carry no row of their own: they step currentRow, so they match the
        // arrow clicked only because HighlightRow gives state 1 to the current row's arrows alone.
        row->leftArrow.action = [self] {
            if (self)
                self->OnLeftArrowClicked();
        };
        row->rightArrow.action = [self] {
            if (self)
                self->OnRightArrowClicked();
        };
    }
}

void OptionsScreen::OnRowClicked(OptionRow* row) {
    // The first click on a row only moves the cursor there; a click on the row already under it
    // decides.
    if (row->rowClick.position == cursorIndex()) {
        Decide(true, false, true);
        return;
    }
    // Has to come before the move, because it closes the list of currentRow, which is still the
    // row being left.
    SetValueListOpen(false);
    PlaySe(kMoveSound);
    if (cursor)
        cursor->SetIndex(row->rowClick.position);
    // Reads the index set just above and makes the clicked row current; the colours then follow
    // from RefreshRowStates.
    RefocusCurrentRow();
    RefreshRowStates();
    onRowPointed(row);
}

void OptionsScreen::OnListClicked(OptionRow* row) {
    if (row->listClick.position != cursorIndex()) {
        SetValueListOpen(false);
        if (cursor)
            cursor->SetIndex(row->listClick.position);
        // Decide acts on currentRow, so without this it would open the list of the row being left.
        currentRow = row;
        onRowPointed(row);
        Decide(true, true, false);
        return;
    }
    // A click on the list part while the list is open must not open it a second time.
    if (!listOpen)
        Decide(true, true, false);
}

// --- per frame ----------------------------------------------------------------------------------------

void OptionsScreen::Update(bool suppressInput) {
    // An open popup takes the whole frame, even when input is suppressed, and the rows underneath
    // see none of it.
    if (IsPopupOpen()) {
        popup->Update(true);
        return;
    }
    if (suppressInput)
        return;
    RefreshRowStates();
    UpdateScrollArrows();
    // A fresh press resets the timer and sets the start interval to 0, so the first step does not
    // wait; a key that stays down then repeats at an interval that shrinks towards the floor.
    float start = RepeatTimer::kStartInterval;
    if (OptionsScreenPressed(InputAction::Up) || OptionsScreenPressed(InputAction::Down) ||
        OptionsScreenPressed(InputAction::Left) || OptionsScreenPressed(InputAction::Right)) {
        repeatTimer_.Reset();
        start = 0.0f;
    }
    repeatTimer_.Tick([this] { OnCursorRepeat(); }, start, RepeatTimer::kShrinkStep, RepeatTimer::kFloor);
    if (OptionsScreenPressed(InputAction::Decide))
        Decide(false, false, false);
    // A slider moved by the pointer is applied and stored every frame.
    if (currentRow != nullptr && currentRow->IsSliderPartShown())
        OnSliderInput(currentRow, nullptr);
}

void OptionsScreen::StepCurrentRow(const InputAction& action) {
    // The choice part is asked before the slider part, and rows with neither, such as the key
    // rows, ignore left and right.
    if (currentRow == nullptr)
        return;
    if (currentRow->IsChoicePartShown())
        OnChoiceInput(currentRow, &action);
    else if (currentRow->IsSliderPartShown())
        OnSliderInput(currentRow, &action);
}

void OptionsScreen::OnCursorRepeat() {
    // Wrapping past an end only on the first step of a press: a held key stops at the end.
    const bool wrap = repeatTimer_.shrink() == 0.0f;
    // The index passed in is not needed, as FocusRow reads it from the cursor.
    const auto refocus = [this](std::int32_t) { RefocusCurrentRow(); };
    // One direction per tick: Up goes before Down, and both go before Left and Right.
    if (OptionsScreenHeld(InputAction::Up)) {
        if (cursor)
            cursor->Prev(refocus, ActiveRowCount(), wrap);
    } else if (OptionsScreenHeld(InputAction::Down)) {
        if (cursor)
            cursor->Next(refocus, ActiveRowCount(), wrap);
    } else {
        if (OptionsScreenHeld(InputAction::Left))
            StepCurrentRow(InputAction::Left);
        else if (OptionsScreenHeld(InputAction::Right))
            StepCurrentRow(InputAction::Right);
        // Returns before the sound below because OnChoiceInput plays its own, and otherwise a
        // choice would sound twice.
        return;
    }
    PlaySe(kMoveSound);
}

void OptionsScreen::FocusRow(MenuCursor* rowCursor, std::int32_t side) {
    (void)side;
    const std::int32_t index = rowCursor != nullptr ? rowCursor->Index() : cursorIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size())
        throw eng::ArgumentOutOfRangeException("OptionsScreen: the cursor index " + std::to_string(index) +
                                               " is outside the " + std::to_string(rows.size()) + " rows");
    // Set before the description is fetched, since the text of kConfigValueC depends on the
    // current row's choice index. An empty slot makes it null, which clears the description and
    // leaves no row highlighted.
    currentRow = rows[static_cast<std::size_t>(index)].get();
    if (cursor && currentRow != nullptr && currentRow->view)
        cursor->Follow(currentRow->view->firstAnchor.get());
    UiExtensions::SetTextSafe(descriptionText.get(),
                              currentRow != nullptr ? GetDescription(currentRow->optionId, 0) : "");
    HighlightRow(currentRow);
    UpdateScrollArrows();
}

void OptionsScreen::RefocusCurrentRow() {
    FocusRow(cursor.get(), 0);
}

void OptionsScreen::ResetCursor() {
    // Only sets the index; the refocus that follows is what changes the current row, and
    // RefreshRowStates what recolours the labels.
    if (cursor)
        cursor->SetIndex(0);
    RefocusCurrentRow();
    RefreshRowStates();
}

void OptionsScreen::HighlightRow(OptionRow* row) {
    // Switches every row off before one is switched on, so no more than one slider takes the
    // pointer. Update applies only the current row's slider, so a drag on another would not be
    // stored.
    for (const eng::Ref<OptionRow>& each : rows)
        if (each) {
            each->leftArrow.state = 0;
            each->rightArrow.state = 0;
            each->SetSliderInteractable(false);
        }
    if (row != nullptr) {
        row->leftArrow.state = 1;
        row->rightArrow.state = 1;
        if (row->IsSliderPartShown())
            row->SetSliderInteractable(true);
    }
}

void OptionsScreen::UpdateScrollArrows() {
    // The rows sit in a list that is never larger than its view until the scroll list comes: no arrows.
    UiExtensions::SetObjectActive(scrollUpArrow.get(), false);
    UiExtensions::SetObjectActive(scrollDownArrow.get(), false);
}

bool OptionsScreen::IsRowDisabled(const OptionRow* row) const {
    // The resolution row is locked while the recorded display mode is 1, full screen; before a
    // mode is recorded it counts as usable. The apply row follows the flag that SetApplyRowState
    // sets.
    if (row == nullptr)
        return false;
    if (row->optionId == kResolution) {
        const auto it = valueIndices.find(kDisplayMode);
        return it != valueIndices.end() && it->second == 1;
    }
    return row->optionId == kApply && !row->enabled;
}

bool OptionsScreen::IsUnavailableGamepadRow(const OptionRow* row) const {
    // Kept apart from IsRowDisabled because RefreshRowStates gives such a row a different look
    // when it has the focus.
    return row != nullptr && row->optionId == kGamepadKeys && !HasGamepad();
}

bool OptionsScreen::HasGamepad() {
    // Blank names do not count, so a list of empty entries still means no gamepad.
    for (const std::string& name : eng::Input::GetJoystickNames())
        if (!name.empty())
            return true;
    return false;
}

void OptionsScreen::RefreshRowStates() {
    // Gives each row its unfocused look first; the focused row is then overridden below, so the
    // two steps cannot be swapped.
    for (const eng::Ref<OptionRow>& row : rows)
        if (row)
            row->SetEnabledLook(false, !IsRowDisabled(row.get()) && !IsUnavailableGamepadRow(row.get()));
    // RowAtCursor throws on an empty list, even for index 0.
    if (rows.empty())
        return;
    OptionRow* focused = RowAtCursor();
    if (focused == nullptr)
        return;
    if (IsRowDisabled(focused))
        focused->SetLabelColor(UiColorTable::kDimmed);
    else if (IsUnavailableGamepadRow(focused))
        focused->SetEnabledLook(true, false);
    else
        focused->SetLabelColor(UiColorTable::kHighlight);
}

void OptionsScreen::Decide(bool fromPointer, bool fromListPart, bool fromRowClick) {
    if (currentRow == nullptr)
        return;
    // Keeps a plain click on a row from opening its value list. A key press (false, false, false)
    // and a click on the list part (true, true, false) give false; a row click (true, false, true)
    // gives true. Only the three value list rows look at it.
    const bool suppressed =
        (fromRowClick && !fromListPart) || (!fromRowClick && fromPointer && !fromListPart);
    switch (currentRow->optionId) {
        case kGamepadKeys:
            if (!HasGamepad()) {
                PlaySe(kRefuseSound);
                return;
            }
            [[fallthrough]];
        case kKeyboardKeys:
            // Marks the key configuration as an open list. Only the flag is set: SetValueListOpen
            // would also open the row's own list part, which this row does not use.
            listOpen = true;
            OpenKeyConfig(currentRow->optionId);
            PlaySe(kMoveSound);
            return;
        case kPopupKind19:
            ShowKind19Popup();
            return;
        case kReturnToTitle:
            ShowReturnToTitlePopup();
            PlaySe(kMoveSound);
            return;
        case kQuitGame:
            ShowQuitPopup();
            PlaySe(kMoveSound);
            return;
        case kLanguage:
        case kDisplayMode:
            if (!suppressed)
                OpenValueList();
            return;
        case kResolution:
            if (suppressed)
                return;
            // The same condition as in IsRowDisabled, so a row that looks locked also refuses to
            // open; the two have to change together.
            if (const auto it = valueIndices.find(kDisplayMode);
                it != valueIndices.end() && it->second == 1) {
                PlaySe(kRefuseSound);
                return;
            }
            OpenValueList();
            return;
        case kApply:
            // A disabled apply row still answers, with the refusal sound, so the press does not
            // seem lost.
            if (currentRow->enabled) {
                onApplyRequested();
                PlaySe(kMoveSound);
            } else {
                PlaySe(kRefuseSound);
            }
            return;
        default:
            return;
    }
}

void OptionsScreen::SetValueListOpen(bool open) {
    listOpen = open;
    // Works on the current row, so a list has to be closed before currentRow moves on.
    if (currentRow != nullptr)
        currentRow->SetValueListOpen(open);
}

void OptionsScreen::OpenValueList() {
    // Needs a current row; Decide has checked for one before it calls this.
    SetValueListOpen(true);
    if (cursor && currentRow->view) {
        // Moves the cursor to the list's side of the row and dims it, to show that the row is
        // held; ShowCursor(false) puts it back.
        cursor->Follow(currentRow->view->secondAnchor.get());
        cursor->SetDimmed(true);
    }
    PlaySe(kMoveSound);
    onValueListOpened(currentRow);
}

void OptionsScreen::OnLeftArrowClicked() {
    StepCurrentRow(InputAction::Left);
}

void OptionsScreen::OnRightArrowClicked() {
    StepCurrentRow(InputAction::Right);
}

void OptionsScreen::SetCursorActive(bool active) {
    UiExtensions::SetComponentActive(cursor.get(), active);
}

void OptionsScreen::ShowCursor(bool held) {
    // Moves and dims the cursor without changing its index, so it needs a row that FocusRow has
    // already made current.
    if (!cursor || currentRow == nullptr || !currentRow->view)
        return;
    cursor->Follow(held ? currentRow->view->secondAnchor.get() : currentRow->view->firstAnchor.get());
    cursor->SetDimmed(held);
}

void OptionsScreen::SetShown(bool shown) {
    // A screen shown again starts with no list marked as open, including after the key
    // configuration, which sets the same flag. Hiding leaves the flag alone.
    if (shown)
        listOpen = false;
    UiExtensions::SetObjectActive(root.get(), shown);
}

void OptionsScreen::SetOverlayShown(bool shown) {
    UiExtensions::SetObjectActive(overlay.get(), shown);
}

std::string OptionsScreen::GetDescription(std::int32_t optionId, std::int32_t kind) {
    // Follows the current row's choice and also writes the description line itself, so asking for
    // this text is not free of side effects.
    if (optionId == kConfigValueC)
        return GetValueDescription(kConfigValueC, currentRow != nullptr ? currentRow->choiceIndex : 0);
    // The only option that looks at kind, to tell the two key lists apart; any other kind gives an
    // empty text.
    if (optionId == kPopupKind19)
        return kind == kGamepadKeys ? Message(136) : kind == kKeyboardKeys ? Message(137) : std::string();
    const auto it = TextTable().find(optionId);
    return it != TextTable().end() && it->second.description >= 0 ? Message(it->second.description)
                                                                  : std::string();
}

// --- popups and leaving -------------------------------------------------------------------------------

void OptionsScreen::ShowConfirmPopup(std::int32_t kind, const std::string& caption,
                                     const std::string& message) {
    // One popup at a time: a second request is dropped whole, so the first keeps its texts and its
    // confirm action.
    if (popup)
        return;
    if (!PrefabFactory::HasInstance())
        throw eng::NullReferenceException("OptionsScreen: no prefab factory to make the confirmation popup");
    ChoicePopup* made = PrefabFactory::Instance()->Create<ChoicePopup>();
    if (made == nullptr)
        throw eng::NullReferenceException("OptionsScreen: the choice popup prefab is not loaded");
    // Remembered before the answers are set, as their handlers close the popup through this
    // member.
    popup = made;
    if (made->caption) {
        if (caption.empty())
            UiExtensions::SetComponentActive(made->caption.get(), false);
        made->SetCaption(TextMarkup::StripTags(caption));
        UiExtensions::SetColorSafe(made->caption.get(), UiColorTable::GetColor(UiColorTable::kHighlight));
    }
    made->SetMessage(message);
    // The handlers hold a plain this, so the popup has to be closed before the screen goes away.
    made->SetFirstOption(
        Message(MessageKeys::OverwriteYes), [this] { OnPopupConfirmed(); }, false);
    made->SetSecondOption(Message(MessageKeys::OverwriteNo), [this] { OnPopupDeclinedChosen(); });
    SetActionForPopup(kind);
    // Starts on the second answer, No, so that a repeated decide press does not confirm by
    // accident.
    if (made->options.size() > 1 && made->options[1])
        made->SetCursor(1);
    // Opened last, when texts, answers and the confirm action are in place.
    made->Open();
    onPopupOpened();
}

void OptionsScreen::SetActionForPopup(std::int32_t kind) {
    // A kind without a case keeps the action of the popup before it, so a new kind needs a case of
    // its own.
    switch (kind) {
        case kPopupKind19:
            pendingConfirmAction = [] {};
            break;
        case kReturnToTitle:
            pendingConfirmAction = [this] { ReturnToTitle(); };
            break;
        case kQuitGame:
            pendingConfirmAction = [this] { QuitGame(); };
            break;
        case 23:
        case 24:
        case 25:
            pendingConfirmAction = [this] { onLeft(); };
            break;
        default:
            break;
    }
}

void OptionsScreen::ClosePopup() {
    if (ChoicePopup* open = popup.get())
        open->HideAndDestroy();
    // Cleared at once, whatever the old popup still has to do to disappear, because
    // ShowConfirmPopup refuses while this is set.
    popup = nullptr;
}

void OptionsScreen::OnPopupConfirmed() {
    // Closes before the action runs, so the action may open another popup or leave the screen.
    ClosePopup();
    if (pendingConfirmAction)
        pendingConfirmAction();
}

void OptionsScreen::OnPopupDeclinedChosen() {
    ClosePopup();
    if (onPopupDeclined)
        onPopupDeclined();
}

void OptionsScreen::ShowReturnToTitlePopup() {
    ShowConfirmPopup(kReturnToTitle, "",
                     Message(MessageKeys::ReturnToTitleQuestion) + "\n" +
                         Message(MessageKeys::LeaveNoteSecond) + "\n" + Message(MessageKeys::LeaveNoteFirst));
}

void OptionsScreen::ShowQuitPopup() {
    ShowConfirmPopup(kQuitGame, "",
                     Message(MessageKeys::QuitGameQuestion) + "\n" + Message(MessageKeys::LeaveNoteSecond) +
                         "\n" + Message(MessageKeys::LeaveNoteFirst));
}

void OptionsScreen::ShowKind19Popup() {
    ShowConfirmPopup(kPopupKind19, "", "");
}

void OptionsScreen::ReturnToTitle() {
    if (UiFader::HasInstance())
        UiFader::Instance()->CrossFadeToColor(kLeaveFadeSeconds);
    Log::Instance().Write(LogLevel::General,
                          "Options: back to the title (main state " + std::to_string(kTitleState) + ")");
    ChangeMainState(kTitleState);
    if (onLeft)
        onLeft();
}

void OptionsScreen::QuitGame() {
    QuitApplication();
    if (onLeft)
        onLeft();
}

bool OptionsScreen::IsPopupOpen() const {
    // A popup that exists but is inactive does not count as open, so Update goes on with the rows;
    // ShowConfirmPopup still refuses a new one then.
    return popup && popup->isActiveAndEnabled();
}

void OptionsScreen::UpdatePopup() {
    if (popup)
        popup->Update(true);
}

bool OptionsScreen::SetApplyRowState(bool on) {
    for (const eng::Ref<OptionRow>& row : rows)
        if (row && row->optionId == kApply) {
            // Changes the flag only. Decide obeys it at once, while the look follows at the next
            // RefreshRowStates.
            row->enabled = on;
            return true;
        }
    return false;
}

// --- value lists ----------------------------------------------------------------------------------------

std::string OptionsScreen::GetLanguageName(std::int32_t languageId) {
    return LanguageCodes::GetDisplayName(languageId);
}

OptionRow* OptionsScreen::RowWithId(std::int32_t optionId) const {
    for (const eng::Ref<OptionRow>& row : rows)
        if (row && row->optionId == optionId)
            return row.get();
    // Throws instead of returning null, so each option whose value text or position is set has to
    // have a row in the list.
    throw eng::KeyNotFoundException("OptionsScreen: no row shows option " + std::to_string(optionId));
}

void OptionsScreen::SetValueIndex(std::int32_t optionId, std::int32_t index) {
    // Full screen has no size to choose, so its value text is hidden. This runs before the
    // position is stored and throws if the list has no resolution row, leaving the old position in
    // place.
    if (optionId == kDisplayMode)
        SetResolutionRowShown(index != 1);
    valueIndices[optionId] = index;
}

void OptionsScreen::SetValueText(std::int32_t optionId, std::string text, bool fromEntryName) {
    // Entry names carry a position before the first colon: "3:1920 x 1080 (16:9)" becomes "1920 x
    // 1080 (16:9)", and the colon in the ratio survives. A label without that prefix must be
    // passed with fromEntryName false, or it would be cut down to "9)".
    if (fromEntryName && optionId >= kLanguage && optionId <= kResolution) {
        const auto separator = text.find(kRatioSeparator);
        if (separator != std::string::npos)
            text = text.substr(separator + 1);
        text = Trimmed(text);
    }
    valueTexts[optionId] = text;
    SetRowCaption(optionId, text);
}

void OptionsScreen::SetResolutionRowShown(bool shown) {
    OptionRow* row = RowWithId(kResolution);
    // Hides only the value text; the row itself stays in the list, so cursor positions do not
    // shift.
    if (row->view && row->view->valueText)
        UiExtensions::SetObjectActive(row->view->valueText->gameObject(), shown);
}

void OptionsScreen::SetRowCaption(std::int32_t optionId, const std::string& text) {
    OptionRow* row = RowWithId(optionId);
    if (row->view)
        UiExtensions::SetTextSafe(row->view->valueText.get(), text);
}

std::string OptionsScreen::ResolutionLabel(const eng::Resolution& resolution) {
    // For 1920 by 1080 the divisor is 120 and the ratio 16:9; for 1366 by 768 it is 2 and the
    // ratio 683:384. The lower bound of 1 avoids a division by zero for a size of 0 by 0, whose
    // divisor is 0.
    const int divisor = std::max(1, std::gcd(resolution.width, resolution.height));
    return std::to_string(resolution.width) + kSizeSeparator + std::to_string(resolution.height) +
           kRatioOpen + std::to_string(resolution.width / divisor) + kRatioSeparator +
           std::to_string(resolution.height / divisor) + kRatioClose;
}

std::vector<eng::Resolution> OptionsScreen::AcceptedResolutions(const std::vector<eng::Resolution>& engine) {
    std::vector<eng::Resolution> accepted;
    // Walks the engine's list backwards, so the result is in reverse order and, of entries with
    // the same size, the last listed one stays with its refresh rate. From 1280x720, 1920x1080 at
    // 60 and 1920x1080 at 144 come 1920x1080 at 144 and then 1280x720.
    for (auto it = engine.rbegin(); it != engine.rend(); ++it) {
        // Both sides have to reach their minimum: 800 by 600 passes, 1024 by 576 does not.
        if (it->width < 800 || it->height < 600)
            continue;
        // Compares the size alone, because the label shows no refresh rate and the same text would
        // appear twice.
        const bool known = std::any_of(accepted.begin(), accepted.end(), [&](const eng::Resolution& taken) {
            return taken.width == it->width && taken.height == it->height;
        });
        if (!known)
            accepted.push_back(*it);
    }
    return accepted;
}

}  // namespace game::options
