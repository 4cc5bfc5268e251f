/*
 * Polls once a frame for a change of controller family or input device, tells the registered
 * handlers, then installs the family's pad layout, refreshes the key guides and updates the
 * cursor's visibility. The watcher's remembered family and device are updated by handlers of its
 * own, which OnEnable adds to the same lists. Check therefore relies on OnEnable having run:
 * without those handlers the same change would be raised again on each call.
 */
#include "game/system/input/InputDeviceWatcher.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/InputServiceHooks.h"
#include "game/system/input/KeyGuideRegistry.h"
#include "game/system/input/KeyInputSource.h"
#include "game/system/input/PadConfig.h"
#include "game/system/input/PlatformInfo.h"

namespace game {

// Starting from the real position keeps the first check from taking the distance from (0, 0) as
// mouse movement.
InputDeviceWatcher::InputDeviceWatcher() : previousMousePosition_(eng::Input::mousePosition()) {}

// Both lists draw tokens from one counter, so a token is not reused between them.
int InputDeviceWatcher::Add(std::vector<Handler>& list, ChangeHandler handler, int& nextToken) {
    const int token = nextToken++;
    list.push_back({token, std::move(handler)});
    return token;
}

void InputDeviceWatcher::Raise(const std::vector<Handler>& list, int oldValue, int newValue) {
    // A copy: a handler may add or remove handlers.
    const std::vector<Handler> handlers = list;
    for (const Handler& h : handlers)
        if (h.fn)
            h.fn(oldValue, newValue);
}

int InputDeviceWatcher::AddPlatformChanged(ChangeHandler handler) {
    return Add(platformChanged_, std::move(handler), nextToken_);
}

void InputDeviceWatcher::RemovePlatformChanged(int token) {
    std::erase_if(platformChanged_, [token](const Handler& h) { return h.token == token; });
}

int InputDeviceWatcher::AddDeviceChanged(ChangeHandler handler) {
    return Add(deviceChanged_, std::move(handler), nextToken_);
}

void InputDeviceWatcher::RemoveDeviceChanged(int token) {
    std::erase_if(deviceChanged_, [token](const Handler& h) { return h.token == token; });
}

void InputDeviceWatcher::OnEnable() {
    // Taking the present state first means that what is already in use at enabling is not reported
    // as a change.
    controllerFamily_ = PlatformInfo::GetPlatformValue();
    device_ = InputManager::HasInstance() ? InputManager::Instance()->GetRecentDevice() : 0;
    // A token of 0 means not registered, so enabling again does not add a second handler.
    if (ownPlatformToken_ == 0)
        ownPlatformToken_ = AddPlatformChanged([this](int, int family) { controllerFamily_ = family; });
    if (ownDeviceToken_ == 0)
        ownDeviceToken_ = AddDeviceChanged([this](int, int device) { device_ = device; });
}

void InputDeviceWatcher::OnDestroy() {
    // The watcher's own handlers capture `this`, so they leave the lists before it goes.
    RemovePlatformChanged(ownPlatformToken_);
    RemoveDeviceChanged(ownDeviceToken_);
    ownPlatformToken_ = 0;
    ownDeviceToken_ = 0;
    ClearInstance();
}

void InputDeviceWatcher::Update() {
    if (active)
        Check();
}

void InputDeviceWatcher::Check() {
    const int family = PlatformInfo::GetPlatformValue();
    const bool familyChanged = family != controllerFamily_;
    if (familyChanged)
        Raise(platformChanged_, controllerFamily_, family);

    bool deviceChanged = false;
    const int recent = InputManager::HasInstance() ? InputManager::Instance()->GetRecentDevice() : 0;
    // Only keyboard (0) and pad (1) count as a change. Going from pad to mouse (2) raises nothing
    // and device_ stays 1.
    if (recent != device_ && (recent == 0 || recent == 1)) {
        Raise(deviceChanged_, device_, recent);
        deviceChanged = true;
    }

    bool padLost = false;
    // device_ may have just become 1 through the raise above. If every joystick name is empty, the
    // pad counts as gone and a change from 1 to 0 is raised in the same call.
    if (device_ == 1) {
        bool anyName = false;
        for (const std::string& name : eng::Input::GetJoystickNames())
            anyName = anyName || !name.empty();
        if (!anyName) {
            Raise(deviceChanged_, device_, 0);
            padLost = true;
        }
    }

    // Family handlers have already run by now, so they still see the old pad layout.
    if (familyChanged)
        InstallFamilyLayout(family);
    // The glyphs follow the device and the pad type, so the guides are laid out after the new layout is in.
    if ((deviceChanged || padLost || familyChanged) && KeyGuideRegistry::HasInstance())
        KeyGuideRegistry::Instance()->Refresh();
    CheckCursor();
}

void InputDeviceWatcher::InstallFamilyLayout(int family) {
    InputServiceHooks& hooks = InputServiceHooks::Current();
    const std::optional<PadLayout> saved = hooks.savedPadLayout(family);
    // The layout saved for this family wins over the built-in one; the options are saved only
    // after it has been applied.
    KeyInputSource::ApplyPadLayout(saved ? *saved : KeyInputSource::BuildFamilyLayout(family));
    hooks.saveOptions();
}

void InputDeviceWatcher::CheckCursor() {
    // Hiding comes first, so a key press or mouse movement in the same frame shows the cursor
    // again below.
    if (InputManager::HasInstance() && InputManager::Instance()->IsAnyHeld(kKindPad))
        eng::Cursor::set_visible(false);
    const eng::Vector3 mouse = eng::Input::mousePosition();
    if (!eng::Cursor::visible()) {
        const int key = PadConfig::GetPressedKey();
        // Pad buttons also arrive as joystick key codes; they must not bring the cursor back.
        if (key != 0 && !eng::KeyCodeName(static_cast<eng::KeyCode>(key)).starts_with(kJoystickKeyPrefix))
            eng::Cursor::set_visible(true);
        // Compares squared distance, so the threshold is 0.00001 units; a move of one unit gives 1
        // and passes.
        if ((mouse - previousMousePosition_).sqrMagnitude() >= 1e-10f)
            eng::Cursor::set_visible(true);
    }
    // Updated while the cursor is visible too, so earlier movement does not bring it back right
    // after it is hidden.
    previousMousePosition_ = mouse;
}

void InputDeviceWatcher::OnFocusChanged(bool focused) {
    // Reset on losing and on gaining focus alike; `focused` only goes into the log.
    eng::Input::ResetInputAxes();
    eng::Debug::Log(std::string("Input axes reset on focus change: ") + (focused ? "true" : "false"));
}

void InputDeviceWatcher::OnPauseChanged(bool paused) {
    eng::Input::ResetInputAxes();
    eng::Debug::Log(std::string("Input axes reset on pause change: ") + (paused ? "true" : "false"));
}

}  // namespace game
