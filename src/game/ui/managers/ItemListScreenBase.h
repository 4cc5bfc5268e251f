#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/ui/managers/ItemRowRecord.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class ItemListRowView;
class MenuCursor;
class OwnedCharacter;
class OwnedItem;
class RecyclingListView;
class StorageMemberRow;

// The base of the screens that list the party's owned items in a recycling list with a menu cursor: an
// eleven-state machine whose actions are the derived screen's, the requested-state rule, the two item lists
// (the stock and the bag), the row text, marks and detail forms, the cursor's place, scrolling, and how many
// of an item may still be moved. Main thread only.
class ItemListScreenBase : public eng::MonoBehaviour {
public:
    // What a row's callbacks are bound to.
    struct RowBinding {
        ItemListScreenBase* screen = nullptr;
        RecyclingListView* listView = nullptr;
        std::int32_t index = 0;
        std::int32_t tag = 0;
    };

    ItemListScreenBase();
    ~ItemListScreenBase() override;

    // The machine built, the view set up, state 0 entered.
    virtual void Initialize();
    // The current state's update, then the change to the requested state when it differs.
    void Update() override;
    // Requests the state and changes to it at once.
    void RequestState(std::int32_t key);
    std::int32_t CurrentState() const;
    std::int32_t requestedState() const { return requestedState_; }

    // The first list's items but kind 2, empty ones and those all of whose count the lists hold.
    static std::vector<ItemRowRecord> BuildStockViews();
    // The second list's items but empty ones and kind 2.
    static std::vector<ItemRowRecord> BuildBagViews();
    // The storage's items (where PartyRules::StoreItem puts them) but empty ones and kind 2.
    static std::vector<ItemRowRecord> BuildStorageViews();
    // 0 for no row or equal counts; else min(limit - the other row's first count, count 1 - count 2).
    static std::int32_t GetMovableCount(const ItemRowRecord* row, const ItemRowRecord* otherRow);
    static bool CanUse(const OwnedItem& item);
    // The row of the master id in the list, or none.
    static const ItemRowRecord* FindRow(const std::vector<ItemRowRecord>& rows, std::int32_t masterId);
    // Whether the entry may move: something movable towards the other side, and the storage rule (the item
    // rule asked with the owned item of either list) allows it.
    static bool CanMove(const ItemRowRecord& entry, const std::vector<ItemRowRecord>& otherSide);
    static std::vector<std::shared_ptr<OwnedCharacter>> GetPartyMembers();
    // Member row i shows member i while both exist; a row without a member is hidden.
    static void FillMemberRows(const std::vector<StorageMemberRow*>& rows,
                               const std::vector<std::shared_ptr<OwnedCharacter>>& members);
    void BindList(RecyclingListView* listView, const std::vector<ItemRowRecord>& items);
    RowBinding CreateRowBinding(RecyclingListView* listView, std::int32_t index, std::int32_t tag);
    static void SetRowText(std::int32_t index, const std::vector<ItemRowRecord>& rows,
                           eng::GameObject* descriptionObject, eng::Text* label, bool wrap);
    static ItemRowRecord* SelectRow(std::int32_t index, std::vector<ItemRowRecord>& rows);
    static void ClearSelection(std::vector<ItemRowRecord>& rows);
    void CreateCursor(eng::GameObject* parent);
    static void PlaceCursor(eng::GameObject* defaultTarget, eng::GameObject* selectedTarget,
                            MenuCursor* cursor);
    // Visibility 0 is the row's own (0 in view, 1 above, 2 below); 1 scrolls the index to the top, 2 to the
    // bottom. Answers the visibility.
    static std::int32_t ScrollToRow(RecyclingListView* listView, std::int32_t index,
                                    eng::GameObject* rowTarget, std::int32_t visibility);
    // Each existing view is marked and filled with the record at its index, or unmarked for none.
    static void MarkRows(const std::vector<ItemListRowView*>& rowViews,
                         const std::vector<const ItemRowRecord*>& rowRecords);
    // Each view shows the detail form of the item's kind, or is cleared and hidden.
    static void ShowEffectRows(const std::vector<ItemListRowView*>& rowViews, std::int32_t itemId);

    const std::map<std::int32_t, std::string>& captionKeys() const { return captionKeys_; }
    std::vector<ItemRowRecord>& rowsA() { return rowsA_; }
    std::vector<ItemRowRecord>& rowsB() { return rowsB_; }
    MenuCursor* cursor() const { return cursor_.get(); }

    std::string TypeName() const override { return "ItemListScreenBase"; }

protected:
    // Only writes the requested state: the next requested-state rule changes to it.
    void SetRequestedState(std::int32_t key) { requestedState_ = key; }
    // The screen's view is set up with the machine.
    virtual void InitializeView() {}
    // Fills a row of the bound list with the item at the index.
    virtual void FillRow(eng::GameObject* row, std::int32_t index) = 0;

    virtual void OnEnterState0() = 0;
    virtual void OnEnterState1() = 0;
    virtual void OnEnterState2() = 0;
    virtual void OnUpdateState2() = 0;
    virtual void OnEnterState3() = 0;
    virtual void OnEnterState4() = 0;
    virtual void OnUpdateState4() = 0;
    virtual void OnEnterState5() = 0;
    virtual void OnEnterState6() = 0;
    virtual void OnUpdateState6() = 0;
    virtual void OnEnterState7() = 0;
    virtual void OnEnterState8() = 0;
    virtual void OnUpdateState8() = 0;
    virtual void OnEnterState9() = 0;
    virtual void OnEnterState10() = 0;
    virtual void OnUpdateState10() = 0;

private:
    void SetupStates();

    std::map<std::int32_t, std::string> captionKeys_;
    std::unique_ptr<StateMachine<std::int32_t>> states_;
    std::int32_t requestedState_ = 0;
    std::vector<ItemRowRecord> rowsA_;
    std::vector<ItemRowRecord> rowsB_;
    eng::Ref<MenuCursor> cursor_;
};

}  // namespace game
