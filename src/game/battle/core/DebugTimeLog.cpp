/*
 * Adds up frame time without resetting it, so once the total reaches 3 s each further update
 * writes the marker line before the running total.
 */
#include "game/battle/core/DebugTimeLog.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "game/battle/core/BattleUnitRoster.h"

namespace game {

void DebugTimeLog::Update() {
    elapsed += eng::Time::deltaTime();
    if (elapsed >= kMarkSeconds) {
        if (roster != nullptr)
            static_cast<void>(roster->GetPartyList());
        eng::Debug::Log(kMarkLine);
    }
    eng::Debug::Log(kPrefix + std::to_string(elapsed));
}

}  // namespace game
