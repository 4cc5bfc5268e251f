/*
 * Runs the rename screen as a state machine: 0 closed, 1 member list, 2 name panel, 3 free text
 * input. Handlers mostly just set requestedState, and Update makes the change after the current
 * state's own update; Close and OnReset change the state directly. The states share selected_, the
 * member being renamed. A new name reaches the user data through ApplyName, and entering state 1
 * again rebuilds the rows from that data. Start has to build the states and the cursor before the
 * list can work.
 */
#include "game/menu/party/RenameScreen.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/AssetPathTable.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordDictionary.h"
#include "game/data/master/TableRecords.h"
#include "game/menu/items/MemberCardPage.h"
#include "game/menu/party/RenameRow.h"
#include "game/menu/party/RenameRowView.h"
#include "game/menu/party/RenameScreenView.h"
#include "game/menu/popups/NameEntryPopup.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/CharacterNames.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/text/TextFilter.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/managers/TextInputService.h"
#include "game/ui/message/MessageWindow.h"
#include "game/ui/widgets/ButtonPopup.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

namespace {

constexpr std::int32_t kDecideSe = 2;
constexpr std::int32_t kCancelSe = 902;
// The message places of the buttons, the name panel and the confirmation popup.
constexpr std::int32_t kRenameBackKey = 9;
constexpr std::int32_t kRenameResetKey = 373;
constexpr std::int32_t kRenameApplyKey = 374;
constexpr std::int32_t kPanelCaptionFirst = 171;
constexpr std::int32_t kPanelCaptionSecond = 172;
constexpr std::int32_t kPanelDecideKey = 215;
constexpr std::int32_t kConfirmCaptionFirst = 175;
constexpr std::int32_t kConfirmCaptionSecond = 176;
constexpr std::int32_t kConfirmYesKey = 177;
constexpr std::int32_t kConfirmNoKey = 178;
constexpr const char* kRenameCaptionSeparator = " ";

// Takes a place in MessageKeys, which gives the key for the message table; RenameNameOfKey takes a
// key read from a master record instead.
std::string RenameText(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->GetText(MessageKeys::At(place))
                                       : std::string();
}

std::string RenameNameOfKey(const std::string& key) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(key, true) : std::string();
}

// The table is tested before GetAll is called on it. Callers take null to mean that there are no
// suggestions.
const RecordDictionary<NameSuggestionRecord>* NameSuggestions() {
    if (!MasterData::HasInstance() || MasterData::Instance()->GetTable<NameSuggestionRecord>() == nullptr)
        return nullptr;
    return MasterData::Instance()->GetAll<NameSuggestionRecord>();
}

}  // namespace

bool RenameScreen::IsAlive(const eng::Object* object) {
    return eng::Alive(object);
}

void RenameScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

// A null result is expected by OpenNameEntry, which then returns to the member list.
NameEntryPopup* RenameScreen::MakeNamePanel() {
    return PrefabFactory::HasInstance() ? PrefabFactory::Instance()->Create<NameEntryPopup>() : nullptr;
}

ButtonPopup* RenameScreen::MakePopup() {
    return PrefabFactory::HasInstance() ? PrefabFactory::Instance()->Create<ButtonPopup>() : nullptr;
}

// --- set-up ---------------------------------------------------------------------------------------------

void RenameScreen::Start() {
    if (RenameScreenView* parts = view.get())
        parts->Reset();
    // This enters no state. The first Update finds no current state and enters whichever one is
    // requested by then.
    RegisterStates();
    BindRows();
    SetUpButtons();
    // Without a live first row, view or anchor the cursor stays null. The list then still fills,
    // but EnterSelect stops before it shows the selected member's details.
    if (!rows.empty() && IsAlive(rows.front().get()) && rows.front()->view) {
        eng::GameObject* anchor = rows.front()->view->anchor.get();
        if (IsAlive(anchor))
            cursor_ = eng::Ref<MenuCursor>(MenuCursor::Create(anchor, false));
    }
    if (const RenameScreenView* parts = view.get(); parts != nullptr && IsAlive(parts->blocker.get())) {
        eng::Transform* cover = parts->blocker->transform();
        const eng::Vector3 at = cover->position();
        // Only x and y are moved to the origin; z is kept so that the cover stays at its depth.
        cover->set_position({0.0f, 0.0f, at.z});
        // The cover takes the message window's root size, which spans the whole screen.
        if (auto* rect = dynamic_cast<eng::RectTransform*>(cover);
            rect != nullptr && MessageWindow::HasInstance())
            if (MessageWindow* window = MessageWindow::Instance().get())
                if (auto* root = dynamic_cast<eng::RectTransform*>(window->transform()))
                    rect->set_sizeDelta(root->sizeDelta());
    }
}

void RenameScreen::RegisterStates() {
    states_ = std::make_unique<StateMachine<std::int32_t>>();
    // State 0 has no entry function, because Close does the hiding itself. The entry functions
    // below may capture this, since the screen owns the machine that holds them.
    states_->AddState(0);
    states_->AddState(1, [this] { EnterSelect(); });
    states_->AddState(2, [this] { OpenNameEntry(); });
    states_->AddState(3, [this] { OpenTextInput(); });
}

// Reset binds each row's button to the row's own OnClick. The callback that leads from there to
// the screen is set in EnterSelect.
void RenameScreen::BindRows() {
    for (const eng::Ref<RenameRow>& row : rows)
        if (RenameRow* shown = row.get())
            shown->Reset();
}

void RenameScreen::SetUpButtons() {
    const RenameScreenView* parts = view.get();
    if (parts == nullptr)
        return;
    // Each handler keeps its own copy of this reference and tests it, so a click after the screen
    // is destroyed does nothing.
    const eng::Ref<RenameScreen> self(this);
    if (LabeledButton* reset = parts->resetButton.get())
        reset->Bind(RenameText(kRenameResetKey), [self] {
            if (self)
                self->OnReset();
        });
    if (LabeledButton* back = parts->backButton.get())
        back->Bind(RenameText(kRenameBackKey), [self] {
            if (self)
                self->OnBack();
        });
    if (LabeledButton* rename = parts->renameButton.get())
        rename->Bind(RenameText(kRenameApplyKey), [self] {
            if (self)
                self->OnRename();
        });
}

// --- running ---------------------------------------------------------------------------------------------

void RenameScreen::Update() {
    if (!states_)
        return;
    // The update runs before the comparison, so a request made during it takes effect in the same
    // call. Requesting the state that is already current changes nothing: with key 1 and request
    // 1, EnterSelect is not run again.
    states_->Update();
    if (!states_->HasCurrentState() || states_->CurrentKey() != requestedState)
        states_->ChangeState(requestedState);
}

// Puts the cursor on the first row and requests the list; the rows are filled by the next Update,
// when it enters state 1.
void RenameScreen::Open() {
    open_ = true;
    if (MenuCursor* shown = cursor_.get())
        shown->SetIndex(0);
    gameObject()->SetActive(true);
    requestedState = 1;
}

void RenameScreen::Close() {
    // Dropping the selection lets RefreshRows choose the first shown member at the next opening,
    // which matches the cursor index 0 set by Open.
    selected_.reset();
    open_ = false;
    requestedState = 0;
    // Closed at once: a deactivated screen gets no update to apply the request, and the next opening must
    // enter the member list afresh.
    if (states_)
        states_->ChangeState(0);
    gameObject()->SetActive(false);
}

void RenameScreen::SetCursorVisible(bool on) {
    if (MenuCursor* shown = cursor_.get())
        shown->SetGraphicActive(on);
}

// --- the member list -------------------------------------------------------------------------------------

void RenameScreen::RefreshRows() {
    const UserDataManager& data = UserDataManager::Instance();
    const std::vector<std::shared_ptr<OwnedCharacter>> characters = data.GetCharacters(false);
    // All rows are hidden first, so those left over when the party has become smaller do not stay
    // on screen.
    for (const eng::Ref<RenameRow>& row : rows)
        if (RenameRow* shown = row.get())
            shown->gameObject()->SetActive(false);
    // Advances only when a row is filled, so skipped entries leave no gap: for the entries A,
    // null, B, rows 0 and 1 show A and B.
    std::size_t next = 0;
    for (const auto& entry : data.GetPartyEntries()) {
        if (entry == nullptr)
            continue;
        const auto found = std::find_if(characters.begin(), characters.end(), [&entry](const auto& held) {
            return held != nullptr && held->GetId() == entry->GetCharacterId();
        });
        // A formation entry the user data does not own is skipped.
        if (found == characters.end())
            continue;
        if (next >= rows.size() || !IsAlive(rows[next].get()))
            continue;
        RenameRow* row = rows[next].get();
        // An existing selection is kept, so coming back from the name panel does not jump to the
        // first member.
        if (!selected_)
            selected_ = *found;
        row->gameObject()->SetActive(true);
        row->set_character(*found);
        ShowRowFace(**found, *row);
        ++next;
    }
}

void RenameScreen::ShowRowFace(const OwnedCharacter& character, RenameRow& row) const {
    row.SetName(character.GetName());
    row.SetFace(FaceOf(character));
}

// The asset name depends on the graphic variant as well as the character id, so the face is looked
// up again each time a row or the detail panel is filled.
eng::Sprite* RenameScreen::FaceOf(const OwnedCharacter& character) {
    const std::string group =
        AssetPathTable::IsBuilt()
            ? AssetPathTable::GetName(character.GetCharacterId(), character.GetGraphicVariant(), 0)
            : std::string();
    return items::MemberCard::FindFace(group, kFaceName);
}

void RenameScreen::ShowSelected(const OwnedCharacter& character) {
    const RenameScreenView* parts = view.get();
    if (parts == nullptr)
        return;
    UiExtensions::SetSpriteSafe(parts->faceImage.get(), FaceOf(character));
    UiExtensions::SetTextSafe(parts->nameText.get(), character.GetName());
    // Reset can be pressed only while the name differs from the default. The texts themselves are
    // compared, so typing the default name by hand disables the button too.
    if (const LabeledButton* reset = parts->resetButton.get();
        reset != nullptr && IsAlive(reset->button.get()))
        reset->button->set_interactable(character.GetName() != DefaultName(character.GetCharacterId()));
}

// The cursor's index only has to lie within the rows; the row itself is found through selected_.
// Callers therefore set both before calling, as OnRowClicked does.
void RenameScreen::MoveCursorTo() {
    MenuCursor* shown = cursor_.get();
    if (shown == nullptr || shown->Index() < 0 || static_cast<std::size_t>(shown->Index()) >= rows.size())
        return;
    // Every row is deselected before one is selected, so the previous row does not keep its
    // selected look.
    for (const eng::Ref<RenameRow>& row : rows)
        if (RenameRow* each = row.get())
            each->SetSelected(false);
    if (!selected_)
        return;
    // Members are matched by id and not by pointer, because the selection may be an older copy
    // than the one RefreshRows gave the row.
    for (const eng::Ref<RenameRow>& row : rows) {
        RenameRow* each = row.get();
        if (each == nullptr || !each->character() || each->character()->GetId() != selected_->GetId())
            continue;
        each->SetSelected(true);
        if (each->view && IsAlive(each->view->anchor.get()))
            shown->AttachTo(each->view->anchor.get(), true);
        return;
    }
}

void RenameScreen::EnterSelect() {
    if (const RenameScreenView* parts = view.get(); parts != nullptr && IsAlive(parts->blocker.get()))
        parts->blocker->gameObject()->SetActive(false);
    // Must run before MoveCursorTo, which searches the rows for the selected member's id.
    RefreshRows();
    const eng::Ref<RenameScreen> self(this);
    for (const eng::Ref<RenameRow>& row : rows)
        if (RenameRow* each = row.get())
            each->onClick = [self](const std::shared_ptr<OwnedCharacter>& character) {
                if (self)
                    self->OnRowClicked(character);
            };
    MenuCursor* shown = cursor_.get();
    if (shown == nullptr)
        return;
    MoveCursorTo();
    // A negative index counts as row 0, which also keeps the conversion to an unsigned type from
    // giving a huge number.
    const std::size_t at = static_cast<std::size_t>(std::max(shown->Index(), 0));
    if (at < rows.size() && IsAlive(rows[at].get()) && rows[at]->character()) {
        // The selection is replaced by the row's freshly read character, so the details show the
        // name as it is now stored.
        selected_ = rows[at]->character();
        ShowSelected(*selected_);
    }
}

// The first click on a member selects it, and a click on the member under the cursor opens the
// name panel. With the cursor on row 0, clicking row 2 moves it there and shows the details;
// clicking row 2 again requests state 2. Without a cursor, the first click already opens the
// panel.
void RenameScreen::OnRowClicked(const std::shared_ptr<OwnedCharacter>& character) {
    if (!character)
        return;
    PlaySe(kDecideSe);
    // Set before MoveCursorTo below, which finds the row to mark through it.
    selected_ = character;
    std::int32_t position = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RenameRow* each = rows[i].get();
        if (each != nullptr && each->character() && each->character()->GetId() == character->GetId()) {
            position = static_cast<std::int32_t>(i);
            break;
        }
    }
    MenuCursor* shown = cursor_.get();
    if (shown != nullptr && shown->Index() != position) {
        shown->SetIndex(position);
        MoveCursorTo();
        ShowSelected(*character);
        return;
    }
    // The selected row again: the name panel, its suggestions starting at the member's own name group.
    nameIndex_ = IndexOfCharacter(character->GetCharacterId());
    requestedState = 2;
}

// --- the name panel --------------------------------------------------------------------------------------

void RenameScreen::OpenNameEntry() {
    if (const RenameScreenView* parts = view.get(); parts != nullptr && IsAlive(parts->blocker.get()))
        parts->blocker->gameObject()->SetActive(true);
    // Deciding and cancelling both drop the reference, so a new panel is made after them. A panel
    // that is still alive, as after switching to text input, is shown again.
    if (!IsAlive(namePanel_.get()))
        namePanel_ = eng::Ref<NameEntryPopup>(MakeNamePanel());
    else
        namePanel_->gameObject()->SetActive(true);
    NameEntryPopup* panel = namePanel_.get();
    if (panel == nullptr) {
        // No panel could be made (the factory has logged it): back to the member list.
        requestedState = 1;
        return;
    }
    // A panel that is already open keeps its text and handlers; setting it up again would
    // overwrite what the player has entered.
    if (!panel->IsOpen()) {
        const eng::Ref<RenameScreen> self(this);
        panel->SetUp();
        panel->SetMessage("");
        panel->SetCaption(RenameText(kPanelCaptionFirst) + kRenameCaptionSeparator +
                          RenameText(kPanelCaptionSecond));
        panel->SetInputText(selected_ ? selected_->GetName() : std::string());
        panel->SetSuggestAction([self] {
            if (self)
                self->SuggestName();
        });
        panel->SetTextInputAction([self] {
            if (self)
                self->SwitchToTextInput();
        });
        panel->SetDecideButton(RenameText(kPanelDecideKey), [self](const std::string& text) {
            if (self)
                self->ApplyTypedName(text);
        });
        panel->SetCancelButton(RenameText(kRenameBackKey), [self] {
            if (self)
                self->CancelNameEntry();
        });
        panel->Open();
    }
    if (panel->GetInputText().empty())
        panel->SetPlaceholderVisible(true);
}

// Shows the suggestion at the current place and then steps on, so repeated presses walk through
// the whole table. From place 4 of 10, this shows suggestion 4 and the next press shows 5.
void RenameScreen::SuggestName() {
    PlaySe(kDecideSe);
    if (NameEntryPopup* panel = namePanel_.get())
        panel->SetInputText(SuggestedName(nameIndex_));
    nameIndex_ = NextNameIndex(nameIndex_);
}

// The panel is left open and referenced here; CloseDialogs closes it once the confirmation popup
// is answered.
void RenameScreen::SwitchToTextInput() {
    if (NameEntryPopup* panel = namePanel_.get())
        panel->SetPlaceholderVisible(false);
    PlaySe(kDecideSe);
    requestedState = 3;
}

void RenameScreen::ApplyTypedName(const std::string& text) {
    PlaySe(kDecideSe);
    // Stored as a confirmed name is: cut to the name width and written into the user data (the screen's
    // character is a copy, so writing only into it would lose the name).
    ApplyName(TextFilter::TruncateIfLonger(text, kNameWidth));
    // Dropping the reference makes the next OpenNameEntry create and set up a new panel, filled
    // with the name of the member selected then.
    if (NameEntryPopup* panel = namePanel_.get())
        panel->Close();
    namePanel_ = nullptr;
    requestedState = 1;
}

// Leaves without calling ApplyName, so neither the stored name nor the screen's copy changes.
void RenameScreen::CancelNameEntry() {
    PlaySe(kCancelSe);
    if (NameEntryPopup* panel = namePanel_.get())
        panel->Close();
    namePanel_ = nullptr;
    requestedState = 1;
}

// --- free text input -------------------------------------------------------------------------------------

void RenameScreen::OpenTextInput() {
    const eng::Ref<RenameScreen> self(this);
    // A typed text goes to ConfirmName and is stored only after the popup's yes, whereas a name
    // decided in the panel is stored at once.
    if (TextInputService::HasInstance())
        TextInputService::Instance()->Open(
            "", selected_ ? selected_->GetName() : std::string(), static_cast<std::int32_t>(kNameWidth),
            [self](const std::string& text) {
                if (self)
                    self->ConfirmName(text);
            },
            [self] {
                if (self)
                    self->OnTextInputCancelled();
            });
    // Bound on every entry into this state. BindClick replaces the earlier run-time listeners, so
    // entering again does not make one click act twice.
    if (const RenameScreenView* parts = view.get(); parts != nullptr && IsAlive(parts->blocker.get()))
        LabeledButton::BindClick(parts->blocker.get(), [self] {
            if (self)
                self->OnBlockerClicked();
        });
}

void RenameScreen::ConfirmName(const std::string& text) {
    if (const RenameScreenView* parts = view.get(); parts != nullptr && IsAlive(parts->blocker.get()))
        parts->blocker->gameObject()->SetActive(false);
    // A second confirmation while one is up shows nothing new and keeps the name asked about.
    if (IsAlive(popup_.get()))
        return;
    // Cut before it is shown, so the player confirms exactly the text that ConfirmYes stores.
    confirmedName_ = TextFilter::TruncateIfLonger(text, kNameWidth);
    popup_ = eng::Ref<ButtonPopup>(MakePopup());
    ButtonPopup* shown = popup_.get();
    // Without a popup nobody can confirm, so the screen returns to the list and the name stays
    // unchanged.
    if (shown == nullptr) {
        requestedState = 1;
        return;
    }
    const eng::Ref<RenameScreen> self(this);
    shown->ShowMessage(confirmedName_);
    shown->SetMessageColor(UiColorTable::Get(UiColorTable::kHighlight));
    shown->SetCaption(RenameText(kConfirmCaptionFirst) + kRenameCaptionSeparator +
                      RenameText(kConfirmCaptionSecond));
    // The second button is the yes and the first one the no; swapping these calls would swap the
    // answers.
    shown->SetSecondButton(RenameText(kConfirmYesKey), [self] {
        if (self)
            self->ConfirmYes();
    });
    shown->SetFirstButton(RenameText(kConfirmNoKey), [self] {
        if (self)
            self->ConfirmNo();
    });
    shown->ShowAndLock();
}

// The name is applied while selected_ is still the member asked about; entering state 1 afterwards
// reads it back into the rows.
void RenameScreen::ConfirmYes() {
    ApplyName(confirmedName_);
    CloseDialogs();
    PlaySe(kDecideSe);
    requestedState = 1;
}

// Goes back to the member list and not to the text input, so the typed text is dropped.
void RenameScreen::ConfirmNo() {
    CloseDialogs();
    PlaySe(kCancelSe);
    requestedState = 1;
}

// Closes the name panel too, since it can still be open from before the switch to text input. Both
// references are cleared so that the IsAlive tests in ConfirmName and OpenNameEntry do not find
// the old dialogs.
void RenameScreen::CloseDialogs() {
    if (ButtonPopup* shown = popup_.get(); IsAlive(shown))
        shown->HideAndDestroy();
    popup_ = nullptr;
    if (NameEntryPopup* panel = namePanel_.get(); IsAlive(panel))
        panel->Close();
    namePanel_ = nullptr;
}

// --- the buttons -----------------------------------------------------------------------------------------

void RenameScreen::OnReset() {
    PlaySe(kDecideSe);
    ResetSelectedName();
    requestedState = 1;
    // The button is pressed in the list, where the state is already 1, so Update would see no
    // difference. The change is therefore made here, to refresh the rows and details with the
    // default name.
    if (states_)
        states_->ChangeState(1);
}

void RenameScreen::OnBack() {
    const bool typing = TextInputService::HasInstance() && TextInputService::Instance()->IsBusy();
    const bool panelOpen = IsAlive(namePanel_.get()) && namePanel_->IsOpen();
    const bool popupOpen = IsAlive(popup_.get()) && popup_->shown();
    // Ignored while a name is being entered or confirmed: Close drops selected_, and ApplyName
    // stores nothing without it.
    if (typing || panelOpen || popupOpen)
        return;
    // Closed before the callback, so that the callback finds the screen already inactive and in
    // state 0.
    Close();
    if (onClosed)
        onClosed();
    PlaySe(kCancelSe);
}

// Opens the panel on the first press, without the second click that a row needs.
void RenameScreen::OnRename() {
    PlaySe(kDecideSe);
    // As from the selected row's second click: the suggestions start at the member's own name group (they
    // kept the last panel's place, the first group's on a new screen, offering another member's names).
    if (selected_)
        nameIndex_ = IndexOfCharacter(selected_->GetCharacterId());
    requestedState = 2;
}

// --- names -----------------------------------------------------------------------------------------------

std::string RenameScreen::DefaultName(std::int32_t characterRecordId) {
    if (!MasterData::HasInstance())
        return {};
    const CharacterRecord* record = MasterData::Instance()->Get<CharacterRecord>(characterRecordId);
    return record != nullptr ? RenameNameOfKey(record->GetNameKey()) : std::string();
}

std::string RenameScreen::SuggestedName(std::int32_t index) {
    const RecordDictionary<NameSuggestionRecord>* all = NameSuggestions();
    // The index is a position in the table and not a record id, so it has to lie between 0 and
    // size - 1.
    if (all == nullptr || index < 0 || static_cast<std::size_t>(index) >= all->size())
        return {};
    return RenameNameOfKey(all->RecordAt(static_cast<std::size_t>(index)).GetString(0));
}

// Wraps at the end: with three suggestions, 0 gives 1, 1 gives 2 and 2 gives 0. An empty or absent
// table gives 0.
std::int32_t RenameScreen::NextNameIndex(std::int32_t index) {
    const RecordDictionary<NameSuggestionRecord>* all = NameSuggestions();
    const std::int32_t count = all != nullptr ? static_cast<std::int32_t>(all->size()) : 0;
    return index + 1 < count ? index + 1 : 0;
}

// Links a character to its suggestions through a group number, int 6 of the character and int 1 of
// the suggestion, and returns the first match. For group 7 and suggestions of groups 5, 5, 7, 7
// the result is 2. With no match it is 0, the start of the table.
std::int32_t RenameScreen::IndexOfCharacter(std::int32_t characterRecordId) {
    const RecordDictionary<NameSuggestionRecord>* all = NameSuggestions();
    if (all == nullptr)
        return 0;
    // Master data needs no test of its own here: NameSuggestions returns null without it.
    const CharacterRecord* record = MasterData::Instance()->Get<CharacterRecord>(characterRecordId);
    if (record == nullptr)
        return 0;
    const std::int32_t group = record->GetInt(6);
    for (std::size_t i = 0; i < all->size(); ++i)
        if (all->RecordAt(i).GetInt(1) == group)
            return static_cast<std::int32_t>(i);
    return 0;
}

void RenameScreen::ApplyName(const std::string& text) {
    if (!selected_)
        return;
    // The stored name is written by id and the screen's copy is updated as well, so both agree
    // until the rows are read again.
    CharacterNames::SetByQuery(selected_->GetId(), text);
    selected_->SetName(text);
}

// Uses the same path as a typed name, so a reset is also written to the user data.
void RenameScreen::ResetSelectedName() {
    if (selected_)
        ApplyName(DefaultName(selected_->GetCharacterId()));
}

}  // namespace game
