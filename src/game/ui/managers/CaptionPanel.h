#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game {

// A block of eight fixed caption labels, reset and filled from their message keys.
class CaptionPanel : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> caption1, caption2, caption3, caption4, caption5, caption6, caption7, caption8;

    // Every caption hidden and empty; 1 to 7 in the caption colour, 8 in the normal one.
    void Reset();
    // Every caption shown with its fixed text (7 the empty key's).
    void Fill();
    void ResetAndFill();

    std::string TypeName() const override { return "CaptionPanel"; }
};

}  // namespace game
