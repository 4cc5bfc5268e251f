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
#include "game/menu/lists/CommandRows.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class Animator;
class CanvasGroup;
class Component;
class GameObject;
class Text;
}  // namespace eng

namespace game {
class BattleUnit;
class IdPairRecord;
class MasterRecord;
class MenuCursor;
class OwnedCharacter;
class RecyclingListView;
class UiComponentRef;
}  // namespace game

namespace game::lists {

// One row of the battle ability list: an entry's name and value, a usable flag, a click target and the
// cursor's anchor.
class EntryRowWidget : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Text> valueText;
    eng::Ref<eng::GameObject> cursorAnchor;
    RowClickTarget clickTarget;
    bool usable = true;

    // The entry's ability name (its first record's text 0) and, with showCost, its value.
    void SetData(const std::shared_ptr<IdPairRecord>& entry, const OwnedCharacter* character, bool showCost);
    // No entry: the text of message place 473, the value hidden.
    void Clear();
    void SetValuePartsVisible(bool on);
    void SetHighlighted(bool on);
    void SetTextColor(std::uint32_t packed);
    const std::shared_ptr<IdPairRecord>& entry() const { return entry_; }

    std::string TypeName() const override { return "EntryRowWidget"; }

private:
    std::shared_ptr<IdPairRecord> entry_;
};

// The battle window in which a party member picks an entry of one command category (its abilities): rows
// of the entries, a cursor moved with key repeat (up and down by three, left and right by one, the page keys
// by nine and then kept on an even row with a full page below where the rows allow), the entry's
// description, and an extra row above the list for category 7 (the extra entry the character's kind brings,
// ExtraEntryRule; usable while the character can pay its cost, its conditions allow it and the battle has
// not marked its command). States: 0 hidden, 1 the list, 4 the extra
// row; input waits 0.2 s after a state begins. Decide reports the entry's ability record through onDecide;
// an entry the character cannot use now, or a place past the entries, is refused with sound 4. Category 31
// lists category 7's entries. With the cursor-memory option on the list reopens on the category's most
// recently selected entry (CharacterCursorMemory::ListSelections). Under the variant's hint flag a first
// entry with int 4 = 602 marks the host's matching items, shows the hint for 3 s, and the extra action
// locks the host. Main thread only.
class BattleEntryListWindow : public eng::MonoBehaviour {
public:
    using EntryPtr = std::shared_ptr<IdPairRecord>;
    using EntryList = std::vector<EntryPtr>;
    using RecordList = std::vector<const MasterRecord*>;
    using RowMaker = std::function<EntryRowWidget*(eng::GameObject* parent)>;

    static constexpr const char* kRowGroup = "P8";
    static constexpr const char* kRowKey = "EntryRow";
    static constexpr float kInputDelay = 0.2f;
    static constexpr std::int32_t kLineStep = 3;
    static constexpr std::int32_t kPageStep = 9;
    static constexpr float kLineSeconds = 2.0f;
    static constexpr float kHintSeconds = 3.0f;
    // The first entry's int 4 that raises the hint.
    static constexpr std::int32_t kHintValue = 602;
    // The rows the pool holds once CreateRowsRoutine has run: the list makes more only past them.
    static constexpr std::int32_t kPooledRows = 258;

    // View parts.
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::GameObject> listPanel;
    eng::Ref<eng::GameObject> rowParent;
    eng::Ref<eng::GameObject> descriptionPanel;
    eng::Ref<eng::Text> descriptionText;
    eng::Ref<eng::GameObject> noDescriptionMark;
    // The scroll list the rows sit in (its content their parent when rowParent is not given; none: nothing
    // scrolls) and its two marks.
    eng::Ref<RecyclingListView> scrollList;
    eng::Ref<eng::Animator> upArrow;
    eng::Ref<eng::Animator> downArrow;
    eng::Ref<eng::Component> extraPanel;
    eng::Ref<EntryRowWidget> extraRow;
    eng::Ref<eng::Component> emptyIndicator;
    eng::Ref<eng::Component> hint;
    eng::Ref<eng::CanvasGroup> canvasGroup;
    // The scroll list's cursor watcher: Setup binds it to the list cursor, which it then shows and hides
    // with itself. None: the cursor follows the states alone.
    eng::Ref<UiComponentRef> cursorWatcher;
    RowMaker rowMaker;
    // Whether Setup starts filling the row pool in the background (CreateRowsRoutine).
    bool poolRows = true;

    std::function<void(const RecordList&)> onDecide;
    std::function<void()> onCancel;

    // The states and the two cursors (the list's under the row parent, the extra row's at its anchor).
    void Setup();
    void Open(BattleUnit* actor, const MasterRecord* category, std::function<void(const RecordList&)> decided,
              std::function<void()> cancelled);
    // Hidden: state 0.
    void Close();
    void Tick();
    // The rows for the entries (made as needed, kept); the empty indicator without entries.
    void BuildRows();
    // Makes hidden rows, one a frame, until the pool holds kPooledRows (rows BuildRows made count too).
    eng::Routine CreateRowsRoutine();
    // The page move's keep-in-view: a full page below where the rows allow, then an even row.
    void AdjustPage(std::int32_t count);
    void SetDescriptionLines(const std::string& text);

    std::int32_t CurrentState() const { return states_.CurrentKey(); }
    const EntryList& entries() const { return entries_; }
    const std::vector<eng::Ref<EntryRowWidget>>& rows() const { return rows_; }
    MenuCursor* cursor() const { return cursor_.get(); }
    const MasterRecord* category() const { return category_; }
    const RecordList& result() const { return result_; }
    std::int32_t lineIndex() const { return lines_.lineIndex(); }
    MenuCursor* extraCursor() const { return extraCursor_.get(); }
    // The extra row's entry (its record and the character's kind record), null when the kind brings none.
    const EntryPtr& extraEntry() const { return extraEntry_; }
    bool hintPending() const { return hintPending_; }

    std::string TypeName() const override { return "BattleEntryListWindow"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void Show();
    void Hide();
    EntryList GatherEntries() const;
    bool CanUse(const EntryPtr& entry) const;
    void EnterList();
    void EnterExtra();
    void UpdateState(bool list);
    void OnListRepeat();
    void OnExtraRepeat();
    // The cursor on its row (the list scrolled by side: 0 whichever edge the row lies beyond, 1 to the
    // top edge, 2 to the bottom edge), the description, the row colours and the cursor memory.
    void SelectCursor(std::int32_t side = 0);
    eng::GameObject* RowParent();
    void ShowDescription(std::int32_t index);
    // The entry's description (its lines cycling), or the empty text with the no-description mark.
    void ShowEntryDescription(const EntryPtr& entry);
    void RecolourRows(std::int32_t index);
    void DecideList();
    void DecideExtra();
    void OnRowClicked(std::int32_t index);
    void OnExtraRowClicked(std::int32_t index);
    // The extra entry's record, the character may pay its cost and its conditions allow it (and, with
    // testMark, the battle has not marked the character's command).
    bool ExtraEntryUsable(const MasterRecord* record, bool testMark) const;
    std::int32_t ExtraEntryId() const;
    void BindExtraRow();
    void RefreshExtraRow();
    void FollowExtraRow();
    void StartHint();
    eng::Routine ShowHint();
    void UpdateScrollArrows();
    std::int32_t ActiveRowCount() const;

    StateMachine<std::int32_t> states_;
    EntryList entries_;
    // A hidden row appended to the rows; null (with the error logged) when the prefab gives none.
    EntryRowWidget* MakeRow();

    std::vector<eng::Ref<EntryRowWidget>> rows_;
    eng::Ref<MenuCursor> cursor_;
    eng::Ref<MenuCursor> extraCursor_;
    RepeatTimer repeat_;
    float inputDelay_ = 0.0f;
    BattleUnit* actor_ = nullptr;
    OwnedCharacter* character_ = nullptr;
    const MasterRecord* category_ = nullptr;
    RecordList result_;
    bool extraMode_ = false;
    PagedDescription lines_;
    EntryPtr extraEntry_;
    bool hintPending_ = false;
    eng::Coroutine hintRoutine_;
    bool hintRunning_ = false;
};

}  // namespace game::lists
