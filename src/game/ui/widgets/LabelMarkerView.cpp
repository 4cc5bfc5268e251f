/*
 * Passes text, colour and visibility for a label and its marker to the shared UI helpers. Reset
 * hides the marker and restores the colour but leaves the label's text and visibility alone, so a
 * reused view still needs SetText and ShowLabel.
 */
#include "game/ui/widgets/LabelMarkerView.h"

#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"

namespace game {

void LabelMarkerView::Reset() {
    UiExtensions::SetComponentActive(marker.get(), false);
    UiExtensions::SetColorSafe(label.get(), UiColorTable::GetColor(UiColorTable::kNormalText));
}

void LabelMarkerView::SetText(const std::string& text) {
    if (!text.empty())
        UiExtensions::SetTextSafe(label.get(), text);
}

void LabelMarkerView::SetColour(std::uint32_t packedColour) {
    UiExtensions::SetColorSafe(label.get(), UiColorTable::Unpack(packedColour));
}

void LabelMarkerView::SetMarkerShown(bool shown) {
    UiExtensions::SetComponentActive(marker.get(), shown);
}

void LabelMarkerView::ShowLabel() {
    UiExtensions::SetComponentActive(label.get(), true);
}

}  // namespace game
