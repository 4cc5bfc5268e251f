/*
 * Answers a default location here, out of line, where CurrentFieldLocation is a complete type.
 */
#include "game/field/events/IEventScriptProvider.h"

#include "game/field/events/StoredLocationList.h"

namespace game {

CurrentFieldLocation IEventScriptProvider::GetCurrentLocation() {
    return CurrentFieldLocation{};
}

}  // namespace game
