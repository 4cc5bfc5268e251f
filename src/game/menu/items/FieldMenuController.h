#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/ui/managers/MenuGuide.h"

namespace game::items {

class MenuFrame;

// The pointer-driven field menu as the menu overlay controller holds it: makes the frame's start-up run and
// hides it, opens it (command 9 offered for a non-zero id) or opens it on one page, steps it while open, and
// hands the player's leaving the menu (the frame's Closed) to the overlay. The frame is its prefab's child.
// Main thread only.
class FieldMenuController : public eng::MonoBehaviour, public MenuGuide {
public:
    // Prefab setting.
    eng::Ref<MenuFrame> frame;

    // The frame's start-up routine to its end, then the frame hidden.
    eng::Routine SetupRoutine() override;
    // The pages tell the overlay of a direct use themselves (MenuOverlayController::Notify).
    void SetNotifications(std::function<void(int, int)> notify, std::function<void()> onNotified) override;
    void SetCloseRequestHandler(std::function<void()> handler) override;
    void OpenFor(int id) override;
    // Opens on the page of the kind the id names; the data is not used by this menu's pages.
    void OpenWith(int id, std::shared_ptr<void> data) override;
    void CloseGuide() override;
    void RefreshGuide() override;
    void StepGuide() override;
    bool IsGuideOpen() const override;
    eng::GameObject* GetPanelObject() const override { return gameObject(); }

    std::string TypeName() const override { return "FieldMenuController"; }

private:
    int closeToken_ = 0;
};

}  // namespace game::items
