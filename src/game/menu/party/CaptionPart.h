#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"

namespace eng {
class Button;
class GameObject;
class Graphic;
class Text;
}  // namespace eng

namespace game {

// The caption of a category tab row: its graphic, its text, its button and an extra marker. A missing part is
// skipped. Main thread only.
struct CaptionPart {
    eng::Ref<eng::Graphic> graphic;
    eng::Ref<eng::Text> text;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::GameObject> extra;

    // The text cleared in the normal colour, then the text and the graphic shown.
    void Show() const;
    // The graphic and text hidden, the text cleared (normal colour), the marker hidden.
    void Hide() const;
    void SetText(const std::string& value) const;
    void SetGraphicColor(std::uint32_t packed) const;
    void SetTextColor(std::uint32_t packed) const;
    void SetExtraVisible(bool visible) const;
    void ShowText() const;
    void ShowGraphic() const;
};

}  // namespace game
