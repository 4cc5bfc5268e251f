#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/system/platform/WebViewShim.h"

namespace eng {
class RectTransform;
}  // namespace eng

namespace game {

// The in-game web view over the screen rectangle of its area: its four margins worked out from the area's
// corners, initialised once (on the first show or open) and loading the addresses it is given. On a platform
// without a web view the shim records the calls and loads nothing. Main thread only.
class WebViewPanel : public eng::MonoBehaviour {
public:
    using Action = std::function<void()>;

    // The prefix of the log line of every report the web view makes.
    static constexpr const char* kReportPrefix = "Web view: ";

    // Prefab settings: the rectangle the view covers (the panel's own when unset).
    eng::Ref<eng::RectTransform> area;
    // Run on every report of the web view.
    Action onEvent;

    // Initialises the view and lays it out the first time; afterwards nothing.
    void Show();
    // An empty address does nothing; otherwise the view is initialised and laid out once, then the address is
    // loaded and the view made visible.
    void Open(const std::string& address);
    // Laid out again and made visible.
    void Refresh();
    void Hide() { view_.SetVisible(false); }
    void SetVisible(bool on) { view_.SetVisible(on); }
    // The view's report: logged with the prefix, then onEvent.
    void OnReport(const std::string& message);
    // The margins between the area's screen rectangle and the screen's edges (screen y grows upwards), logged
    // and handed to the view as whole pixels: left, top, right, bottom.
    void Layout();

    bool initialised() const { return initialised_; }
    // The addresses loaded so far.
    std::int32_t loads() const { return loads_; }
    const WebViewShim& view() const { return view_; }

    std::string TypeName() const override { return "WebViewPanel"; }

private:
    void Initialise();

    WebViewShim view_;
    bool initialised_ = false;
    std::int32_t loads_ = 0;
};

}  // namespace game
