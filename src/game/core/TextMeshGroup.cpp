/*
 * Writes the main text before the copies, so a missing main leaves every copy unwritten.
 */
#include "game/core/TextMeshGroup.h"

namespace game {

void TextMeshGroup::SetText(const std::string& text) {
    main->set_text(text);
    for (auto& copy : copies)
        copy->set_text(text);
}

void TextMeshGroup::SetColour(const eng::Color& colour) {
    main->set_color(colour);
}

}  // namespace game
