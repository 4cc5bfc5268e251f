#pragma once

#include <cstdint>
#include <string>

#include "game/ui/managers/IOverlayPanel.h"

namespace game {

// The caption panel: one text that fades in, stays and fades out.
class ICaptionPanel : public IOverlayPanel {
public:
    struct Parameters {
        std::string text;
        std::int32_t fontSize = 0;
        // Red in the lowest byte, then green, blue and alpha.
        std::int32_t packedColor = 0;
        float fadeInSeconds = 0.0f;
        float fadeOutSeconds = 0.0f;
        float holdSeconds = 0.0f;
        bool wideLayout = false;
        float x = 0.0f;
        float y = 0.0f;
    };

    virtual void SetParameters(const Parameters& parameters) = 0;
};

}  // namespace game
