#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/JsonMapping.h"
#include "game/system/input/InputAction.h"

namespace game {

// Input kinds of the bound-key source, and the device codes it records as the most recent device.
inline constexpr int kKindKeyboard = 0;
inline constexpr int kKindPad = 1;
inline constexpr int kKindMouse = 2;
inline constexpr int kDeviceNotSet = 3;

// One binding of an action: a key (keyboard key, mouse button or joystick button, as an engine key code) or
// a direction of a named analogue input. The options file stores it as one JSON object with these fields.
struct InputBinding {
    static constexpr int kTypeKey = 1;
    static constexpr int kTypeVirtual = 2;

    int type = 0;
    // Device code recorded as the most recent device when this key binding fires.
    int device = kDeviceNotSet;
    // The key code's name for a key binding, the input's name for a virtual binding.
    std::string name;
    // The named input asked for a virtual binding.
    std::string sourceName;
    int keyCode = 0;
    // The direction code handed to the named input source for a virtual binding (0 positive, 1 negative).
    int value = 0;
};
FIELDS(InputBinding, type, device, name, sourceName, keyCode, value);

// A key binding; its name is the key code's name ("Return"; "None" for key code 0, which never fires).
struct KeyBinding : InputBinding {
    KeyBinding(int keyCodeValue, int deviceCode);
};

// A direction of a named analogue input.
struct VirtualBinding : InputBinding {
    VirtualBinding(std::string inputName, int direction, int deviceCode);
};

// The bindings of one action. Shared on purpose: applying a binding table hands its lists to the live
// source, so a later change to a table's list is seen by the source.
using BindingList = std::shared_ptr<std::vector<InputBinding>>;

inline BindingList MakeBindingList(std::vector<InputBinding> bindings = {}) {
    return std::make_shared<std::vector<InputBinding>>(std::move(bindings));
}

// Binding tables keyed by action id: keyboard or mouse bindings, and pad buttons (999: none).
using KeyTable = std::map<ActionId, BindingList>;
using PadLayout = std::map<ActionId, int>;

}  // namespace game
