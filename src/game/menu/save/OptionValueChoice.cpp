/*
 * Stores and returns one of two candidates, reading the configuration flag anew per call.
 */
#include "game/menu/save/OptionValueChoice.h"

#include "game/system/config/ConfigManager.h"

namespace game {

std::int32_t OptionValueChoice::Resolve() {
    chosen = ConfigManager::Instance().KeepsListPosition() ? firstValue : secondValue;
    return chosen;
}

}  // namespace game
