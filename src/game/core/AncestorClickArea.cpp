/*
 * Copies the scroll view's size into the collider once, at start, so later size changes do not
 * reach it.
 */
#include "game/core/AncestorClickArea.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {

void AncestorClickArea::Start() {
    auto* scroll = FindInAncestors<eng::ScrollRect>(transform());
    if (scroll != nullptr && area)
        if (auto* rect = dynamic_cast<eng::RectTransform*>(scroll->transform()))
            area->size = rect->sizeDelta();
    Register();
}

// The listener captures this object, so it relies on it staying alive.
void AncestorClickArea::Register() {
    if (widget)
        widget->onClick.AddListener([this] { clicked.Invoke(); });
}

}  // namespace game
