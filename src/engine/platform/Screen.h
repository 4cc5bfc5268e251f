#pragma once

#include <optional>
#include <vector>

#include "engine/math/Rect.h"

namespace eng {

enum class FullScreenMode {
    ExclusiveFullScreen = 0,
    FullScreenWindow = 1,
    MaximizedWindow = 2,
    Windowed = 3
};

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
    friend bool operator==(const Resolution&, const Resolution&) = default;
};

// Engine-wide screen state (Screen is its static face). A resolution change takes effect at the next frame.
struct ScreenState {
    int width = 1920;
    int height = 1080;
    // The main display's native size (Display).
    int displayWidth = 1920;
    int displayHeight = 1080;
    FullScreenMode mode = FullScreenMode::Windowed;
    Resolution current{1920, 1080, 60};
    std::vector<Resolution> resolutions{{1280, 720, 60}, {1600, 900, 60}, {1920, 1080, 60}};
    float dpi = 96.0f;
    bool pending = false;
    Resolution pendingSize;
    FullScreenMode pendingMode = FullScreenMode::Windowed;
    // The part of the screen clear of notches and rounded corners, in pixels; none: the whole screen.
    std::optional<Rect> safeArea;
};

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static FullScreenMode fullScreenMode();
    static void set_fullScreenMode(FullScreenMode mode);
    static bool fullScreen();
    static Resolution currentResolution();
    static std::vector<Resolution> resolutions();
    static void SetResolution(int width, int height, FullScreenMode mode, int refreshRate = 0);
    // Applies a requested change; the frame loop calls it at the start of a frame.
    static void ApplyPending();
    // For tests and the host: the display's size and modes; the window takes the display's size.
    static void SetDisplay(int width, int height, std::vector<Resolution> resolutions);
    // The safe area in pixels: the one set, else the whole screen (0, 0, width, height).
    static Rect safeArea();
    // For tests and the host: a safe area of a device; none gives the whole screen again.
    static void SetSafeArea(std::optional<Rect> area);
};

}  // namespace eng
