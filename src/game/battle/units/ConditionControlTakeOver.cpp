#include "game/battle/units/ConditionControlTakeOver.h"

#include "engine/core/StaticReset.h"
#include "game/state/owned/BattleUnit.h"

namespace game {

namespace {

ConditionControlTakeOver::Installer& AutomaticInstaller() {
    static ConditionControlTakeOver::Installer installer;
    ENG_REGISTER_STATIC_RESET([] { installer = nullptr; });
    return installer;
}

}  // namespace

void ConditionControlTakeOver::SetAutomaticInstaller(Installer installer) {
    AutomaticInstaller() = std::move(installer);
}

bool ConditionControlTakeOver::InstallAutomatic(BattleUnit& unit) {
    const Installer& installer = AutomaticInstaller();
    if (!installer)
        return false;
    installer(unit);
    return true;
}

void ConditionControlTakeOver::RestoreNormal(BattleUnit& unit) {
    if (BattleUnit::Controller* controller = unit.GetController())
        controller->RebuildBehaviour();
}

}  // namespace game
