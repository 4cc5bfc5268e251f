/*
 * Writes a name and a caption into parts that may be absent. The two are independent: Clear
 * empties the name alone and leaves the caption and the last alignment as they were.
 */
#include "game/ui/panels/AlignedCaptionLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/TextMarkup.h"
#include "game/ui/panels/AlignedCaptionLabelParts.h"
#include "game/ui/widgets/IconLabelView.h"

namespace game {

void AlignedCaptionLabel::Clear() {
    if (parts)
        parts->ClearName();
}

void AlignedCaptionLabel::SetName(const std::string& text, bool alignLeft) {
    if (!parts)
        return;
    TextMarkup::SetTextStripped(parts->nameLabel.get(), text, true);
    if (parts->layout)
        parts->layout->set_childAlignment(alignLeft ? eng::TextAnchor::MiddleLeft
                                                    : eng::TextAnchor::MiddleCenter);
}

void AlignedCaptionLabel::SetCaption(const std::string& text) {
    // Returning before the object is activated means an empty text neither blanks a shown caption
    // nor reveals a hidden one.
    if (!parts || text.empty())
        return;
    UiExtensions::SetObjectActive(parts->captionObject.get(), true);
    UiExtensions::SetTextSafe(parts->caption.get(), text);
}

// Keeps the caption's text, so showing it again needs no new SetCaption.
void AlignedCaptionLabel::SetCaptionVisible(bool show) {
    if (parts)
        UiExtensions::SetObjectActive(parts->captionObject.get(), show);
}

}  // namespace game
