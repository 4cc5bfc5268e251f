#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/PagedDescription.h"
#include "game/core/StateMachine.h"
#include "game/system/input/RepeatTimer.h"
#include "game/ui/managers/ItemRowRecord.h"

namespace eng {
class Animator;
class GameObject;
class Text;
}  // namespace eng

namespace game {
class BattleUnit;
class KeyGuideEntry;
class CharacterCursorMemory;
class MasterRecord;
class MenuCursor;
class OwnedItem;
class RecyclingListView;
}  // namespace game

namespace game::lists {

class BattleItemWindowView;

class BattleItemRow;
class IconLabelRow;

// The list window of the battle menu in which a party unit picks one of the party's items for a command.
// Two uses: the item command (a main list of two columns, or three for a command whose linked ability is of
// the wide kind, plus up to six shortcut rows above it while the command has an extra action) and the single
// list of the equipment change (one two-column list, its first entry the owner's default entry when there is
// one). All rows are made once by Initialize, spread over frames, and reused; BuildRows does nothing while
// the rows show the current entries. States: 0 closed, 1 main list, 2 shortcut list, 3 single list, 4
// suspended. While open, a command that becomes impossible (the unit gets a blocking condition) cancels the
// window once. Each list takes its keys in its state's update (BattleItemWindowInput.cpp): moves with key
// repeat, decide (the main list refuses an entry without free stock, blocked or reserved), cancel, the extra
// action, row clicks. Main thread only.
class BattleItemWindow : public eng::MonoBehaviour {
public:
    using Entry = std::shared_ptr<OwnedItem>;
    using EntryList = std::vector<Entry>;
    using EntryCallback = std::function<void(const Entry&)>;
    using Callback = std::function<void()>;
    using RowMaker = std::function<eng::GameObject*(eng::GameObject* parent)>;

    // States.
    static constexpr std::int32_t kClosed = 0;
    static constexpr std::int32_t kMainList = 1;
    static constexpr std::int32_t kShortcutList = 2;
    static constexpr std::int32_t kSingleList = 3;
    static constexpr std::int32_t kSuspended = 4;
    // Rows made at creation.
    static constexpr std::int32_t kMainRows = 50;
    static constexpr std::int32_t kShortcutRows = 6;
    static constexpr std::int32_t kWideRows = 15;
    // The ability kind that gives the three-column layout; the command and ability columns read.
    static constexpr std::int32_t kWideAbilityKind = 623;
    static constexpr int kLinkedColumn = 8;
    static constexpr int kAbilityKindColumn = 4;
    static constexpr int kUseRuleColumn = 15;
    static constexpr int kBlockSetColumn = 18;
    // Seconds per line of the paged description.
    static constexpr std::int32_t DescriptionSeconds = 2;
    // The row prefabs of the asset-name table.
    static constexpr const char* kPrefabGroup = "P8";
    static constexpr const char* kRowKey = "ItemRow";
    static constexpr const char* kShortcutRowKey = "ItemShortcutRow";

    // Prefab settings.
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::GameObject> listScroll;
    eng::Ref<eng::GameObject> rowParent;
    eng::Ref<eng::GameObject> shortcutPanel;
    eng::Ref<eng::GameObject> wideListHolder;
    eng::Ref<eng::GameObject> cursorParent;
    eng::Ref<eng::GameObject> emptyLabel;
    eng::Ref<eng::GameObject> emptyDescription;
    // The description of the entry under the cursor, its frame, and the mark shown for an entry without one.
    eng::Ref<eng::Text> descriptionText;
    eng::Ref<eng::GameObject> descriptionFrame;
    eng::Ref<eng::GameObject> noDescription;
    // The scroll lists of the two layouts (none: nothing scrolls) and the marks telling that the list goes on
    // above or below.
    eng::Ref<RecyclingListView> scrollList;
    eng::Ref<RecyclingListView> wideScrollList;
    eng::Ref<eng::Animator> upMark;
    eng::Ref<eng::Animator> downMark;
    eng::Ref<KeyGuideEntry> guideEntry;
    // The window's view component, when it has one: AdoptView takes its parts into the fields above.
    eng::Ref<BattleItemWindowView> view;
    // Make a main or wide row, or a shortcut row, under a parent; empty means the prefabs of the
    // asset-name table.
    RowMaker rowMaker;
    RowMaker shortcutRowMaker;

    EntryList selection;

    // The creation: states registered, the 50 main rows two a frame (the first alone), the six shortcut
    // rows and the 15 wide rows one a frame, then state 0, the cursor and the guide item. The owner runs it
    // to the end before any other call.
    eng::Routine Initialize();

    void SetEntries(EntryList list, bool checkUsability);
    // The item command: state 2 when the cursor memory remembers the shortcut list for the command, else 1.
    void Open(BattleUnit* unit, const MasterRecord* commandRecord, EntryCallback onSelect, Callback onCancel,
              Callback onExtra);
    // The single list; its cursor starts on entry 1 only when entry 0 is the owner's default entry and
    // another entry follows. State 3 is entered on the next Tick.
    void OpenSingleList(BattleUnit* unit, const MasterRecord* commandRecord, EntryCallback onSelect,
                        Callback onCancel, bool hasDefaultEntry);
    void Suspend(BattleUnit* unit, const MasterRecord* commandRecord, const MasterRecord* secondRecord);
    void Close();
    void Tick();

    void ChangeStateNow(std::int32_t state);
    void RequestState(std::int32_t state) { requestedState_ = state; }
    void BuildRows();
    void BuildShortcutRows();
    void ResetShortcutCursor();
    // False when one of the unit's conditions is in the blocking set the entry's block record names.
    bool IsUsableBy(const BattleUnit* unit, const OwnedItem* entry) const;
    // Whether the user data's reserved ids (as the list hook changes them) hold the item id.
    static bool IsBlocked(std::int32_t itemId);

    // The cursor on the row at its index of the current layout (hidden past the rows), the list scrolled to
    // the row (side 1 to its top edge, 2 to its bottom edge, 0 whichever edge it lies beyond), the entry's
    // description, the scroll marks, and, outside the single list, the entry remembered for the command.
    void RefreshCursor(std::int32_t side = 0);
    // The marks: none while the list fits its viewport, else by the scroll position; in the main list with an
    // extra action the up mark, in the shortcut list the down mark.
    void UpdateScrollMarks();
    // The cursor on the shortcut row of the index, its entry's description, the index remembered.
    void MoveShortcutCursor(std::int32_t index);
    // The plain description of the entry shown on the row of the index (empty past the rows).
    void ShowDescriptionAt(std::int32_t index);
    // The view's parts (those it has) become the window's: its root, description frame, text and mark, the
    // cursor's parent, the list with its rows' parent, the shortcut panel and the first empty label.
    // Initialize calls it; nothing without a view.
    void AdoptView();
    // The paged description of the entry (none: empty), with the rules' extra text for the command and the
    // entry on a line of its own: the first line shown, then, while the window is active, the next every
    // DescriptionSeconds, round and round.
    void SetDescription(const Entry& entry);
    const PagedDescription& description() const { return description_; }
    // A pointer click on a row of the current layout or on a shortcut row (the index the row carries).
    void ClickRow(std::int32_t index);
    // A row a decide or click cannot choose: a disabled row outside the wide layout, or no row at all.
    bool RowRefused(std::int32_t index) const;
    void ClickShortcutRow(std::int32_t index);

    std::int32_t CurrentState() const { return states_.CurrentKey(); }
    std::int32_t requestedState() const { return requestedState_; }
    std::int32_t CursorIndex() const;
    MenuCursor* cursor() const { return cursor_.get(); }
    bool wideLayout() const { return wideLayout_; }
    bool rowsBuilt() const { return rowsBuilt_; }
    bool HasExtra() const { return static_cast<bool>(onExtra_); }
    const EntryList& entries() const { return entries_; }
    const EntryList& shortcutEntries() const { return shortcutEntries_; }
    const std::vector<ItemRowRecord>& rowRecords() const { return rowRecords_; }
    const std::vector<eng::Ref<BattleItemRow>>& rows() const { return rows_; }
    const std::vector<eng::Ref<IconLabelRow>>& shortcutRows() const { return shortcutRows_; }
    const std::vector<eng::Ref<BattleItemRow>>& wideRows() const { return wideRows_; }

    std::string TypeName() const override { return "BattleItemWindow"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    using RowList = std::vector<eng::Ref<BattleItemRow>>;

    BattleItemRow* MakeRow(eng::GameObject* parent);
    IconLabelRow* MakeShortcutRow(eng::GameObject* parent);
    // Registers the five states once (the window may be closed before its creation has run).
    void RegisterStates();
    void EnterClosed();
    void EnterList(bool shortcut);
    void EnterSingleList();
    void EnterSuspended();
    void ExitMainList();
    void ExitSingleList();
    void UpdateMainList();
    void UpdateShortcutList();
    void UpdateSingleList();
    void ShowEmptyLabels(bool visible);
    // The key repeat of the three lists: a fresh press of a move key steps at once.
    void TickRepeat(const std::function<void()>& onStep);
    void MoveInMainList();
    void MoveInShortcutList();
    void MoveInSingleList();
    // After a page move from `before`: the cursor stays in its column and inside the rows.
    void KeepColumn(std::int32_t before);
    void PaintRows(bool firstRowHighlight);
    RowList& CurrentRows() { return wideLayout_ ? wideRows_ : rows_; }
    const RowList& CurrentRows() const { return wideLayout_ ? wideRows_ : rows_; }
    RecyclingListView* CurrentScrollList() const;
    void ScrollWithWheel();
    void ScrollToTop();
    std::int32_t ActiveRowCount() const;
    std::int32_t ActiveShortcutCount() const;
    // The first entry whose item id is that of the row record at the index; null past the records.
    Entry EntryAt(std::int32_t index) const;
    bool IsFree(const OwnedItem& entry) const;
    void Choose(const Entry& entry, bool fromShortcut);
    void ChooseInMainList();
    void ChooseInShortcutList();
    void ChooseInSingleList();
    // The main-list decide: refused with sound 4 when the entry is not free, not usable or blocked.
    void DecideInMainList();
    void Cancel();
    // The extra action, while the command has one and the rules allow it.
    bool TryExtra();
    bool ExtraAllowed() const;
    void SetGuideVisible(bool visible);
    // The description text; an entry's own (not plain) text also shows the frame or the no-description mark.
    void ShowDescriptionText(const std::string& text, bool plainText);
    void BindRowClicks();
    CharacterCursorMemory* Memory() const;

    StateMachine<std::int32_t> states_;
    std::vector<eng::Ref<BattleItemRow>> rows_;
    std::vector<eng::Ref<IconLabelRow>> shortcutRows_;
    std::vector<eng::Ref<BattleItemRow>> wideRows_;
    eng::Ref<MenuCursor> cursor_;
    RepeatTimer repeatTimer_;
    BattleUnit* unit_ = nullptr;
    const MasterRecord* commandRecord_ = nullptr;
    const MasterRecord* secondRecord_ = nullptr;
    EntryCallback onSelect_;
    Callback onCancel_;
    Callback onExtra_;
    Callback confirmAction_;
    EntryList entries_;
    EntryList shortcutEntries_;
    std::vector<ItemRowRecord> rowRecords_;
    PagedDescription description_;
    float holdTime_ = 0.0f;
    bool rowsBuilt_ = false;
    bool checkUsability_ = false;
    bool wideLayout_ = false;
    bool statesRegistered_ = false;
    std::int32_t requestedState_ = kClosed;
};

}  // namespace game::lists
