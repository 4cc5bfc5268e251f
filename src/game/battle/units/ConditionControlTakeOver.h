#pragma once

#include <functional>

namespace game {

class BattleUnit;

// How a condition hands its unit to automatic control: the unit controllers and their behaviours live in
// battle/ai, above the condition behaviours, so that folder registers the installer at start-up
// (RandomAttackBehaviour::RegisterTakeOver). Per engine: every run and every test registers its own. Main
// thread only.
class ConditionControlTakeOver {
public:
    using Installer = std::function<void(BattleUnit&)>;

    ConditionControlTakeOver() = delete;

    static void SetAutomaticInstaller(Installer installer);
    // The unit's controller gets a new automatic behaviour; false (nothing done) while no installer is
    // registered.
    static bool InstallAutomatic(BattleUnit& unit);
    // The unit's controller builds its normal behaviour again; nothing for a unit without a controller.
    static void RestoreNormal(BattleUnit& unit);
};

}  // namespace game
