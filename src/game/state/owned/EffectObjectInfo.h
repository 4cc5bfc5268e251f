#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace game {

// The settings an effect or unit object carries about its placement: its side code (1 to 4), its layout
// code, its anchor mode (5 by default), its start time and whether it goes without facing its target. An
// object without the component says its side and layout codes in its name: the final character is the
// layout code (a decimal digit), the character five from the end the side code (the marks below give 1 to 3,
// anything else 4).
class EffectObjectInfo : public eng::Component {
public:
    static constexpr std::array<char, 3> kSideMarks{'a', 'b', 'c'};

    std::int32_t targetKind = 0;
    std::int32_t layerKind = 0;
    std::int32_t anchorKind = 5;
    float startTime = 0.0f;
    // When the effect's hit is due, in seconds of the effect's clock (0: no hit moment of its own).
    float hitTime = 0.0f;
    bool removedWithoutFacing = false;

    // The side code: the component's targetKind, else the name's.
    static std::int32_t GetSideCode(const eng::GameObject& object);
    static std::int32_t ParseSideCode(const eng::GameObject& object);
    // The layout code: the component's layerKind, else the name's. A name whose final character is not a
    // digit is a FormatException naming the object.
    static std::int32_t GetLayoutCode(const eng::GameObject& object);
    static std::int32_t ParseLayoutCode(const eng::GameObject& object);
    std::string TypeName() const override { return "EffectObjectInfo"; }
};

}  // namespace game
