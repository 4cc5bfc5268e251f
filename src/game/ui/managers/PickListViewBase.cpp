/*
 * Holds the state rule and the row handling shared by the pick-list views, and builds the entry
 * lists they show. Initialize makes a five-state machine and enters state 0; Tick updates the
 * current state and then changes to requestedState_ when it differs, while SetState changes at
 * once. The builders bring owned items, master records and ready-made entries into the same
 * PickListEntry rows, so list binding and descriptions work alike whatever the source.
 */
#include "game/ui/managers/PickListViewBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/text/MarkupText.h"
#include "game/ui/widgets/ListViewBinder.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {
PickListEntry EntryOf(const OwnedItem& item) {
    return PickListEntry(item.GetId(), item.GetNameKey(), item.GetDescriptionKey(), item.GetCount());
}

bool IsListed(const OwnedItem& item) {
    return !item.IsSubKind2() && item.GetCount() != 0;
}
}  // namespace

void PickListViewBase::Initialize() {
    SetupStates();
    requestedState_ = 0;
    states_->ChangeState(0);
}

void PickListViewBase::SetupStates() {
    // A new machine replaces the former one, so a repeated Initialize starts afresh. Only states 2
    // and 4 have an update action; the others act on entry alone.
    states_ = std::make_unique<StateMachine<std::int32_t>>();
    states_->AddState(0, [this] { OnState0Enter(); });
    states_->AddState(1, [this] { OnState1Enter(); });
    states_->AddState(
        2, [this] { OnState2Enter(); }, [this] { OnState2Update(); });
    states_->AddState(3, [this] { OnState3Enter(); });
    states_->AddState(
        4, [this] { OnState4Enter(); }, [this] { OnState4Update(); });
}

void PickListViewBase::Tick() {
    if (states_ == nullptr)
        return;
    states_->Update();
    if (states_ != nullptr && states_->CurrentKey() != requestedState_)
        states_->ChangeState(requestedState_);
}

void PickListViewBase::SetState(std::int32_t key) {
    // Written together with the change, or the next Tick would go back to the state requested
    // before.
    requestedState_ = key;
    if (states_ != nullptr)
        states_->ChangeState(key);
}

std::int32_t PickListViewBase::CurrentState() const {
    return states_ != nullptr ? states_->CurrentKey() : 0;
}

bool PickListViewBase::IsClosed() const {
    const std::int32_t state = CurrentState();
    // A request for 4 already counts as closed, even while the machine is still in another state.
    return state == 3 || state == 4 || requestedState_ == 4;
}

void PickListViewBase::CreateCursor(eng::GameObject* parent) {
    if (eng::Alive(parent))
        cursor_ = MenuCursor::Create(parent, false);
}

MenuCursor* PickListViewBase::cursor() const {
    return cursor_.get();
}

void PickListViewBase::BindList(RecyclingListView* list, const std::vector<PickListEntry>& items) {
    // Stored before the list is tested, so the entries are kept even when there is no live list to
    // show them.
    entries_ = items;
    if (!eng::Alive(list))
        return;
    ListViewBinder::Bind<PickListEntry>(
        list, items, [this](const PickListEntry& entry, eng::GameObject* row) { BindRows(entry, row); });
}

void PickListViewBase::MoveCursorToRow(const PickListRow* row, MenuCursor* cursor) {
    if (!eng::Alive(cursor) || !eng::Alive(row))
        return;
    cursor->Follow(cursor->IsDimmed() ? row->DimmedCursorAnchor() : row->CursorAnchor());
}

void PickListViewBase::ShowDescription(std::int32_t index, const std::vector<PickListEntry>& items,
                                       eng::GameObject* descriptionObject, eng::Text* label) const {
    const bool inside = index >= 0 && static_cast<std::size_t>(index) < items.size();
    if (!inside || !showDescription) {
        UiExtensions::SetObjectActive(descriptionObject, false);
        return;
    }
    UiExtensions::SetObjectActive(descriptionObject, true);
    const std::string& key = items[static_cast<std::size_t>(index)].description;
    // Without a message table the description object stays shown, with an empty text.
    const std::string text =
        MessageTable::HasInstance() ? MessageTable::Instance()->Get(key, true) : std::string();
    UiViewUtil::SetText(label, PlainText(text));
}

void PickListViewBase::KeepRowVisible(RecyclingListView* list, std::int32_t index, eng::GameObject* row,
                                      std::int32_t forcedSide) {
    if (!eng::Alive(list))
        return;
    // A forced side wins over the row's own position. Side 1 passes 0 to the scroll and side 2
    // passes 2; any other value leaves the list where it is.
    const std::int32_t side = forcedSide != 0 ? forcedSide : list->GetRowVisibility(row);
    if (side == 1)
        list->ScrollToIndex(index, 0);
    else if (side == 2)
        list->ScrollToIndex(index, 2);
}

eng::Routine PickListViewBase::CycleTextRoutine(eng::Text* label) {
    if (cycleTexts.empty())
        co_return;
    // The label can be destroyed while the routine waits, so it is held as a reference and fetched
    // anew in each round instead of being kept as a raw pointer.
    const eng::Ref<eng::Text> target(label);
    const std::int32_t count = static_cast<std::int32_t>(cycleTexts.size());
    for (;;) {
        co_yield eng::WaitForSeconds{static_cast<float>(kCycleSeconds)};
        // The index moves on before a text is set, so the label keeps what it shows for the first
        // interval. With three texts, index 2 becomes 3 and wraps to 0.
        ++cycleIndex;
        if (cycleIndex >= count)
            cycleIndex = 0;
        const std::size_t at = static_cast<std::size_t>(cycleIndex);
        // count was taken before the loop, so the bound is tested again in case cycleTexts has
        // become shorter. An empty text leaves the former one on the label.
        if (at < cycleTexts.size() && !cycleTexts[at].empty())
            UiViewUtil::SetText(target.get(), cycleTexts[at]);
    }
}

std::string PickListViewBase::PlainText(const std::string& text) {
    return MarkupText::ToPlainText(text);
}

std::vector<PickListEntry> PickListViewBase::BuildEntries(const Items& items) {
    std::vector<PickListEntry> entries;
    for (const auto& item : items)
        if (item != nullptr && IsListed(*item))
            entries.push_back(EntryOf(*item));
    return entries;
}

std::vector<PickListEntry> PickListViewBase::BuildOrderedEntries(const Items& items,
                                                                 const std::vector<std::int32_t>& order) {
    std::vector<const OwnedItem*> kept;
    // An item whose whole count is pending, say 2 of 2, is left out; with 1 of 2 pending it stays.
    for (const auto& item : items)
        if (item != nullptr && IsListed(*item) && item->GetCount() != item->GetPendingCount())
            kept.push_back(item.get());
    std::vector<PickListEntry> entries;
    // The given order comes first, then the items it does not name. With items 5, 7, 9 and the
    // order 9, 4, 5 the rows are 9, 5, 7: id 4 matches no item and is passed over.
    for (const std::int32_t id : order) {
        const auto found = std::find_if(kept.begin(), kept.end(),
                                        [id](const OwnedItem* item) { return item->GetId() == id; });
        if (found != kept.end())
            entries.push_back(EntryOf(**found));
    }
    for (const OwnedItem* item : kept) {
        // Rows are compared by id, including those this loop has added, so a further item with a
        // listed id gets no row of its own here.
        const bool present = std::any_of(entries.begin(), entries.end(), [item](const PickListEntry& entry) {
            return entry.id == item->GetId();
        });
        if (!present)
            entries.push_back(EntryOf(*item));
    }
    return entries;
}

std::vector<PickListEntry> PickListViewBase::BuildEntriesFromRecords(
    const std::vector<const MasterRecord*>& records) {
    std::vector<PickListEntry> entries;
    for (const MasterRecord* record : records)
        if (record != nullptr)
            entries.emplace_back(record->GetId(), record->GetString0(), record->GetString2(), 0);
    return entries;
}

std::vector<PickListEntry> PickListViewBase::CopyEntries(const std::vector<PickListEntry>& source) {
    std::vector<PickListEntry> entries;
    // Rebuilt from four values rather than copied whole, so flagA and flagB are clear in the new
    // rows whatever the source holds.
    for (const PickListEntry& entry : source)
        entries.emplace_back(entry.id, entry.name, entry.description, entry.quantity);
    return entries;
}

}  // namespace game
