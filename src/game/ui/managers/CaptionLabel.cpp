/*
 * Drives one text label through shared UI helpers, looking the caption text up from its
 * message-key place at the moment it is shown.
 */
#include "game/ui/managers/CaptionLabel.h"

#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void CaptionLabel::Clear() {
    UiViewUtil::ResetLabel(label.get(), UiColorTable::Get(UiColorTable::kNormalText));
}

void CaptionLabel::ClearAndShow() {
    // Clear hides the label, so Show has to come after it.
    Clear();
    Show();
}

void CaptionLabel::SetText(const std::string& text) {
    UiExtensions::SetTextSafe(label.get(), text);
}

void CaptionLabel::Show() {
    UiExtensions::SetComponentActive(label.get(), true);
}

void CaptionLabel::SetAlignment(eng::TextAnchor anchor) {
    if (label)
        label->set_alignment(anchor);
}

void CaptionLabel::ShowCaption() {
    Show();
    // The key is read from place on each call, so a changed place takes effect at the next
    // ShowCaption.
    UiViewUtil::SetTextByKeyFormatted(label.get(), MessageKeys::At(place));
}

}  // namespace game
