/*
 * Fills the battle menu's caption and its strip of markers by passing each call on to the widget
 * that draws it. The caption text and the plain label are independent: clearing the first leaves
 * the second and its container as they were.
 */
#include "game/menu/lists/CaptionWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/IconStrip.h"

namespace game::lists {

// Text and alignment go to two separate references, so the alignment is set only when captionText
// is assigned.
void CaptionWidget::SetText(const std::string& text, bool leftAligned) {
    IconTextMarkup::SetTextStripped(captionPart.get(), text, true);
    if (captionText)
        captionText->set_alignment(leftAligned ? eng::TextAnchor::MiddleLeft : eng::TextAnchor::MiddleCenter);
}

void CaptionWidget::Clear() {
    if (captionPart)
        captionPart->Clear();
}

// An empty text returns before anything changes, so a container already shown stays up with its
// old text; hiding it takes SetContainerVisible(false).
void CaptionWidget::ShowText(const std::string& text) {
    if (text.empty())
        return;
    SetContainerVisible(true);
    if (plainLabel)
        plainLabel->set_text(text);
}

void CaptionWidget::SetContainerVisible(bool visible) {
    if (container)
        container->SetActive(visible);
}

void MarkerStrip::Clear() {
    if (icons)
        icons->Clear();
}

void MarkerStrip::ShowRange(std::int32_t start, std::int32_t count) {
    if (icons)
        icons->ShowRange(start, count);
}

void MarkerStrip::SetIcons(const std::vector<std::int32_t>& numbers) {
    if (icons)
        icons->SetIcons(numbers);
}

}  // namespace game::lists
