#include "game/menu/options/OptionsScreen.h"

#include <map>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/menu/options/OptionRow.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/UiFader.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/scenes/MainSceneOwner.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ChoicePopup.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game::options {

namespace {
std::string Message(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(MessageKeys::At(place), true)
                                       : std::string();
}
bool Pressed(const InputAction& action) {
    return InputManager::HasInstance() &&
           InputManager::Instance()->IsInput(action, InputManager::kAllDevices);
}
bool Held(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action, InputManager::kAllDevices);
}
// The label and description places of each option id (-1: none).
struct OptionTexts {
    std::int32_t label;
    std::int32_t description;
};
const std::map<std::int32_t, OptionTexts>& TextTable() {
    static const std::map<std::int32_t, OptionTexts> table{
        {4, {73, 123}},  {5, {74, 124}},  {6, {75, 125}},  {7, {76, 126}},   {8, {77, 127}},
        {9, {78, 128}},  {10, {79, 129}}, {11, {80, 130}}, {12, {81, 131}},  {17, {82, 132}},
        {18, {83, 133}}, {19, {-1, -1}},  {21, {84, 134}}, {22, {85, 135}},  {23, {86, -1}},
        {24, {71, -1}},  {25, {72, -1}},  {26, {512, -1}}, {27, {565, 584}}, {28, {208, -1}}};
    return table;
}
}  // namespace

void OptionsScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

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

OptionRow* OptionsScreen::RowAtCursor() const {
    const std::int32_t index = cursorIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size())
        throw eng::ArgumentOutOfRangeException("OptionsScreen: the cursor index " + std::to_string(index) +
                                               " is outside the " + std::to_string(rows.size()) + " rows");
    return rows[static_cast<std::size_t>(index)].get();
}

std::int32_t OptionsScreen::cursorIndex() const {
    return cursor ? cursor->Index() : 0;
}

std::int32_t OptionsScreen::ActiveRowCount() const {
    std::int32_t count = 0;
    for (const eng::Ref<OptionRow>& row : rows)
        if (row && row->isActiveAndEnabled())
            ++count;
    return count;
}

// --- set-up -------------------------------------------------------------------------------------------

void OptionsScreen::Initialize() {
    ResetRows();
    if (!rows.empty()) {
        if (!cursor) {
            eng::GameObject* parent =
                cursorParent
                    ? cursorParent.get()
                    : (rows.front() && rows.front()->view ? rows.front()->view->firstAnchor.get() : nullptr);
            cursor = MenuCursor::Create(parent, false);
            SetCursorActive(false);
        }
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
        if (row->view)
            row->view->Reset();
        SetupRow(row.get());
        row->rowClick.position = position;
        row->listClick.position = position;
        ++position;
    }
}

void OptionsScreen::SetupRow(OptionRow* row) {
    if (row == nullptr)
        return;
    const auto it = TextTable().find(row->optionId);
    if (it != TextTable().end() && it->second.label >= 0)
        row->SetLabel(Message(it->second.label));
}

void OptionsScreen::WireRowClicks() {
    for (const eng::Ref<OptionRow>& row : rows) {
        if (!row)
            continue;
        eng::Ref<OptionRow> target = row;
        eng::Ref<OptionsScreen> self(this);
        row->rowClick.action = [self, target] {
            if (self && target)
                self->OnRowClicked(target.get());
        };
        row->listClick.action = [self, target] {
            if (self && target)
                self->OnListClicked(target.get());
        };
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
    if (row->rowClick.position == cursorIndex()) {
        Decide(true, false, true);
        return;
    }
    if (currentRow != nullptr)
        currentRow->SetValueListOpen(false);
    listOpen = false;
    PlaySe(kMoveSound);
    if (cursor)
        cursor->SetIndex(row->rowClick.position);
    RefocusCurrentRow();
    RefreshRowStates();
    onRowPointed(row);
}

void OptionsScreen::OnListClicked(OptionRow* row) {
    if (row->listClick.position != cursorIndex()) {
        listOpen = false;
        if (currentRow != nullptr)
            currentRow->SetValueListOpen(false);
        if (cursor)
            cursor->SetIndex(row->listClick.position);
        currentRow = row;
        onRowPointed(row);
        Decide(true, true, false);
        return;
    }
    if (!listOpen)
        Decide(true, true, false);
}

// --- per frame ----------------------------------------------------------------------------------------

void OptionsScreen::Update(bool suppressInput) {
    if (IsPopupOpen()) {
        popup->Update(true);
        return;
    }
    if (suppressInput)
        return;
    RefreshRowStates();
    UpdateScrollArrows();
    float start = RepeatTimer::kStartInterval;
    if (Pressed(InputAction::Up) || Pressed(InputAction::Down) || Pressed(InputAction::Left) ||
        Pressed(InputAction::Right)) {
        repeatTimer_.Reset();
        start = 0.0f;
    }
    repeatTimer_.Tick([this] { OnCursorRepeat(); }, start, RepeatTimer::kShrinkStep, RepeatTimer::kFloor);
    if (Pressed(InputAction::Decide))
        Decide(false, false, false);
}

void OptionsScreen::OnCursorRepeat() {
    // Wrapping past an end only on the first step of a press: a held key stops at the end.
    const bool wrap = repeatTimer_.shrink() == 0.0f;
    const auto refocus = [this](std::int32_t) { RefocusCurrentRow(); };
    if (Held(InputAction::Up)) {
        if (cursor)
            cursor->Prev(refocus, ActiveRowCount(), wrap);
    } else if (Held(InputAction::Down)) {
        if (cursor)
            cursor->Next(refocus, ActiveRowCount(), wrap);
    } else {
        // Left and right change choice and slider values, which come with their rows.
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
    if (cursor)
        cursor->SetIndex(0);
    RefocusCurrentRow();
    RefreshRowStates();
}

void OptionsScreen::HighlightRow(OptionRow* row) {
    for (const eng::Ref<OptionRow>& each : rows)
        if (each) {
            each->leftArrow.state = 0;
            each->rightArrow.state = 0;
        }
    if (row != nullptr) {
        row->leftArrow.state = 1;
        row->rightArrow.state = 1;
    }
}

void OptionsScreen::UpdateScrollArrows() {
    // The rows sit in a list that is never larger than its view until the scroll list comes: no arrows.
    UiExtensions::SetObjectActive(scrollUpArrow.get(), false);
    UiExtensions::SetObjectActive(scrollDownArrow.get(), false);
}

bool OptionsScreen::IsRowDisabled(const OptionRow* row) const {
    if (row == nullptr)
        return false;
    if (row->optionId == kResolution) {
        const auto it = valueIndices.find(kDisplayMode);
        return it != valueIndices.end() && it->second == 1;
    }
    return row->optionId == kApply && !row->enabled;
}

bool OptionsScreen::IsUnavailableGamepadRow(const OptionRow* row) const {
    return row != nullptr && row->optionId == kGamepadKeys && !HasGamepad();
}

bool OptionsScreen::HasGamepad() {
    for (const std::string& name : eng::Input::GetJoystickNames())
        if (!name.empty())
            return true;
    return false;
}

void OptionsScreen::RefreshRowStates() {
    for (const eng::Ref<OptionRow>& row : rows)
        if (row)
            row->SetEnabledLook(false, !IsRowDisabled(row.get()) && !IsUnavailableGamepadRow(row.get()));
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
            if (const auto it = valueIndices.find(kDisplayMode);
                it != valueIndices.end() && it->second == 1) {
                PlaySe(kRefuseSound);
                return;
            }
            OpenValueList();
            return;
        case kApply:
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

void OptionsScreen::OpenValueList() {
    listOpen = true;
    currentRow->SetValueListOpen(true);
    if (cursor && currentRow->view) {
        cursor->Follow(currentRow->view->secondAnchor.get());
        cursor->SetDimmed(true);
    }
    PlaySe(kMoveSound);
    onValueListOpened(currentRow);
}

void OptionsScreen::OnLeftArrowClicked() {
    // Choice and slider rows answer their arrows; they come with their rows.
}

void OptionsScreen::OnRightArrowClicked() {}

void OptionsScreen::SetCursorActive(bool active) {
    UiExtensions::SetComponentActive(cursor.get(), active);
}

void OptionsScreen::ShowCursor(bool held) {
    if (!cursor || currentRow == nullptr || !currentRow->view)
        return;
    cursor->Follow(held ? currentRow->view->secondAnchor.get() : currentRow->view->firstAnchor.get());
    cursor->SetDimmed(held);
}

void OptionsScreen::SetShown(bool shown) {
    if (shown)
        listOpen = false;
    UiExtensions::SetObjectActive(root.get(), shown);
}

void OptionsScreen::SetOverlayShown(bool shown) {
    UiExtensions::SetObjectActive(overlay.get(), shown);
}

std::string OptionsScreen::GetDescription(std::int32_t optionId, std::int32_t kind) {
    if (optionId == kPopupKind19)
        return kind == kGamepadKeys ? Message(136) : kind == kKeyboardKeys ? Message(137) : std::string();
    const auto it = TextTable().find(optionId);
    return it != TextTable().end() && it->second.description >= 0 ? Message(it->second.description)
                                                                  : std::string();
}

// --- popups and leaving -------------------------------------------------------------------------------

void OptionsScreen::ShowConfirmPopup(std::int32_t kind, const std::string& caption,
                                     const std::string& message) {
    if (popup)
        return;
    if (!PrefabFactory::HasInstance())
        throw eng::NullReferenceException("OptionsScreen: no prefab factory to make the confirmation popup");
    ChoicePopup* made = PrefabFactory::Instance()->Create<ChoicePopup>();
    if (made == nullptr)
        throw eng::NullReferenceException("OptionsScreen: the choice popup prefab is not loaded");
    popup = made;
    if (made->caption) {
        if (caption.empty())
            UiExtensions::SetComponentActive(made->caption.get(), false);
        made->SetCaption(caption);
        UiExtensions::SetColorSafe(made->caption.get(), UiColorTable::GetColor(UiColorTable::kHighlight));
    }
    made->SetMessage(message);
    made->SetFirstOption(
        Message(MessageKeys::OverwriteYes), [this] { OnPopupConfirmed(); }, false);
    made->SetSecondOption(Message(MessageKeys::OverwriteNo), [this] { OnPopupDeclinedChosen(); });
    SetActionForPopup(kind);
    if (made->options.size() > 1 && made->options[1])
        made->SetCursor(1);
    made->Open();
    onPopupOpened();
}

void OptionsScreen::SetActionForPopup(std::int32_t kind) {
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
    popup = nullptr;
}

void OptionsScreen::OnPopupConfirmed() {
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
    return popup && popup->isActiveAndEnabled();
}

void OptionsScreen::UpdatePopup() {
    if (popup)
        popup->Update(true);
}

bool OptionsScreen::SetApplyRowState(bool on) {
    for (const eng::Ref<OptionRow>& row : rows)
        if (row && row->optionId == kApply) {
            row->enabled = on;
            return true;
        }
    return false;
}

}  // namespace game::options
