/*
 * Sizes a canvas rect by polling: Update compares the screen with the size Apply last recorded and
 * calls Apply only on a difference.
 */
#include "game/ui/managers/CanvasScreenSize.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace game {

eng::Vector2 CanvasScreenSize::SizeFor(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0)
        return {0.0f, 0.0f};
    // A 2560 × 1440 screen gives 2560 × 1080 ÷ 1440 = 1920, so the size is (1920, 1080).
    return {static_cast<float>(screenWidth) * kReferenceHeight / static_cast<float>(screenHeight),
            kReferenceHeight};
}

void CanvasScreenSize::Update() {
    if (eng::Screen::width() != appliedWidth_ || eng::Screen::height() != appliedHeight_)
        Apply();
}

void CanvasScreenSize::Apply() {
    appliedWidth_ = eng::Screen::width();
    appliedHeight_ = eng::Screen::height();
    auto* rect = dynamic_cast<eng::RectTransform*>(transform());
    const eng::Vector2 size = SizeFor(appliedWidth_, appliedHeight_);
    if (rect != nullptr && size.y > 0.0f)
        rect->set_sizeDelta(size);
}

}  // namespace game
