#pragma once

#include <cstdint>
#include <functional>

namespace game {

class BattleUnit;
class ConditionBehaviour616;

// The behaviours a condition hands its unit's action choice to while it holds.
enum class TakeOverKind : std::int32_t {
    // Random attacks (conditions 12 and 410).
    kAutomatic,
    // The random pool (676).
    kRandomPool,
    // Random commands on the unit's own terms, side 0 (630).
    kRandomCommands,
    // One use of the command `value` on the unit itself (620).
    kOwnCommand,
    // A forced attacker on the unit's own side's terms (622 and 34).
    kForcedAttack,
    // No install: the mode value of the behaviour the unit's transformation (616) holds is set to `value`
    // (630 on a transformed unit).
    kTransformMode,
    // The side-pattern behaviour of the monster record `value` (the form of a transformation, 616), its side
    // flag `flag`; the installer hands it to the unit's transformation behaviour as well (SetAiBehaviour).
    kTransform,
    // The ability of the pattern table's first row whose int 4 is `value`, on the unit itself, at each of
    // its turns (416 and 424).
    kPattern,
    // Command 685 on the unit itself at each of its turns (the automatic-command condition).
    kAutoCommand,
    // The turns a unit takes while condition 506 keeps it ready: each one basic attack on a unit able to act
    // of the other side (Condition506AiBehaviour), installed over the kept behaviour.
    kOutOfTurn,
};

struct TakeOverRequest {
    TakeOverKind kind = TakeOverKind::kAutomatic;
    std::int32_t value = 0;
    // Whether the controller keeps its current behaviour (it is not told to leave).
    bool keep = false;
    // kTransform: the form behaviour's side flag (the unit holds 12 or 630).
    bool flag = false;
    // kTransform: the transformation that asks, which gets the form behaviour back. A transformation asks
    // from its start, before it stands in the unit's behaviour list; without it the installer looks there.
    ConditionBehaviour616* transformation = nullptr;
    // kPattern: nothing is installed while the controller's current behaviour already acts from a pattern
    // row.
    bool unlessHeld = false;
};

// How a condition hands its unit to another action choice: the unit controllers and their behaviours live in
// battle/ai, above the condition behaviours, so that folder registers the installer and the restorer at
// start-up (ConditionTakeOverInstaller::Register). Per engine: every run and every test registers its own.
// Main thread only.
class ConditionControlTakeOver {
public:
    using Installer = std::function<void(BattleUnit&, const TakeOverRequest&)>;
    using Restorer = std::function<void(BattleUnit&)>;

    ConditionControlTakeOver() = delete;

    static void SetInstaller(Installer installer);
    static void SetRestorer(Restorer restorer);
    // The unit's controller gets the requested behaviour; false (nothing done) while no installer is
    // registered.
    static bool Install(BattleUnit& unit, const TakeOverRequest& request);
    static bool InstallAutomatic(BattleUnit& unit) { return Install(unit, {TakeOverKind::kAutomatic}); }
    // A take-over ends: the registered restorer gives the unit the behaviour the conditions it still holds
    // force, else its normal one; without a restorer the controller builds its normal behaviour again.
    // Nothing for a unit without a controller.
    static void RestoreNormal(BattleUnit& unit);
};

}  // namespace game
