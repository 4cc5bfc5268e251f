/*
 * Shows one member's equipment as rows with a cursor and turns input into slot choices, row moves
 * and member switches. ShowMember fills the rows from the character at memberIndex_; MoveCursor
 * then places the cursor, announces the focused item, updates the caption and remembers the row
 * for that character. Tick handles the row keys, while UpdateMemberSwitch separately starts the
 * animated change to another member. Initialize must come first, since it creates the cursor and
 * connects the row clicks; without a cursor, moves and clicks do nothing.
 */
#include "game/menu/options/EquipSlotPanel.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/menu/options/EquipScreenRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/MessageRequest.h"
#include "game/ui/widgets/KeyGuideEntry.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/TwoColumnStep.h"

namespace game::options {

namespace {

constexpr std::int32_t kEquipSlotPanelMoveSound = 2;
constexpr std::int32_t kEquipSlotPanelRefuseSound = 4;
constexpr std::int32_t kEquipSlotPanelCancelSound = 902;
constexpr std::int32_t kEquipSlotPanelSlotNotePlace = 407;
// The slot kind whose refusal closes every slot of a class, and the kinds a restricted class keeps.
constexpr std::int32_t kEquipSlotPanelGatingKind = 3;
// The row a restricted class starts on.
constexpr std::int32_t kRestrictedStartRow = 4;
// The animator's trigger parameters and states of the member switch; a wait ends at the latest after this
// many frames, so a missing or stuck animation never holds the panel.
constexpr const char* kSwitchTriggers[] = {"SwitchA", "SwitchB", "SwitchC", "SwitchD", "SwitchEnd"};
constexpr const char* kSwitchStates[] = {"SlotIdle",    "SlotIdleBack", "SlotOut",
                                         "SlotOutBack", "SlotSwap",     "SlotIn"};
constexpr int kMostWaitFrames = 120;

// The class is asked about the gating kind only, never about the row's own kind. With that gate
// open, an unrestricted class may choose every row; a restricted one gets false for kind 4 and
// true for kinds 5 and 6.
bool Selectable(std::int32_t kind, std::int32_t classId) {
    const EquipScreenRules& rules = EquipScreenRules::Current();
    if (!rules.allowsKind(kEquipSlotPanelGatingKind, classId))
        return false;
    if (rules.isRestricted(classId))
        return kind == 5 || kind == 6;
    return true;
}

}  // namespace

void EquipSlotPanel::Initialize(ItemCaptionLabel* caption,
                                std::function<void(const OwnedCharacter&)> memberShown) {
    header.Setup();
    if (conditionDisplay)
        conditionDisplay->SetActive(false);
    caption_ = caption;
    onMemberShown_ = std::move(memberShown);
    // The cursor starts hidden under the first row. If that row or its root is missing there is no
    // cursor: CursorIndex then answers 0 and the methods that move it return early.
    if (EquipSlotRow* first = RowAt(0); first != nullptr && first->root) {
        cursor_ = MenuCursor::Create(first->root.get(), false);
        if (cursor_)
            cursor_->gameObject()->SetActive(false);
    }
    for (std::size_t i = 0; i < header.rows.size(); ++i) {
        EquipSlotRow* row = header.rows[i].get();
        if (row == nullptr)
            continue;
        // Each row carries its position in header.rows, which RowClicked compares with the cursor
        // index. The handler captures the panel as a plain pointer, so it must not be called after
        // the panel is gone.
        row->clickPart.SetIntValue(static_cast<std::int32_t>(i));
        row->clickPart.onClick = [this](std::int32_t position) { RowClicked(position); };
    }
}

EquipSlotRow* EquipSlotPanel::RowAt(std::int32_t index) const {
    if (index < 0 || index >= static_cast<std::int32_t>(header.rows.size()))
        return nullptr;
    return header.rows[static_cast<std::size_t>(index)].get();
}

std::int32_t EquipSlotPanel::CursorIndex() const {
    return cursor_ ? cursor_->Index() : 0;
}

std::shared_ptr<OwnedCharacter> EquipSlotPanel::ResolveShown() {
    // This can move memberIndex_ forward to an index that has a character, so code that hands the
    // index on should read it after this call.
    return ResolveMember(memberIndex_);
}

// Looks at exactly this index without falling forward. The result is the key of cursorMemory_, so
// a remembered row belongs to the character and not to its place in the order.
std::int32_t EquipSlotPanel::GetMemberCharacterId(std::int32_t index) const {
    const std::shared_ptr<OwnedCharacter> character = MemberAt(index);
    return character != nullptr ? character->GetId() : 0;
}

void EquipSlotPanel::ShowMember(std::int32_t index) {
    memberIndex_ = index;
    const std::shared_ptr<OwnedCharacter> character = ResolveShown();
    if (character == nullptr) {
        header.ClearTexts();
        return;
    }
    const EquipScreenRules& rules = EquipScreenRules::Current();
    // Captions read the parameter text from the item itself, so it is built for each fitted item
    // here, before any caption is shown for this member.
    for (const auto& [slot, item] : character->Equipment())
        if (item != nullptr)
            item->SetParameterText(PartyRules::BuildEntryDescription(*item));
    UiExtensions::SetTextSafe(header.nameText.get(), character->GetName());
    UiExtensions::SetTextSafe(header.classText.get(), rules.classText(*character));
    const std::int32_t classKind = character->GetClassKind();
    const std::int32_t classId = rules.classId(*character);
    for (const auto& rowRef : header.rows) {
        EquipSlotRow* row = rowRef.get();
        if (row == nullptr || row->slotKind == 0)
            continue;
        const std::int32_t kind = row->slotKind;
        // The note is cleared first so that the previous member's note does not stay. Class kind 3
        // matches both slot kinds: it marks the rows of kinds 1 and 2, while class kind 1 marks
        // only the row of kind 1.
        row->SetNote("");
        if (rules.showsClassKindNote() && (kind == 1 || kind == 2) && (classKind == kind || classKind == 3))
            row->SetNote(PlaceText(kEquipSlotPanelSlotNotePlace));
        // A slot the member does not have holds nothing; the row must not keep the previous member's item.
        row->SetItem(ItemInSlot(*character, kind), Selectable(kind, classId));
        row->Highlight(false);
    }
    if (conditionDisplay)
        conditionDisplay->SetActive(true);
    if (onMemberShown_)
        onMemberShown_(*character);
    const std::pair<KeyGuideEntry*, int> icons[] = {{header.firstIcon.get(), 9},
                                                    {header.secondIcon.get(), 10}};
    for (const auto& [icon, slot] : icons)
        if (icon != nullptr)
            icon->Show(MessageRequest("", 0, {&InputAction::FromSlot(slot)}), false);
    // Outside roster mode the header colour is left untouched.
    if (rules.rosterMode()) {
        const bool inFormation = UserDataManager::Instance().IsInFormation(character->GetId());
        header.SetTextsColour(
            UiColorTable::Get(inFormation ? UiColorTable::kNormalText : UiColorTable::kOutsideFormation));
    }
    ApplyPairedRows(*character);
}

// Finds the first row of slot kind 1 and the first of kind 2 and shows them either as a pair or as
// two ordinary rows. It needs the items that ShowMember has just put into the rows, so it runs
// after them.
void EquipSlotPanel::ApplyPairedRows(const OwnedCharacter& character) {
    EquipSlotRow* first = nullptr;
    EquipSlotRow* second = nullptr;
    for (const auto& row : header.rows) {
        if (row && row->slotKind == 1 && first == nullptr)
            first = row.get();
        if (row && row->slotKind == 2 && second == nullptr)
            second = row.get();
    }
    if (first == nullptr || second == nullptr)
        return;
    const EquipScreenRules& rules = EquipScreenRules::Current();
    const auto recordId = [](const EquipSlotRow* row) {
        return row->item != nullptr ? row->item->GetDetailId() : 0;
    };
    const auto pairs = [&](EquipSlotRow* holder, EquipSlotRow* partner) {
        // The holder's item must be a pairing record and the partner must hold an item of sub-kind
        // 2. An empty holder is asked about as record 0. Nothing is changed on either row until
        // both conditions are met.
        if (!rules.isPairingRecord(recordId(holder)) || partner->item == nullptr ||
            partner->item->GetSubKind() != 2)
            return false;
        holder->SetPlaceholderShown(true);
        holder->HideCaption();
        partner->SetPlaceholderShown(false);
        partner->ShowCaption(UiColorTable::kDimmed);
        return true;
    };
    // Both directions are tried, so the pairing item may sit in either slot. The second is tried
    // only if the first fails, which keeps one row from being holder and partner at once.
    if (rules.usesPairedSlots() && rules.pairedEnabledFor(character) &&
        (pairs(first, second) || pairs(second, first)))
        return;
    // Without a pair both rows get their normal look back, which undoes the hidden or dimmed
    // caption left by a member shown earlier.
    for (EquipSlotRow* row : {first, second}) {
        row->SetPlaceholderShown(false);
        row->ShowCaption(UiColorTable::kCaption);
    }
}

// Picks the row before the member is drawn. With cursor memory on, or on the way back from the
// candidate list, it is the character's remembered row, or 0 if none is stored. Otherwise a
// restricted class starts further down: with slot kinds 1 to 6 in order, row 4 holds kind 5, the
// first one it may choose.
void EquipSlotPanel::ChooseInitialRow(std::int32_t index) {
    if (!cursor_)
        return;
    std::int32_t row = 0;
    if (ConfigManager::Instance().IsCursorMemoryOn() || returningFromList_) {
        const auto found = cursorMemory_.find(GetMemberCharacterId(index));
        row = found != cursorMemory_.end() ? found->second : 0;
    } else {
        // ResolveMember writes to its argument, so a copy is used and memberIndex_ is not
        // affected.
        std::int32_t resolved = index;
        const std::shared_ptr<OwnedCharacter> character = ResolveMember(resolved);
        if (character != nullptr &&
            EquipScreenRules::Current().isRestricted(EquipScreenRules::Current().classId(*character)))
            row = kRestrictedStartRow;
    }
    cursor_->SetIndex(row);
}

void EquipSlotPanel::FollowRow() {
    EquipSlotRow* row = RowAt(CursorIndex());
    // The description flag is updated even without a cursor, in which case it describes row 0.
    focusedRowHasDescription = row != nullptr && row->item != nullptr && HasText(row->item->GetDescription());
    if (cursor_ && row != nullptr)
        cursor_->Follow(row->root ? row->root.get() : row->gameObject());
}

// Call this after the cursor index or the row items change. It reads the item from the row, so the
// rows must already show the current member, and it stores the index under that member's
// character.
void EquipSlotPanel::MoveCursor() {
    if (!cursor_)
        return;
    FollowRow();
    EquipSlotRow* row = RowAt(CursorIndex());
    if (onRowFocused)
        onRowFocused(row != nullptr ? row->item : nullptr);
    ShowCaptionFor(CursorIndex(), showExtraText_);
    cursorMemory_[GetMemberCharacterId(memberIndex_)] = CursorIndex();
}

void EquipSlotPanel::MoveCursorToCurrent() {
    MoveCursor();
}

// Without cursor memory the cursor returns to the first row. Clearing the flag ends the one-time
// use of the remembered row that a choice by key asks for.
void EquipSlotPanel::Resume() {
    if (cursor_) {
        if (!ConfigManager::Instance().IsCursorMemoryOn())
            cursor_->SetIndex(0);
        FollowRow();
    }
    returningFromList_ = false;
}

void EquipSlotPanel::ColourRowsByAvailability() {
    for (const auto& row : header.rows)
        if (row)
            row->ColourLabel(row->selectable ? UiColorTable::kNormalText : UiColorTable::kDimmed);
}

void EquipSlotPanel::RefreshHighlight() {
    ColourRowsByAvailability();
    if (EquipSlotRow* row = RowAt(CursorIndex()))
        row->Highlight(true);
}

void EquipSlotPanel::ShowCaptionFor(std::int32_t rowIndex, bool useStatsText) {
    const EquipSlotRow* row = RowAt(rowIndex);
    const OwnedItem* item = row != nullptr ? row->item.get() : nullptr;
    // An empty or absent row passes false and empty texts, so the caption does not keep the
    // previous row's item.
    ShowItemCaption(caption_, item != nullptr, item != nullptr ? item->GetParameterText() : std::string(),
                    item != nullptr ? item->GetDescription() : std::string(), useStatsText);
}

void EquipSlotPanel::ShowExtraTextOf(std::int32_t rowIndex) {
    const EquipSlotRow* row = RowAt(rowIndex);
    if (caption_ == nullptr)
        return;
    const std::string text = row != nullptr && row->item != nullptr ? row->item->GetParameterText() : "";
    // Shows the parameter text whatever showExtraText_ says, and hides the caption when that text
    // is empty.
    caption_->SetText(text, !text.empty());
}

void EquipSlotPanel::SetRowClicksEnabled(bool on) {
    for (const auto& row : header.rows)
        if (row)
            row->clickPart.on = on;
}

void EquipSlotPanel::SetHeaderFrameVisible(bool visible) {
    header.SetFrameVisible(visible);
}

void EquipSlotPanel::SetCursorVisible(bool visible) {
    if (cursor_)
        cursor_->gameObject()->SetActive(visible);
}

void EquipSlotPanel::PlayHeaderOpen() {
    header.PlayOpenB();
    header.PlayOpenA();
}

bool EquipSlotPanel::RowActive(std::int32_t index) const {
    const EquipSlotRow* row = RowAt(index);
    return row != nullptr && row->isActiveAndEnabled();
}

// Counts the active rows only; the result equals the position after the last active row just when
// the active rows come first without a gap.
std::int32_t EquipSlotPanel::ActiveRowCount() const {
    std::int32_t count = 0;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(header.rows.size()); ++i)
        if (RowActive(i))
            ++count;
    return count;
}

// Runs the row input of one frame. Moves come first, then at most one of cancel, decide and text
// toggle, in that order, so cancel wins if several are pressed together.
void EquipSlotPanel::Tick() {
    RefreshHighlight();
    const bool pressed = PressedAt(5) || PressedAt(6) || PressedAt(7) || PressedAt(8);
    if (pressed)
        repeatTimer_.Reset();
    // A fresh press passes a zero interval so the step does not wait for the start delay; while
    // the key stays down the normal start interval and its shrinking apply.
    repeatTimer_.Tick([this] { OnRepeat(); }, pressed ? 0.0f : RepeatTimer::kStartInterval,
                      RepeatTimer::kShrinkStep, RepeatTimer::kFloor);
    // The row is looked up after the timer because OnRepeat may have moved the cursor in this same
    // frame.
    EquipSlotRow* row = RowAt(CursorIndex());
    if (PressedAt(2)) {
        if (row != nullptr)
            row->Highlight(false);
        // The handler runs from a local copy, so it may replace or clear onClose while it is
        // running. The caption is emptied afterwards, which also removes any text the handler put
        // there.
        if (const auto close = onClose)
            close();
        if (caption_ != nullptr)
            caption_->SetText("", false);
        PlayEquipSe(kEquipSlotPanelCancelSound);
    } else if (PressedAt(1)) {
        // Makes sure the index passed to the handler belongs to a character whenever one can be
        // found.
        ResolveShown();
        if (row != nullptr && row->selectable) {
            if (const auto chosen = onSlotChosen)
                chosen(memberIndex_, row->slotKind);
            PlayEquipSe(kEquipSlotPanelMoveSound);
            // Lets ChooseInitialRow return to this row after the candidate list even when cursor
            // memory is off; Resume clears it.
            returningFromList_ = true;
        } else {
            PlayEquipSe(kEquipSlotPanelRefuseSound);
        }
    } else if (PressedAt(4)) {
        // Switching makes sense only when the item has both texts. The choice is kept in
        // showExtraText_, so MoveCursor applies it to the rows visited next.
        if (row != nullptr && row->item != nullptr && HasText(row->item->GetParameterText()) &&
            HasText(row->item->GetDescription())) {
            showExtraText_ = !showExtraText_;
            ShowCaptionFor(CursorIndex(), showExtraText_);
            PlayEquipSe(kEquipSlotPanelMoveSound);
        }
    }
}

// Up and down compute their step from the number of active rows, while left and right walk over
// all rows and then settle on an active one. Only one direction is handled per call, in the order
// up, down, left, right.
void EquipSlotPanel::OnRepeat() {
    if (!cursor_)
        return;
    // Only the first step of a press wraps: a held key stops at the edge.
    const bool wrap = repeatTimer_.shrink() == 0.0f;
    const std::int32_t index = cursor_->Index();
    const std::int32_t rowCount = static_cast<std::int32_t>(header.rows.size());
    if (HeldAt(5)) {
        const std::int32_t count = ActiveRowCount();
        cursor_->PageUp(nullptr, count, TwoColumnStep::Up(index, count), false, wrap);
        MoveCursorToCurrent();
    } else if (HeldAt(6)) {
        const std::int32_t count = ActiveRowCount();
        cursor_->PageDown(nullptr, count, TwoColumnStep::Down(index, count), false, wrap);
        MoveCursorToCurrent();
    } else if (HeldAt(7)) {
        cursor_->Prev(nullptr, rowCount, false);
        SettleBackward(cursor_->Index());
    } else if (HeldAt(8)) {
        cursor_->Next(nullptr, rowCount, false);
        SettleForward(cursor_->Index());
    } else {
        // With no direction held the timer starts over and the move sound is skipped.
        repeatTimer_.Reset();
        return;
    }
    PlayEquipSe(kEquipSlotPanelMoveSound);
}

// Goes back past inactive rows: if rows 6 and 7 are inactive, index 7 settles on 5. Row 0 ends the
// search without being tested.
void EquipSlotPanel::SettleBackward(std::int32_t index) {
    std::int32_t target = index;
    while (target > 0 && !RowActive(target))
        --target;
    cursor_->SetIndex(target);
    MoveCursor();
}

// Goes forward past inactive rows. If none follows, it returns to the row before the starting
// index: with 8 rows and rows 6 and 7 inactive, index 6 runs to 8 and settles on 5. The lower
// bound keeps a start at 0 from giving -1.
void EquipSlotPanel::SettleForward(std::int32_t index) {
    const std::int32_t rowCount = static_cast<std::int32_t>(header.rows.size());
    std::int32_t target = index;
    while (target < rowCount && !RowActive(target))
        ++target;
    if (target >= rowCount)
        target = index - 1;
    cursor_->SetIndex(std::max(target, 0));
    MoveCursor();
}

void EquipSlotPanel::RowClicked(std::int32_t position) {
    if (!cursor_)
        return;
    // The first click on a row only moves the cursor there; a click on the row already under the
    // cursor chooses its slot.
    if (position == CursorIndex()) {
        EquipSlotRow* row = RowAt(position);
        if (row != nullptr && row->selectable) {
            if (const auto chosen = onSlotChosen)
                chosen(memberIndex_, row->slotKind);
            PlayEquipSe(kEquipSlotPanelMoveSound);
        } else {
            PlayEquipSe(kEquipSlotPanelRefuseSound);
        }
        return;
    }
    PlayEquipSe(kEquipSlotPanelMoveSound);
    cursor_->SetIndex(position);
    MoveCursor();
    RefreshHighlight();
}

// The order matters. Listeners get the new index first, then the starting row is chosen, then the
// rows are filled. MoveCursor comes last because it reads the new items and stores the cursor
// index for the new member; run earlier, it would announce the old member's item.
void EquipSlotPanel::SwitchToNextMember() {
    memberIndex_ = NextMemberIndex(memberIndex_);
    if (const auto changed = onMemberChanged)
        changed(memberIndex_);
    ChooseInitialRow(memberIndex_);
    ShowMember(memberIndex_);
    MoveCursor();
}

// Follows the same order as SwitchToNextMember, for the same reasons.
void EquipSlotPanel::SwitchToPreviousMember() {
    memberIndex_ = PreviousMemberIndex(memberIndex_);
    if (const auto changed = onMemberChanged)
        changed(memberIndex_);
    ChooseInitialRow(memberIndex_);
    ShowMember(memberIndex_);
    MoveCursor();
}

// Slot 9 goes to the previous member and slot 10 to the next; if both are pressed, the previous
// one wins. The member changes inside the coroutine, so memberIndex_ may still be the old one
// after this call.
void EquipSlotPanel::UpdateMemberSwitch() {
    if (PressedAt(9)) {
        StartCoroutine(SwitchRoutine(false));
        PlayEquipSe(kEquipSlotPanelMoveSound);
    } else if (PressedAt(10)) {
        StartCoroutine(SwitchRoutine(true));
        PlayEquipSe(kEquipSlotPanelMoveSound);
    }
}

// Fires a trigger and waits until the named state has played once or is no longer current. Without
// an animator it ends at once.
eng::Routine EquipSlotPanel::AnimatorWait(std::int32_t trigger, std::int32_t state) {
    if (!switchAnimator)
        co_return;
    switchAnimator->SetTrigger(kSwitchTriggers[trigger]);
    // One frame is given up so the animator can act on the trigger before its state is read;
    // otherwise the state from before the trigger would end the wait at once.
    co_yield nullptr;
    const int hash = eng::Animator::StringToHash(kSwitchStates[state]);
    for (int frame = 0; frame < kMostWaitFrames && switchAnimator; ++frame) {
        const eng::AnimatorStateInfo info = switchAnimator->GetCurrentAnimatorStateInfo(0);
        // A normalized time above 1 means one full pass has been played. A different state,
        // including one never entered, also ends the wait.
        if (info.shortNameHash != hash || info.normalizedTime > 1.0f)
            co_return;
        co_yield nullptr;
    }
}

eng::Routine EquipSlotPanel::SwitchRoutine(bool next) {
    if (next)
        header.PlayFirstArrow();
    else
        header.PlayArrowTrigger();
    // The data changes between two animation waits: for the next member, SwitchB and a wait on
    // SlotSwap, then the new rows, then SwitchC and a wait on SlotIdle. The previous member uses
    // SwitchA, then SwitchD with SlotIdleBack. Without an animator the member still changes.
    co_yield AnimatorWait(next ? 1 : 0, 4);
    if (next)
        SwitchToNextMember();
    else
        SwitchToPreviousMember();
    co_yield AnimatorWait(next ? 2 : 3, next ? 0 : 1);
    // The animator is tested again because it may have been destroyed during the waits.
    if (switchAnimator) {
        switchAnimator->SetTrigger(kSwitchTriggers[4]);
        co_yield nullptr;
    }
}

}  // namespace game::options
