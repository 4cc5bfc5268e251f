#pragma once

namespace game {

class FieldViewUtil {
public:
    FieldViewUtil() = delete;

    // Width over height of the layout size the screen manager has selected (4:3, 16:9 or 21:9).
    static float GetAspectRatio();
};

}  // namespace game
