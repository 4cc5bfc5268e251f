#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/Vector.h"
#include "game/field/map/EncounterMap.h"

namespace game {

class MasterRecord;

// Where random encounters come from and go to: the encounter checker asks for the area under a position and
// starts the battle it picked; the field event host tells it when a battle has started. The field map
// controller implements it.
class EncounterAreaSource {
public:
    virtual ~EncounterAreaSource() = default;

    // The encounter area under the position; none inside a no-encounter zone or without a map. The flag is
    // passed on as the caller gives it (always true so far).
    virtual std::optional<EncounterAreaEntry> GetEncounterAt(const eng::Vector2& position,
                                                             bool flag) const = 0;
    // Starts the battle of the formation on the background.
    virtual void BeginEncounterBattle(const MasterRecord* formation, std::int32_t background) = 0;
    // A battle was started: the step count starts again with a new threshold.
    virtual void OnEncounterBattleStarted() = 0;
};

}  // namespace game
