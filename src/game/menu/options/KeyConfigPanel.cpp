/*
 * Runs a key rebinding screen as a state machine: Initialize prepares rows, cursors and states, an
 * Open call requests a page, and Tick runs the current state's step and then moves to the state
 * held in requestedState_. The list steps turn input into calls of onDecide_ and onCancel_, and
 * deciding an action row leads to a capture step that hands the button or key to AssignPadButton
 * or AssignKey. Those two, like a confirmed reset, change the ConfigManager tables, bring the live
 * bindings in line, refresh the key guides and write the options file. The list, capture and click
 * code share cursorIndex_ and selected_, which SelectRow sets together. Where the panel builds its
 * own rows, BuildRows has to run before Initialize, which numbers the rows and connects their
 * buttons.
 */
#include "game/menu/options/KeyConfigPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/data/hooks/KeyBindingRowsHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/lists/ScrollMarkers.h"
#include "game/menu/options/KeyConfigRow.h"
#include "game/menu/owned/MenuGuideHost.h"
#include "game/state/save/OptionsFile.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/KeyBindingSetup.h"
#include "game/system/input/KeyGuideRegistry.h"
#include "game/system/input/KeyTables.h"
#include "game/system/input/PadButton.h"
#include "game/system/input/PadConfig.h"
#include "game/system/input/PlatformInfo.h"
#include "game/system/messages/FixedText.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/storage/SaveFileCodec.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ChoicePopup.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/WheelScroller.h"

namespace game::options {

namespace {
// Message places of the panel's texts.
constexpr std::int32_t kPadResetQuestion = 136;
constexpr std::int32_t kKeyResetQuestion = 137;
constexpr std::int32_t kYes = 177;
constexpr std::int32_t kNo = 178;
constexpr std::int32_t kHeaderAction = 415;
constexpr std::int32_t kHeaderBinding = 416;
// Scroll positions run from 1 at the top of a list down to 0 at its bottom, so moving down
// subtracts.
constexpr float kTop = 1.0f;
constexpr float kBottomEpsilon = 0.0001f;
constexpr float kWheelSpeed = 0.1f;

// Without an input manager this reads as not pressed, so the page steps need no check of their
// own. The mode narrows the test to one kind of device; by default all devices count.
bool Pressed(const InputAction& action, int mode = InputManager::kAllDevices) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action, mode);
}
bool Held(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action);
}
const KeyBindingRowsHook* RowsHook() {
    return ServiceHub::Instance().Hook<KeyBindingRowsHook>();
}
MessageRequest KeyConfigPanelGuide(std::int32_t place, std::vector<const InputAction*> keys) {
    return MessageRequest(MessageKeys::At(place), 0, std::move(keys));
}
void SetShown(const eng::Ref<eng::GameObject>& object, bool shown) {
    UiExtensions::SetObjectActive(object.get(), shown);
}
}  // namespace

// The rows come from the installed hook, or from a default-constructed one when none is installed.
// The temporary hook lives until the return expression has been evaluated, which is long enough
// because the rows are returned by value.
KeyBindingRows KeyConfigPanel::PadListData() {
    const KeyBindingRowsHook* hook = RowsHook();
    return hook != nullptr ? hook->Kind17ShortList() : KeyBindingRowsHook().Kind17ShortList();
}
KeyBindingRows KeyConfigPanel::KeyListData() {
    const KeyBindingRowsHook* hook = RowsHook();
    return hook != nullptr ? hook->Kind18FullList() : KeyBindingRowsHook().Kind18FullList();
}
KeyBindingRows KeyConfigPanel::KeyMouseData() {
    const KeyBindingRowsHook* hook = RowsHook();
    return hook != nullptr ? hook->Kind18FullExtraList() : KeyBindingRowsHook().Kind18FullExtraList();
}
// Picks the row data by view mode. A mode other than 0, 1 or 2 gives an empty list, and SetupRows
// then hides the page's ordinary rows instead of failing.
KeyBindingRows KeyConfigPanel::PadViewData(int mode) {
    // Declared before the pointer that may refer to it, so the default hook stays alive for the
    // whole switch.
    const KeyBindingRowsHook fallback;
    const KeyBindingRowsHook* hook = RowsHook() != nullptr ? RowsHook() : &fallback;
    switch (mode) {
        case 0:
            return hook->Kind17Layout0List();
        case 1:
            return hook->Kind17Layout1List();
        case 2:
            return hook->Kind17Layout2List();
        default:
            return {};
    }
}
KeyBindingRows KeyConfigPanel::KeyViewData(int mode) {
    const KeyBindingRowsHook fallback;
    const KeyBindingRowsHook* hook = RowsHook() != nullptr ? RowsHook() : &fallback;
    switch (mode) {
        case 0:
            return hook->Kind18Layout0List();
        case 1:
            return hook->Kind18Layout1List();
        case 2:
            return hook->Kind18Layout2List();
        default:
            return {};
    }
}
KeyBindingRows KeyConfigPanel::KeyViewMouseData() {
    const KeyBindingRowsHook* hook = RowsHook();
    return hook != nullptr ? hook->Kind18LayoutExtraList() : KeyBindingRowsHook().Kind18LayoutExtraList();
}

void KeyConfigPanel::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

// A name list that holds only empty strings counts as no joystick, so testing the list's size
// would not be enough. Virtual, so a subclass can supply its own answer.
bool KeyConfigPanel::JoystickConnected() const {
    for (const std::string& name : eng::Input::GetJoystickNames())
        if (!name.empty())
            return true;
    return false;
}

// Sizes each row list from the hook's data at the time of the call. The number of rows is fixed
// from then on: SetupRows hides surplus rows, but data entries beyond the last row are not shown.
void KeyConfigPanel::BuildRows() {
    const auto make = [this](Rows& rows, const eng::Ref<eng::GameObject>& body, const std::string& prefix,
                             int actionRows, int mouseRows, bool special) {
        // A list that already has rows is left as it is, so prefab rows win and a second call adds
        // nothing.
        if (!rows.empty())
            return;
        eng::GameObject* parent = body ? body.get() : gameObject();
        // One counter runs through all the groups, so names stay unique within a list: with 4
        // action rows, the pad list has PadRow0 to PadRow3, then PadRow4 for reset and PadRow5 for
        // view.
        int n = 0;
        for (int i = 0; i < actionRows; ++i)
            rows.push_back(
                KeyConfigRow::Create(parent, prefix + std::to_string(n++), KeyConfigRow::kOrdinary, false));
        for (int i = 0; i < mouseRows; ++i)
            rows.push_back(
                KeyConfigRow::Create(parent, prefix + std::to_string(n++), KeyConfigRow::kOrdinary, true));
        if (special) {
            rows.push_back(
                KeyConfigRow::Create(parent, prefix + std::to_string(n++), KeyConfigRow::kResetRow, false));
            rows.push_back(
                KeyConfigRow::Create(parent, prefix + std::to_string(n++), KeyConfigRow::kViewRow, false));
        }
    };
    make(padRows, padListBody, "PadRow", static_cast<int>(PadListData().size()), 0, true);
    make(keyRows, keyListBody, "KeyRow", static_cast<int>(KeyListData().size()),
         static_cast<int>(KeyMouseData().size()), true);
    // One set of view rows serves all three modes, so it is made as long as the longest of them.
    // With lists of 9, 11 and 10 entries, 11 rows would be made, and the surplus is hidden when a
    // shorter mode is shown.
    std::size_t padView = 0;
    std::size_t keyView = 0;
    for (int mode = 0; mode < 3; ++mode) {
        padView = std::max(padView, PadViewData(mode).size());
        keyView = std::max(keyView, KeyViewData(mode).size());
    }
    make(padViewRows, padViewBody, "PadViewRow", static_cast<int>(padView), 0, false);
    make(keyViewRows, keyViewBody, "KeyViewRow", static_cast<int>(keyView),
         static_cast<int>(KeyViewMouseData().size()), false);
}

void KeyConfigPanel::Initialize() {
    InitStateMachine();
    if (title) {
        title->set_text("");
        title->set_color(UiColorTable::GetColor(UiColorTable::kNormalText));
        title->gameObject()->SetActive(true);
    }
    // The headers come as two pairs of action and binding captions. A header beyond the fourth has
    // no entry here and gets an empty text, which keeps the index inside the array.
    const std::int32_t headerPlaces[] = {kHeaderAction, kHeaderBinding, kHeaderAction, kHeaderBinding};
    for (std::size_t i = 0; i < headers.size(); ++i) {
        if (!headers[i])
            continue;
        headers[i]->set_color(UiColorTable::GetColor(UiColorTable::kCaption));
        headers[i]->set_text(i < 4 ? FixedText::Get(headerPlaces[i]) : std::string());
        headers[i]->gameObject()->SetActive(true);
    }
    InitRows();
    // Leaves the machine without a current state; together with the idle request this makes Tick
    // do nothing until an Open call.
    requestedState_ = kIdle;
}

// Gives each state an enter function and, except for idle, a step. Most functions are shared by
// the pad and keyboard sides through the pad flag. Both reset questions use the same step, since
// the side is already held in the popup's answer callbacks.
void KeyConfigPanel::InitStateMachine() {
    states_ = std::make_unique<StateMachine<int>>();
    states_->AddState(kIdle, [this] { EnterIdle(); });
    states_->AddState(
        kPadList, [this] { EnterList(true); }, [this] { UpdatePadList(); });
    states_->AddState(
        kPadCapture, [this] { EnterCapture(true); }, [this] { UpdatePadCapture(); });
    states_->AddState(
        kPadView, [this] { EnterView(true); }, [this] { UpdateView(true); });
    states_->AddState(
        kPadReset, [this] { EnterResetConfirm(true); }, [this] { UpdateResetConfirm(); });
    states_->AddState(
        kKeyList, [this] { EnterList(false); }, [this] { UpdateKeyboardList(); });
    states_->AddState(
        kKeyCapture, [this] { EnterCapture(false); }, [this] { UpdateKeyboardCapture(); });
    states_->AddState(
        kKeyView, [this] { EnterView(false); }, [this] { UpdateView(false); });
    states_->AddState(
        kKeyReset, [this] { EnterResetConfirm(false); }, [this] { UpdateResetConfirm(); });
}

// Numbers and clears the rows, makes the two cursors and connects the clicks. It relies on the row
// lists being filled, because rows added later would have neither a position nor a click handler.
void KeyConfigPanel::InitRows() {
    const auto init = [](Rows& rows, std::int32_t column) {
        std::int32_t position = 0;
        for (eng::Ref<KeyConfigRow>& row : rows) {
            if (row) {
                row->Clear();
                // The view lists pass 0 and so get no column here; they receive it from SetupRows
                // when the page is entered.
                if (column != 0)
                    row->SetMode(column);
                row->position = position;
            }
            // Empty slots are counted too, so a row's position always equals its index in the
            // list. SelectRow and OnRowClicked depend on that match.
            ++position;
        }
    };
    init(padRows, KeyConfigRow::kPadColumn);
    init(keyRows, KeyConfigRow::kKeyColumn);
    init(spareRows, KeyConfigRow::kKeyColumn);
    init(padViewRows, 0);
    init(keyViewRows, 0);
    if (!padRows.empty() && padRows.front()) {
        if (cursorParent && !cursor_) {
            cursor_ = MenuCursor::Create(cursorParent.get(), false);
            valueCursor_ = MenuCursor::Create(cursorParent.get(), false);
        }
        if (cursor_)
            cursor_->Follow(padRows.front()->GetTextA());
        if (valueCursor_) {
            valueCursor_->Follow(padRows.front()->GetTextC());
            // The value cursor stays hidden until EnterCapture shows it beside the binding being
            // changed.
            valueCursor_->gameObject()->SetActive(false);
        }
        selected_ = padRows.front();
    }
    // Only the two list pages react to clicks; view rows and spare rows get no listener.
    for (Rows* rows : {&padRows, &keyRows})
        for (eng::Ref<KeyConfigRow>& row : *rows)
            if (row)
                if (auto* button = row->gameObject()->GetComponent<eng::Button>()) {
                    KeyConfigRow* target = row.get();
                    button->onClick.AddListener([this, target] { OnRowClicked(target); });
                }
}

// The step runs before the state change, so a request made by a step or a row callback inside it
// is taken in the same Tick. A request equal to the current state does not enter that state again.
void KeyConfigPanel::Tick() {
    if (!states_)
        return;
    // While the notice of a failed save is showing, it alone is updated. The page's step and any
    // pending state change wait until it is gone.
    if (ChoicePopup* notice = saveFailed_.Get()) {
        notice->Update(true);
        return;
    }
    states_->Update();
    // Before the first page is opened there is no current key to compare with, so this case is
    // settled first.
    if (!states_->HasCurrentState() && requestedState_ == kIdle)
        return;
    if (!states_->HasCurrentState() || states_->CurrentKey() != requestedState_)
        states_->ChangeState(requestedState_);
}

// Starts at the first row and enters the list at once instead of waiting for Tick. requestedState_
// is set as well; otherwise the next Tick would see a difference and switch back to the old
// request.
void KeyConfigPanel::OpenPadList(const std::string& caption) {
    cursorIndex_ = 0;
    isClosed_ = false;
    UiExtensions::SetTextSafe(title.get(), caption);
    requestedState_ = kPadList;
    if (states_)
        states_->ChangeState(kPadList);
}

void KeyConfigPanel::OpenKeyboardList(const std::string& caption) {
    cursorIndex_ = 0;
    isClosed_ = false;
    UiExtensions::SetTextSafe(title.get(), caption);
    requestedState_ = kKeyList;
    if (states_)
        states_->ChangeState(kKeyList);
}

// Only records the request, so the page is entered by the next Tick, unlike the list pages. The
// mode must be stored by then, as EnterView reads viewMode. Cancelling leads to the pad list, not
// out of the panel.
void KeyConfigPanel::OpenPadView(const std::string& caption, int mode) {
    viewMode = mode;
    isClosed_ = false;
    UiExtensions::SetTextSafe(title.get(), caption);
    requestedState_ = kPadView;
}

void KeyConfigPanel::OpenKeyboardView(const std::string& caption, int mode) {
    viewMode = mode;
    isClosed_ = false;
    UiExtensions::SetTextSafe(title.get(), caption);
    requestedState_ = kKeyView;
}

// May be called from inside a state's step, as UpdatePadList does. Setting the request and the
// state together keeps the rest of that Tick from changing state again. The closed callback comes
// last, so it finds the panel already closed and idle.
void KeyConfigPanel::Close() {
    isClosed_ = true;
    requestedState_ = kIdle;
    if (states_)
        states_->ChangeState(kIdle);
    if (closed)
        closed();
}

KeyConfigRow* KeyConfigPanel::selectedRow() const {
    return selected_.get();
}

ChoicePopup* KeyConfigPanel::popup() const {
    return popup_.get();
}

// Counts shown rows rather than finding the last one. The result serves as a limit for cursor
// positions only if no hidden row comes before a shown one.
std::int32_t KeyConfigPanel::ActiveCount(const Rows& rows) {
    std::int32_t count = 0;
    for (const eng::Ref<KeyConfigRow>& row : rows)
        if (row && row->enabled() && row->gameObject()->activeSelf())
            ++count;
    return count;
}

// The result refers to the same row objects in the same order, so filling entry i of it changes
// the i-th mouse row of the full list.
KeyConfigPanel::Rows KeyConfigPanel::MouseRows(const Rows& rows) {
    Rows mouse;
    for (const eng::Ref<KeyConfigRow>& row : rows)
        if (row && row->mouseRow)
            mouse.push_back(row);
    return mouse;
}

// Covers a close that happens while the reset question is open; popupClosed is not called for
// that.
void KeyConfigPanel::EnterIdle() {
    ClosePopup();
}

// Also the way back from capture, view and reset. cursorIndex_ is left alone, so the cursor
// returns to the row it was on unless an Open call or a confirmed reset set it to 0.
void KeyConfigPanel::EnterList(bool pad) {
    isCapturing_ = false;
    AttachGuide(false);
    // The bar and the host get different entries, as only the host's list includes the close key.
    // lastGuide_ ends up with the second of the two, the host's.
    ShowGuide({KeyConfigPanelGuide(MessageKeys::GuideSelect, {&InputAction::Up, &InputAction::Down}),
               KeyConfigPanelGuide(MessageKeys::GuideDecide, {&InputAction::Decide}),
               KeyConfigPanelGuide(MessageKeys::Back, {&InputAction::Cancel})},
              true, false);
    ShowGuide({KeyConfigPanelGuide(MessageKeys::GuideClose, {&InputAction::Option1}),
               KeyConfigPanelGuide(MessageKeys::GuideSelect, {&InputAction::Up, &InputAction::Down}),
               KeyConfigPanelGuide(MessageKeys::GuideDecide, {&InputAction::Decide}),
               KeyConfigPanelGuide(MessageKeys::Back, {&InputAction::Cancel})},
              false, true);
    ClosePopup();
    // Must be cleared before SelectRow below, which reads it to choose the text the cursor
    // follows.
    capturePulse_ = false;
    SetCursorsShown(true, false);
    SetShown(padPage, pad);
    SetShown(keyPage, !pad);
    SetShown(pad ? padListBody : keyListBody, true);
    SetShown(pad ? padViewBody : keyViewBody, false);
    onDecide_ = [this, pad] { OnListDecide(pad); };
    onCancel_ = [this] { OnListCancel(); };
    if (pad) {
        SetupRows(KeyConfigRow::kPadColumn, padRows, PadListData());
    } else {
        SetupRows(KeyConfigRow::kKeyColumn, keyRows, KeyListData());
        // The first pass matches data to rows by index and leaves the mouse rows shown but
        // unfilled, as their index lies past the keyboard data. This second pass fills them,
        // counting from the first mouse row.
        Rows mouse = MouseRows(keyRows);
        SetupRows(KeyConfigRow::kKeyColumn, mouse, KeyMouseData());
    }
    SelectRow(cursorIndex_, pad ? nullptr : keyListScroll.get(), pad ? padRows : keyRows);
    if (!pad && keyListScroll) {
        // The page is entered again after every capture, so the old listeners go first; otherwise
        // one more would pile up each time.
        keyListScroll->onValueChanged.RemoveAllListeners();
        keyListScroll->onValueChanged.AddListener(
            [this](eng::Vector2) { UpdateScrollArrows(keyListScroll.get()); });
    }
}

// Losing the joystick closes the whole panel, and the return keeps the input of this step from
// acting on a closed page.
void KeyConfigPanel::UpdatePadList() {
    if (!JoystickConnected()) {
        Close();
        return;
    }
    ListInput(nullptr, padRows);
}

void KeyConfigPanel::UpdateKeyboardList() {
    ListInput(keyListScroll.get(), keyRows);
}

// The repeat timer decides when a step is due, and the held keys decide its direction, with up
// winning if both are held. The cursor stops at both ends: with 6 shown rows it stays within 0 to
// 5 and does not wrap around.
void KeyConfigPanel::ListInput(eng::ScrollRect* scroll, Rows& rows) {
    const bool fresh = Pressed(InputAction::Up) || Pressed(InputAction::Down);
    repeat_.TickMenu(fresh, [this, scroll, &rows] {
        const std::int32_t count = ActiveCount(rows);
        if (count <= 0)
            return;
        if (Held(InputAction::Up)) {
            SelectRow(std::max(0, cursorIndex_ - 1), scroll, rows);
        } else if (Held(InputAction::Down)) {
            SelectRow(std::min(count - 1, cursorIndex_ + 1), scroll, rows);
        } else {
            return;
        }
        PlaySe(kMoveSound);
    });
    if (Pressed(InputAction::Decide)) {
        if (onDecide_)
            onDecide_();
    } else if (Pressed(InputAction::Cancel)) {
        if (onCancel_)
            onCancel_();
    }
    if (scroll != nullptr)
        WheelScroller::ScrollByWheelVertical(scroll, kWheelSpeed);
}

// An index outside the list or an empty slot changes nothing, so the previous selection stays
// valid. A null scroll means the page does not scroll.
void KeyConfigPanel::SelectRow(std::int32_t index, eng::ScrollRect* scroll, Rows& rows) {
    if (index < 0 || index >= static_cast<std::int32_t>(rows.size()) ||
        !rows[static_cast<std::size_t>(index)])
        return;
    KeyConfigRow* row = rows[static_cast<std::size_t>(index)].get();
    cursorIndex_ = index;
    selected_ = row;
    if (cursor_)
        cursor_->Follow(capturePulse_ ? row->GetTextB() : row->GetTextA());
    for (eng::Ref<KeyConfigRow>& other : rows)
        if (other)
            other->SetHighlighted(other->position == index);
    if (scroll != nullptr && scroll->HiddenHeight() > 0.0f) {
        // The list's rows are even: the cursor's share of the list is its scroll share.
        const std::int32_t count = ActiveCount(rows);
        const float share = count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0f;
        // With 17 shown rows, index 8 has a share of 8/16 and gives position 0.5, while index 16
        // gives 0, the bottom. A single row has a share of 0, which avoids dividing by zero.
        scroll->set_verticalNormalizedPosition(index == 0 ? kTop : kTop - share);
    }
    UpdateScrollArrows(scroll);
}

void KeyConfigPanel::UpdateScrollArrows(eng::ScrollRect* scroll) {
    const bool scrollable = scroll != nullptr && scroll->HiddenHeight() > 0.0f;
    lists::ScrollMarkers::Show(upArrow.get(), downArrow.get(), scrollable,
                               scrollable ? scroll->verticalNormalizedPosition() : 0.0f, kBottomEpsilon,
                               kTop);
}

// Entry i of the data goes to row i. Ordinary rows past the data are hidden, while reset, view and
// mouse rows stay shown: with 13 entries and 17 rows, the last four keep their place without being
// bound here.
void KeyConfigPanel::SetupRows(std::int32_t column, Rows& rows, const KeyBindingRows& data) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        KeyConfigRow* row = rows[i].get();
        if (row == nullptr)
            continue;
        if (i >= data.size()) {
            row->gameObject()->SetActive(row->rowKind != KeyConfigRow::kOrdinary || row->mouseRow);
            continue;
        }
        row->gameObject()->SetActive(true);
        row->SetBinding(column, data[i].actionSlot, !data[i].enabled, data[i].texts);
        row->SetDescriptionTexts(data[i].texts);
    }
}

// Reached from the decide key and from a click on the selected row. It only records a request, so
// a click outside Tick takes effect at the next one.
void KeyConfigPanel::OnListDecide(bool pad) {
    KeyConfigRow* row = selected_.get();
    if (row == nullptr)
        return;
    const int kind = row->rowKind;
    // Needed because a click can arrive between two steps, before UpdatePadList has noticed that
    // the joystick is gone. Reset and view rows need no joystick here.
    if (pad && kind == KeyConfigRow::kOrdinary && !JoystickConnected()) {
        PlaySe(kCancelSound);
        return;
    }
    PlaySe(kMoveSound);
    if (kind == KeyConfigRow::kResetRow) {
        requestedState_ = pad ? kPadReset : kKeyReset;
    } else if (kind == KeyConfigRow::kViewRow) {
        requestedState_ = pad ? kPadView : kKeyView;
    } else {
        requestedState_ = pad ? kPadCapture : kKeyCapture;
        // Set with the request, not on entry, so isCapturing already answers true before the state
        // has changed. EnterList clears it.
        isCapturing_ = true;
    }
}

void KeyConfigPanel::OnListCancel() {
    PlaySe(kCancelSound);
    Close();
}

// Clicks count only on the two list pages, so a capture, a view or an open question cannot be
// disturbed by them.
void KeyConfigPanel::OnRowClicked(KeyConfigRow* row) {
    if (row == nullptr || !states_)
        return;
    const int state = states_->CurrentKey();
    if (state != kPadList && state != kKeyList)
        return;
    if (row->position == cursorIndex_) {
        if (onDecide_)
            onDecide_();
        return;
    }
    const bool pad = state == kPadList;
    SelectRow(row->position, pad ? nullptr : keyListScroll.get(), pad ? padRows : keyRows);
    PlaySe(kMoveSound);
}

void KeyConfigPanel::EnterCapture(bool pad) {
    ClearGuides();
    SetCursorsShown(true, true);
    // Set before SelectRow so that the call moves the main cursor to the text used while
    // capturing.
    capturePulse_ = true;
    if (!pad)
        onCancel_ = nullptr;
    Rows& rows = pad ? padRows : keyRows;
    SelectRow(cursorIndex_, pad ? nullptr : keyListScroll.get(), rows);
    if (valueCursor_ && selected_)
        valueCursor_->Follow(selected_->GetTextC());
}

// Waits until a button from 0 to 3 is pressed; a button such as 5 is ignored and the capture goes
// on. It ends with a binding or with the loss of the joystick, as there is no cancel key here.
void KeyConfigPanel::UpdatePadCapture() {
    if (!JoystickConnected()) {
        Close();
        return;
    }
    if (!PadConfig::HasInstance())
        return;
    const int button = PadConfig::Instance()->GetPressedPadButton();
    if (button < 0 || button > kLastAssignablePadButton || !selected_)
        return;
    PlaySe(kMoveSound);
    AssignPadButton(selected_->actionSlot(), button);
    requestedState_ = kPadList;
}

// Keyboard rows take the first bindable key and ignore others, staying in the capture. Mouse rows
// wait for decide or cancel in the mouse mode instead, so the bindable test does not apply to
// them.
void KeyConfigPanel::UpdateKeyboardCapture() {
    KeyConfigRow* row = selected_.get();
    if (row == nullptr)
        return;
    const int key = InputManager::GetPressedKey();
    if (!row->mouseRow) {
        if (key != 0 && KeyTables::IsBindableKey(key)) {
            PlaySe(kMoveSound);
            AssignKey(kKindKeyboard, row->actionSlot(), key);
            requestedState_ = kKeyList;
        }
    } else if (InputManager::HasInstance() &&
               (InputManager::Instance()->IsInput(InputAction::Decide, kKindMouse, true) ||
                InputManager::Instance()->IsInput(InputAction::Cancel, kKindMouse, true))) {
        PlaySe(kMoveSound);
        AssignKey(kKindMouse, row->actionSlot(), key);
        requestedState_ = kKeyList;
    }
    // The wheel still scrolls the list while a key is awaited.
    if (keyListScroll)
        WheelScroller::ScrollByWheelVertical(keyListScroll.get(), kWheelSpeed);
}

// Works on the table of the current platform value, filled with the defaults if there is none yet,
// so that the exchange has a full set of bindings to work on.
void KeyConfigPanel::AssignPadButton(std::int32_t actionSlot, int button) {
    const int type = PlatformInfo::GetPlatformValue();
    auto& tables = ConfigManager::Instance().DeviceKeyCodes();
    if (tables.find(type) == tables.end())
        tables[type] = KeyBindingSetup::DefaultPadTable(type);
    PadLayout& table = tables[type];
    // A copy, because RebindPad may remove an entry and the table alone would no longer tell
    // which. If the copy holds ids 1 and 2 and the table afterwards only 1, the action of id 2 is
    // set to no button below.
    const PadLayout before = table;
    KeyBindingSetup::RebindPad(InputAction::FromSlot(actionSlot), button, table);
    // The table stores ids, so each one is matched against the known actions to reach the live
    // binding.
    for (const auto& [id, pad] : table)
        for (const InputAction* action : InputAction::All())
            if (action->id() == id)
                KeyBindingSetup::SetPadBinding(*action, pad);
    // The action that gave its button away without getting one back is left with none in play too.
    if (PadConfig::HasInstance())
        for (const auto& [id, pad] : before)
            if (table.find(id) == table.end())
                PadConfig::Instance()->SetPadForAction(ActionIdName(id), kNoPadButton);
    // Comes after the live bindings are set, so the guides are refreshed from the new state.
    if (KeyGuideRegistry::HasInstance())
        KeyGuideRegistry::Instance()->Refresh();
    SaveOptions();
}

void KeyConfigPanel::AssignKey(int kind, std::int32_t actionSlot, int keyCode) {
    const InputAction& action = InputAction::FromSlot(actionSlot);
    ConfigManager& config = ConfigManager::Instance();
    if (kind == kKindKeyboard || kind == kKindMouse) {
        KeyTable& table = kind == kKindKeyboard ? config.KeyBindings() : config.ExtraBindings();
        // An empty table gets the defaults first; otherwise it would be saved with little more
        // than the one new binding.
        if (table.empty())
            table = kind == kKindKeyboard ? KeyBindingSetup::DefaultKeyTable()
                                          : KeyBindingSetup::DefaultMouseTable();
        KeyBindingSetup::RebindKey(kind, action, keyCode, table);
        // The live lists are the table's; applying again keeps them so when the table was made here.
        KeyBindingSetup::ApplyKeyTable(kind, table);
    } else {
        KeyTable dropped;
        KeyBindingSetup::RebindKey(kind, action, keyCode, dropped);
    }
    Log::Instance().Write(LogLevel::General,
                          fmt::format("KeyConfigPanel: {} bound to {} ({})",
                                      eng::KeyCodeName(static_cast<eng::KeyCode>(keyCode)), action.name(),
                                      kind == kKindKeyboard ? "keyboard"
                                      : kind == kKindMouse  ? "mouse"
                                                            : "other"));
    if (KeyGuideRegistry::HasInstance())
        KeyGuideRegistry::Instance()->Refresh();
    SaveOptions();
}

// Shows bindings without a cursor or a decide action. The rows are filled from viewMode on each
// entry, so a changed mode shows the next time the page is entered.
void KeyConfigPanel::EnterView(bool pad) {
    AttachGuide(false);
    // Here the host's list comes first and the bar's second, so lastGuide_ ends up with the bar's.
    ShowGuide({KeyConfigPanelGuide(MessageKeys::GuideClose, {&InputAction::Option1}),
               KeyConfigPanelGuide(MessageKeys::GuideSelect, {&InputAction::Up, &InputAction::Down}),
               KeyConfigPanelGuide(MessageKeys::Back, {&InputAction::Cancel})},
              false, true);
    ShowGuide({KeyConfigPanelGuide(MessageKeys::GuideSelect, {&InputAction::Up, &InputAction::Down}),
               KeyConfigPanelGuide(MessageKeys::Back, {&InputAction::Cancel})},
              true, false);
    SetCursorsShown(false, false);
    SetShown(padPage, pad);
    SetShown(keyPage, !pad);
    SetShown(pad ? padListBody : keyListBody, false);
    SetShown(pad ? padViewBody : keyViewBody, true);
    if (pad) {
        SetupRows(KeyConfigRow::kPadColumn, padViewRows, PadViewData(viewMode));
    } else {
        SetupRows(KeyConfigRow::kKeyColumn, keyViewRows, KeyViewData(viewMode));
        Rows mouse = MouseRows(keyViewRows);
        SetupRows(KeyConfigRow::kKeyColumn, mouse, KeyViewMouseData());
    }
    onDecide_ = nullptr;
    onCancel_ = [this, pad] {
        PlaySe(kCancelSound);
        // Only a request: entering the list right here would replace onCancel_ while this very
        // function is still running.
        requestedState_ = pad ? kPadList : kKeyList;
    };
    eng::ScrollRect* scroll = pad ? padViewScroll.get() : keyViewScroll.get();
    if (scroll != nullptr) {
        scroll->set_verticalNormalizedPosition(kTop);
        scroll->onValueChanged.RemoveAllListeners();
        scroll->onValueChanged.AddListener([this, scroll](eng::Vector2) { UpdateScrollArrows(scroll); });
    }
    UpdateScrollArrows(scroll);
}

void KeyConfigPanel::UpdateView(bool pad) {
    ViewInput(pad ? padViewScroll.get() : keyViewScroll.get());
}

void KeyConfigPanel::ViewInput(eng::ScrollRect* scroll) {
    // A view without a scroll area has nothing to scroll, but its cancel still leads back to the list.
    if (scroll == nullptr) {
        if (Pressed(InputAction::Cancel) && onCancel_)
            onCancel_();
        return;
    }
    // The clamps keep the position within 0 and 1: with the default step of 0.05, going up from
    // 0.98 gives 1.0, not 1.03. A full pass from top to bottom takes about 20 steps.
    const bool fresh = Pressed(InputAction::Up) || Pressed(InputAction::Down);
    repeat_.TickMenu(fresh, [this, scroll] {
        const float y = scroll->verticalNormalizedPosition();
        if (Held(InputAction::Up)) {
            if (y < kTop)
                scroll->set_verticalNormalizedPosition(std::min(kTop, y + scrollStep));
        } else if (Held(InputAction::Down)) {
            if (y > 0.0f)
                scroll->set_verticalNormalizedPosition(std::max(0.0f, y - scrollStep));
        }
        UpdateScrollArrows(scroll);
    });
    if (Pressed(InputAction::Cancel) && onCancel_)
        onCancel_();
    WheelScroller::ScrollByWheelVertical(scroll, kWheelSpeed);
}

// Runs after the bindings are already in effect. On any result other than kWritten the notice
// opens, and Tick holds the panel until it is closed.
void KeyConfigPanel::SaveOptions() {
    const int result = OptionsFile::Instance().SaveReported("KeyConfigPanel");
    if (result != SaveFileCodec::kWritten)
        saveFailed_.Show(result);
}

void KeyConfigPanel::EnterResetConfirm(bool pad) {
    AttachGuide(true);
    ShowGuide({KeyConfigPanelGuide(MessageKeys::GuideSelect, {&InputAction::Left, &InputAction::Right}),
               KeyConfigPanelGuide(MessageKeys::GuideDecide, {&InputAction::Decide}),
               KeyConfigPanelGuide(MessageKeys::Back, {&InputAction::Cancel})},
              true, true);
    // The popup is made when it is first needed and made again for the next question, because
    // ClosePopup drops it. Without it the question could not be answered, so a missing factory or
    // prefab throws.
    if (!popup_) {
        if (!PrefabFactory::HasInstance())
            throw eng::NullReferenceException("KeyConfigPanel: no prefab factory to make the reset question");
        popup_ = PrefabFactory::Instance()->Create<ChoicePopup>();
        if (!popup_)
            throw eng::NullReferenceException("KeyConfigPanel: the choice popup prefab is not loaded");
    }
    popup_->SetMessage("");
    popup_->SetCaption(FixedText::Get(pad ? kPadResetQuestion : kKeyResetQuestion));
    // The callbacks carry the pad flag, which tells OnResetAnswered which tables and which list
    // the answer belongs to.
    popup_->SetFirstOption(
        FixedText::Get(kYes), [this, pad] { OnResetAnswered(pad, true); }, false);
    popup_->SetSecondOption(FixedText::Get(kNo), [this, pad] { OnResetAnswered(pad, false); });
    popup_->Open();
    if (popupOpened)
        popupOpened();
}

void KeyConfigPanel::UpdateResetConfirm() {
    if (popup_)
        popup_->Update(true);
}

// Both answers lead back to the list. After a yes the cursor starts at the first row; after a no
// it stays on the reset row.
void KeyConfigPanel::OnResetAnswered(bool pad, bool confirmed) {
    if (confirmed) {
        ConfigManager& config = ConfigManager::Instance();
        if (pad) {
            const int type = PlatformInfo::GetPlatformValue();
            // Only the table of the current platform value is replaced; those stored for other
            // values keep their bindings.
            config.DeviceKeyCodes()[type] = KeyBindingSetup::DefaultPadTable(type);
            KeyBindingSetup::ApplyPadTable(config.DeviceKeyCodes()[type]);
        } else {
            // Keyboard and mouse tables are reset together, since both are edited on the keyboard
            // page. Each has to be applied as well, because replacing the stored table does not by
            // itself reach the live input.
            config.KeyBindings() = KeyBindingSetup::DefaultKeyTable();
            config.ExtraBindings() = KeyBindingSetup::DefaultMouseTable();
            KeyBindingSetup::ApplyKeyTable(kKindKeyboard, config.KeyBindings());
            KeyBindingSetup::ApplyKeyTable(kKindMouse, config.ExtraBindings());
        }
        // The registered guides show the glyphs of the bindings just reset, the pad's as the keyboard's.
        if (KeyGuideRegistry::HasInstance())
            KeyGuideRegistry::Instance()->Refresh();
        SaveOptions();
        cursorIndex_ = 0;
    }
    requestedState_ = pad ? kPadList : kKeyList;
    ClosePopup();
    if (popupClosed)
        popupClosed();
}

// Does nothing without a popup, so the enter functions can call it freely. The reference is
// cleared so that the next question makes a new popup.
void KeyConfigPanel::ClosePopup() {
    if (ChoicePopup* open = popup_.get())
        open->HideAndDestroy();
    popup_ = nullptr;
}

// Moves the guide up through the prefab factory for the reset question, and back to its home for
// the pages. A bar takes precedence; the host is moved only when there is no bar.
void KeyConfigPanel::AttachGuide(bool onTop) {
    if (guideBar) {
        if (onTop && PrefabFactory::HasInstance())
            PrefabFactory::Instance()->AttachChild(guideBar->gameObject());
        else if (!onTop && guideHome)
            guideBar->transform()->SetParent(guideHome->transform(), false);
    } else if (guideHost != nullptr) {
        if (onTop && PrefabFactory::HasInstance() && guideHost->GetKeyGuideObject() != nullptr)
            PrefabFactory::Instance()->AttachChild(guideHost->GetKeyGuideObject());
        else if (!onTop)
            guideHost->AttachGuide();
    }
}

void KeyConfigPanel::ShowGuide(std::vector<MessageRequest> requests, bool toBar, bool toHost) {
    // Copied first, because the last step moves the requests away. It is recorded even if neither
    // target is set.
    lastGuide_ = requests;
    if (toBar && guideBar)
        guideBar->SetEntries(requests);
    if (toHost && guideHost != nullptr)
        guideHost->SetKeyGuide(std::move(requests));
}

void KeyConfigPanel::ClearGuides() {
    ShowGuide({}, true, true);
}

void KeyConfigPanel::SetCursorsShown(bool main, bool value) {
    if (cursor_)
        cursor_->gameObject()->SetActive(main);
    if (valueCursor_)
        valueCursor_->gameObject()->SetActive(value);
}

}  // namespace game::options
