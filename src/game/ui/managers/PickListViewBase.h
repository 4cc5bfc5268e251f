#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/ui/managers/PickListEntry.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class MasterRecord;
class MenuCursor;
class OwnedItem;
class RecyclingListView;

// A row of a pick list the cursor can sit on: the object it follows, and the one it follows while dimmed.
class PickListRow : public eng::MonoBehaviour {
public:
    virtual eng::GameObject* CursorAnchor() const = 0;
    virtual eng::GameObject* DimmedCursorAnchor() const = 0;
};

// The base of the pick-list views the pick-list manager opens: a five-state machine whose actions are the
// concrete view's (0 after Initialize, 1 after Open, 3 and 4 finished), the requested-state rule, the entries
// shown, the cursor and the flags of the current pick, and the shared list operations. A request of state 4
// counts as finished at once. Main thread only.
class PickListViewBase : public eng::MonoBehaviour {
public:
    using SelectHandler = std::function<void(std::int32_t index)>;
    using CancelHandler = std::function<void()>;
    using Items = std::vector<std::shared_ptr<OwnedItem>>;

    // The seconds between two texts of CycleTextRoutine.
    static constexpr int kCycleSeconds = 2;

    // The machine built and entered at state 0.
    virtual void Initialize();
    virtual void Open(std::vector<PickListEntry> entries, std::int32_t startIndex, bool isEntryKind,
                      bool showDescription, bool isProviderKind, SelectHandler onSelect,
                      CancelHandler onCancel) = 0;
    virtual void Close() = 0;
    virtual void SetTitle(const std::string& messageKey) = 0;

    // The current state's update, then the change to the requested state when it differs.
    void Tick();
    // Requests the state and changes to it at once.
    void SetState(std::int32_t key);
    void SetRequestedState(std::int32_t key) { requestedState_ = key; }
    std::int32_t requestedState() const { return requestedState_; }
    std::int32_t CurrentState() const;
    bool IsClosed() const;

    void CreateCursor(eng::GameObject* parent);
    MenuCursor* cursor() const;
    // Keeps the items as the entries and binds them to the list (one row each, filled by BindRows).
    void BindList(RecyclingListView* list, const std::vector<PickListEntry>& items);
    // Shows the entry's description (plain text of its message) in the label, or hides the object when there
    // is no such entry or descriptions are off.
    void ShowDescription(std::int32_t index, const std::vector<PickListEntry>& items,
                         eng::GameObject* descriptionObject, eng::Text* label) const;
    // Every cycleSeconds the next text (wrapping); an empty text is skipped for its turn. Ends at once
    // without texts.
    eng::Routine CycleTextRoutine(eng::Text* label);

    static void MoveCursorToRow(const PickListRow* row, MenuCursor* cursor);
    // Side 1 (above) scrolls the row to the top edge, side 2 (below) to the bottom edge; the side is the
    // forced one, or the row's visibility when none is forced.
    static void KeepRowVisible(RecyclingListView* list, std::int32_t index, eng::GameObject* row,
                               std::int32_t forcedSide);
    static std::string PlainText(const std::string& text);

    // Entry builders. The owned-item ones skip sub-kind 2 and empty items; the ordered one also skips an
    // item whose whole quantity is promised to pending actions.
    static std::vector<PickListEntry> BuildEntries(const Items& items);
    static std::vector<PickListEntry> BuildOrderedEntries(const Items& items,
                                                          const std::vector<std::int32_t>& order);
    static std::vector<PickListEntry> BuildEntriesFromRecords(
        const std::vector<const MasterRecord*>& records);
    static std::vector<PickListEntry> CopyEntries(const std::vector<PickListEntry>& source);

    const std::vector<PickListEntry>& entries() const { return entries_; }
    bool isEntryKind = false;
    bool showDescription = false;
    bool isProviderKind = false;
    std::vector<std::string> cycleTexts;
    std::int32_t cycleIndex = 0;

    std::string TypeName() const override { return "PickListViewBase"; }

protected:
    // Fills a row of the bound list from its entry.
    virtual void BindRows(const PickListEntry& entry, eng::GameObject* row) = 0;

    virtual void OnState0Enter() = 0;
    virtual void OnState1Enter() = 0;
    virtual void OnState2Enter() = 0;
    virtual void OnState2Update() = 0;
    virtual void OnState3Enter() = 0;
    virtual void OnState4Enter() = 0;
    virtual void OnState4Update() = 0;

private:
    void SetupStates();

    std::unique_ptr<StateMachine<std::int32_t>> states_;
    std::int32_t requestedState_ = 0;
    std::vector<PickListEntry> entries_;
    eng::Ref<MenuCursor> cursor_;
};

}  // namespace game
