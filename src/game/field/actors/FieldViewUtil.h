#pragma once

namespace game {

class FieldViewUtil {
public:
    FieldViewUtil() = delete;

    // Width over height of the layout size the screen manager has selected (4:3, 16:9 or 21:9).
    static float GetAspectRatio();
    // Width over height of the screen the screen manager last measured; the layout aspect before it has
    // measured one.
    static float GetScreenAspect();
};

}  // namespace game
