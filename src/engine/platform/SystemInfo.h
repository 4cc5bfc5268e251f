#pragma once

namespace eng {

// Facts about the machine the game runs on.
class SystemInfo {
public:
    // The number of logical processors (at least 1); tests fix it with SetProcessorCount.
    static int processorCount();
    // Fixes the count the engine reports (a value below 1 goes back to the machine's); reset at shutdown.
    static void SetProcessorCount(int count);
};

}  // namespace eng
