#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector.h"
#include "game/core/MonoSingleton.h"

namespace game {

// Notices once per frame when the player switches between keyboard-and-mouse and the game pad, or when the
// controller family changes: announces it through two events, refreshes the button help, installs and saves
// the pad layout of a new family, and hides the mouse cursor while the pad is in use (keyboard keys and mouse
// movement bring it back).
class InputDeviceWatcher : public MonoSingleton<InputDeviceWatcher> {
public:
    // (old, new) family or device.
    using ChangeHandler = std::function<void(int, int)>;
    // The prefix every joystick-button key code name starts with.
    static constexpr const char* kJoystickKeyPrefix = "Joystick";

    InputDeviceWatcher();

    // Scene setting: the per-frame check runs only when set.
    bool active = true;

    // Handlers are told apart by the token the add operation answers.
    int AddPlatformChanged(ChangeHandler handler);
    void RemovePlatformChanged(int token);
    int AddDeviceChanged(ChangeHandler handler);
    void RemoveDeviceChanged(int token);

    int controllerFamily() const { return controllerFamily_; }
    void set_controllerFamily(int value) { controllerFamily_ = value; }
    // 0 keyboard and mouse, 1 game pad.
    int device() const { return device_; }
    void set_device(int value) { device_ = value; }

    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

    // The per-frame check (when active) and its cursor part on its own.
    void Check();
    void CheckCursor();

    // Unconnected handlers kept for the platform's focus and pause notifications: each resets the input axes
    // and logs the flag.
    static void OnFocusChanged(bool focused);
    static void OnPauseChanged(bool paused);

private:
    struct Handler {
        int token;
        ChangeHandler fn;
    };
    static int Add(std::vector<Handler>& list, ChangeHandler handler, int& nextToken);
    static void Raise(const std::vector<Handler>& list, int oldValue, int newValue);
    void InstallFamilyLayout(int family);

    std::vector<Handler> platformChanged_;
    std::vector<Handler> deviceChanged_;
    int nextToken_ = 1;
    int ownPlatformToken_ = 0;
    int ownDeviceToken_ = 0;
    int controllerFamily_ = 0;
    int device_ = 0;
    eng::Vector3 previousMousePosition_;
};

}  // namespace game
