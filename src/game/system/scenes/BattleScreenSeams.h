#pragma once

#include <cstdint>
#include <functional>

#include "game/core/Seam.h"

namespace eng {
class Object;
}  // namespace eng

namespace game {

// What the battle mode controllers ask of the screen's layers, whose manager sits above the scene sets:
// the battle view (layer 3 with the battle cameras), display mode 0 or 1 (the field's layers), setting the
// current view window aside, clearing a layer to transparent, and the battle overlay holder (its object,
// shown or hidden). Empty: the screen is left as it is and there is no overlay object.
struct BattleScreenSeams : Seam<BattleScreenSeams> {
    std::function<void()> setDisplayModeDefault;
    std::function<void(bool mode)> setDisplayMode;
    std::function<void()> stashView;
    std::function<void(std::int32_t layer)> clearLayer;
    std::function<eng::Object*()> overlayObject;
    std::function<void(bool visible)> setOverlayVisible;

    // Each call does nothing while its member is empty.
    void SetDisplayModeDefault() const {
        if (setDisplayModeDefault)
            setDisplayModeDefault();
    }
    void SetDisplayMode(bool mode) const {
        if (setDisplayMode)
            setDisplayMode(mode);
    }
    void StashView() const {
        if (stashView)
            stashView();
    }
    void ClearLayer(std::int32_t layer) const {
        if (clearLayer)
            clearLayer(layer);
    }
    eng::Object* OverlayObject() const { return overlayObject ? overlayObject() : nullptr; }
    void SetOverlayVisible(bool visible) const {
        if (setOverlayVisible)
            setOverlayVisible(visible);
    }
};

}  // namespace game
