/*
 * Drives a popup view through eleven numbered states and supplies the list, cursor and scroll
 * helpers for concrete views. Initialize must come first: it builds the machine, and until then
 * Tick does nothing and CurrentState reads 0. After that a state changes either at once through
 * SetState, or by a request that Tick carries out after the current state's update. The builders
 * at the end turn user data into the rows that BindListA and BindListB tie to a list.
 */
#include "game/ui/managers/ResultPopupViewBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/MessageKeys.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/MasterData.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/ui/managers/PickListViewBase.h"
#include "game/ui/widgets/ListViewBinder.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace game {

// Kinds 0 to 3 have an entry; ResultKey(4), the kind for no answer yet, finds none and gives the
// empty string.
ResultPopupViewBase::ResultPopupViewBase()
    : resultKeys_{{0, MessageKeys::At(MessageKeys::ResultAnswerFirst)},
                  {1, MessageKeys::At(MessageKeys::ResultAnswerSecond)},
                  {2, MessageKeys::At(MessageKeys::ItemCommandKeyItems)},
                  {3, MessageKeys::At(MessageKeys::ResultAnswerFourth)}} {}

void ResultPopupViewBase::Initialize() {
    SetupStates();
    // Reset before the change, so a request left from the last showing, say 10, neither makes
    // IsClosed true nor pulls the new machine away on the next Tick.
    requestedState_ = 0;
    states_->ChangeState(0);
}

void ResultPopupViewBase::SetupStates() {
    states_ = std::make_unique<StateMachine<std::int32_t>>();
    states_->AddState(0, [this] { OnState0Enter(); });
    states_->AddState(1, [this] { OnState1Enter(); });
    states_->AddState(
        2, [this] { OnState2Enter(); }, [this] { OnState2Update(); });
    states_->AddState(3, [this] { OnState3Enter(); });
    states_->AddState(
        4, [this] { OnState4Enter(); }, [this] { OnState4Update(); });
    states_->AddState(5, [this] { OnState5Enter(); });
    states_->AddState(
        6, [this] { OnState6Enter(); }, [this] { OnState6Update(); });
    states_->AddState(7, [this] { OnState7Enter(); });
    states_->AddState(
        8, [this] { OnState8Enter(); }, [this] { OnState8Update(); }, [this] { OnState8Exit(); });
    states_->AddState(9, [this] { OnState9Enter(); });
    states_->AddState(
        10, [this] { OnState10Enter(); }, [this] { OnState10Update(); });
}

void ResultPopupViewBase::Tick() {
    if (states_ == nullptr)
        return;
    // The update runs before the comparison, so a request it makes is carried out in the same
    // Tick: when state 2 asks for 3, the change to 3 follows at once, and 3 gets its first update
    // in the next Tick.
    states_->Update();
    if (states_ != nullptr && states_->CurrentKey() != requestedState_)
        states_->ChangeState(requestedState_);
}

void ResultPopupViewBase::SetState(std::int32_t key) {
    // Recorded first, so the next Tick does not switch back to an older request, and a request
    // made by the entered state's own action is not overwritten.
    requestedState_ = key;
    if (states_ != nullptr)
        states_->ChangeState(key);
}

std::int32_t ResultPopupViewBase::CurrentState() const {
    return states_ != nullptr ? states_->CurrentKey() : 0;
}

bool ResultPopupViewBase::IsClosed() const {
    const std::int32_t state = CurrentState();
    return state == 9 || state == 10 || requestedState_ == 10;
}

const std::string& ResultPopupViewBase::ResultKey(std::int32_t kind) const {
    static const std::string none;
    const auto found = resultKeys_.find(kind);
    return found != resultKeys_.end() ? found->second : none;
}

void ResultPopupViewBase::BindListA(RecyclingListView* list, const std::vector<ItemRowRecord>& items) {
    // The row action captures a bare this, so the list must not run it once this view is gone.
    if (eng::Alive(list))
        ListViewBinder::Bind<ItemRowRecord>(
            list, items, [this](const ItemRowRecord& item, eng::GameObject* row) { BindRowsA(item, row); });
}

void ResultPopupViewBase::BindListB(RecyclingListView* list, const std::vector<PickListEntry>& items) {
    if (eng::Alive(list))
        ListViewBinder::Bind<PickListEntry>(
            list, items, [this](const PickListEntry& item, eng::GameObject* row) { BindRowsB(item, row); });
}

MenuCursor* ResultPopupViewBase::CreateCursor(eng::GameObject* parent) {
    return eng::Alive(parent) ? MenuCursor::Create(parent, false) : nullptr;
}

void ResultPopupViewBase::FollowSelected(eng::GameObject* row, eng::GameObject* dimmedTarget,
                                         MenuCursor* cursor) {
    if (!eng::Alive(cursor))
        return;
    // A dimmed cursor goes to dimmedTarget instead of the row; when the chosen one is not alive,
    // the cursor is left as it was.
    eng::GameObject* target = cursor->IsDimmed() ? dimmedTarget : row;
    if (eng::Alive(target))
        cursor->Follow(target);
}

void ResultPopupViewBase::KeepRowVisible(RecyclingListView* list, std::int32_t index, eng::GameObject* row,
                                         std::int32_t forcedSide) {
    // Unlike the pick list's, an unforced side needs the row.
    if (forcedSide == 0 && !eng::Alive(row))
        return;
    PickListViewBase::KeepRowVisible(list, index, row, forcedSide);
}

eng::Routine ResultPopupViewBase::ScrollRoutine(RecyclingListView* list, std::int32_t index,
                                                std::function<void()> onDone) {
    const eng::Ref<RecyclingListView> view(list);
    // onDone runs in every case: at once when there is no list or the row is already placed,
    // otherwise a frame after the scroll.
    if (view && view->GetRowById(index) == nullptr) {
        view->ScrollToIndex(index, 0);
        co_yield nullptr;
    }
    if (onDone)
        onDone();
}

std::vector<ItemRowRecord> ResultPopupViewBase::BuildOwnedItemViews() {
    std::vector<std::shared_ptr<OwnedItem>> items = UserDataManager::Instance().GetItemsB();
    // Nulls must go before the sort, whose comparison dereferences both items.
    std::erase_if(items, [](const std::shared_ptr<OwnedItem>& item) {
        return item == nullptr || item->GetCount() == 0;
    });
    // Items sharing an id keep their order: ids 4, 9, 4 become 9, 4, 4 with the two 4s unswapped.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a->GetId() > b->GetId(); });
    return ItemRowRecord::FromItems(items);
}

std::vector<PickListEntry> ResultPopupViewBase::BuildEntriesFromIdList() {
    if (!MasterData::HasInstance())
        return {};
    std::vector<const MasterRecord*> records;
    for (const std::int32_t id : UserDataManager::Instance().IntListA())
        records.push_back(MasterData::Instance()->Get<ContentRecord>(id));
    // Ids 3, 8, 5 give records in the order 5, 8, 3.
    std::reverse(records.begin(), records.end());
    return PickListViewBase::BuildEntriesFromRecords(records);
}

}  // namespace game
