#include "game/battle/units/EnemyBattleUnit.h"

namespace game {

EnemyBattleUnit::EnemyBattleUnit(const MasterRecord* record, std::unique_ptr<BattleUnitStatus> status)
    : BattleUnit(kEnemySide, status.get()), record_(record), status_(std::move(status)) {}

}  // namespace game
