#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/system/input/RepeatTimer.h"
#include "game/ui/managers/PickListScreenBase.h"

namespace game {
class MenuCursor;
class UiComponentRef;
}  // namespace game

namespace game::title {

class RecordPickScreenView;

// Picks one entry for its owner: a command menu of four rows leads to the record list (row 0, the content
// records whose ids the user data keeps) or the item list (row 2, the party's second item list); rows 1 and
// 3, cancel and every pick are reported through one result callback as (kind, id): 0 a record picked (its
// id), 1 row 1, 2 an item picked (its master id), 3 row 3 or cancel, 4 view mode ended. View mode (Open with
// mode 1) shows the record list with one record preselected and waits for decide or cancel; it reports
// kind 4 once, when it is left, and returns to the command menu. After a pick the screen rests in state 9
// until the owner closes or reopens it. States: 0 closed, 1 and 2 the command menu, 3 and 4 the record list,
// 5 and 6 the item list, 7 and 8 view mode, 9 picked, 10 unused (each pair its set-up and its input).
// Main thread only.
class RecordPickScreen : public PickListScreenBase {
public:
    using ResultAction = std::function<void(std::int32_t kind, std::int32_t id)>;

    static constexpr std::int32_t kRecordColumns = 3;
    static constexpr std::int32_t kRecordPage = 12;
    static constexpr std::int32_t kItemColumns = 2;
    static constexpr std::int32_t kItemPage = 8;
    static constexpr std::int32_t kMoveSound = 2;
    static constexpr std::int32_t kRefuseSound = 4;
    static constexpr std::int32_t kCancelSound = 902;
    static constexpr float kBottomPosition = 0.0001f;
    static constexpr float kTopPosition = 1.0f;
    enum Kind : std::int32_t {
        kRecordPicked = 0,
        kFirstChoice = 1,
        kItemPicked = 2,
        kSecondChoice = 3,
        kViewEnded = 4
    };
    static constexpr std::int32_t kViewMode = 1;

    // Scene settings.
    eng::Ref<RecordPickScreenView> view;
    // Shows and hides the list cursor with itself; may be missing.
    eng::Ref<UiComponentRef> cursorFollower;

    void Initialize() override;
    // Builds both entry lists and starts a visit: view mode with the record `recordId` preselected (the first
    // record when the list lacks it) for mode 1, else the command menu.
    void Open(ResultAction onResult, std::int32_t mode, std::int32_t recordId);
    void Close();

    void SelectEntry(std::int32_t index, std::int32_t side);
    void OnCommandRowClicked(std::int32_t row);
    void OnRecordRowClicked(std::int32_t id);
    void OnItemRowClicked(std::int32_t id);
    // Both arrows hidden when the list fits; else the up arrow while not at the top, the down arrow while
    // not at the bottom.
    void UpdateScrollArrows(RecyclingListView* list);

    MenuCursor* listCursor() const { return listCursor_.get(); }
    MenuCursor* commandCursor() const { return commandCursor_.get(); }

    std::string TypeName() const override { return "title::RecordPickScreen"; }

protected:
    virtual void PlaySe(std::int32_t id);
    void BindRecordRow(std::int32_t index, eng::GameObject* row) override;
    void BindItemRow(std::int32_t index, eng::GameObject* row) override;
    void OnEnterState(std::int32_t state) override;
    void OnUpdateState(std::int32_t state) override;
    void OnExitState8() override;

private:
    using IndexAction = std::function<void(std::int32_t)>;
    using SelectAction = std::function<void(std::int32_t, std::int32_t)>;

    RecyclingListView* RecordList() const;
    RecyclingListView* ItemList() const;
    void Report(std::int32_t kind, std::int32_t id);
    // A pick of a row inside the list whose id the tables know is reported (sound 2, state 9); any other is
    // refused with sound 4.
    void PickOrRefuse(std::int32_t kind, std::int32_t id, bool inside);
    // Cancel: sound 902, back to the command menu.
    void CancelToCommands();
    void HighlightCommand(std::int32_t index);
    void SetCommandRowsClickable(bool clickable);
    void EnterCommandMenu();
    void EnterList(std::int32_t state);
    void OnCommandDecide(std::int32_t row);
    void UpdateCommandInput();
    void UpdateListInput(std::int32_t count, std::int32_t columns, std::int32_t page);
    void UpdateViewInput();
    void MoveListCursor(std::int32_t count, std::int32_t columns, std::int32_t page);
    void SelectRecordEntry(std::int32_t index, std::int32_t side);
    void SelectItemEntry(std::int32_t index, std::int32_t side);
    void OnRowClicked(std::int32_t position);

    ResultAction onResult_;
    std::function<void()> cancelAction_;
    IndexAction decideAction_;
    SelectAction selectAction_;
    RepeatTimer repeatTimer_;
    eng::Ref<MenuCursor> listCursor_;
    eng::Ref<MenuCursor> commandCursor_;
};

}  // namespace game::title
