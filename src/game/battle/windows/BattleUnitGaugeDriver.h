#pragma once

#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game {

class BattleUnit;
class PartyStatusPanel;

// Drives the party's gauge rows for a battle window and names the first unit. Main thread only.
class BattleUnitGaugeDriver : public eng::MonoBehaviour {
public:
    // The rows the intro builds.
    static constexpr std::int32_t kIntroRows = 4;

    // Prefab settings.
    eng::Ref<PartyStatusPanel> gauges;
    eng::Ref<eng::Text> nameLabel;

    // The rows restarted, then built one a frame; once they are all there no row is selected or
    // highlighted.
    eng::Routine CreateIntroRoutine();
    // The row of the unit shows percent / 100, with its full marker from 100; nothing for a unit no row
    // shows.
    void SetGauge(const BattleUnit* unit, float percent);
    // The units bound to the rows in order; more units than rows is an error line and changes nothing.
    void SetUnits(const std::vector<BattleUnit*>& units);
    // The name label reads the first unit's name (empty without units).
    void ShowFirstName(const std::vector<BattleUnit*>& units);

    std::string TypeName() const override { return "BattleUnitGaugeDriver"; }
};

}  // namespace game
