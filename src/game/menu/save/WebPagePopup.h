#pragma once

#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}  // namespace eng

namespace game {

class LabeledButton;
class WebViewPanel;

// A web page shown in a popup over the screen: a caption, a close button and the web view panel. The
// address is logged and loaded into the panel; closing by its button hides the view and the popup and runs
// the action given with the page, once per click. Main thread only.
class WebPagePopup : public eng::MonoBehaviour {
public:
    using Action = std::function<void()>;

    // The fixed base of the page addresses the menus build; never read from data or typed text.
    static constexpr const char* kBaseAddress = "https://kestrel.example.org/";
    static constexpr const char* kOpenPrefix = "Web page: opening ";
    static constexpr const char* kClosedLine = "Web page: closed by the player";
    static constexpr std::int32_t kCaptionKey = 389;
    static constexpr std::int32_t kCloseKey = 226;

    // Prefab settings.
    eng::Ref<WebViewPanel> webViewPanel;
    eng::Ref<LabeledButton> closeButton;
    eng::Ref<eng::Text> caption;

    // Shown with its texts and the address loaded (an empty address loads nothing); `onClosed` (may be empty)
    // runs when the player closes it.
    void Open(const std::string& address, Action onClosed);
    // The caption and the close button's label.
    void SetTexts();
    // The view hidden, the panel and the popup hidden; the close action is not run.
    void Close();
    // What the close button does: Close, then the close action.
    void CloseByPlayer();

    const std::string& address() const { return address_; }
    bool IsOpen() const;

    std::string TypeName() const override { return "WebPagePopup"; }

private:
    std::string address_;
    Action onClosed_;
};

}  // namespace game
