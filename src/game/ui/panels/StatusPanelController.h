#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class ConditionDisplay;
class MenuCursor;
class OwnedCharacter;

// The base of the panels on which the player places owned characters into up to three groups of four slots,
// sees the character under the cursor and confirms or cancels. The base owns the thirteen-state machine
// (a state's actions are the deriving panel's EnterState, UpdateState and ExitState with its number), the
// slot model with its slot-index rule, the availability test and a few cursor and callback operations; the
// owner calls Init once, Setup whenever the panel opens and Tick every frame. A request made in a state
// action takes effect at the end of that frame's Tick.
class StatusPanelController : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kSlotsPerGroup = 4;
    static constexpr std::int32_t kIdleState = 0;
    static constexpr std::int32_t kOpenState = 1;
    // A state without actions: the panel does nothing in it until another state is requested.
    static constexpr std::int32_t kHoldState = 11;

    using Characters = std::vector<std::shared_ptr<OwnedCharacter>>;
    using SlotList = std::vector<std::int32_t>;
    // The formation to start from: the i-th entry (in this order; its key is not read) fills group i + 1.
    using InitialGroups = std::vector<std::pair<std::int32_t, SlotList>>;
    using ConfirmCallback = std::function<void(const SlotList&, const SlotList&, const SlotList&)>;

    std::int32_t requestedState = 0;
    Characters candidates;
    eng::Ref<MenuCursor> cursorA;
    eng::Ref<MenuCursor> cursorB;
    eng::Ref<MenuCursor> cursorC;
    ConfirmCallback onConfirm;
    std::function<void()> onCancel;
    std::function<void(std::int32_t)> onSelect;
    std::function<void(std::int32_t)> onCursorMoved;
    std::function<void()> onAltAction;
    std::function<void(std::int32_t)> onAltIndexAction;
    std::int32_t groupCount = 1;
    std::int32_t slotCount = 0;
    SlotList groupSlots1;
    SlotList groupSlots2;
    SlotList groupSlots3;
    bool isSuspended = false;
    std::int32_t previousState = 0;
    std::shared_ptr<OwnedCharacter> chosenCharacter;
    std::optional<InitialGroups> initialGroups;
    bool modeFlag = false;

    // The states registered, the deriving panel's OnInit, then state 0.
    virtual void Init();
    // The arguments stored (not suspended), the panel shown, the initial formation copied into the slot
    // lists (at most four ids a group; a group without an entry is not written, its zeros stay), then
    // state 1.
    virtual void Setup(Characters characterList, std::int32_t groups, ConfirmCallback confirm,
                       std::function<void()> cancel, std::optional<InitialGroups> formation, bool mode);
    virtual void Hide();
    // Suspended: nothing. Otherwise the current state's update, then the requested state applied when it
    // differs (the state left kept as the previous one).
    void Tick();
    void SetState(std::int32_t state);
    void RequestState(std::int32_t state) { requestedState = state; }
    // Sound 2, then onCursorMoved with the index.
    void OnCursorMoved(std::int32_t index);
    // The cursor follows target B while dimmed, else target A; a missing target or cursor changes nothing.
    static void FollowSelected(eng::GameObject* targetA, eng::GameObject* targetB, MenuCursor* cursor);
    // The covers of the groups the count leaves out shown, the others hidden (any other count: all shown).
    static void ShowGroupCovers(std::int32_t groups, eng::GameObject* coverA, eng::GameObject* coverB,
                                eng::GameObject* coverC);
    // The id in the slot; IndexOutOfRangeException when the position is outside the group's list.
    std::int32_t GetSlot(std::int32_t groups, std::int32_t index) const;
    void SetSlot(std::int32_t groups, std::int32_t index, std::int32_t id);
    // The group (1 to 3) and the position inside it of a slot index: pairs of indices dealt to the groups
    // in turn.
    static std::int32_t GroupOfSlot(std::int32_t groups, std::int32_t index);
    static std::int32_t PositionOfSlot(std::int32_t groups, std::int32_t group, std::int32_t index);
    // Every group in use holds a character (any other count: true).
    bool IsAvailable(std::int32_t groups) const;
    // No character counts as placed.
    bool IsInAnyGroup(const OwnedCharacter* character) const;
    bool IsInInitialGroups(std::int32_t id) const;
    // The detail area of the character under the cursor: its conditions in detail, its name, record name,
    // value and HP and MP (CharacterStatusText::Fill), and the name of the option item it holds (its kind id;
    // the empty text for no character). NullReferenceException without a condition display; no character
    // leaves the display as it was and empties the name and number labels.
    static void ShowRecord(OwnedCharacter* character, ConditionDisplay* conditionDisplay,
                           eng::Text* nameLabel, eng::Text* recordNameLabel, eng::Text* hpLabel,
                           eng::Text* maxHpLabel, eng::Text* mpLabel, eng::Text* maxMpLabel,
                           eng::Text* valueLabel, eng::Text* optionNameLabel);
    // The name of the option item the id names (its item text row's); the empty text for none.
    static void SetRecordName(eng::Text* label, std::int32_t id);
    // One-action routines for the deriving panels' task sequences.
    static eng::Routine InvokeThenYield(std::function<void()> action);
    static eng::Routine YieldThenInvoke(std::function<void()> action);

    std::int32_t CurrentState() const { return stateMachine_ ? stateMachine_->CurrentKey() : 0; }

protected:
    // The sound of the panel's operations (the sound manager's, when there is one).
    virtual void PlaySe(std::int32_t id);
    virtual void OnInit() = 0;
    // State 0 has an enter action only; states 1 to 10 and 12 all three; state 11 none.
    virtual void EnterState(std::int32_t state) = 0;
    virtual void UpdateState(std::int32_t state) = 0;
    virtual void ExitState(std::int32_t state) = 0;

private:
    void RegisterStates();
    SlotList& Slots(std::int32_t group);
    const SlotList& Slots(std::int32_t group) const;

    std::unique_ptr<StateMachine<std::int32_t>> stateMachine_;
};

}  // namespace game
