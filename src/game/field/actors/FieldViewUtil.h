#pragma once

#include <array>
#include <cstdint>

namespace game {

class FieldViewUtil {
public:
    FieldViewUtil() = delete;

    // Width over height of the layout size the screen manager has selected (4:3, 16:9 or 21:9).
    static float GetAspectRatio();

    // The map kinds on which a tap talks to nothing: the tilted-view kinds, where a point of the flat main
    // camera is not the tile under the finger.
    static constexpr std::array<std::int32_t, 2> kNoTapInteractionKinds{3, 8};
    static bool IsTapInteractionOff(std::int32_t mapKind);
    // Width over height of the screen the screen manager last measured; the layout aspect before it has
    // measured one.
    static float GetScreenAspect();
};

}  // namespace game
