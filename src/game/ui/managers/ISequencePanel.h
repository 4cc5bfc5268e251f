#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/ui/managers/IOverlayPanel.h"

namespace game {

// The text sequence panel: its line labels take the texts and the colour at alpha 0 (an empty text leaves
// its label untouched) when it starts, then fade in one after another (each over the fade-in seconds) and are
// held for the hold seconds; then the panel is done. The lines do not fade out: the fade-out seconds are kept
// but not used, and the lines stay shown until the panel is stopped (the overlay's Hide).
class ISequencePanel : public IOverlayPanel {
public:
    virtual void SetParameters(const std::vector<std::string>& texts, std::int32_t packedColor,
                               float fadeInSeconds, float fadeOutSeconds, float holdSeconds) = 0;
};

}  // namespace game
