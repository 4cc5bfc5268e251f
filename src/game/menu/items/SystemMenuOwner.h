#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Coroutine.h"

namespace game {

// What the system menu gives each page it owns: a switch for the menu's own parts (hidden while a page
// shows) and the routine it runs once a load has started the saved map. Either may be empty.
struct SystemMenuOwner {
    std::function<void(bool)> setPartsVisible;
    std::function<eng::Routine(std::int32_t)> afterLoad;
};

}  // namespace game
