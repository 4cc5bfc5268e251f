/*
 * Offers the pieces one member can put in one slot and carries out the choice. Refresh stores the
 * member index and slot, binds the entries and passes the first available one to SetCurrentEntry,
 * which builds and binds the list again and has FocusRow run a frame later. A row click and the
 * decide button both end in Decide, which plays a sound, reports through onDecided where its
 * branch says so and usually makes the entry current. The lookups of character, equipped id and
 * lock read memberIndex_ and slot_, so both must be set before them. entries_ is replaced on every
 * bind, so code that goes on using an entry holds a copy.
 */
#include "game/menu/items/EquipmentCandidateList.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/menu/controllers/MenuController.h"
#include "game/menu/items/EquipmentMembers.h"
#include "game/menu/items/EquipmentRules.h"
#include "game/menu/items/ItemListRow.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/state/owned/EquipRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/CharacterEquipment.h"
#include "game/state/party/DataQuery.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/FixedText.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/ListViewBinder.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::items {

namespace {
// A character of this class kind gets the class note on slot 1 as well as slot 2, and turns on the
// last argument of Select3.
constexpr std::int32_t kClassKindBoth = 3;

// These two slots stay changeable under ChangesLocked, see Locked.
bool IsAccessorySlot(std::int32_t slot) {
    return slot == 5 || slot == 6;
}
}  // namespace

void EquipmentCandidateList::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void EquipmentCandidateList::Init() {
    for (eng::Text* text : {slotCaption.get(), classNote.get()}) {
        UiViewUtil::ResetLabel(text, UiColorTable::Get(UiColorTable::kCaption));
        UiViewUtil::Show(text);
    }
    // Made once: a second Init keeps the cursor it finds. Without a cursorParent there is none, so
    // each later use has to allow for a null cursor.
    if (!cursor_ && cursorParent)
        cursor_ = MenuCursor::Create(cursorParent.get(), false);
    if (decideButton)
        decideButton->Bind(FixedText::Get(MessageKeys::GuideDecide), [this] { OnDecideClicked(); });
}

std::shared_ptr<OwnedCharacter> EquipmentCandidateList::Character() {
    return EquipmentMembers::Find(memberIndex_);
}

// A slot missing from the map and a slot holding null both give 0. A caller for which 0 must not
// count as a match has to test for it, as FillRow does.
std::int32_t EquipmentCandidateList::EquippedId(const OwnedCharacter& character) const {
    const auto found = character.Equipment().find(slot_);
    return found != character.Equipment().end() && found->second != nullptr ? found->second->GetId() : 0;
}

// Two rules apply: without ChangeAllowed every slot is locked, while ChangesLocked spares slots 5
// and 6. With both returning true, slot 2 is locked and slot 5 is not.
bool EquipmentCandidateList::Locked(const OwnedCharacter& character) const {
    const std::int32_t key = character.GetIntB();
    return !EquipmentRules::ChangeAllowed(key) ||
           (EquipmentRules::ChangesLocked(key) && !IsAccessorySlot(slot_));
}

std::vector<ItemRowRecord> EquipmentCandidateList::BuildEntries(std::int32_t slot) {
    const std::shared_ptr<OwnedCharacter> character = Character();
    if (character == nullptr)
        return {};
    const DataQuery::ItemList items = UserDataManager::Instance().GetItemsA();
    DataQuery::ItemList candidates = DataQuery::FindByKind(items, slot, *character);
    const std::int32_t classKind = character->GetClassKind();
    // The empty entry goes to the front, so it has index 0 and the owned pieces start at 1. When
    // Select3 returns nothing, the first owned piece has index 0.
    if (auto empty = DataQuery::Select3(items, slot, classKind, classKind == kClassKindBoth))
        candidates.insert(candidates.begin(), std::move(empty));
    return ItemRowRecord::FromItems(candidates);
}

// Fills the pool once; a view that already has rows is left alone. The loop ends at the first part
// that cannot be made or has no RectTransform, so the pool may hold fewer rows than poolSize. If
// it stays empty, Bind stops there and the next Bind tries again.
void EquipmentCandidateList::EnsureRows() {
    RecyclingListView* view = listView.get();
    if (view == nullptr || !view->rows.empty())
        return;
    eng::GameObject* parent = view->content ? view->content->gameObject() : view->gameObject();
    for (std::int32_t i = 0; i < view->poolSize; ++i) {
        ItemListRow* row = MenuPartMaker::Instance().MakePart<ItemListRow>(kRowKey, parent);
        auto* rect = row != nullptr ? dynamic_cast<eng::RectTransform*>(row->transform()) : nullptr;
        if (rect == nullptr)
            break;
        view->rows.emplace_back(rect);
    }
}

void EquipmentCandidateList::Bind(const std::vector<ItemRowRecord>& entries) {
    // Stored before the view is looked at, so the entries and the index into them are right even
    // when there are no rows to draw.
    entries_ = entries;
    EnsureRows();
    RecyclingListView* view = listView.get();
    if (view == nullptr || view->rows.empty())
        return;
    const std::shared_ptr<OwnedCharacter> character = Character();
    // Worked out once per pass and given to each row by value. A change of equipment or lock shows
    // in the rows only after another Bind, which is one reason SetCurrentEntry binds again.
    const std::int32_t equipped = character != nullptr ? EquippedId(*character) : 0;
    const bool locked = character != nullptr && Locked(*character);
    ListViewBinder::Bind<ItemRowRecord>(view, entries_,
                                        [self = eng::Ref<EquipmentCandidateList>(this), equipped, locked](
                                            const ItemRowRecord& entry, eng::GameObject* row) {
                                            if (self)
                                                self->FillRow(entry, row, equipped, locked);
                                        });
}

void EquipmentCandidateList::FillRow(const ItemRowRecord& entry, eng::GameObject* rowObject,
                                     std::int32_t equipped, bool locked) {
    auto* row = rowObject != nullptr ? rowObject->GetComponent<ItemListRow>() : nullptr;
    if (row == nullptr)
        return;
    row->Setup([self = eng::Ref<EquipmentCandidateList>(this)](const ItemRowRecord& clicked) {
        if (self)
            self->Decide(clicked);
    });
    // The row object is reused for different entries, so the looks below are set on every fill and
    // not only when they differ.
    row->SetData(&entry, true);
    // The entries carry no selected or marked flag: the current row gets its look from FocusRow.
    row->SetSelected(false);
    row->SetMarked(false);
    // The test for 0 keeps an entry with id 0 from passing as equipped when the slot is empty:
    // there equipped is 0 too, and the ids alone would match. Such an entry gets the locked or the
    // normal look instead.
    if (entry.masterId == equipped && entry.masterId != 0) {
        row->SetMarkerVisible(entry.state != kUnavailableState);
        row->SetCountVisible(false);
        row->SetDisabledColor();
    } else if (locked) {
        row->SetCountVisible(false);
        row->SetDisabledColor();
    } else {
        row->SetNormalColor();
        row->SetMarkerVisible(false);
        row->SetCountVisible(entry.state != kUnavailableState);
    }
    // Once the view has placed this pass's rows, the cursor shows only on a placed row.
    if (!cursorCheckPending_ && isActiveAndEnabled()) {
        // One check serves a whole pass: the first row filled raises the flag, and the rows filled
        // after it in that frame start no coroutine of their own. The coroutine lowers it again,
        // so a later scroll can ask for a new check.
        cursorCheckPending_ = true;
        StartCoroutine(RunNextFrame([self = eng::Ref<EquipmentCandidateList>(this)] {
            if (!self)
                return;
            self->cursorCheckPending_ = false;
            self->UpdateCursorVisibility();
        }));
    }
}

// Hides the cursor while the current entry has no row, for example after scrolling it out of the
// window; otherwise it would stay on a row that now shows another entry.
void EquipmentCandidateList::UpdateCursorVisibility() {
    UiExtensions::SetComponentActive(cursor_.get(), RowAt(cursorIndex_) != nullptr);
}

void EquipmentCandidateList::OnFocusChanged(bool focused) {
    UiExtensions::SetComponentActive(cursor_.get(), focused);
}

void EquipmentCandidateList::ScrollIntoView(RecyclingListView* view, std::int32_t index, eng::GameObject* row,
                                            std::int32_t mode) {
    MenuController::KeepRowVisible(view, index, row, mode);
}

// The Ref is taken by value because the coroutine frame outlives the call, and is tested only
// after the wait, when the page may be gone.
eng::Routine EquipmentCandidateList::ShowCursorNextFrame(eng::Ref<EquipmentCandidateList> page) {
    co_yield nullptr;
    if (page)
        UiExtensions::SetComponentActive(page->cursor_.get(), true);
}

// The action is a by-value parameter so that it lives in the coroutine frame across the wait; a
// reference to the caller's temporary would dangle after the first co_yield.
eng::Routine EquipmentCandidateList::RunNextFrame(std::function<void()> action) {
    co_yield nullptr;
    if (action)
        action();
}

void EquipmentCandidateList::Refresh(std::int32_t memberIndex, bool resetScroll, std::int32_t slot) {
    UiExtensions::SetComponentActive(cursor_.get(), true);
    memberIndex_ = memberIndex;
    slot_ = slot;
    const std::shared_ptr<OwnedCharacter> character = Character();
    // This first bind supplies the entries that the choice below goes through. SetCurrentEntry
    // binds once more with the same slot.
    Bind(BuildEntries(slot));
    if (resetScroll && listView)
        listView->SmoothScrollToTop();
    // The first entry whose state is not kUnavailableState wins, else simply the first. States 2,
    // 2, 0 choose index 2; states 2, 2 choose index 0; no entries leave null.
    const ItemRowRecord* first = nullptr;
    for (const ItemRowRecord& entry : entries_)
        if (entry.state != kUnavailableState) {
            first = &entry;
            break;
        }
    if (first == nullptr && !entries_.empty())
        first = &entries_.front();
    if (first != nullptr) {
        // The pointer leads into entries_, which SetCurrentEntry replaces, so the record is copied
        // out first.
        const ItemRowRecord chosen = *first;
        SetCurrentEntry(chosen);
    } else {
        // With nothing current, OnDecideClicked does nothing, so an entry of the previous slot
        // cannot be decided from here.
        current_.reset();
    }
    if (character != nullptr) {
        UiExtensions::SetTextSafe(slotCaption.get(), FixedText::OfKey(EquipRules::GetSlotTypeNameKey(slot)));
        const std::int32_t classKind = character->GetClassKind();
        // With the rule on, slot 2 shows the note for class kinds 2 and 3 but not for 1; slot 5
        // never shows it.
        const bool note = EquipmentRules::ClassNote() && (slot == 1 || slot == 2) &&
                          (classKind == slot || classKind == kClassKindBoth);
        UiExtensions::SetComponentActive(classNote.get(), note);
        if (note)
            UiExtensions::SetTextSafe(classNote.get(), FixedText::Get(MessageKeys::SlotRowNote));
    }
}

void EquipmentCandidateList::SelectCurrent() {
    FocusRow(cursorIndex_);
}

void EquipmentCandidateList::SetCurrentEntry(const ItemRowRecord& entry) {
    // The argument may refer to a record in entries_ or to current_, and both are overwritten
    // below.
    const ItemRowRecord kept = entry;
    Bind(BuildEntries(slot_));
    // The entry is found again by id, since the rebuilt list may have it at another place. The
    // first match counts, and the index stays 0 when the id is gone.
    std::int32_t index = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].masterId == kept.masterId) {
            index = static_cast<std::int32_t>(i);
            break;
        }
    cursorIndex_ = index;
    if (cursor_)
        cursor_->SetIndex(index);
    current_ = kept;
    if (isActiveAndEnabled()) {
        // Only the last request of a frame may take effect: with index 4 and then 7 set in one
        // frame, the routine for 4 is stopped and 7 alone gets the focus. On an inactive page no
        // routine starts, and cursorIndex_ keeps the place for SelectCurrent.
        if (focusRoutine_)
            StopCoroutine(focusRoutine_);
        focusRoutine_ = StartCoroutine(RunNextFrame([self = eng::Ref<EquipmentCandidateList>(this), index] {
            if (self)
                self->FocusRow(index);
        }));
    }
    const std::shared_ptr<OwnedCharacter> character = Character();
    if (character == nullptr)
        return;
    // Disabled when deciding would change nothing or is not allowed. These are the same two tests
    // with which Decide refuses an entry.
    SetDecideEnabled(EquippedId(*character) != kept.masterId && !Locked(*character));
}

void EquipmentCandidateList::FocusRow(std::int32_t index) {
    // Looks are cleared before the range test, so an index outside the entries leaves no row
    // selected.
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(entries_.size()); ++i)
        if (ItemListRow* placed = RowAt(i))
            placed->SetSelected(false);
    if (index < 0 || index >= static_cast<std::int32_t>(entries_.size()))
        return;
    RecyclingListView* view = listView.get();
    ItemListRow* row = RowAt(index);
    if (row != nullptr) {
        ScrollIntoView(view, index, row->gameObject(), 0);
    } else if (view != nullptr) {
        // Not placed yet: scrolled to the top of the window, which places it.
        view->ScrollToIndex(index, 0);
        // Asked again because the scroll can give the entry a row. If it still has none, the
        // cursor stays where it was.
        row = RowAt(index);
    }
    if (row == nullptr)
        return;
    row->SetSelected(true);
    if (cursor_) {
        // The row is placed now, whatever an earlier look at the placed rows found.
        UiExtensions::SetComponentActive(cursor_.get(), true);
        cursor_->Follow(row->gameObject());
    }
}

ItemListRow* EquipmentCandidateList::RowAt(std::int32_t index) const {
    eng::GameObject* row = listView ? listView->GetRowById(index) : nullptr;
    return row != nullptr ? row->GetComponent<ItemListRow>() : nullptr;
}

void EquipmentCandidateList::Decide(const ItemRowRecord& entry) {
    const std::shared_ptr<OwnedCharacter> character = Character();
    if (character == nullptr) {
        // Nobody to equip: refused.
        PlaySe(kRefusedSe);
        return;
    }
    // Copied because both onDecided and SetCurrentEntry can replace the list or the current entry
    // that the argument refers to.
    const ItemRowRecord decided = entry;
    // Taken before SetCurrentEntry runs, which makes the entry current and would turn this true
    // every time.
    const bool same = current_.has_value() && current_->masterId == decided.masterId;
    if (EquippedId(*character) == decided.masterId) {
        PlaySe(kRefusedSe);
        if (onDecided)
            onDecided(&decided, same);
        SetCurrentEntry(decided);
    } else if (Locked(*character)) {
        PlaySe(kRefusedSe);
        // The entry still becomes current, so a locked member's pieces can be looked through
        // without the owner being told.
        SetCurrentEntry(decided);
    } else if (same && IsBlockedPair(decided)) {
        // Checked only on a second decision. With entry 7 current, a click on a blocked entry 12
        // takes the last branch and is reported with confirmed false; clicking 12 again is refused
        // here, unless it has been equipped meanwhile.
        PlaySe(kRefusedSe);
    } else {
        PlaySe(kDecideSe);
        if (onDecided)
            onDecided(&decided, same);
        // Runs after the callback so that the rows and the decide button are built from the
        // equipment as the owner left it.
        SetCurrentEntry(decided);
    }
}

void EquipmentCandidateList::OnDecideClicked() {
    if (current_) {
        // Decide writes current_ through SetCurrentEntry, so it is given a copy and not the stored
        // record.
        const ItemRowRecord entry = *current_;
        Decide(entry);
    }
}

// True only when all conditions meet: no two-weapon trait, the hand rule check passes, the piece
// in slot_ has mark 2 and the entry has kind 2. An empty slot or an entry of kind 1 gives false.
bool EquipmentCandidateList::IsBlockedPair(const ItemRowRecord& entry) {
    const std::shared_ptr<OwnedCharacter> character = Character();
    if (character == nullptr)
        return false;
    if (CharacterEquipment::HasTwoWeaponTrait(*character) || !character->CheckHandEquipmentRule())
        return false;
    const auto found = character->Equipment().find(slot_);
    const bool equippedUnavailable =
        found != character->Equipment().end() && found->second != nullptr && found->second->GetMark() == 2;
    return equippedUnavailable && entry.kind == 2;
}

void EquipmentCandidateList::SetDecideEnabled(bool enabled) {
    // Kept even without a button, so decideEnabled() gives the state either way. Decide does not
    // read it: a row click reaches Decide while the button is disabled and meets the tests there.
    decideEnabled_ = enabled;
    if (!decideButton)
        return;
    if (decideButton->button)
        decideButton->button->set_interactable(enabled);
    UiExtensions::SetColorSafe(
        decideButton->label.get(),
        UiColorTable::GetColor(enabled ? UiColorTable::kNormalText : UiColorTable::kDimmed));
}

}  // namespace game::items
