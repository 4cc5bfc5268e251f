/*
 * Derives the scaler's reference width from the root rect's aspect, which Update compares with the
 * one Apply last used.
 */
#include "game/ui/managers/CanvasWidthFitter.h"

#include <cmath>

namespace game {

float CanvasWidthFitter::GetAspect() const {
    if (!rootRect)
        return 0.0f;
    const eng::Vector2 size = rootRect->sizeDelta();
    return size.x / size.y;
}

void CanvasWidthFitter::Update() {
    const float aspect = GetAspect();
    if (aspect != appliedAspect || std::isnan(aspect) || std::isnan(appliedAspect))
        Apply();
}

void CanvasWidthFitter::Apply() {
    if (!rootRect)
        return;
    const float aspect = GetAspect();
    appliedAspect = aspect;
    // An aspect of 2.4 gives 2592 − 2520 + 1920 = 1992; as 2520 is 1080 × 21 ÷ 9, the width grows
    // from 1920 without a jump. A NaN aspect fails the comparison and gets 1920.
    const float width = aspect > GetWideLimit() ? aspect * 1080.0f - 2520.0f + 1920.0f : 1920.0f;
    if (scaler)
        scaler->referenceResolution = eng::Vector2(width, 1080.0f);
}

}  // namespace game
