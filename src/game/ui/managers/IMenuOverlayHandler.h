#pragma once

namespace game {

// What the field supplies to the menu overlay controller.
class IMenuOverlayHandler {
public:
    virtual ~IMenuOverlayHandler() = default;
    virtual void OnMenuResult(int value, int extra) = 0;
    virtual void OnMenuClosed() {}
    virtual bool CanTakeFocus() = 0;
    virtual void SetMode(int mode) = 0;
    virtual void OnBackdropReleased() = 0;
};

}  // namespace game
