#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/menu/grids/GridRecordEntry.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class GameObject;
}

namespace game {

class ListInfoPanel;
class MenuCursor;
class UiComponentRef;

// A selection screen over entries laid out in two columns (entry i in column i mod 2): a text and an
// optional number per entry, the cursor moved by the directions with key repeat (a fresh press wraps, a held
// key stops), pages of eight that land on the page's top row, the wheel and row clicks; decide hands the
// entry index to the opener, cancel hands control back. Beside it the information panel shows the money, the
// cursor entry's description and a note when the list is empty. States: 0 closed, 1 open (the list refreshed
// on entry), 2 taking input, 3 decided or cancelled (the opener closes it). Main thread only.
class GridRecordList : public eng::MonoBehaviour {
public:
    using DecideCallback = std::function<void(std::int32_t index)>;
    using CancelCallback = std::function<void()>;

    static constexpr std::int32_t kClosed = 0;
    static constexpr std::int32_t kOpen = 1;
    static constexpr std::int32_t kRefreshed = 2;
    static constexpr std::int32_t kFinished = 3;
    static constexpr std::int32_t kMoveSound = 2;
    static constexpr std::int32_t kRefuseSound = 4;
    static constexpr std::int32_t kCancelSound = 902;

    void Initialize();
    void Setup();
    void Open(std::vector<GridRecordEntry> list, std::int32_t startIndex, bool numbers, bool description,
              bool extra, DecideCallback onDecide, CancelCallback onCancel);
    void Close();
    void ReleaseHandlers();
    void Refresh();
    void HandleInput();
    // Each frame, from the owner: the state's step, then the requested state.
    void Tick();
    void SetupRow(const GridRecordEntry& entry, eng::GameObject* row);
    // The cursor onto the entry (side 0: scroll only when out of view; 1 top; 2 bottom).
    void MoveCursorTo(std::int32_t index, std::int32_t side);
    static GridRecordEntry* SelectEntry(std::int32_t index, std::vector<GridRecordEntry>& list);
    void UpdateScrollArrows();
    void SetThirdLabelNumber(std::int32_t n);
    void SetFourthLabelKey(const std::string& key);
    // The even index of the row a page move lands on: the index, or the last full page's top near the end.
    static std::int32_t PageTopIndex(std::int32_t index, std::int32_t pageSize, std::int32_t count);
    eng::Routine ScrollToEntryThen(std::int32_t index, std::function<void()> action);
    void OnDecide(std::int32_t index);
    void OnCancel();
    void OnRowClicked(std::int32_t id);

    std::int32_t CurrentState() const { return states_.CurrentKey(); }
    std::int32_t RequestedState() const { return requestedState_; }
    const std::vector<GridRecordEntry>& entries() const { return entries_; }

    // Prefab settings.
    eng::Ref<ListInfoPanel> panel;
    std::int32_t pageSize = 8;
    // The switch bound to the cursor: while its holder is hidden the cursor is hidden with it.
    eng::Ref<UiComponentRef> cursorWatcher;

    eng::Ref<MenuCursor> cursor;
    bool showNumbers = false;
    bool showDescription = false;
    bool showExtra = false;
    RepeatTimer repeatTimer;

    std::string TypeName() const override { return "GridRecordList"; }

private:
    void Step(std::int32_t count);
    void BindEntries();
    std::int32_t CursorIndex() const;
    void PlaySe(std::int32_t id) const;

    StateMachine<std::int32_t> states_;
    std::int32_t requestedState_ = kClosed;
    std::vector<GridRecordEntry> entries_;
    DecideCallback decideCallback_;
    CancelCallback cancelCallback_;
    DecideCallback decideHandler_;
    CancelCallback cancelHandler_;
    bool statesBuilt_ = false;
};

}  // namespace game
