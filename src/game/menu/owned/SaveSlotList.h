#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/state/save/SaveSlotRecord.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

namespace game {
class ScrollViewBase;
}

namespace game::owned {

class SaveSlotRow;

// The key-driven list of save slots of the save and load screens. Mode 0 (save) lists the 20 numbered slots,
// row i numbered i + 1; mode 1 (load) lists 22, the two special slots 21 and 22 first (captioned, without a
// number) and row i numbered i - 1. A cursor moves over the rows with key repeat (a fresh press wraps at the
// ends, a held key stops there) and pages by three rows, stopping at the ends; Decide chooses the row under
// it (in mode 0 never a special slot), Cancel backs out. A cursor row out of view is scrolled back in. It
// saves into and loads the chosen slot; the owner asks the questions and shows the outcome. Main thread only.
class SaveSlotList : public eng::MonoBehaviour {
public:
    using Action = std::function<void()>;
    using RowBuilder = std::function<SaveSlotRow*(eng::GameObject* parent)>;

    static constexpr std::int32_t kSaveRows = 20;
    static constexpr std::int32_t kLoadRows = 22;
    static constexpr std::int32_t kPageStep = 3;
    // The scroll position at or above which the list counts as at its top.
    static constexpr float kTopPosition = 0.9999f;
    // Added to the measured bottom position, so the bottom still counts after rounding.
    static constexpr float kBottomSlack = 0.0001f;
    // The slots whose rows show on the final page of the save list.
    static constexpr std::int32_t kFinalPageFirstSlot = 18;
    static constexpr std::int32_t kFinalPageLastSlot = 20;
    static constexpr std::int32_t kMoveSound = 2;
    static constexpr std::int32_t kCancelSound = 902;

    // Prefab settings: the frame shown with the list, where rows go and how one is made (the row prefab's
    // builder), the two scroll indicators and where the cursor rests.
    eng::Ref<eng::GameObject> frame;
    eng::Ref<eng::GameObject> rowParent;
    RowBuilder rowBuilder;
    eng::Ref<eng::GameObject> upIndicator;
    eng::Ref<eng::GameObject> downIndicator;
    // The scroll view whose position the indicators follow (none: the rows always fit), and the position at
    // or below which the list counts as at its bottom.
    eng::Ref<ScrollViewBase> scrollView;
    float bottomThreshold = 0.0001f;
    eng::Ref<eng::GameObject> cursorMark;
    // The two animators the one-shot triggers play on (optional).
    eng::Ref<eng::Animator> firstAnimator;
    eng::Ref<eng::Animator> secondAnimator;
    // The trigger names the one-shot triggers set.
    static constexpr const char* kFirstTrigger = "SlotsIn";
    static constexpr const char* kSecondTrigger = "SlotsOut";

    // Run when the player decides on a row (the chosen record is the row's) and when the player backs out.
    Action onDecide;
    Action onCancel;

    const std::vector<SaveSlotRecord>& rows() const { return records_; }
    const std::vector<eng::Ref<SaveSlotRow>>& rowViews() const { return rowViews_; }
    const std::optional<SaveSlotRecord>& selectedRecord() const { return chosen_; }
    const std::string& selectedTitle() const { return selectedTitle_; }
    // The game object of the row most recently decided on (null before any).
    eng::GameObject* selectedRowObject() const { return selectedRowObject_.get(); }
    std::int32_t cursorRow() const { return cursorRow_; }
    std::int32_t mode() const { return mode_; }
    bool cursorActive() const { return cursorActive_; }
    bool cursorHeld() const { return cursorHeld_; }
    bool isOpen() const { return open_; }

    // Sets the mode and builds its rows (once per list: rows are never rebuilt), the indicators hidden.
    void Init(std::int32_t mode);
    // The same, one row per frame.
    eng::Routine InitRoutine(std::int32_t mode);
    // The records for a mode without rows of their own (22 in mode 1, 20 in any other); shows the frame.
    void Reset(std::int32_t mode);
    // Reloads the records from the save manager and fills every row: a slot with data, an empty one, or one
    // whose file is there but does not read (the damaged text). The character-name variables, which the rows
    // set to each slot's saved names, are then set back from the running game.
    void Refresh();
    // Shows or hides the list; active with place puts the cursor on the newest save (forced, or while the
    // cursor-memory option is off; otherwise it stays) and shows the final page full for slots 18 to 20.
    void SetActive(bool active, bool place, bool forceLatest);
    // The per-frame input the owner calls while its list state is current (nothing while closed):
    // highlights, key repeat and paging, Decide and Cancel.
    void UpdateInput();
    // The cursor on the current row, marked as chosen (true) or in its normal form.
    void ShowCursor(bool chosen);
    void SetCursorActive(bool shown);
    // Opens the list; with resetCursor the cursor goes back to the first row.
    void Open(bool open, bool resetCursor);
    // A click on a row: the cursor row decides, another row takes the cursor (with the move sound).
    void Click(std::int32_t row);
    // Moves the cursor to the row and decides on it (the decide key's work).
    void Choose(std::int32_t row);
    void Back();
    // The cursor on the row of the newest save among the numbered slots and slot 22 (slot 21 never counts);
    // when the list does not hold that slot, the newest numbered one; with no save, row 0.
    void SelectMostRecent();
    // The record under the cursor; null when the list has no rows.
    const SaveSlotRecord* CursorRecord() const;
    // Saves into the chosen slot as the pointer list does (SaveSlotList::SaveCounted: slot 0 answers 0 and
    // writes nothing; the save counter comes back down unless the answer is 1); a save gives the cursor row
    // the new thumbnail and refreshes the chosen record.
    int SaveSelected(bool blankThumbnail);
    // Loads the slot into the running game and calls back exactly once: true when the game was restored,
    // false when the slot did not read, in which case the running game is as it was.
    eng::Routine LoadRoutine(std::int32_t slot, std::function<void(bool)> done);
    // LoadRoutine for the chosen record, then the name variables from the restored game.
    eng::Routine LoadSelectedRoutine(std::function<void(bool)> done);
    void SetCursorRow(std::int32_t row);
    // One-shot animation triggers: the first on the second animator, the second on the first, each once
    // until re-armed.
    void FireFirstTrigger();
    void FireSecondTrigger();
    void RearmTriggers();

    std::string TypeName() const override { return "owned::SaveSlotList"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void LoadRecords();
    void AddRow();
    // Every row's click target acts on the list: the cursor row decides, another row takes the cursor.
    void BindRowClicks();
    // Sets the trigger on the animator unless the flag says it already fired; then the flag is set.
    static void FireOnce(bool& fired, eng::Animator* animator, const char* trigger);
    void FillRow(SaveSlotRow& row, const SaveSlotRecord& record, std::int32_t index);
    void UpdateHighlights();
    void UpdateScrollIndicators();
    // Scrolls the view so the row (clamped to the rows) is the first one shown.
    void ScrollToRow(std::int32_t row);
    // Scrolls a cursor row that lies out of view back in (to the top from above, to the foot of a page of
    // three from below), then updates the indicators.
    void KeepCursorRowInView();
    void StepCursor();
    void Decide();
    std::int32_t RowCount() const { return static_cast<std::int32_t>(records_.size()); }
    std::int32_t RowOfSlot(std::int32_t slot) const;

    std::vector<SaveSlotRecord> records_;
    std::vector<eng::Ref<SaveSlotRow>> rowViews_;
    std::optional<SaveSlotRecord> chosen_;
    std::string selectedTitle_;
    eng::Ref<eng::GameObject> selectedRowObject_;
    bool firstTriggerFired_ = false;
    bool secondTriggerFired_ = false;
    RepeatTimer repeatTimer_;
    std::int32_t mode_ = 0;
    std::int32_t cursorRow_ = 0;
    bool cursorActive_ = false;
    bool cursorHeld_ = false;
    bool open_ = false;
};

}  // namespace game::owned
