#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
}

namespace game {

class KeyGuideEntry;

// One of eight directions drawn with two arrows (a straight one turned in steps of 90 degrees and a mirrored
// diagonal one), or for types 8 to 10 a key-guide entry instead; drawn normal or dimmed. Types above 10 (and
// negative ones) change nothing.
class DirectionIcon : public eng::MonoBehaviour {
public:
    std::int32_t type = 0;
    eng::Ref<eng::Image> straightArrow;
    eng::Ref<eng::Image> diagonalArrow;
    eng::Ref<KeyGuideEntry> guideEntry;

    // The guide entry shows the type's action (decide, or actions 9 and 10 for types 9 and 10), the arrow
    // turns, and the parts show as the type says. The type is not kept.
    void SetType(std::int32_t value);
    void ApplyVisibility(std::int32_t value);
    void SetRotation(std::int32_t value);
    // The normal colour, or the dimmed one, on both arrows and the guide entry.
    void SetDimmed(bool normal);
    void HideGuide();

    std::string TypeName() const override { return "DirectionIcon"; }
};

}  // namespace game
