/*
 * Drives a pick screen's states and prepares the rows it offers. Initialize builds the machine;
 * after that Update runs the current state's action and then applies requestedState_, so a derived
 * screen can ask for a change from inside its own update. The static getters turn user data and
 * master data into entries, while the fill methods bind a list view to the number of entries held
 * and leave each row to the derived screen. Cursor following and the scroll itself are handed to
 * EntrySelectScreen.
 */
#include "game/ui/managers/PickListScreenBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/MessageKeys.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/MasterData.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/ui/managers/EntrySelectScreen.h"
#include "game/ui/widgets/ListViewBinder.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace game {

namespace {
// The kind a pick list never offers.
constexpr std::int32_t kUnpickedKind = 2;

// Three entries give 0, 1, 2: the row callbacks receive a position, not the entry itself.
std::vector<std::int32_t> PickIndices(std::size_t count) {
    std::vector<std::int32_t> indices(count);
    for (std::size_t i = 0; i < count; ++i)
        indices[i] = static_cast<std::int32_t>(i);
    return indices;
}
}  // namespace

PickListScreenBase::PickListScreenBase()
    : commandLabels_{{0, MessageKeys::At(MessageKeys::ResultAnswerFirst)},
                     {1, MessageKeys::At(MessageKeys::ResultAnswerSecond)},
                     {2, MessageKeys::At(MessageKeys::ItemCommandKeyItems)},
                     {3, MessageKeys::At(MessageKeys::ResultAnswerFourth)}} {}

PickListScreenBase::~PickListScreenBase() = default;

void PickListScreenBase::Initialize() {
    states_ = std::make_unique<StateMachine<std::int32_t>>();
    // Each callback captures its own copy of state, which is how the shared handlers learn the key
    // they run for.
    for (std::int32_t state = 0; state <= 10; ++state)
        states_->AddState(
            state, [this, state] { OnEnterState(state); }, [this, state] { OnUpdateState(state); },
            state == 8 ? StateMachine<std::int32_t>::Callback([this] { OnExitState8(); }) : nullptr);
    // Set before the change, so that a request made by the enter action of state 0 is not
    // overwritten and the next Update carries it out.
    requestedState_ = 0;
    states_->ChangeState(0);
}

void PickListScreenBase::Update() {
    if (states_ == nullptr)
        return;
    states_->Update();
    // At most one such change is made per Update: a request made while entering the new state
    // waits for the next one.
    if (states_ != nullptr && states_->CurrentKey() != requestedState_)
        states_->ChangeState(requestedState_);
}

void PickListScreenBase::RequestState(std::int32_t key) {
    // The request is written along with the change; with the old one left in place, the next
    // Update would change the state back.
    requestedState_ = key;
    if (states_ != nullptr)
        states_->ChangeState(key);
}

std::int32_t PickListScreenBase::CurrentState() const {
    return states_ != nullptr ? states_->CurrentKey() : 0;
}

std::vector<PickRecordEntry> PickListScreenBase::GetRecordEntries() {
    std::vector<PickRecordEntry> entries;
    if (!MasterData::HasInstance() || !MasterData::Instance()->IsLoaded())
        return entries;
    // A copy is sorted, so the user data keeps its own order. An id held twice gives two rows.
    std::vector<std::int32_t> ids = UserDataManager::Instance().IntListB();
    std::sort(ids.begin(), ids.end());
    for (const std::int32_t id : ids) {
        // An id the table lacks keeps its place as an empty row, which a pick then refuses.
        const ContentRecord* record = MasterData::Instance()->Get<ContentRecord>(id);
        entries.push_back(record != nullptr
                              ? PickRecordEntry{id, record->GetNameKey(), record->GetDetailKey(), 0, false}
                              : PickRecordEntry{id, std::string(), std::string(), 0, false});
    }
    return entries;
}

bool PickListScreenBase::IsKnownRecord(std::int32_t id) {
    return MasterData::HasInstance() && MasterData::Instance()->Get<ContentRecord>(id) != nullptr;
}

std::vector<ItemRowRecord> PickListScreenBase::GetItemEntries() {
    std::vector<std::shared_ptr<OwnedItem>> kept;
    for (const auto& item : UserDataManager::Instance().GetItemsB())
        if (item != nullptr && item->GetCount() != 0 && item->GetKind() != kUnpickedKind)
            kept.push_back(item);
    return ItemRowRecord::FromItems(kept);
}

void PickListScreenBase::FillRecordRows(RecyclingListView* listView) {
    if (!eng::Alive(listView))
        return;
    // The count is taken now, so entries added or removed later need another fill to change the
    // number of rows.
    ListViewBinder::Bind<std::int32_t>(
        listView, PickIndices(recordEntries_.size()),
        [this](std::int32_t index, eng::GameObject* row) { BindRecordRow(index, row); });
}

void PickListScreenBase::FillItemRows(RecyclingListView* listView) {
    if (!eng::Alive(listView))
        return;
    ListViewBinder::Bind<std::int32_t>(
        listView, PickIndices(itemEntries_.size()),
        [this](std::int32_t index, eng::GameObject* row) { BindItemRow(index, row); });
}

void PickListScreenBase::PlaceCursor(eng::GameObject* defaultTarget, eng::GameObject* selectedTarget,
                                     MenuCursor* cursor) {
    EntrySelectScreen::FollowWithCursor(defaultTarget, selectedTarget, cursor);
}

void PickListScreenBase::ScrollIntoView(RecyclingListView* listView, std::int32_t index, std::int32_t side) {
    if (!eng::Alive(listView))
        return;
    eng::GameObject* row = listView->GetRowById(index);
    // Side 0 asks the list where the row lies; a side of 1 or 2 given by the caller is passed on
    // as it is.
    if (side == 0)
        side = listView->GetRowVisibility(row);
    EntrySelectScreen::ScrollToRow(listView, index, row, side);
}

}  // namespace game
