/*
 * Keeps the accepted text and passes it to the label; without wrap the line breaks are replaced in
 * the stored copy, so text() returns the flattened form too.
 */
#include "game/menu/owned/InfoTextPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"

namespace game::owned {

void InfoTextPanel::SetText(const std::string& text, bool wrap, bool force) {
    if (locked_ && !force)
        return;
    text_ = text;
    if (!wrap)
        std::replace(text_.begin(), text_.end(), '\n', ' ');
    UiExtensions::SetTextSafe(label.get(), text_);
}

void InfoTextPanel::SetEmptyMarkerVisible(bool visible) {
    UiExtensions::SetObjectActive(emptyMarker.get(), visible);
}

}  // namespace game::owned
