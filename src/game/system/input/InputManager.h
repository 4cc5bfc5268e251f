#pragma once

#include <memory>
#include <vector>

#include "game/core/MonoSingleton.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputBinding.h"
#include "game/system/input/KeyInputSource.h"

namespace game {

// Answers every input question of the game by action: pressed this frame, held, released this frame, for
// one device or for all of them. Modes: 0 keyboard, 1 game pad, 2 mouse buttons and named inputs, any other
// value (3 by convention) all devices in that order. While forced (scripted playback) the devices are ignored
// and only the forced action counts as active.
class InputManager : public MonoSingleton<InputManager> {
public:
    static constexpr int kAllDevices = 3;

    InputManager();

    // acceptMouseConfirm matters only for the confirm action on mode 2 or all devices: without it a left
    // click is not a confirm (the right click still counts as cancel).
    bool IsInput(const InputAction& action, int mode = kAllDevices, bool acceptMouseConfirm = false);
    // Whether IsInput's answer (or the device it notes) could change with acceptMouseConfirm this frame;
    // false lets a caller skip working out the value. Reads the input only.
    bool DependsOnMouseConfirm(const InputAction& action, int mode = kAllDevices) const;
    bool IsHeld(const InputAction& action, int mode = kAllDevices);
    bool IsReleased(const InputAction& action, int mode = kAllDevices);
    // Some action of the action list, on any device.
    bool IsAnyInput();
    bool IsAnyReleased();
    bool IsAnyHeld(int mode);

    // The key source's most recent device, the mouse (2) reported as the keyboard (0).
    int GetRecentDevice() const;
    KeyInputSource& GetKeySource() { return *keySource_; }

    bool IsForced() const { return forced_; }
    void SetForced(bool value) { forced_ = value; }
    // The one action that counts as active while forced (none: nothing does).
    const InputAction* GetForcedAction() const { return forcedAction_; }
    void SetForcedAction(const InputAction* action) { forcedAction_ = action; }

    // The action's bindings over all devices; empty while no input manager exists.
    static std::vector<InputBinding> GetBindings(const InputAction& action);
    // Forwarders to the pad configuration's key capture.
    static bool IsJoystickConnected();
    static int GetPressedKey();

private:
    bool IsForcedActive(const InputAction& action) const;
    bool Ask(int kind, const InputAction& action, int queryType, bool allowMouseClick);
    bool AskMode(const InputAction& action, int mode, int queryType, bool acceptMouseConfirm);

    std::unique_ptr<KeyInputSource> keySource_;
    bool forced_ = false;
    const InputAction* forcedAction_ = nullptr;
};

}  // namespace game
