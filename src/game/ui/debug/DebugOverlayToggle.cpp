/*
 * Polls the keyboard and pointer 0 each frame while the developer settings are on, and turns the
 * gestures into calls on the running overlay. Both the key chord and the swipe end in Toggle,
 * which changes the overlay's enabled flag together with its panel.
 */
#include "game/ui/debug/DebugOverlayToggle.h"

#include <cmath>
#include <memory>

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Screen.h"
#include "game/system/debug/DeveloperSettings.h"
#include "game/system/input/PointerInput.h"
#include "game/system/input/PointerState.h"
#include "game/ui/debug/DebugOverlay.h"
#include "game/ui/managers/MenuOverlayController.h"

namespace game {

void DebugOverlayToggle::Update() {
    if (!DeveloperSettings::IsEnabled())
        return;
    CheckKeys();
    CheckSwipe();
}

void DebugOverlayToggle::CheckKeys() {
    // While the menu overlay holds the focus the read-out gets out of the way at once.
    if (MenuOverlayController::HasInstance() && MenuOverlayController::Instance()->IsFocusLocked() &&
        DebugOverlay::HasInstance())
        DebugOverlay::Instance()->SetRootVisible(false);
    if (!eng::Input::GetKey(eng::KeyCode::LeftShift))
        return;
    if (eng::Input::GetKeyDown(eng::KeyCode::Z))
        Toggle();
    if (eng::Input::GetKeyDown(eng::KeyCode::M) && DebugOverlay::HasInstance() &&
        !DebugOverlay::Instance()->IsMenuOpen())
        DebugOverlay::Instance()->OpenMenu();
}

void DebugOverlayToggle::CheckSwipe() {
    if (!PointerInput::HasInstance())
        return;
    std::shared_ptr<PointerState> pointer;
    if (!PointerInput::Instance()->TryGetPointer(0, pointer) || !pointer->released())
        return;
    // The absolute value accepts both directions. On a screen 1920 wide with a margin of 150, the
    // pointer has to travel more than 1770.
    const float distance = std::fabs(pointer->releasePosition().x - pointer->pressPosition().x);
    if (distance > static_cast<float>(eng::Screen::width() - swipeMargin))
        Toggle();
}

void DebugOverlayToggle::Toggle() {
    if (!DebugOverlay::HasInstance())
        return;
    DebugOverlay& overlay = *DebugOverlay::Instance();
    if (overlay.IsRootVisible()) {
        overlay.rootEnabled = false;
        overlay.SetRootVisible(false);
    } else {
        // Set before the call, because SetRootVisible shows nothing while the flag is false.
        overlay.rootEnabled = true;
        overlay.SetRootVisible(true);
    }
}

}  // namespace game
