/*
 * Runs the shared logic of item list screens: which owned items become rows, how many can move,
 * what each row shows and which state the screen is in. Initialize must come first, because it
 * builds the state machine that Update drives. The derived screen supplies the state actions and
 * FillRow, and requests are held in requestedState_ until the machine has changed to them. The
 * row, selection and detail helpers are mostly static and work on the lists and views handed to
 * them, while BindList stores its rows in the screen.
 */
#include "game/ui/managers/ItemListScreenBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/MenuEntryHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/text/TextLineWrapper.h"
#include "game/ui/managers/EntrySelectScreen.h"
#include "game/ui/managers/ItemListRowView.h"
#include "game/ui/managers/StorageMemberRow.h"
#include "game/ui/widgets/ListViewBinder.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace game {

namespace {
// The kind an item list never shows.
constexpr std::int32_t kUnlistedKind = 2;

// Null items are dropped before `keep` sees them, so a predicate can take a reference. `keep` is a
// plain function pointer, so only lambdas without captures fit.
std::vector<ItemRowRecord> RowsOf(const std::vector<std::shared_ptr<OwnedItem>>& items,
                                  bool (*keep)(const OwnedItem& item)) {
    std::vector<std::shared_ptr<OwnedItem>> kept;
    std::copy_if(items.begin(), items.end(), std::back_inserter(kept),
                 [keep](const auto& item) { return item != nullptr && keep(*item); });
    return ItemRowRecord::FromItems(kept);
}
}  // namespace

ItemListScreenBase::ItemListScreenBase()
    : captionKeys_{{0, MessageKeys::At(MessageKeys::ItemListCaptionA)},
                   {1, MessageKeys::At(MessageKeys::ItemListCaptionB)},
                   {2, MessageKeys::At(MessageKeys::ItemListCaptionC)}} {}

ItemListScreenBase::~ItemListScreenBase() = default;

void ItemListScreenBase::Initialize() {
    // The machine is built before the view, so InitializeView can already rely on it. A state
    // requested from InitializeView does not last, because state 0 is requested right after it.
    SetupStates();
    InitializeView();
    // Written before the change, so a request made while entering state 0 is kept for the next
    // Update instead of being overwritten.
    requestedState_ = 0;
    states_->ChangeState(0);
}

// The even states from 2 to 10 also have an update action; state 0 and the odd states only have an
// enter action.
void ItemListScreenBase::SetupStates() {
    states_ = std::make_unique<StateMachine<std::int32_t>>();
    StateMachine<std::int32_t>& states = *states_;
    states.AddState(0, [this] { OnEnterState0(); });
    states.AddState(1, [this] { OnEnterState1(); });
    states.AddState(
        2, [this] { OnEnterState2(); }, [this] { OnUpdateState2(); });
    states.AddState(3, [this] { OnEnterState3(); });
    states.AddState(
        4, [this] { OnEnterState4(); }, [this] { OnUpdateState4(); });
    states.AddState(5, [this] { OnEnterState5(); });
    states.AddState(
        6, [this] { OnEnterState6(); }, [this] { OnUpdateState6(); });
    states.AddState(7, [this] { OnEnterState7(); });
    states.AddState(
        8, [this] { OnEnterState8(); }, [this] { OnUpdateState8(); });
    states.AddState(9, [this] { OnEnterState9(); });
    states.AddState(
        10, [this] { OnEnterState10(); }, [this] { OnUpdateState10(); });
}

void ItemListScreenBase::Update() {
    // Update can run before Initialize has built the machine.
    if (states_ == nullptr)
        return;
    states_->Update();
    // The comparison comes after the state's own update, so a request made there takes effect in
    // the same call. If state 2's update sets 3, state 3 is entered before Update returns. A
    // request equal to the current state changes nothing here.
    if (states_ != nullptr && states_->CurrentKey() != requestedState_)
        states_->ChangeState(requestedState_);
}

void ItemListScreenBase::RequestState(std::int32_t key) {
    // The request is stored along with the change; otherwise the next Update would see the old
    // request and switch back. Before Initialize the key is only stored, and Initialize then
    // replaces it with 0.
    requestedState_ = key;
    if (states_ != nullptr)
        states_->ChangeState(key);
}

std::int32_t ItemListScreenBase::CurrentState() const {
    // Without a machine the answer is 0, the same as for state 0.
    return states_ != nullptr ? states_->CurrentKey() : 0;
}

std::vector<ItemRowRecord> ItemListScreenBase::BuildStockViews() {
    return RowsOf(UserDataManager::Instance().GetItemsA(), [](const OwnedItem& item) {
        // An item whose whole count is in its id lists has nothing left in stock. With a count of
        // 3 and 3 list entries it is dropped; with 1 entry it stays.
        return item.GetKind() != kUnlistedKind && item.GetCount() != 0 &&
               item.GetCount() != item.CountIdListEntries();
    });
}

std::vector<ItemRowRecord> ItemListScreenBase::BuildBagViews() {
    return RowsOf(UserDataManager::Instance().GetItemsB(), [](const OwnedItem& item) {
        // Unlike the stock, the bag does not compare the count with the id lists.
        return item.GetCount() != 0 && item.GetKind() != kUnlistedKind;
    });
}

std::vector<ItemRowRecord> ItemListScreenBase::BuildStorageViews() {
    return RowsOf(UserDataManager::Instance().GetItemsC(), [](const OwnedItem& item) {
        return item.GetCount() != 0 && item.GetKind() != kUnlistedKind;
    });
}

// Takes the smaller of the room left on the other side and the part of this row that is not held.
// With a limit of 50, 45 on the other side, 10 owned and 2 held, the result is min(5, 8) = 5.
std::int32_t ItemListScreenBase::GetMovableCount(const ItemRowRecord* row, const ItemRowRecord* otherRow) {
    if (row == nullptr || row->ownedCount == row->heldCount)
        return 0;
    const std::int32_t otherCount = otherRow != nullptr ? otherRow->ownedCount : 0;
    const std::int32_t limit = GameConstants::GetInt(PartyRules::kStorageCapacityKey);
    // The result can be negative when the other side is above the limit: 50 - 52 gives -2. Callers
    // should test for more than 0, as CanMove does, and not for a non-zero value.
    return std::min(limit - otherCount, row->ownedCount - row->heldCount);
}

bool ItemListScreenBase::CanUse(const OwnedItem& item) {
    const MenuEntryHook* hook = ServiceHub::Instance().Hook<MenuEntryHook>();
    // Without a hook no item is usable, and CanMove then refuses every entry as well.
    return hook != nullptr && hook->UsesFixedText(item.GetId());
}

const ItemRowRecord* ItemListScreenBase::FindRow(const std::vector<ItemRowRecord>& rows,
                                                 std::int32_t masterId) {
    const auto found = std::find_if(
        rows.begin(), rows.end(), [masterId](const ItemRowRecord& row) { return row.masterId == masterId; });
    // The pointer leads into the caller's vector and is invalid once that vector is reallocated or
    // destroyed. With duplicate ids the first row is returned.
    return found != rows.end() ? &*found : nullptr;
}

// The count is checked first, then the item rule, using the first owned item with the entry's id.
// GetItemsA is searched before GetItemsC, and the first match decides. An id found in neither
// gives false.
bool ItemListScreenBase::CanMove(const ItemRowRecord& entry, const std::vector<ItemRowRecord>& otherSide) {
    if (GetMovableCount(&entry, FindRow(otherSide, entry.masterId)) <= 0)
        return false;
    for (const auto& item : UserDataManager::Instance().GetItemsA())
        if (item != nullptr && item->GetId() == entry.masterId)
            return CanUse(*item);
    for (const auto& item : UserDataManager::Instance().GetItemsC())
        if (item != nullptr && item->GetId() == entry.masterId)
            return CanUse(*item);
    return false;
}

std::vector<std::shared_ptr<OwnedCharacter>> ItemListScreenBase::GetPartyMembers() {
    return EntrySelectScreen::GetPartyMembers();
}

void ItemListScreenBase::FillMemberRows(const std::vector<StorageMemberRow*>& rows,
                                        const std::vector<std::shared_ptr<OwnedCharacter>>& members) {
    // Rows beyond the members get null, so with 4 rows and 2 members rows 2 and 3 are emptied.
    // Members beyond the rows are not shown. A destroyed row is skipped but still uses up its
    // index.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (eng::Alive(rows[i]))
            rows[i]->SetMember(i < members.size() ? members[i] : nullptr);
}

void ItemListScreenBase::BindList(RecyclingListView* listView, const std::vector<ItemRowRecord>& items) {
    // Stored before binding, because FillRow receives only an index and needs rowsA_ to hold the
    // matching records. The rows are replaced even when there is no list view to bind.
    rowsA_ = items;
    if (!eng::Alive(listView))
        return;
    // The list view is bound to the positions 0 to n - 1 and not to copies of the records.
    std::vector<std::int32_t> indices(items.size());
    for (std::size_t i = 0; i < indices.size(); ++i)
        indices[i] = static_cast<std::int32_t>(i);
    // The callback captures this screen, so the screen has to outlive the binding.
    ListViewBinder::Bind<std::int32_t>(
        listView, indices, [this](std::int32_t index, eng::GameObject* row) { FillRow(row, index); });
}

ItemListScreenBase::RowBinding ItemListScreenBase::CreateRowBinding(RecyclingListView* listView,
                                                                    std::int32_t index, std::int32_t tag) {
    // The binding holds plain pointers and owns neither the screen nor the list view.
    return RowBinding{this, listView, index, tag};
}

void ItemListScreenBase::SetRowText(std::int32_t index, const std::vector<ItemRowRecord>& rows,
                                    eng::GameObject* descriptionObject, eng::Text* label, bool wrap) {
    UiExtensions::SetObjectActive(descriptionObject, true);
    std::string text;
    // An index outside the rows, such as -1 for no selection, leaves the text empty and so clears
    // the label. The sign is tested before the cast to an unsigned type.
    if (index >= 0 && static_cast<std::size_t>(index) < rows.size()) {
        const ItemRowRecord& row = rows[static_cast<std::size_t>(index)];
        // Wrapping applies only to extraText and needs a live label to wrap for. If either is
        // missing, the description is used unwrapped, even when `wrap` is set.
        text = wrap && !row.extraText.empty() && eng::Alive(label)
                   ? TextLineWrapper::Wrap(row.extraText, *label)
                   : row.description;
    }
    UiExtensions::SetTextSafe(label, text);
}

ItemRowRecord* ItemListScreenBase::SelectRow(std::int32_t index, std::vector<ItemRowRecord>& rows) {
    return EntrySelectScreen::SelectRow(index, rows);
}

void ItemListScreenBase::ClearSelection(std::vector<ItemRowRecord>& rows) {
    EntrySelectScreen::ClearSelection(rows);
}

void ItemListScreenBase::CreateCursor(eng::GameObject* parent) {
    // Without a live parent the current cursor_ is left as it was.
    if (eng::Alive(parent))
        cursor_ = MenuCursor::Create(parent, false);
}

void ItemListScreenBase::PlaceCursor(eng::GameObject* defaultTarget, eng::GameObject* selectedTarget,
                                     MenuCursor* cursor) {
    EntrySelectScreen::FollowWithCursor(defaultTarget, selectedTarget, cursor);
}

std::int32_t ItemListScreenBase::ScrollToRow(RecyclingListView* listView, std::int32_t index,
                                             eng::GameObject* rowTarget, std::int32_t visibility) {
    // 0 asks for the row's own visibility, while any other value is used as given. For a row below
    // the view, 0 becomes 2, the list scrolls the row to the bottom and 2 is returned.
    if (visibility == 0)
        visibility = eng::Alive(listView) ? listView->GetRowVisibility(rowTarget) : 0;
    EntrySelectScreen::ScrollToRow(listView, index, rowTarget, visibility);
    return visibility;
}

void ItemListScreenBase::MarkRows(const std::vector<ItemListRowView*>& rowViews,
                                  const std::vector<const ItemRowRecord*>& rowRecords) {
    for (std::size_t i = 0; i < rowViews.size(); ++i) {
        ItemListRowView* view = rowViews[i];
        if (!eng::Alive(view))
            continue;
        // Views and records are paired by index, and missing records count as null. With 5 views
        // and 3 records, views 3 and 4 are unmarked.
        const ItemRowRecord* record = i < rowRecords.size() ? rowRecords[i] : nullptr;
        view->Mark(record != nullptr);
        // A view without a record is not filled, so it keeps its earlier contents and only loses
        // its mark.
        if (record != nullptr)
            view->Fill(*record);
    }
}

void ItemListScreenBase::ShowEffectRows(const std::vector<ItemListRowView*>& rowViews, std::int32_t itemId) {
    const ContentRecord* item = RecordLookup::Find<ContentRecord>(itemId);
    // An unknown item gets kind 0, which falls to the default case, so every live view is cleared
    // and hidden.
    const std::int32_t kind = item != nullptr ? item->GetContentKind() : 0;
    const std::int32_t detailId = item != nullptr ? item->GetTargetId() : 0;
    for (ItemListRowView* view : rowViews) {
        if (!eng::Alive(view))
            continue;
        switch (kind) {
            case 2:
                // The detail is looked up by the item's target id, while the view also receives
                // the item's own id. The result is passed on unchecked, so the Show methods must
                // be able to take a null detail.
                view->ShowEquipmentDetail(itemId, RecordLookup::Find<EquipmentRecord>(detailId));
                break;
            case 3:
                view->ShowAttachmentDetail(itemId, RecordLookup::Find<Table11Record>(detailId));
                break;
            case 4:
                view->ShowAbilityDetail(itemId, RecordLookup::Find<AbilityRecord>(detailId));
                break;
            default:
                view->ClearDetail();
                view->Hide();
                break;
        }
    }
}

}  // namespace game
