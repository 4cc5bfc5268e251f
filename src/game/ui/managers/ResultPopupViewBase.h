#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "game/core/StateMachine.h"
#include "game/ui/managers/ItemRowRecord.h"
#include "game/ui/managers/PickListEntry.h"

namespace eng {
class GameObject;
}

namespace game {

class MenuCursor;
class RecyclingListView;

// A row of a result popup's list that can carry the selected flag.
class SelectableRow {
public:
    virtual ~SelectableRow() = default;
    virtual void SetSelected(bool selected) = 0;
};

// The base of the result popups: an eleven-state machine whose actions are the concrete view's (0 after
// Initialize, 9 and 10 finished; 8 the one state with an exit action), the requested-state rule, the fixed
// message keys by result kind, and the shared list operations. A request of state 10 counts as finished at
// once. The popup answers through its result handler (kind, value). Main thread only.
class ResultPopupViewBase : public eng::MonoBehaviour {
public:
    using ResultHandler = std::function<void(std::int32_t kind, std::int32_t value)>;

    // Result kind 4: no answer yet.
    static constexpr std::int32_t kNoAnswer = 4;

    ResultPopupViewBase();

    virtual void Initialize();
    virtual void Open(ResultHandler onResult, std::int32_t mode, std::int32_t value) = 0;
    virtual void Close() = 0;

    void Tick();
    void SetState(std::int32_t key);
    void SetRequestedState(std::int32_t key) { requestedState_ = key; }
    std::int32_t requestedState() const { return requestedState_; }
    std::int32_t CurrentState() const;
    bool IsClosed() const;
    // The message key of a result kind 0-3; empty for another kind.
    const std::string& ResultKey(std::int32_t kind) const;

    void BindListA(RecyclingListView* list, const std::vector<ItemRowRecord>& items);
    void BindListB(RecyclingListView* list, const std::vector<PickListEntry>& items);
    static MenuCursor* CreateCursor(eng::GameObject* parent);
    static void FollowSelected(eng::GameObject* row, eng::GameObject* dimmedTarget, MenuCursor* cursor);
    // Clears every row's flag and sets the one at the index; that row, or null outside the rows.
    template <class Row>
    static Row* SelectRow(std::int32_t index, const std::vector<Row*>& rows) {
        for (Row* row : rows)
            if (row != nullptr)
                row->SetSelected(false);
        if (index < 0 || static_cast<std::size_t>(index) >= rows.size() ||
            rows[static_cast<std::size_t>(index)] == nullptr)
            return nullptr;
        rows[static_cast<std::size_t>(index)]->SetSelected(true);
        return rows[static_cast<std::size_t>(index)];
    }
    static void KeepRowVisible(RecyclingListView* list, std::int32_t index, eng::GameObject* row,
                               std::int32_t forcedSide);
    // Scrolls the row to the top edge and waits a frame when the list has not placed it; then onDone.
    static eng::Routine ScrollRoutine(RecyclingListView* list, std::int32_t index,
                                      std::function<void()> onDone);
    // The second owned-item list's non-empty items, highest master id first.
    static std::vector<ItemRowRecord> BuildOwnedItemViews();
    // The item records of the user data's registered ids, last first; none before master data exists.
    static std::vector<PickListEntry> BuildEntriesFromIdList();

    std::string TypeName() const override { return "ResultPopupViewBase"; }

protected:
    virtual void BindRowsA(const ItemRowRecord& item, eng::GameObject* row) = 0;
    virtual void BindRowsB(const PickListEntry& item, eng::GameObject* row) = 0;

    virtual void OnState0Enter() = 0;
    virtual void OnState1Enter() = 0;
    virtual void OnState2Enter() = 0;
    virtual void OnState2Update() = 0;
    virtual void OnState3Enter() = 0;
    virtual void OnState4Enter() = 0;
    virtual void OnState4Update() = 0;
    virtual void OnState5Enter() = 0;
    virtual void OnState6Enter() = 0;
    virtual void OnState6Update() = 0;
    virtual void OnState7Enter() = 0;
    virtual void OnState8Enter() = 0;
    virtual void OnState8Update() = 0;
    virtual void OnState8Exit() = 0;
    virtual void OnState9Enter() = 0;
    virtual void OnState10Enter() = 0;
    virtual void OnState10Update() = 0;

private:
    void SetupStates();

    std::map<std::int32_t, std::string> resultKeys_;
    std::unique_ptr<StateMachine<std::int32_t>> states_;
    std::int32_t requestedState_ = 0;
};

}  // namespace game
