/*
 * Opens a web page in a popup by passing its address to the web view panel, and takes both down
 * again on closing. Open stores the close action, and the close button leads to CloseByPlayer,
 * which runs Close before that action. A missing panel or close button is skipped, so Open and
 * Close still run without them.
 */
#include "game/menu/save/WebPagePopup.h"

#include <utility>

#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/menu/save/WebViewPanel.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/LabeledButton.h"

namespace game {

namespace {

std::string WebPageText(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->GetText(MessageKeys::At(place))
                                       : std::string();
}

}  // namespace

void WebPagePopup::Open(const std::string& address, Action onClosed) {
    Log::Instance().Write(LogLevel::General, kOpenPrefix + address);
    address_ = address;
    onClosed_ = std::move(onClosed);
    SetTexts();
    UiExtensions::SetObjectActive(gameObject(), true);
    WebViewPanel* panel = webViewPanel.get();
    if (eng::Alive(panel)) {
        UiExtensions::SetObjectActive(panel->gameObject(), true);
        panel->Open(address);
        // The handler is held by the same panel it points to, so it captures the raw pointer and
        // needs nothing from this popup.
        panel->onEvent = [panel] { panel->SetVisible(true); };
    }
    if (closeButton)
        LabeledButton::BindClick(closeButton->button.get(), [this] { CloseByPlayer(); });
}

void WebPagePopup::SetTexts() {
    UiExtensions::SetTextSafe(caption.get(), WebPageText(kCaptionKey));
    if (closeButton)
        UiExtensions::SetTextSafe(closeButton->label.get(), WebPageText(kCloseKey));
}

void WebPagePopup::Close() {
    if (WebViewPanel* panel = webViewPanel.get(); eng::Alive(panel)) {
        UiExtensions::SetObjectActive(panel->gameObject(), false);
        panel->SetVisible(false);
    }
    address_.clear();
    UiExtensions::SetObjectActive(gameObject(), false);
}

void WebPagePopup::CloseByPlayer() {
    // Closing first means the action finds the popup already hidden and address() empty.
    Close();
    Log::Instance().Write(LogLevel::General, kClosedLine);
    if (onClosed_)
        onClosed_();
}

bool WebPagePopup::IsOpen() const {
    // Read from the component's state, not from address_, so a popup opened with an empty address
    // can still count as open.
    return isActiveAndEnabled();
}

}  // namespace game
