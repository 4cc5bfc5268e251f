#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
}  // namespace eng

namespace game {

// One arrow of a direction row. Codes 0 to 7 are the eight directions clockwise from up; any other code is
// a step without an arrow (its slot shows, its image does not). The image points right unrotated.
class DirectionArrow : public eng::MonoBehaviour {
public:
    // Set when the row gave the arrow a step; a highlighted range shows only used arrows.
    bool used = false;
    eng::Ref<eng::Image> image;

    // Turns the image about the view axis for the code; a code that is no direction keeps the rotation.
    void Rotate(std::int32_t code);
    // Rotates, then shows the image only for a direction code.
    void SetDirection(std::int32_t code);
    // The same show or hide without rotating.
    void SetVisibleFor(std::int32_t code);
    // The current step in the normal text colour, the others dimmed.
    void SetHighlighted(bool on);

    std::string TypeName() const override { return "DirectionArrow"; }
};

}  // namespace game
