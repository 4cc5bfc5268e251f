#pragma once

#include "engine/core/Object.h"
#include "game/ui/managers/SpriteWidget.h"

namespace game {

class MapPointData;

// The handle by which the area map (and other render widgets) owns one pooled sprite widget, and the point
// the widget currently shows. Main thread only.
class SpriteSlot {
public:
    // Hides the widget, clears its sprite (size zero) and puts it at the origin; forgets the content.
    void Release();
    // Release, then destroys the widget's object and lets the widget go.
    void Destroy();

    eng::Ref<SpriteWidget> widget;
    MapPointData* content = nullptr;
};

}  // namespace game
