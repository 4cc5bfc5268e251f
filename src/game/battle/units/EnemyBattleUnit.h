#pragma once

#include <memory>

#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace game {

// A foe's battle unit: it stands on the foes' side, keeps its master record and owns its status. Money,
// display name, view and behaviours come with the battle units.
class EnemyBattleUnit final : public BattleUnit {
public:
    EnemyBattleUnit(const MasterRecord* record, std::unique_ptr<BattleUnitStatus> status);

    const MasterRecord* GetUnitRecord() const override { return record_; }

private:
    const MasterRecord* record_;
    std::unique_ptr<BattleUnitStatus> status_;
};

}  // namespace game
