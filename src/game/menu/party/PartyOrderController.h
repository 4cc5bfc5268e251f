#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/core/HandlerList.h"
#include "game/menu/controllers/PartyListControllerPlain.h"
#include "game/menu/controllers/ScreenArgs.h"

namespace eng {
class GameObject;
}

namespace game {

class MenuPanelOwner;

// The party menu's member list: one row per party slot, a member chosen for one of the menu's commands, and
// the order mode in which the player picks two members to swap places (the rows slide out and back in),
// flips a member between the front and the back row, or makes a member the field leader. States: 0 idle,
// 1 browsing (a decide opens the menu's screen 3), 2 choosing a member for a command, 3 order mode, 4 the
// second member of a swap, 5 swapping. The rows' clicks reach the handlers of the current state. Main
// thread only (the events may be added to and removed from anywhere).
class PartyOrderController : public PartyListControllerPlain {
public:
    // The member row prefab's name-table group and key.
    static constexpr const char* kRowGroup = "ui_party";
    static constexpr const char* kRowKey = "PartyOrderRow";

    using DecideHandler = std::function<void(std::int32_t, const std::shared_ptr<OwnedCharacter>&)>;
    using IndexHandler = std::function<void(std::int32_t)>;

    // Prefab setting: the rows' parent.
    eng::Ref<eng::GameObject> rowsParent;
    // One row per party slot, in slot order (a slot whose row could not be made holds none).
    RowList rows;

    // The base's initialisation (which makes the rows), the rows' parent woken again, state 0.
    void Initialize(MenuPanelOwner* owner);
    // A row copied from the member row prefab under the parent, its clicks bound to the handlers; null when
    // the prefab or its row component is missing.
    MemberRowController* CreateRow(eng::GameObject* parent);
    // The rows filled again when a member changed (or forced).
    void RefreshRows(bool force, bool forceAgain);
    void ForceRefreshRows() { RefreshRows(true, true); }
    // The cursor on the row at the index (attached to its anchors), remembered for the mode.
    void OnCursorMoved(std::int32_t index, MenuCursor* cursor);
    void MarkRows(std::int32_t index) { SetRowsSelected(rows, index, true); }
    // The slot's member goes between the front (1) and the back (2) row: the row is placed by the new value
    // at once and the formation stores it.
    void FlipRow(std::int32_t slot);
    // The cancel in state 4: back to state 3 (true); false in any other state.
    bool TryLeaveChoice();
    void ForwardDecide(std::int32_t index, const std::shared_ptr<OwnedCharacter>& character);
    void ForwardSecond(std::int32_t index);
    void ForwardThird(std::int32_t index, std::int32_t value);
    // Cursor one where cursor two stood, then order mode again.
    void ReturnFromSwap();

    int AddFirstEvent(std::function<void()> handler) { return firstEvent_.Add(std::move(handler)); }
    void RemoveFirstEvent(int token) { firstEvent_.Remove(token); }
    // Raised with the chosen member (reference), its slot (value) in state 2.
    int AddMemberChosenEvent(std::function<void(const ScreenArgs&)> handler) {
        return memberChosenEvent_.Add(std::move(handler));
    }
    void RemoveMemberChosenEvent(int token) { memberChosenEvent_.Remove(token); }
    int AddThirdEvent(std::function<void()> handler) { return thirdEvent_.Add(std::move(handler)); }
    void RemoveThirdEvent(int token) { thirdEvent_.Remove(token); }

    bool returning() const { return returning_; }
    bool memberChosen() const { return memberChosen_; }

    std::string TypeName() const override { return "PartyOrderController"; }

protected:
    void EnterState0() override;
    void EnterState(std::int32_t state) override;
    void RefreshHook(bool force, bool forceAgain) override { RefreshRows(force, forceAgain); }
    // Makes the rows: as many as the party has slots.
    void AfterInitialize() override;

private:
    void ClearHandlers();
    void SetDisplayFlags(bool flagA, bool forceA, bool flagB, bool flagC, bool modeFlag);
    // Cursor one shown, cursor two hidden, neither dimmed, on its remembered row, moved off an empty slot 0.
    void ShowFirstCursor();
    void ChooseMember(std::int32_t index, const std::shared_ptr<OwnedCharacter>& character);
    void ApplyLeaderRule();
    static void PlaySound(std::int32_t id);

    HandlerList<> firstEvent_;
    HandlerList<const ScreenArgs&> memberChosenEvent_;
    HandlerList<> thirdEvent_;
    DecideHandler decideHandler_;
    IndexHandler secondHandler_;
    IndexHandler thirdHandler_;
    bool returning_ = false;
    bool memberChosen_ = false;
};

}  // namespace game
