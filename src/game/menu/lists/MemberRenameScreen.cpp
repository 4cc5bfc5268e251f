/*
 * Runs the renaming of a party member as a small state machine that Tick drives. Input, clicks and
 * popup answers mostly just set requestedState_, and Tick carries the change out after the current
 * state's step. The list state fills the rows and keeps selected_ on the cursor's member; the
 * entry state takes a typed name, cleans it and asks for confirmation in a popup. A confirmed or
 * restored name is set on selected_ first and then passed to the user data by ApplyName.
 * Initialize must run before Tick has any effect, since it makes the states.
 */
#include "game/menu/lists/MemberRenameScreen.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/MasterData.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/lists/MemberNameRow.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/CharacterNames.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/MessageRequest.h"
#include "game/system/messages/FixedText.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/text/TextFilter.h"
#include "game/ui/managers/PanelOverlayFacade.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/managers/TextInputService.h"
#include "game/ui/widgets/ChoicePopup.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/TextEntryPopup.h"

namespace game {

namespace {

bool RenamePressed(ActionId action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(InputAction::FromId(action));
}

bool RenameHeld(ActionId action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(InputAction::FromId(action));
}

MessageRequest Guide(std::int32_t key, std::initializer_list<ActionId> actions) {
    std::vector<const InputAction*> keys;
    for (ActionId action : actions)
        keys.push_back(&InputAction::FromId(action));
    return MessageRequest(MessageKeys::At(key), 0, keys);
}

void ShowText(eng::Text* label, std::int32_t key) {
    // The label ends up shown whatever its state was before, with its colour and text already in
    // place when it appears.
    if (!eng::Alive(label))
        return;
    UiExtensions::SetObjectActive(label->gameObject(), false);
    UiExtensions::SetGraphicColorSafe(label, UiColorTable::GetColor(UiColorTable::kNormalText));
    UiExtensions::SetTextSafe(label, FixedText::Get(key));
    UiExtensions::SetObjectActive(label->gameObject(), true);
}

}  // namespace

void MemberRenameScreen::Initialize() {
    ShowCaptions();
    BuildStates();
    // Reset empties the name labels, so it has to come before BuildRows, which writes the names.
    for (const auto& row : rows)
        if (eng::Alive(row.get()))
            row->Reset();
    BuildRows();
    if (eng::Alive(guideBar.get()))
        guideBar->Clear();
}

void MemberRenameScreen::MakeCursor() {
    // Made at the first opening: the overlay's view is set up while the UI scene loads, before the cursor's
    // prefab has loaded.
    if (!cursor_ && !rows.empty() && eng::Alive(rows.front().get()))
        cursor_ = MenuCursor::Create(rows.front()->cursorAnchor.get(), false);
}

void MemberRenameScreen::ShowCaptions() {
    ShowText(titleText.get(), kTitleKey);
    ShowText(hintText.get(), kHintKey);
}

void MemberRenameScreen::BuildStates() {
    states_ = std::make_unique<StateMachine<std::int32_t>>();
    // State 0 has no handlers: a closed screen that is still ticked does nothing.
    states_->AddState(0);
    states_->AddState(
        1, [this] { EnterList(); }, [this] { UpdateList(); });
    states_->AddState(
        2, [this] { EnterNameEntry(); }, [this] { UpdateNameEntry(); }, [this] { ExitNameEntry(); });
}

void MemberRenameScreen::Open() {
    isOpen_ = true;
    MakeCursor();
    if (cursor_)
        cursor_->SetIndex(0);
    gameObject()->SetActive(true);
    // Only a request: the rows, the selection and the click handlers are set up when the next Tick
    // enters the list.
    requestedState_ = 1;
    PlaceGuide(false);
}

void MemberRenameScreen::Close() {
    isOpen_ = false;
    ClosePopup();
    gameObject()->SetActive(false);
    // Leaving the current state waits for the next Tick; if that state is the name entry, its exit
    // step then puts the guide back under its anchor.
    requestedState_ = 0;
}

void MemberRenameScreen::Tick() {
    if (!states_)
        return;
    // The step comes before the change, so a request made in it is met in the same Tick, while the
    // new state's own first step waits for the next one. The press that led to a state is thus not
    // read again by that state.
    states_->Update();
    // Before the first change there is no current key to compare, so the requested state is
    // entered even when it is 0.
    if (!states_->HasCurrentState() || states_->CurrentKey() != requestedState_)
        states_->ChangeState(requestedState_);
}

std::int32_t MemberRenameScreen::CurrentState() const {
    return states_ ? states_->CurrentKey() : 0;
}

std::string MemberRenameScreen::GetDefaultName(std::int32_t characterRecordId) {
    if (!MasterData::HasInstance() || !MessageTable::HasInstance())
        return {};
    const CharacterRecord* record = MasterData::Instance()->Get<CharacterRecord>(characterRecordId);
    return record != nullptr ? MessageTable::Instance()->Get(record->GetNameKey(), true) : std::string();
}

// The cut comes after the cleaning, so removed markup takes up none of the width: 12 units hold
// twelve ASCII letters, six wide characters, or for example four letters and four wide characters.
std::string MemberRenameScreen::CleanName(const std::string& typed, std::int32_t characterRecordId) {
    // The platform's keyboard hands the text over as typed, so the markup is removed here as the game's own
    // entry popup removes it: a name must never carry a sequence the message texts would act on.
    const std::string name = TextFilter::Truncate(TextEntryPopup::CleanEntered(typed, 0), kNameWidth);
    // The test is on the cleaned text, so an entry made of markup alone also falls back to the
    // default name.
    return name.empty() ? GetDefaultName(characterRecordId) : name;
}

void MemberRenameScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

ChoicePopup* MemberRenameScreen::MakePopup() {
    return PrefabFactory::HasInstance() ? PrefabFactory::Instance()->Create<ChoicePopup>() : nullptr;
}

bool MemberRenameScreen::OpenTextEntry(const std::string& current,
                                       std::function<void(const std::string&)> onSubmit,
                                       std::function<void()> onCancel) {
    return TextInputService::HasInstance() &&
           TextInputService::Instance()->Open("", current, static_cast<std::int32_t>(kNameWidth),
                                              std::move(onSubmit), std::move(onCancel));
}

// --- rows and cursor ----------------------------------------------------------------------------------

void MemberRenameScreen::BuildRows() {
    // Kept as long as rows, with null for a row without a member, so that an index valid for one
    // is valid for the other.
    rowMembers_.assign(rows.size(), nullptr);
    for (const auto& row : rows)
        if (eng::Alive(row.get()))
            row->gameObject()->SetActive(false);
    const UserDataManager& data = UserDataManager::Instance();
    const auto characters = data.GetCharacters(false);
    // The next free row, moved on only when a row is filled. If the second of three entries has no
    // held character, the third goes into row 1 with click index 1, and the shown rows stay a run
    // from row 0.
    std::size_t next = 0;
    for (const auto& entry : data.GetPartyEntries()) {
        if (entry == nullptr)
            continue;
        const auto found = std::find_if(characters.begin(), characters.end(), [&entry](const auto& held) {
            return held != nullptr && held->GetId() == entry->GetCharacterId();
        });
        if (found == characters.end() || next >= rows.size() || !eng::Alive(rows[next].get()))
            continue;
        MemberNameRow* row = rows[next].get();
        row->gameObject()->SetActive(true);
        row->clickIndex = static_cast<std::int32_t>(next);
        UiExtensions::SetTextSafe(row->nameLabel.get(), (*found)->GetName());
        rowMembers_[next] = *found;
        ++next;
    }
}

MemberNameRow* MemberRenameScreen::RowAt(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size())
        return nullptr;
    MemberNameRow* row = rows[static_cast<std::size_t>(index)].get();
    return eng::Alive(row) ? row : nullptr;
}

std::int32_t MemberRenameScreen::ShownRowCount() const {
    // Used as the number of places the cursor can stand on, which works because the filled rows
    // start at 0 without gaps. Activity is taken from the hierarchy, so the count is 0 while the
    // screen itself is inactive.
    return static_cast<std::int32_t>(std::count_if(rows.begin(), rows.end(), [](const auto& row) {
        return eng::Alive(row.get()) && row->gameObject()->activeInHierarchy() && row->enabled();
    }));
}

// The one place that derives selected_ from the cursor, so it must follow each cursor move and
// each BuildRows. An index outside the rows, or a row that is gone, returns early and leaves
// selected_ as it was.
void MemberRenameScreen::RefreshSelection() {
    if (!cursor_)
        return;
    const std::int32_t index = cursor_->Index();
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size())
        return;
    for (const auto& row : rows)
        if (eng::Alive(row.get()))
            row->SetHighlighted(false);
    MemberNameRow* row = RowAt(index);
    if (row == nullptr)
        return;
    row->SetHighlighted(true);
    cursor_->Follow(row->cursorAnchor.get());
    selected_ = rowMembers_[static_cast<std::size_t>(index)];
}

void MemberRenameScreen::SetCursorHeld(bool held) {
    if (cursor_)
        cursor_->SetDimmed(held);
}

void MemberRenameScreen::OnRowClicked(std::int32_t index) {
    if (!cursor_)
        return;
    PlaySe(kMoveSound);
    // The first click on another row only moves the cursor there; a click on the row it already
    // stands on counts as decide.
    if (index == cursor_->Index()) {
        SetCursorHeld(true);
        requestedState_ = 2;
        return;
    }
    cursor_->SetIndex(index);
    RefreshSelection();
}

void MemberRenameScreen::PlaceGuide(bool overPopup) {
    KeyGuideBar* bar = guideBar.get();
    if (!eng::Alive(bar))
        return;
    // Over the popup the guide moves to the factory's parent; otherwise it returns to its anchor,
    // keeping its local placement. If the target is missing it stays where it is.
    if (overPopup && PrefabFactory::HasInstance())
        PrefabFactory::Instance()->AttachChild(bar->gameObject());
    else if (!overPopup && eng::Alive(guideAnchor.get()))
        bar->transform()->SetParent(guideAnchor->transform(), false);
}

// --- state 1: the member list -------------------------------------------------------------------------

void MemberRenameScreen::EnterList() {
    // The rows get fresh member copies here, so the selection is refreshed afterwards; otherwise
    // selected_ would still point to a copy from the previous build.
    BuildRows();
    SetCursorHeld(false);
    RefreshSelection();
    // Done on every entry: the row swaps its handler and does not hook its button again.
    for (const auto& row : rows)
        if (eng::Alive(row.get()))
            row->SetClickHandler([this](std::int32_t index) { OnRowClicked(index); });
    if (eng::Alive(guideBar.get()))
        guideBar->SetEntries({Guide(kRestoreGuideKey, {ActionId::Option2}),
                              Guide(MessageKeys::GuideSelect, {ActionId::Left, ActionId::Right}),
                              Guide(MessageKeys::GuideDecide, {ActionId::Decide}),
                              Guide(MessageKeys::Back, {ActionId::Cancel})});
}

void MemberRenameScreen::UpdateList() {
    // A press steps at once, a held key every 0.23 s after that, at an even pace.
    const bool pressed = RenamePressed(ActionId::Left) || RenamePressed(ActionId::Right);
    if (pressed)
        repeatTimer_.Reset();
    repeatTimer_.Tick([this] { OnCursorRepeat(); }, pressed ? 0.0f : RepeatTimer::kStartInterval, 0.0f, 0.0f);

    // One key is handled per Tick, in this order: cancel wins over decide, and decide over the
    // restore.
    if (RenamePressed(ActionId::Cancel)) {
        PanelOverlayFacade::Close();
        PlaySe(kCancelSound);
    } else if (RenamePressed(ActionId::Decide)) {
        requestedState_ = 2;
        PlaySe(kMoveSound);
    } else if (RenamePressed(ActionId::Option2)) {
        PlaySe(kMoveSound);
        if (selected_ != nullptr) {
            // The default name goes by the character's record id, while ApplyName finds the member
            // by GetId; the two ids are not interchangeable.
            selected_->SetName(GetDefaultName(selected_->GetCharacterId()));
            ApplyName();
        }
        // The list is entered again at once, so its rows show the restored name.
        requestedState_ = 1;
        // Tick changes state only when the request differs from the current key. Both are 1 here,
        // so the state machine has to be told directly, or the rows would keep the old name.
        states_->ChangeState(1);
    }
}

void MemberRenameScreen::OnCursorRepeat() {
    if (!cursor_)
        return;
    const std::int32_t count = ShownRowCount();
    // The argument is ignored because RefreshSelection reads the index from the cursor itself.
    const auto moved = [this](std::int32_t) { RefreshSelection(); };
    // With both keys held, left wins. With neither held the step ends without a sound.
    if (RenameHeld(ActionId::Left))
        cursor_->Prev(moved, count, false);
    else if (RenameHeld(ActionId::Right))
        cursor_->Next(moved, count, false);
    else
        return;
    PlaySe(kMoveSound);
}

// --- state 2: the name entry --------------------------------------------------------------------------

void MemberRenameScreen::EnterNameEntry() {
    SetCursorHeld(true);
    // Brings selected_ in line with the cursor before its name is handed to the text entry as the
    // starting text.
    RefreshSelection();
    if (eng::Alive(guideBar.get()))
        guideBar->SetEntries({});
    const std::string current = selected_ != nullptr ? selected_->GetName() : std::string();
    // An entry that cannot open would leave the screen waiting for a name that never comes.
    const eng::Ref<MemberRenameScreen> self(this);
    // The answer arrives later, outside this call, so both callbacks hold their own reference and
    // test it before use.
    const auto entered = [self](const std::string& text) {
        if (self)
            self->OnNameEntered(text);
    };
    const auto cancelled = [self] {
        if (self)
            self->RequestState(1);
    };
    const bool opened = selected_ != nullptr && OpenTextEntry(current, entered, cancelled);
    // This runs while Tick is entering state 2, so the way back to the list is taken by the
    // following Tick.
    if (!opened)
        requestedState_ = 1;
}

void MemberRenameScreen::UpdateNameEntry() {
    // While the text entry is open there is no popup and this does nothing; once a name is in, the
    // popup gets its input from here.
    if (ChoicePopup* shown = popup_.get(); eng::Alive(shown))
        shown->Update(true);
}

void MemberRenameScreen::ExitNameEntry() {
    // Each way out of the entry passes here, so the guide returns to its anchor after a
    // confirmation, a refusal or a close.
    PlaceGuide(false);
}

void MemberRenameScreen::OnNameEntered(const std::string& text) {
    PlaceGuide(true);
    if (eng::Alive(guideBar.get()))
        guideBar->SetEntries({Guide(MessageKeys::GuideSelect, {ActionId::Left, ActionId::Right}),
                              Guide(MessageKeys::GuideDecide, {ActionId::Decide}),
                              Guide(MessageKeys::Back, {ActionId::Cancel})});
    // Cleaned before it is shown, so the player confirms exactly the text that will be stored.
    const std::string name = CleanName(text, selected_ != nullptr ? selected_->GetCharacterId() : 0);
    // Closes a popup left from an earlier entry, which would lose its last reference when popup_
    // is overwritten.
    ClosePopup();
    popup_ = MakePopup();
    ChoicePopup* shown = popup_.get();
    if (!eng::Alive(shown)) {
        // Without a popup the name cannot be confirmed, so it is dropped and the member keeps the
        // old one.
        requestedState_ = 1;
        return;
    }
    shown->SetMessage(name);
    shown->SetMessageColor(UiColorTable::Get(UiColorTable::kHighlight));
    shown->SetCaption(FixedText::Get(kConfirmCaptionFirst) + kConfirmSeparator +
                      FixedText::Get(kConfirmCaptionSecond));
    // The name is captured by value because the choice is made long after this function has
    // returned.
    shown->SetFirstOption(FixedText::Get(MessageKeys::OverwriteYes), [this, name] { ConfirmName(name); });
    shown->SetSecondOption(FixedText::Get(MessageKeys::OverwriteNo), [this] { CancelConfirm(); });
    shown->SetCursor(0);
    shown->Open();
}

// The name passed in belongs to the callback held for the popup's first option, which may go away
// with the popup; every use of it therefore stands before ClosePopup.
void MemberRenameScreen::ConfirmName(const std::string& name) {
    if (MemberNameRow* row = cursor_ ? RowAt(cursor_->Index()) : nullptr)
        UiExtensions::SetTextSafe(row->nameLabel.get(), name);
    if (selected_ != nullptr) {
        selected_->SetName(name);
        ApplyName();
    }
    ClosePopup();
    PlaySe(kMoveSound);
    requestedState_ = 1;
}

// Neither the member's copy nor the store has been touched at this point, so going back to the
// list is enough to discard the name.
void MemberRenameScreen::CancelConfirm() {
    ClosePopup();
    PlaySe(kMoveSound);
    requestedState_ = 1;
}

void MemberRenameScreen::ClosePopup() {
    if (ChoicePopup* shown = popup_.get(); eng::Alive(shown))
        shown->HideAndDestroy();
    // Cleared even when the popup is already gone, so this can be called at any time, with or
    // without one, and UpdateNameEntry stops driving it.
    popup_ = nullptr;
}

// Stores the name selected_ carries now, so callers set it there first. A member no longer among
// the held characters is skipped, and the change then stays in the copy.
void MemberRenameScreen::ApplyName() {
    if (selected_ == nullptr)
        return;
    // The user data hands out copies: the name reaches the store (and the name variables) only here.
    const auto characters = UserDataManager::Instance().GetCharacters(false);
    const std::int32_t id = selected_->GetId();
    if (std::any_of(characters.begin(), characters.end(),
                    [id](const auto& held) { return held != nullptr && held->GetId() == id; }))
        CharacterNames::SetByQuery(id, selected_->GetName());
}

}  // namespace game
