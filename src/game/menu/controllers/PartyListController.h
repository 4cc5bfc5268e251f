#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/menu/controllers/MenuController.h"

namespace game {

class MemberRowController;
class MenuCursor;
class OwnedCharacter;

// The base of the screens that show the party as member rows and let the player pick a member (whose
// status to show, which two swap places): the mode the opening command asked for and its state (modes 2, 3,
// 4, 11 and 12 give state 2, mode 5 state 3, others state 1; states 0 to 5), the chosen member, two cursors
// on the rows, the cursor row remembered per mode, the chosen member's place in the field location state,
// switches broadcast to every row, and the swap of two rows with their slides. What each state does belongs
// to the deriving screens. Main thread only.
class PartyListController : public MenuController {
public:
    using RowList = std::vector<eng::Ref<MemberRowController>>;
    using CharacterPtr = std::shared_ptr<OwnedCharacter>;
    static constexpr float kHiddenOffset = 10000.0f;

    // The states built, both cursors made under the controller and hidden, then the after-initialise hook.
    void InitializeList();
    // Mode kept and its state entered at once.
    virtual void SetMode(std::int32_t mode);
    virtual void SetShown(bool shown) = 0;
    static std::int32_t StateForMode(std::int32_t mode);

    // --- the cursor row ---
    void RememberCursor(std::int32_t mode, std::int32_t row) { rememberedRows_[mode] = row; }
    // The first cursor on the row remembered for the mode (while the options' cursor memory is on), else on
    // row 0; a row whose formation place is empty gives row 0.
    virtual void RestoreCursor();
    // Both cursors on row 0, undimmed, attached to the first row's anchors.
    void ShowCursorsAtFirstRow(const RowList& rows);

    // --- the chosen member and the field leader ---
    // The place becomes the leader's; the chosen member is its row's; the leader's row marked.
    void SelectRow(const RowList& rows, std::int32_t position);
    // Only the leader's row marked; the leader's place stored, and with `apply` also made the party set's.
    void MarkCurrentMemberRow(const RowList& rows, bool apply);
    // The leader's place (moved on to the next member when it is empty): its row marked, its member chosen.
    void SelectCurrentRow(const RowList& rows);
    void SelectPreviousMember(const RowList& rows);
    void SelectNextMember(const RowList& rows);
    // The chosen member (or the leader's, from the characters given or every active one) marked and made the
    // leader.
    void FollowSelectedMember(const RowList& rows, const std::vector<CharacterPtr>& characters);
    // The leader's place when it holds a member, else the next occupied one.
    static std::int32_t GetCurrentMemberPosition();
    // Whether a row showing a must be drawn again to show b.
    static bool HasChanged(OwnedCharacter& a, OwnedCharacter& b);

    // --- broadcasts to every present row ---
    static void SetRowsSelected(const RowList& rows, std::int32_t position, bool flag);
    static void SetRowHighlight(const RowList& rows, std::int32_t position, bool flag);
    static void ClearRowMarks(const RowList& rows);
    static void SetRowsSwitchEnabled(const RowList& rows, bool on);
    static void SetRowsFlagA(const RowList& rows, bool on, bool force);
    static void SetRowsFlagB(const RowList& rows, bool on);
    static void SetRowsFlagC(const RowList& rows, bool on);
    static void SetRowsMode(const RowList& rows, bool flag);

    // --- the slides ---
    // Both rows slide out (or back in) together; ends when both have, or at once when neither row is there.
    static eng::Routine CreateTwoRowRoutine(PartyListController& owner, const RowList& rows,
                                            std::int32_t first, std::int32_t second, bool slideIn);
    // The two rows slide out, the two places swap (nothing past the party limit), the middle callback, the
    // rows slide in, the end callback.
    virtual eng::Routine CreateSwapRoutine(const RowList& rows, std::int32_t first, std::int32_t second,
                                           bool alsoValues, std::function<void()> middle,
                                           std::function<void()> end);

    std::int32_t mode() const { return mode_; }
    const CharacterPtr& selectedMember() const { return selectedMember_; }
    void set_selectedMember(CharacterPtr member) { selectedMember_ = std::move(member); }
    MenuCursor* firstCursor() const { return firstCursor_.get(); }
    MenuCursor* secondCursor() const { return secondCursor_.get(); }
    bool animationDone() const { return animationDone_; }
    const std::map<std::int32_t, std::int32_t>& rememberedRows() const { return rememberedRows_; }

    std::string TypeName() const override { return "PartyListController"; }

protected:
    // State hooks, in state order; the deriving screens fill them.
    virtual void EnterState0() {}
    virtual void ExitState0() {}
    virtual void EnterState(std::int32_t /*state*/) {}
    virtual void UpdateState(std::int32_t /*state*/) {}
    virtual void ExitState(std::int32_t /*state*/) {}
    // Called when the plain list is shown.
    virtual void RefreshHook(bool /*force*/, bool /*forceAgain*/) {}
    virtual void AfterInitialize() {}

    void HideCursors();
    // A missing cursor is skipped.
    static void SetCursorShown(MenuCursor* cursor, bool shown);
    // The current state entered again (its exit and enter), the request following it.
    void ReenterCurrentState();
    static MemberRowController* RowAt(const RowList& rows, std::int32_t position);
    static eng::Routine SwapSteps(PartyListController& owner, RowList rows, std::int32_t first,
                                  std::int32_t second, bool alsoValues, std::function<void()> middle,
                                  std::function<void()> end);

    std::int32_t mode_ = 0;
    CharacterPtr selectedMember_;

private:
    void SetupStates();

    std::map<std::int32_t, std::int32_t> rememberedRows_;
    eng::Ref<MenuCursor> firstCursor_;
    eng::Ref<MenuCursor> secondCursor_;
    bool animationDone_ = false;
};

}  // namespace game
