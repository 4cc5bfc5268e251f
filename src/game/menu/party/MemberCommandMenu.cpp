/*
 * Fills a column of command rows for one party member and turns key input or row clicks into a
 * chosen row index. SetCharacter decides which rows are shown and which can be used; cursor
 * movement, selection and deciding then work on positions among the visible rows, not on raw row
 * slots. Key presses arrive through Tick and clicks through the row handlers, and both meet in
 * SelectRow and Decide, which report to the owner by callbacks. Initialize has to run first, since
 * it creates the cursor, wires the clicks and sets the state that lets Tick read input.
 */
#include "game/menu/party/MemberCommandMenu.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/CommandListHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordValueSelector.h"
#include "game/menu/party/CommandRowView.h"
#include "game/menu/party/CommandWindowView.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/CharacterCommandUser.h"
#include "game/state/party/CommandRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/VariantImplSelector.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/messages/FixedText.h"
#include "game/system/messages/TextMarkup.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

namespace {
// Without an input manager both helpers answer false, so the menu simply sees no input.
bool MemberCommandMenuPressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}
bool MemberCommandMenuHeld(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action);
}
}  // namespace

void MemberCommandMenu::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

// The cursor is created only when the first row exists. The other methods therefore test it for
// null, and CursorIndex then answers 0.
void MemberCommandMenu::Initialize() {
    if (CommandWindowView* frame = window.get())
        frame->Init();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (CommandRowView* row = rows[i].get()) {
            // The click index is the slot in rows, while the cursor counts visible rows.
            // OnRowClicked compares the two, so the shown rows must fill the slots from the front
            // without gaps.
            row->Init();
            row->clickIndex = static_cast<std::int32_t>(i);
        }
    if (!rows.empty() && rows.front())
        cursor_ = MenuCursor::Create(rows.front()->anchor.get(), false);
    state = kBrowsing;
    BindRowClicks();
}

// Built afresh at each call, so indices follow the current row visibility. An index kept from
// before SetCharacter may mean another row or none.
std::vector<CommandRowView*> MemberCommandMenu::VisibleRows() const {
    std::vector<CommandRowView*> visible;
    for (const auto& ref : rows)
        if (CommandRowView* row = ref.get(); row != nullptr && row->isActiveAndEnabled())
            visible.push_back(row);
    return visible;
}

std::int32_t MemberCommandMenu::CountVisibleRows() const {
    return static_cast<std::int32_t>(VisibleRows().size());
}

std::int32_t MemberCommandMenu::CursorIndex() const {
    return cursor_ ? cursor_->Index() : 0;
}

// Replaces the member and the shown rows but leaves the cursor where it was; SelectRow is what
// moves it and updates the marks.
void MemberCommandMenu::SetCharacter(std::shared_ptr<OwnedCharacter> character,
                                     const std::vector<CommandEntry>& entries) {
    character_ = std::move(character);
    // Hiding all rows first clears leftovers of a longer list: after 6 entries, a list of 4 leaves
    // slots 4 and 5 hidden.
    for (const auto& ref : rows)
        if (ref)
            ref->gameObject()->SetActive(false);
    // An empty list still shows one row, carrying a notice. It is disabled, so deciding on it
    // takes the refusal path.
    if (entries.empty()) {
        if (!rows.empty() && rows.front()) {
            CommandRowView* row = rows.front().get();
            row->gameObject()->SetActive(true);
            row->SetEnabled(false);
            row->SetText(FixedText::Get(MessageKeys::FieldNoticeSecondOnly));
        }
        return;
    }
    const CommandListHook* hook = ServiceHub::Instance().Hook<CommandListHook>();
    // When the hook accepts this character's id, the hook's command lists decide what is usable
    // and IsCommandUsable is not asked.
    const bool ownList =
        hook != nullptr && character_ != nullptr && hook->TestId(character_->GetCharacterId());
    const bool inFormation =
        character_ != nullptr && UserDataManager::Instance().IsInFormation(character_->GetId());
    // Stops at the shorter of the two lists, so entries beyond the last row slot are not shown.
    for (std::size_t i = 0; i < entries.size() && i < rows.size(); ++i) {
        CommandRowView* row = rows[i].get();
        if (row == nullptr)
            continue;
        row->gameObject()->SetActive(true);
        const CommandEntry& entry = entries[i];
        if (entry.kind == CommandEntry::kCommand && entry.record != nullptr) {
            bool enabled = false;
            if (ownList) {
                // A command counts as listed when the hook returns at least one command for it.
                // The formation command also needs the member to be in the formation.
                const bool listed = !hook->GetCommands(entry.record).empty();
                enabled = entry.record->GetId() == kFormationCommand ? inFormation && listed : listed;
            } else {
                enabled = IsCommandUsable(character_.get(), entry.record);
            }
            row->SetText(FixedText::OfKey(entry.record->GetString(0)));
            row->SetEnabled(enabled);
        } else if (entry.kind == CommandEntry::kOptionRow) {
            row->SetText(FixedText::Get(MessageKeys::MemberOptionRow));
            row->SetEnabled(true);
        }
    }
}

bool MemberCommandMenu::IsCommandUsable(const OwnedCharacter* character, const MasterRecord* command) {
    if (character == nullptr || CharacterCommandUser(*character).IsDisabled())
        return false;
    // The party stands as the targets a partner command needs; the held items as the candidates.
    CommandRules::CharacterList partyTargets;
    // This vector keeps the members alive while partyTargets holds plain pointers to them, so it
    // must last until the rule check returns.
    const std::vector<UserDataManager::CharacterPtr> party = UserDataManager::Instance().GetPartyCharacters();
    for (const UserDataManager::CharacterPtr& member : party)
        partyTargets.push_back(member.get());
    return CommandRules::CanUseCommand(character, command, partyTargets,
                                       UserDataManager::Instance().GetItemsA());
}

// Takes a position among the visible rows. Disabled rows keep their selected look unchanged, yet
// the cursor can still rest on one. The callback runs even when the index matches no visible row,
// so its receiver must check the range.
void MemberCommandMenu::SelectRow(std::int32_t index) {
    if (cursor_)
        cursor_->SetIndex(index);
    const std::vector<CommandRowView*> visible = VisibleRows();
    for (std::size_t i = 0; i < visible.size(); ++i)
        if (visible[i]->enabled())
            visible[i]->SetSelected(static_cast<std::int32_t>(i) == index);
    if (index >= 0 && static_cast<std::size_t>(index) < visible.size() && cursor_)
        cursor_->AttachTo(visible[static_cast<std::size_t>(index)]->anchor.get(), true);
    if (onIndexChanged)
        onIndexChanged(index);
}

void MemberCommandMenu::SetCursorDimmed(bool dimmed) {
    MenuCursor* made = cursor_.get();
    if (made == nullptr)
        return;
    // The dimmed look is applied before the range check, so it changes even when the index points
    // at no visible row. If the row lacks the wanted anchor, the cursor stays attached where it
    // was.
    made->SetDimmed(dimmed);
    const std::vector<CommandRowView*> visible = VisibleRows();
    const std::int32_t index = made->Index();
    if (index < 0 || static_cast<std::size_t>(index) >= visible.size())
        return;
    CommandRowView* row = visible[static_cast<std::size_t>(index)];
    eng::GameObject* anchor = dimmed ? row->dimmedAnchor.get() : row->anchor.get();
    if (anchor != nullptr)
        made->AttachTo(anchor, true);
}

void MemberCommandMenu::Decide() {
    const std::vector<CommandRowView*> visible = VisibleRows();
    const std::int32_t index = CursorIndex();
    // The range test comes first because the index may lie past the end: with 3 visible rows,
    // index 3 is refused with the same sound as a disabled row.
    const bool enabled = index >= 0 && static_cast<std::size_t>(index) < visible.size() &&
                         visible[static_cast<std::size_t>(index)]->enabled();
    if (!enabled) {
        PlaySe(4);
        return;
    }
    PlaySe(2);
    if (onDecide)
        onDecide(index);
}

void MemberCommandMenu::Tick() {
    if (state == kBrowsing)
        UpdateInput();
}

void MemberCommandMenu::UpdateInput() {
    const bool fresh =
        MemberCommandMenuPressed(InputAction::Up) || MemberCommandMenuPressed(InputAction::Down);
    // Movement is handled before the decide key, and decide wins over cancel when both are pressed
    // in one frame.
    repeat_.TickMenu(fresh, [this] { MoveCursor(); });
    if (MemberCommandMenuPressed(InputAction::Decide)) {
        Decide();
    } else if (MemberCommandMenuPressed(InputAction::Cancel)) {
        if (onCancel)
            onCancel();
        PlaySe(902);
    }
}

void MemberCommandMenu::MoveCursor() {
    MenuCursor* made = cursor_.get();
    if (made == nullptr)
        return;
    // Only the first step of a press wraps; a held key stops at the ends.
    const bool wrap = repeat_.shrink() == 0.0f;
    const auto select = [this](std::int32_t index) { SelectRow(index); };
    // Up is tested first, so holding both directions moves up. With 4 rows, a fresh Down on index
    // 3 goes to 0, while a held repeat stays at 3.
    if (MemberCommandMenuHeld(InputAction::Up))
        made->Prev(select, CountVisibleRows(), wrap);
    else if (MemberCommandMenuHeld(InputAction::Down))
        made->Next(select, CountVisibleRows(), wrap);
    else
        return;
    PlaySe(2);
}

void MemberCommandMenu::ShowEntryHeader(const IdPairRecord& entry) {
    SetEntryText(FixedText::OfKey(entry.GetSecondNameKey()));
    CommandWindowView* frame = window.get();
    if (frame != nullptr)
        frame->SetNumberPartsVisible(true);
    // The number is worked out for the current member, so SetCharacter must come before this call.
    // Without a window the label is still filled and highlighted.
    const std::int32_t value = RecordValueSelector::GetValue(entry.GetFirst());
    const std::int32_t number = VariantImplSelector::GetDisplayValue(character_.get(), value);
    if (frame != nullptr)
        frame->SetNumberText(std::to_string(number));
    SetEntryHighlighted(true);
}

void MemberCommandMenu::SetEntryHighlighted(bool highlighted) {
    UiExtensions::SetColorSafe(
        entryLabel.get(),
        UiColorTable::GetColor(highlighted ? UiColorTable::kHighlight : UiColorTable::kNormalText));
}

void MemberCommandMenu::SetEntryText(const std::string& text) {
    UiExtensions::SetTextSafe(entryLabel.get(), TextMarkup::StripTags(text));
}

// Mode 0 shows part A and mode 1 part B, each hiding the other. Any other value leaves both as
// they are, and part C is not touched.
void MemberCommandMenu::SetHeaderMode(std::int32_t mode) {
    if (mode != 0 && mode != 1)
        return;
    SetWindowPartAVisible(mode == 0);
    if (CommandWindowView* frame = window.get())
        frame->SetPartBVisible(mode == 1);
}

void MemberCommandMenu::SetWindowPartAVisible(bool visible) {
    if (CommandWindowView* frame = window.get())
        frame->SetPartAVisible(visible);
}

void MemberCommandMenu::SetWindowPartCVisible(bool visible) {
    if (CommandWindowView* frame = window.get())
        frame->SetPartCVisible(visible);
}

void MemberCommandMenu::SetRowsInteractable(std::int32_t value) {
    for (const auto& ref : rows)
        if (ref)
            ref->clickValue = value;
}

void MemberCommandMenu::BindRowClicks() {
    // The handlers hold a plain pointer to this menu, so they may be called only while it exists.
    for (const auto& ref : rows)
        if (ref)
            ref->onClick = [this](std::int32_t index) { OnRowClicked(index); };
}

// The first click on a row moves the cursor there; a click on the row already under the cursor
// decides it, with Decide playing the sound.
void MemberCommandMenu::OnRowClicked(std::int32_t index) {
    if (index == CursorIndex()) {
        Decide();
        return;
    }
    SelectRow(index);
    PlaySe(2);
}

}  // namespace game
