#pragma once

#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/system/platform/WebViewShim.h"

namespace game {

class LabeledButton;

// A web page shown in a popup over the screen: the address is logged and loaded into the in-game web view,
// and closing (its close button) hides the view and the popup and runs the action given with the page.
// Main thread only.
class WebPagePopup : public eng::MonoBehaviour {
public:
    using Action = std::function<void()>;

    // Prefab settings.
    eng::Ref<LabeledButton> closeButton;

    // Shown with the address loaded; `closeAction` (may be empty) runs when the player closes it.
    void Open(const std::string& address, Action closeAction);
    // The view hidden and reset, the popup hidden; the close action is not run.
    void Close();
    // Close, then the close action once.
    void CloseByPlayer();

    const std::string& address() const { return address_; }
    bool IsOpen() const;

    std::string TypeName() const override { return "WebPagePopup"; }

private:
    WebViewShim view_;
    std::string address_;
    Action closeAction_;
};

}  // namespace game
