#pragma once

#include <cstdint>
#include <string>

namespace game {

class BattleUnit;
class BattleUnitView;
class UnitMotionController;

// The steps the immobilising conditions (8, 11, 408, 625, 673) share: each start raises the unit's busy count
// and motion lock once and each end lowers them once, so several of them stack and the unit moves again only
// when the last one has ended. A unit without the motion controller or the view a step needs is a
// NullReferenceException naming the condition, the step and the unit. Main thread only.
class ImmobilisingSteps {
public:
    ImmobilisingSteps() = delete;

    // The sprite material's hold colour and hold amount (not the tint keys the sprite conditions use).
    static constexpr const char* kHoldColourProperty = "_HoldColor";
    static constexpr const char* kHoldAmountProperty = "_HoldAmount";

    // How a step's error begins: "condition N (step) on the foe in slot S".
    static std::string Describe(const BattleUnit& unit, std::int32_t conditionId, const char* step);
    // The unit's motion controller and view, required.
    static UnitMotionController& RequireMotion(BattleUnit& unit, std::int32_t conditionId, const char* step);
    static BattleUnitView& RequireView(BattleUnit& unit, std::int32_t conditionId, const char* step);

    // Raises (hold) or lowers (release) the motion lock and the busy count.
    static void Lock(BattleUnit& unit, std::int32_t conditionId, bool increment);
    static void Busy(BattleUnit& unit, bool increment);
    // Lock, busy and cancel, in that order: how 625 and 673 take hold of their unit.
    static void Hold(BattleUnit& unit, std::int32_t conditionId);
    // The unit's actions, acting or waiting, stopped.
    static void Cancel(BattleUnit& unit);
    // The gauge emptied when the battle runs a gauge time system; nothing with any other.
    static void ZeroGauge(BattleUnit& unit);
    // The held colour: hold colour (1, 1, 1, 0) on the main and then the second renderer, then hold amount 0
    // on both (a renderer the view lacks is passed over).
    static void ColourChange(BattleUnit& unit, std::int32_t conditionId);
    // The change-state request of the unit's actor state machine.
    static void ActorState(BattleUnit& unit, std::int32_t conditionId, std::int32_t state);
    // The standing motion back to 0, not forced, and motion mode 0.
    static void ResetMotion(BattleUnit& unit, std::int32_t conditionId);
};

}  // namespace game
