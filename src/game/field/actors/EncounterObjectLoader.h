#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "game/core/Seam.h"

namespace game {

// The battle objects of an encounter (its formation's units and resources) as the field sees them while it
// prepares a battle: the battle side makes and loads them; the field only asks whether they are loaded.
class EncounterObjectLoader {
public:
    virtual ~EncounterObjectLoader() = default;
    virtual bool IsLoaded() const = 0;
};

// How the field effect director gets an encounter's battle objects (field code never includes battle code):
// set up for the formation and background and already loading. The battle's object spawner fills it at
// start-up; while it is empty nothing is prepared (null).
struct EncounterObjectSeams : Seam<EncounterObjectSeams> {
    std::function<std::shared_ptr<EncounterObjectLoader>(std::int32_t formationId, std::int32_t backgroundId)>
        createLoader;
};

}  // namespace game
