/*
 * Keeps two replaceable hooks, one that takes over a unit's control and one that restores it, and
 * calls them for the conditions.
 */
#include "game/battle/units/ConditionControlTakeOver.h"

#include <utility>

#include "engine/core/StaticReset.h"
#include "game/state/owned/BattleUnit.h"

namespace game {

namespace {

struct TakeOverHooks {
    ConditionControlTakeOver::Installer installer;
    ConditionControlTakeOver::Restorer restorer;
};

TakeOverHooks& Hooks() {
    static TakeOverHooks hooks;
    // A static reset empties both hooks, so Install returns false until an installer is set again.
    ENG_REGISTER_STATIC_RESET([] { hooks = TakeOverHooks{}; });
    return hooks;
}

}  // namespace

void ConditionControlTakeOver::SetInstaller(Installer installer) {
    Hooks().installer = std::move(installer);
}

void ConditionControlTakeOver::SetRestorer(Restorer restorer) {
    Hooks().restorer = std::move(restorer);
}

bool ConditionControlTakeOver::Install(BattleUnit& unit, const TakeOverRequest& request) {
    const Installer& installer = Hooks().installer;
    // False tells the caller that the unit was left unchanged.
    if (!installer)
        return false;
    installer(unit, request);
    return true;
}

void ConditionControlTakeOver::RestoreNormal(BattleUnit& unit) {
    if (unit.GetController() == nullptr)
        return;
    if (const Restorer& restorer = Hooks().restorer) {
        restorer(unit);
        return;
    }
    // Reached when no restorer is set: the controller then rebuilds its own behaviour.
    unit.GetController()->RebuildBehaviour();
}

}  // namespace game
