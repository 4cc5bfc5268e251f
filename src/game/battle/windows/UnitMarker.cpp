#include "game/battle/windows/UnitMarker.h"

namespace game {

void UnitMarker::Click() {
    if (std::function<void(std::int32_t)> click = onClick)
        click(index);
}

}  // namespace game
