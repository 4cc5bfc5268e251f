/*
 * Lets the player choose one slot among several members' blocks, by key or by click, and leaves
 * the choice in public fields. Initialize has to finish before Setup, which fills the blocks,
 * joins their entries into one flat list and finds the first and final available entry of each
 * column. From then on the cursor's index, each entry's click index and the corner tests all mean
 * a position in that list. Tick and OnEntryClicked both decide through TakeResult followed by the
 * decide callback, and cursor moves pass through UpdateDetail, which places the cursor and sends
 * the description.
 */
#include "game/menu/title/MemberSlotPicker.h"

#include <algorithm>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/RecordHolder.h"
#include "game/data/master/RecordLookup.h"
#include "game/menu/title/MemberSlotGroup.h"
#include "game/menu/title/PickTargetPanel.h"
#include "game/menu/title/SlotEntryView.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/IconSentence.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game::title {

namespace {
// The picker's grid has four blocks of three slots: the corner places that make the two diagonal layouts.
constexpr std::int32_t kLowerLeftFirst = 3;
// Places count down the left column first, then the right: block 0 has 0 to 2, block 2 has 3 to 5,
// block 1 has 6 to 8 and block 3 has 9 to 11. The final slot of the upper right block is therefore
// 8.
constexpr std::int32_t kUpperRightFinal = 8;
constexpr std::int32_t kUpperLeftFirst = 0;
constexpr std::int32_t kLowerRightFirst = 9;

bool PickerPressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}
// StepCursor reads its direction with this check, while Tick uses the press check for the repeat
// timer and for decide and cancel. Without an input manager both report false.
bool PickerHeld(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action);
}
}  // namespace

void MemberSlotPicker::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

eng::Routine MemberSlotPicker::Initialize() {
    if (PickTargetPanel* panel = targetPanel.get())
        panel->Clear();
    for (const eng::Ref<MemberSlotGroup>& group : groups) {
        if (MemberSlotGroup* block = group.get())
            block->Reset();
        co_yield nullptr;
    }
    // Made last, so RequireCursor throws until this routine has run to its end. The resets before
    // it also give each entry its owning block, which IsAvailable reads.
    cursor_ = MenuCursor::Create(gameObject(), false);
    ShowCursorObject(false);
}

void MemberSlotPicker::Setup(const RecordHolder* holder,
                             const std::vector<std::shared_ptr<OwnedCharacter>>& members,
                             std::function<void()> onDecide,
                             std::function<void(const std::string&)> onDescribe,
                             std::function<void()> onCancel) {
    if (holder == nullptr)
        throw eng::NullReferenceException("MemberSlotPicker: no entry to place");
    if (holder->GetRecordKind() != kAbilityKind)
        return;
    const AbilityRecord* target = RecordLookup::Find<AbilityRecord>(holder->GetTargetId());
    if (target == nullptr)
        return;
    onDecide_ = std::move(onDecide);
    onDescribe_ = std::move(onDescribe);
    onCancel_ = std::move(onCancel);

    if (PickTargetPanel* panel = targetPanel.get()) {
        IconSentence::ComposeOne(panel->iconLabel.get(), panel->firstPart.get(), panel->secondPart.get(),
                                 panel->thirdPart.get(), holder->GetName());
        IconSentence::SetVariableText(panel->valueLabel.get(),
                                      std::to_string(target->GetInt(MemberSlotGroup::kSlotKindColumn)));
    }

    entries_.clear();
    leftColumn_.clear();
    rightColumn_.clear();
    // Group i is paired with member i. A place without a group or a member adds no entries, so the
    // flat list gets shorter: two members with three slots each give six entries, not twelve.
    for (std::size_t i = 0; i < groups.size(); ++i) {
        MemberSlotGroup* group = groups[i].get();
        const OwnedCharacter* member = i < members.size() ? members[i].get() : nullptr;
        if (group == nullptr || member == nullptr)
            continue;
        // Fill decides the block's availability, so it has to come before the corner and start
        // searches below, which test it through IsAvailable.
        group->Fill(member, holder->GetRecordId(), target);
        auto& column = (i == 0 || i == 2) ? leftColumn_ : rightColumn_;
        column.insert(column.end(), group->entries.begin(), group->entries.end());
    }
    entries_ = leftColumn_;
    entries_.insert(entries_.end(), rightColumn_.begin(), rightColumn_.end());

    const auto available = [](const eng::Ref<SlotEntryView>& entry) { return IsAvailable(entry.get()); };
    const auto firstOf = [&](const std::vector<eng::Ref<SlotEntryView>>& column) {
        const auto found = std::find_if(column.begin(), column.end(), available);
        return found != column.end() ? *found : eng::Ref<SlotEntryView>();
    };
    // The same test walked from the end of the column, giving its lowest available entry. An empty
    // Ref means that the column has none.
    const auto finalOf = [&](const std::vector<eng::Ref<SlotEntryView>>& column) {
        const auto found = std::find_if(column.rbegin(), column.rend(), available);
        return found != column.rend() ? *found : eng::Ref<SlotEntryView>();
    };
    // With four available blocks of three slots the corners are 0, 6, 5 and 11. With only blocks 1
    // and 2 available they are 3, 6, 5 and 8.
    topLeft_ = firstOf(leftColumn_);
    topRight_ = firstOf(rightColumn_);
    bottomLeft_ = finalOf(leftColumn_);
    bottomRight_ = finalOf(rightColumn_);

    if (!entries_.empty()) {
        ShowCursorObject(true);
        // An empty slot of an available member first: buying into it replaces nothing.
        auto start = std::find_if(entries_.begin(), entries_.end(), [](const eng::Ref<SlotEntryView>& entry) {
            // IsAvailable is false for a null entry, so recordId is read only from an entry that
            // exists.
            return IsAvailable(entry.get()) && entry->recordId == 0;
        });
        if (start == entries_.end())
            start = std::find_if(entries_.begin(), entries_.end(), available);
        // The distance from the start of the list is the index. If block 0 is available but full,
        // and block 2 is available with its second slot empty, the cursor starts at 4. The index
        // is set before UpdateDetail because that method reads it back from the cursor.
        RequireCursor().SetIndex(start != entries_.end() ? static_cast<std::int32_t>(start - entries_.begin())
                                                         : 0);
        UpdateDetail();
        RegisterEntryClicks();
    } else {
        ShowCursorObject(false);
    }
    // Entries can exist while no member may take the ability. The picker is then inactive:
    // StepCursor and the decide key do nothing and the cursor is hidden again, but cancel still
    // works.
    active_ = std::any_of(entries_.begin(), entries_.end(), available);
    if (!active_)
        ShowCursorObject(false);
    // Missing entries are counted too, so that click.index stays equal to the position in
    // entries_. IsCorner, JumpTo and OnEntryClicked depend on that equality.
    std::int32_t index = 0;
    for (const eng::Ref<SlotEntryView>& entry : entries_) {
        if (SlotEntryView* view = entry.get())
            view->click.index = index;
        ++index;
    }
}

void MemberSlotPicker::Tick() {
    const bool pressed = PickerPressed(InputAction::Up) || PickerPressed(InputAction::Down) ||
                         PickerPressed(InputAction::Left) || PickerPressed(InputAction::Right);
    // Directions are handled before decide, so a decision in the same frame applies to the entry
    // the cursor has just reached.
    repeatTimer_.TickMenu(pressed, [this] { StepCursor(); });
    if (PickerPressed(InputAction::Decide)) {
        if (!active_)
            return;
        const SlotEntryView* entry = EntryAt(RequireCursor().Index());
        if (!IsAvailable(entry))
            return;
        // The result is stored before the callback runs, so the callback can read memberId,
        // recordId and quantity.
        TakeResult(entry);
        if (onDecide_)
            onDecide_();
    } else if (PickerPressed(InputAction::Cancel)) {
        if (onCancel_)
            onCancel_();
    }
}

void MemberSlotPicker::ShowCursor(bool held) {
    MenuCursor& pointer = RequireCursor();
    const SlotEntryView* entry = EntryAt(pointer.Index());
    // A null entry leaves both the cursor's place and its dimming unchanged.
    if (entry == nullptr)
        return;
    pointer.AttachTo(held ? entry->GetAnchorB() : entry->GetAnchorA(), true);
    pointer.SetDimmed(held);
}

// Only the callbacks go; the click indices stay, as key movement still compares them with the
// corners.
void MemberSlotPicker::ClearEntryClicks() {
    for (const eng::Ref<SlotEntryView>& entry : entries_)
        if (SlotEntryView* view = entry.get())
            view->click.onClick = nullptr;
}

void MemberSlotPicker::AttachCursor(MenuCursor* cursor, const std::vector<eng::GameObject*>& anchors) {
    if (cursor == nullptr || cursor->Index() < 0 ||
        static_cast<std::size_t>(cursor->Index()) >= anchors.size())
        return;
    cursor->AttachTo(anchors[static_cast<std::size_t>(cursor->Index())], true);
}

// Null for an index outside the list as well as for an empty Ref inside it, so callers need only
// one check.
SlotEntryView* MemberSlotPicker::EntryAt(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= entries_.size())
        return nullptr;
    return entries_[static_cast<std::size_t>(index)].get();
}

// Availability belongs to the member's block, not to the slot: all entries of a block share the
// answer. A null entry or one without a block counts as unavailable.
bool MemberSlotPicker::IsAvailable(const SlotEntryView* entry) {
    const MemberSlotGroup* group = entry != nullptr ? entry->group() : nullptr;
    return group != nullptr && group->available();
}

// A missing corner never matches, so a column without available entries has no place that wraps.
bool MemberSlotPicker::IsCorner(std::int32_t index, const SlotEntryView* corner) {
    return corner != nullptr && corner->click.index == index;
}

// True when the upper corners show that the available blocks lie across from each other, such as
// only 1 and 2 (first left entry 3, final right entry 8) or only 0 and 3 (first entries 0 and 9).
// StepCursor then wraps from one column into the other instead of within a column.
bool MemberSlotPicker::IsDiagonalLayout() const {
    if (!topLeft_ || !topRight_ || !bottomLeft_ || !bottomRight_)
        return false;
    return (topLeft_->click.index == kLowerLeftFirst && bottomRight_->click.index == kUpperRightFinal) ||
           (topLeft_->click.index == kUpperLeftFirst && topRight_->click.index == kLowerRightFirst);
}

void MemberSlotPicker::ShowCursorObject(bool shown) {
    if (MenuCursor* pointer = cursor_.get())
        UiExtensions::SetObjectActive(pointer->gameObject(), shown);
}

// For steps that make no sense without a cursor. ShowCursorObject and UpdateDetail check cursor_
// themselves and do nothing when it is missing.
MenuCursor& MemberSlotPicker::RequireCursor() const {
    MenuCursor* pointer = cursor_.get();
    if (pointer == nullptr)
        throw eng::NullReferenceException("MemberSlotPicker: no cursor; run the set-up routine first");
    return *pointer;
}

void MemberSlotPicker::UpdateDetail() {
    MenuCursor* pointer = cursor_.get();
    if (pointer == nullptr)
        return;
    const SlotEntryView* entry = EntryAt(pointer->Index());
    const ContentRecord* item = RecordLookup::Find<ContentRecord>(entry != nullptr ? entry->recordId : 0);
    // The callback also runs when no item or message key is found, with an empty text, so the
    // description of the slot left behind does not stay on screen.
    if (onDescribe_) {
        const std::string key = item != nullptr ? item->GetString(kDescriptionColumn) : std::string();
        onDescribe_(MessageTable::HasInstance() && !key.empty() ? MessageTable::Instance()->Get(key, true)
                                                                : std::string());
    }
    // Null stands in for a missing entry to keep the anchors at the same positions as entries_;
    // AttachCursor picks one by the cursor's index.
    std::vector<eng::GameObject*> anchors;
    anchors.reserve(entries_.size());
    for (const eng::Ref<SlotEntryView>& view : entries_)
        anchors.push_back(view ? view->GetAnchorA() : nullptr);
    AttachCursor(pointer, anchors);
}

void MemberSlotPicker::RegisterEntryClicks() {
    // Unavailable entries get a callback too, as a click on them still plays a sound. Each
    // callback holds a raw pointer to the picker, so none may fire after the picker is gone;
    // ClearEntryClicks removes them.
    for (const eng::Ref<SlotEntryView>& entry : entries_)
        if (SlotEntryView* view = entry.get())
            view->click.onClick = [this, view] { OnEntryClicked(view); };
}

void MemberSlotPicker::OnEntryClicked(SlotEntryView* entry) {
    if (!IsAvailable(entry)) {
        PlaySe(CommonSe::Cursor);
        return;
    }
    MenuCursor& pointer = RequireCursor();
    // The first click on an entry selects it and a click on the entry already selected decides.
    // With the cursor at 4, a click on 7 only moves it there, and a second click on 7 takes the
    // result.
    if (pointer.Index() == entry->click.index) {
        TakeResult(EntryAt(entry->click.index));
        if (onDecide_)
            onDecide_();
        return;
    }
    PlaySe(CommonSe::Confirm);
    pointer.SetIndex(entry->click.index);
    UpdateDetail();
}

// Without an entry the fields return to their initial values: 0, 0 and 1.
void MemberSlotPicker::TakeResult(const SlotEntryView* entry) {
    memberId = entry != nullptr ? entry->memberId : 0;
    recordId = entry != nullptr ? entry->recordId : 0;
    quantity = entry != nullptr ? entry->quantity : 1;
}

// StepCursor passes corners that exist: a column with a first available entry also has a final
// one, and the diagonal layout requires all four. Entry 0 is the fallback for null.
void MemberSlotPicker::JumpTo(const SlotEntryView* corner) {
    RequireCursor().SetIndex(corner != nullptr ? corner->click.index : 0);
    UpdateDetail();
}

void MemberSlotPicker::StepCursor() {
    if (!active_)
        return;
    MenuCursor& pointer = RequireCursor();
    const std::int32_t count = static_cast<std::int32_t>(entries_.size());
    const std::int32_t index = pointer.Index();
    // Only the first step of a press wraps or jumps between corners; held repeats stop at the ends.
    const bool fresh = repeatTimer_.shrink() == 0.0f;
    // The argument is ignored because UpdateDetail asks the cursor for its index.
    const auto moved = [this](std::int32_t) { UpdateDetail(); };
    // Up from a column's top corner wraps to the bottom of the same column, so 0 goes to 5 when
    // all four blocks are available. In a diagonal layout it goes to the other column: with only
    // blocks 1 and 2 available, 3 goes to 8 and 6 goes to 5.
    if (PickerHeld(InputAction::Up)) {
        if (IsCorner(index, topLeft_.get())) {
            if (fresh)
                JumpTo(IsDiagonalLayout() ? bottomRight_.get() : bottomLeft_.get());
        } else if (IsCorner(index, topRight_.get())) {
            if (fresh)
                JumpTo(IsDiagonalLayout() ? bottomLeft_.get() : bottomRight_.get());
        } else {
            pointer.Prev(moved, count, false);
        }
    } else if (PickerHeld(InputAction::Down)) {
        // The reverse of the Up jumps. With only blocks 1 and 2 available, 5 goes to 6 and 8 goes
        // to 3, so repeated presses run through both blocks in a ring.
        if (IsCorner(index, bottomLeft_.get())) {
            if (fresh)
                JumpTo(IsDiagonalLayout() ? topRight_.get() : topLeft_.get());
        } else if (IsCorner(index, bottomRight_.get())) {
            if (fresh)
                JumpTo(IsDiagonalLayout() ? topLeft_.get() : topRight_.get());
        } else {
            pointer.Next(moved, count, false);
        }
    } else if (PickerHeld(InputAction::Left) || PickerHeld(InputAction::Right)) {
        // Across to the same row of the other column, only onto an available member.
        const std::int32_t half = count / 2;
        // With twelve entries half is 6, so 1 and 7 are partners of each other. Left and Right
        // share this one check because either key leads to the same partner from a given entry.
        const std::int32_t partner = index < half ? index + half : index - half;
        if (IsAvailable(EntryAt(partner))) {
            if (PickerHeld(InputAction::Left))
                pointer.PageUp(moved, count, half, false, fresh);
            else
                pointer.PageDown(moved, count, half, false, fresh);
        }
    } else {
        return;
    }
    PlaySe(CommonSe::Confirm);
}

}  // namespace game::title
