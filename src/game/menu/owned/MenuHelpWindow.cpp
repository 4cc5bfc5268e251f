/*
 * Keeps one help text and shows its frame only while that text has content. Both setters go
 * through SetText, where pinned_ decides whether a new text is taken.
 */
#include "game/menu/owned/MenuHelpWindow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/MessageTable.h"

namespace game::owned {

void MenuHelpWindow::Initialize() {
    UiExtensions::SetObjectActive(frame.get(), false);
    UiExtensions::SetObjectActive(firstHeader.get(), false);
    UiExtensions::SetObjectActive(secondHeader.get(), false);
    UiExtensions::SetTextSafe(helpText.get(), "");
    // Without a message table the caption shows the key itself.
    const std::string& key = MessageKeys::At(MessageKeys::MenuHelpCaption);
    UiExtensions::SetTextSafe(caption.get(),
                              MessageTable::HasInstance() ? MessageTable::Instance()->Get(key, true) : key);
    text_.clear();
    pinned_ = false;
}

void MenuHelpWindow::SetText(const std::string& text, bool format, bool force) {
    if (pinned_ && !force)
        return;
    pinned_ = false;
    // The frame test below uses the text after substitution, so a text that substitutes to nothing
    // hides the frame.
    text_ = format && MessageTable::HasInstance() ? MessageTable::Instance()->Substitute(text) : text;
    UiExtensions::SetTextSafe(helpText.get(), text_);
    UiExtensions::SetObjectActive(frame.get(), !text_.empty());
}

// SetText clears pinned_, so the pin has to be set after the call.
void MenuHelpWindow::SetPinnedText(const std::string& text, bool format) {
    SetText(text, format, true);
    pinned_ = true;
}

void MenuHelpWindow::ShowRoot(bool shown) {
    UiExtensions::SetObjectActive(root.get(), shown);
}

void MenuHelpWindow::ShowFirstHeader(bool first) {
    UiExtensions::SetObjectActive(firstHeader.get(), first);
    UiExtensions::SetObjectActive(secondHeader.get(), !first);
}

}  // namespace game::owned
