/*
 * Places a web view over a UI rectangle and passes page addresses and visibility on to it. Open
 * and Show set the view up on first use, which also runs Layout to turn the rectangle's world
 * corners into screen margins. Later calls to Open keep those margins, so Refresh has to follow a
 * change of the area or the screen size. Reports from the view come back through OnReport, which
 * logs them and then runs the owner's handler.
 */
#include "game/menu/save/WebViewPanel.h"

#include <array>
#include <cmath>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/log/Log.h"

namespace game {

namespace {

// The four world corners of a rectangle: bottom-left, top-left, top-right, bottom-right.
std::array<eng::Vector3, 4> WorldCornersOf(const eng::RectTransform& rect) {
    // With x -100, y -50, width 200 and height 100 the local corners are (-100, -50), (-100, 50),
    // (100, 50) and (100, -50). Layout relies on this order when it picks indices 1 and 3.
    const eng::Rect local = rect.rect();
    return {rect.TransformPoint({local.x, local.y, 0.0f}),
            rect.TransformPoint({local.x, local.y + local.height, 0.0f}),
            rect.TransformPoint({local.x + local.width, local.y + local.height, 0.0f}),
            rect.TransformPoint({local.x + local.width, local.y, 0.0f})};
}

void LogCorners(const char* what, const std::array<eng::Vector3, 4>& corners) {
    std::ostringstream line;
    line << "Web view: " << what << " corners";
    for (const eng::Vector3& corner : corners)
        line << " (" << corner.x << ", " << corner.y << ")";
    Log::Instance().Write(LogLevel::General, line.str());
}

}  // namespace

void WebViewPanel::Initialise() {
    view_.Init(nullptr, nullptr, nullptr, nullptr, [this](const std::string& message) { OnReport(message); });
    initialised_ = true;
    Layout();
}

void WebViewPanel::Show() {
    if (!initialised_)
        Initialise();
}

void WebViewPanel::Open(const std::string& address) {
    // Returning before the setup means an empty address leaves an unused panel uninitialised and
    // loads_ unchanged.
    if (address.empty())
        return;
    if (!initialised_)
        Initialise();
    view_.LoadUrl(address);
    ++loads_;
    view_.SetVisible(true);
}

void WebViewPanel::Refresh() {
    Layout();
    view_.SetVisible(true);
}

void WebViewPanel::OnReport(const std::string& message) {
    Log::Instance().Write(LogLevel::General, kReportPrefix + message);
    if (onEvent)
        onEvent();
}

void WebViewPanel::Layout() {
    eng::RectTransform* rect = area.get();
    // The cast gives null when the panel's own transform is not a RectTransform; the view then
    // keeps whatever margins it had.
    if (!eng::Alive(rect))
        rect = dynamic_cast<eng::RectTransform*>(transform());
    if (rect == nullptr)
        return;
    const std::array<eng::Vector3, 4> corners = WorldCornersOf(*rect);
    LogCorners("area", corners);
    eng::Canvas* canvas = GetComponentInParent<eng::Canvas>();
    eng::Camera* camera = nullptr;
    if (canvas != nullptr) {
        if (auto* canvasRect = dynamic_cast<eng::RectTransform*>(canvas->transform()))
            LogCorners("canvas", WorldCornersOf(*canvasRect));
        camera = canvas->worldCamera();
    }
    // Without a camera the canvas covers the screen: its world points are screen points.
    const auto toScreen = [camera](const eng::Vector3& world) {
        return camera != nullptr ? camera->WorldToScreenPoint(world) : world;
    };
    const eng::Vector3 topLeft = toScreen(corners[1]);
    const eng::Vector3 bottomRight = toScreen(corners[3]);
    // On a 1920 by 1080 screen, a top-left of (100, 980) and a bottom-right of (1820, 60) give
    // left 100, top 100, right 100 and bottom 60. The conversion further down cuts toward zero, so
    // 100.7 becomes 100.
    const float left = topLeft.x;
    const float top = static_cast<float>(eng::Screen::height()) - topLeft.y;
    const float right = static_cast<float>(eng::Screen::width()) - bottomRight.x;
    const float bottom = bottomRight.y;
    std::ostringstream line;
    line << "Web view: margins left " << left << " top " << top << " right " << right << " bottom " << bottom;
    Log::Instance().Write(LogLevel::General, line.str());
    view_.SetMargins(static_cast<std::int32_t>(std::trunc(left)), static_cast<std::int32_t>(std::trunc(top)),
                     static_cast<std::int32_t>(std::trunc(right)),
                     static_cast<std::int32_t>(std::trunc(bottom)));
}

}  // namespace game
