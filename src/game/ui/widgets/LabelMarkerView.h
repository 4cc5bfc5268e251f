#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game {

// A label with a marker beside it. Main thread only.
class LabelMarkerView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> label;
    eng::Ref<eng::Component> marker;

    // Hides the marker and gives the label the normal text colour.
    void Reset();
    // An empty text keeps the label's old text.
    void SetText(const std::string& text);
    void SetColour(std::uint32_t packedColour);
    void SetMarkerShown(bool shown);
    void HideMarker() { SetMarkerShown(false); }
    void ShowLabel();

    std::string TypeName() const override { return "LabelMarkerView"; }
};

}  // namespace game
