#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/menu/grids/TopPanelMemberList.h"
#include "game/menu/owned/FocusChain.h"
#include "game/menu/party/PartyListControllerKeys.h"

namespace eng {
class GameObject;
}

namespace game {

class MemberPanelRow;
struct MessageRequest;

// The field menu's party member panel: a row per formation slot, over which the player picks a member for a
// menu command (states 2), moves members between the two battle rows (3), picks a partner (4) and swaps two
// members' places (5); 0 is idle and 1 only shows the current member. The owner sets a mode (2, 3, 4, 11 and
// 12 pick, 5 changes rows, others display) and listens to `MemberChosen` and `Closed`. The panel reads the
// keys itself every frame while its state asks for input; the sounds are 2 (move, decide, toggle, swap), 4
// (the member may not be chosen) and 902 (cancel). The swap slides the two rows out and in while the panel's
// object is active (its screen may step it by hand); a hidden panel swaps at once. Main thread only.
class PartyMemberPanel : public PartyListControllerKeys, public TopPanelMemberList {
public:
    using RowRefs = std::vector<eng::Ref<MemberPanelRow>>;

    static constexpr const char* kRowGroup = "ui_menu_window";
    static constexpr const char* kRowKey = "PartyMemberPanelRow";
    static constexpr std::int32_t kMoveSound = 2;
    static constexpr std::int32_t kRefuseSound = 4;
    static constexpr std::int32_t kCancelSound = 902;

    // Raised when the player backs out of picking or of the row change.
    std::function<void()> Closed = [] {};
    // Raised with the member chosen for the mode's command (its formation slot, or its place among the
    // occupied rows under the play mode's roster rule; the further value 0).
    std::function<void(const EquipMemberArgs&)> MemberChosen = [](const EquipMemberArgs&) {};

    // Prefab settings: the window shown and hidden with the panel, and the parent of the rows.
    eng::Ref<eng::GameObject> window;
    eng::Ref<eng::GameObject> content;
    RowRefs rows;

    // The copiers of the panel's and its rows' prefab parts; once.
    static void RegisterPrefabCopiers();
    // The base's set-up with the host (states, cursors, the rows made), every row's click bound, state 0.
    void Setup(GuideHost* guideHost);
    // Every row's click reports the row's place to the state's row-click handler.
    void BindClicks();
    // A row per party slot under the content, made from the row prefab; the final row without its trail.
    void CreateRows();
    // The row copied from the prefab under the parent (null without the prefab or its row part).
    static MemberPanelRow* CreateRow(eng::GameObject* parent);
    // The rows filled from the active formation; the current member followed.
    void BuildRows(bool showRowMarkers);
    // The window shown or hidden, then the base's showing (the current state entered again) or hiding.
    void SetVisible(bool visible);
    // The index kept in the cursor; on the row at that place of the list the cursor is attached and the index
    // remembered for the mode.
    void MoveCursorTo(const RowRefs& list, std::int32_t index, MenuCursor* cursor);
    // The row at the index shows its toggle arrow by the value; every other row hides its arrows.
    void ShowToggleArrow(std::int32_t index, std::int32_t value);
    void ResetCursors();
    void ResetRowPositions();
    // The member under the first cursor moves to the other battle row (an unknown row counts as row 2).
    void ToggleMemberRow();
    void SetGuideForMode();
    void SetShown(bool shown) override { SetVisible(shown); }

    static std::vector<MessageRequest> BuildGuidePick();
    static std::vector<MessageRequest> BuildGuideDefault();
    static std::vector<MessageRequest> BuildGuideRowChange();

    // The handlers the states install (public so the owner's clicks and tests reach them).
    std::function<void(std::int32_t)> onRowClicked;
    // The rows that are active and show a member, in row order: the pick cursor's list.
    RowRefs OccupiedRows() const;
    RowRefs ActiveRows() const;

    // The field menu's top panel: set up with the frame and stepped by it (the panel then reads no keys on
    // its own); opened in a mode after going idle, closed back to idle and hidden.
    void SetUpWithHost(GuideHost* guideHost) override;
    void OpenInMode(std::int32_t mode, std::function<void()> closed) override;
    void CloseList() override;
    void StepList() override { Update(); }

    std::string TypeName() const override { return "PartyMemberPanel"; }

protected:
    void EnterState0() override;
    void EnterState(std::int32_t state) override;
    void UpdateState(std::int32_t state) override;
    void ExitState(std::int32_t state) override;
    void AfterInitialize() override { CreateRows(); }

    // Overridable for tests.
    virtual void PlaySe(std::int32_t id);

private:
    void EnterDisplay();
    MenuCursor* ShowSingleCursor(std::vector<MessageRequest> guideRequests);
    void EnterPick();
    void EnterRowChange();
    void EnterSwapTarget();
    void EnterSwapping();
    void DecidePick(std::int32_t index);
    void HandleRowChangeInput();
    // The pick state's cursor: the remembered index of the mode among the occupied slots (with the cursor
    // memory on), 0 when none or the slot is empty; once per showing.
    void RestorePickIndex();
    void ClearInputs();
    RowList BaseRows() const;
    void SetRowsState(std::int32_t value, bool occupiedOnly);

    bool restorePickPending_ = false;
};

}  // namespace game
