/*
 * Fills in the shared InputBinding fields for the two kinds of binding, leaving the other kind's
 * fields at their defaults.
 */
#include "game/system/input/InputBinding.h"

#include "engine/input/KeyCode.h"

namespace game {

KeyBinding::KeyBinding(int keyCodeValue, int deviceCode) {
    type = kTypeKey;
    device = deviceCode;
    keyCode = keyCodeValue;
    name = eng::KeyCodeName(static_cast<eng::KeyCode>(keyCodeValue));
}

VirtualBinding::VirtualBinding(std::string inputName, int direction, int deviceCode) {
    type = kTypeVirtual;
    device = deviceCode;
    value = direction;
    // Copied before the move on the next line, which gives up inputName's contents.
    name = inputName;
    sourceName = std::move(inputName);
}

}  // namespace game
