/*
 * Colours one caption's text as highlighted or normal, either on each call or just when the wanted
 * state differs from the kept flag.
 */
#include "game/menu/party/HighlightCaptionPart.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/core/SharedUiBody.h"
#include "game/core/UiColorTable.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void HighlightCaptionPart::Reset() const {
    UiViewUtil::ResetLabel(text.get(), UiColorTable::Get(UiColorTable::kNormalText));
}

void HighlightCaptionPart::SetHighlighted(bool on) const {
    SharedUiBody::SetColorOfField(
        text.get(), UiColorTable::Get(on ? UiColorTable::kHighlight : UiColorTable::kNormalText));
}

// Writes the kept flag; Reset and SetHighlighted are const and leave it as it was.
void HighlightCaptionPart::SetHighlightedIfChanged(bool on) {
    if (on == highlighted)
        return;
    SetHighlighted(on);
    highlighted = on;
}

}  // namespace game
