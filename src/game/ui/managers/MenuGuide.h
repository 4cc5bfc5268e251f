#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "game/core/Seam.h"

namespace eng {
class GameObject;
class Object;
}  // namespace eng

namespace game {

// What the menu overlay controller needs of the field menu's frame (GuideHost, menu/grids, which implements
// it): its set-up, its open, close, refresh and per-frame step, whether it is open, and its panel object.
class MenuGuide {
public:
    virtual ~MenuGuide() = default;

    virtual eng::Routine SetupRoutine() = 0;
    // The controller's notification (value, extra) and the field's own action.
    virtual void SetNotifications(std::function<void(int, int)> notify, std::function<void()> onNotified) = 0;
    // What the player backing out of the menu asks for (replaces the previous one).
    virtual void SetCloseRequestHandler(std::function<void()> handler) = 0;
    virtual void OpenFor(int id) = 0;
    virtual void OpenWith(int id, std::shared_ptr<void> data) = 0;
    virtual void CloseGuide() = 0;
    virtual void RefreshGuide() = 0;
    virtual void StepGuide() = 0;
    virtual bool IsGuideOpen() const = 0;
    virtual eng::GameObject* GetPanelObject() const = 0;
};

// The field's side of the overlay, which start-up fills (BootController): the screen capture into a named
// backdrop texture (null when there is no screen manager), the screen manager's pending view, and whether a
// scripted actor is busy (the field's effect director plays an effect; a transition is then abandoned).
// Empty: no capture, no view, never busy. One set per running engine.
struct MenuOverlaySeams : Seam<MenuOverlaySeams> {
    std::function<eng::Object*(const std::string& name)> captureBackdrop;
    std::function<void()> applyPendingView;
    std::function<bool()> isSceneBusy;
};

}  // namespace game
