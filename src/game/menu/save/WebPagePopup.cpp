#include "game/menu/save/WebPagePopup.h"

#include <utility>

#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/ui/widgets/LabeledButton.h"

namespace game {

void WebPagePopup::Open(const std::string& address, Action closeAction) {
    Log::Instance().Write(LogLevel::General, "Web page: opening " + address);
    address_ = address;
    closeAction_ = std::move(closeAction);
    if (closeButton)
        LabeledButton::BindClick(closeButton->button.get(), [this] { CloseByPlayer(); });
    UiExtensions::SetObjectActive(gameObject(), true);
    view_.SetVisible(true);
    view_.LoadUrl(address);
}

void WebPagePopup::Close() {
    view_.SetVisible(false);
    address_.clear();
    UiExtensions::SetObjectActive(gameObject(), false);
}

void WebPagePopup::CloseByPlayer() {
    const Action action = std::move(closeAction_);
    closeAction_ = nullptr;
    Close();
    if (action)
        action();
}

bool WebPagePopup::IsOpen() const {
    return isActiveAndEnabled();
}

}  // namespace game
