#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/ui/managers/IOverlayPanel.h"

namespace game {

// The text sequence panel: its line labels take the texts and the colour at alpha 0 (an empty text leaves
// its label untouched) when it starts, then fade in one after another, hold and fade out together.
class ISequencePanel : public IOverlayPanel {
public:
    virtual void SetParameters(const std::vector<std::string>& texts, std::int32_t packedColor,
                               float fadeInSeconds, float fadeOutSeconds, float holdSeconds) = 0;
};

}  // namespace game
