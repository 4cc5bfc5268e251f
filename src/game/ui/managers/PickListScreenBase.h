#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "game/core/StateMachine.h"
#include "game/ui/managers/ItemRowRecord.h"
#include "game/ui/managers/PickRecordEntry.h"

namespace eng {
class GameObject;
}  // namespace eng

namespace game {

class MenuCursor;
class RecyclingListView;

// The base of the screens that pick one master record or one owned item for their owner: an eleven-state
// machine whose actions are the derived screen's (state 8 also has an exit action), the requested-state
// rule, the command label table, the record and item entries, and the list binding, cursor placing and
// scrolling they share. Main thread only.
class PickListScreenBase : public eng::MonoBehaviour {
public:
    PickListScreenBase();
    ~PickListScreenBase() override;

    // The machine built, state 0 requested and entered.
    virtual void Initialize();
    // The current state's update, then the change to the requested state when it differs.
    void Update() override;
    // Requests the state and changes to it at once.
    void RequestState(std::int32_t key);
    std::int32_t CurrentState() const;
    std::int32_t requestedState() const { return requestedState_; }

    // The content records whose ids the user data's second id list holds, sorted by id; empty while the
    // master data is not loaded. An id the table lacks gives an entry without texts.
    static std::vector<PickRecordEntry> GetRecordEntries();
    // Whether the content table holds the id (record and item ids both name content records).
    static bool IsKnownRecord(std::int32_t id);
    // The second owned item list's items but empty ones and kind 2, in the list's order.
    static std::vector<ItemRowRecord> GetItemEntries();
    // Binds the entries' count to the list view, each row filled by the screen's row callback.
    void FillRecordRows(RecyclingListView* listView);
    void FillItemRows(RecyclingListView* listView);
    static void PlaceCursor(eng::GameObject* defaultTarget, eng::GameObject* selectedTarget,
                            MenuCursor* cursor);
    // Side 0 scrolls only when the row lies outside the viewport; 1 and 2 force a scroll towards that side.
    static void ScrollIntoView(RecyclingListView* listView, std::int32_t index, std::int32_t side);

    const std::map<std::int32_t, std::string>& commandLabels() const { return commandLabels_; }
    std::vector<PickRecordEntry>& recordEntries() { return recordEntries_; }
    std::vector<ItemRowRecord>& itemEntries() { return itemEntries_; }

    std::string TypeName() const override { return "PickListScreenBase"; }

protected:
    // Only writes the requested state: the next requested-state rule changes to it.
    void SetRequestedState(std::int32_t key) { requestedState_ = key; }
    virtual void BindRecordRow(std::int32_t index, eng::GameObject* row) = 0;
    virtual void BindItemRow(std::int32_t index, eng::GameObject* row) = 0;

    virtual void OnEnterState(std::int32_t state) = 0;
    virtual void OnUpdateState(std::int32_t state) = 0;
    virtual void OnExitState8() = 0;

private:
    std::map<std::int32_t, std::string> commandLabels_;
    std::unique_ptr<StateMachine<std::int32_t>> states_;
    std::int32_t requestedState_ = 0;
    std::vector<PickRecordEntry> recordEntries_;
    std::vector<ItemRowRecord> itemEntries_;
};

}  // namespace game
