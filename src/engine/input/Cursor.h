#pragma once

namespace eng {

// The mouse cursor's visibility.
class Cursor {
public:
    static bool visible();
    static void set_visible(bool value);
};

}  // namespace eng
