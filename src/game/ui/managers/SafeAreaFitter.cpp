#include "game/ui/managers/SafeAreaFitter.h"

#include "engine/platform/Screen.h"

namespace game {

eng::Rect SafeAreaFitter::GetSafeArea() {
    return eng::Screen::safeArea();
}

void SafeAreaFitter::Apply(eng::RectTransform* rect) {
    if (rect == nullptr)
        return;
    const eng::Rect safe = eng::Screen::safeArea();
    const float width = static_cast<float>(eng::Screen::width());
    if (width <= 0.0f)
        return;
    // Only the horizontal insets: the vertical anchors stay at the bottom and the top.
    rect->set_anchorMin(eng::Vector2(safe.x / width, 0.0f));
    rect->set_anchorMax(eng::Vector2((safe.x + safe.width) / width, 1.0f));
    appliedArea = safe;
}

void SafeAreaFitter::Update() {
    if (followEveryFrame)
        Apply(target.get());
}

}  // namespace game
