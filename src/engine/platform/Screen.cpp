#include "engine/platform/Screen.h"

#include "engine/core/Engine.h"

namespace eng {

namespace {
ScreenState& S() {
    return Engine::Current().screen();
}
}  // namespace

int Screen::width() {
    return S().width;
}
int Screen::height() {
    return S().height;
}
Rect Screen::safeArea() {
    const ScreenState& s = S();
    return s.safeArea.value_or(Rect(0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height)));
}
void Screen::SetSafeArea(std::optional<Rect> area) {
    S().safeArea = area;
}
float Screen::dpi() {
    return S().dpi;
}
FullScreenMode Screen::fullScreenMode() {
    return S().mode;
}
void Screen::set_fullScreenMode(FullScreenMode mode) {
    ScreenState& s = S();
    SetResolution(s.pending ? s.pendingSize.width : s.width, s.pending ? s.pendingSize.height : s.height,
                  mode);
}
bool Screen::fullScreen() {
    return S().mode != FullScreenMode::Windowed;
}
Resolution Screen::currentResolution() {
    return S().current;
}
std::vector<Resolution> Screen::resolutions() {
    return S().resolutions;
}

void Screen::SetResolution(int width, int height, FullScreenMode mode, int refreshRate) {
    ScreenState& s = S();
    s.pending = true;
    s.pendingSize = Resolution{width, height, refreshRate > 0 ? refreshRate : s.current.refreshRate};
    s.pendingMode = mode;
}

void Screen::ApplyPending() {
    ScreenState& s = S();
    if (!s.pending)
        return;
    s.pending = false;
    s.width = s.pendingSize.width;
    s.height = s.pendingSize.height;
    s.mode = s.pendingMode;
    // In a window the desktop keeps its own resolution; full screen takes the requested one.
    if (s.mode != FullScreenMode::Windowed)
        s.current = s.pendingSize;
}

void Screen::SetDisplay(int width, int height, std::vector<Resolution> resolutions) {
    ScreenState& s = S();
    s.width = width;
    s.height = height;
    s.displayWidth = width;
    s.displayHeight = height;
    s.current = Resolution{width, height, s.current.refreshRate};
    s.resolutions = std::move(resolutions);
}

}  // namespace eng
