#pragma once

#include <cstdint>

namespace game {

// What the plain menu controllers need of the menu panel that holds them: its third part (the panel's
// common header, hidden while a full page shows), its close, whether it takes input, and its screen switch.
class MenuPanelOwner {
public:
    virtual ~MenuPanelOwner() = default;

    virtual void SetThirdPartVisible(bool visible) = 0;
    virtual void ClosePanel() = 0;
    virtual void SetInputEnabled(bool enabled) = 0;
    virtual void SwitchScreen(std::int32_t screen) = 0;
};

}  // namespace game
