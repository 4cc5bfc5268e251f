#pragma once

namespace eng {

// The monitor the game runs on.
class Display {
public:
    // The main display's native size, whatever the window's size and mode.
    static int systemWidth();
    static int systemHeight();
};

}  // namespace eng
