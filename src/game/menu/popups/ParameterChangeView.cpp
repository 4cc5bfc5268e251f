/*
 * Writes, colours, turns and shows or hides the separate parts of a parameter line; which parts
 * belong together is left to the caller. The parts are fields of the base view under other names
 * than the setters use: the arrow is riseIndicator, the caption markLabel, the placeholder
 * extraLabel1 and the marker extraLabel2.
 */
#include "game/menu/popups/ParameterChangeView.h"

#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"

namespace game {

void ParameterChangeView::SetNameText(const std::string& text) {
    UiExtensions::SetTextSafe(nameLabel.get(), text);
}

void ParameterChangeView::SetBeforeText(const std::string& text) {
    UiExtensions::SetTextSafe(oldValueLabel.get(), text);
}

void ParameterChangeView::SetAfterText(const std::string& text) {
    UiExtensions::SetTextSafe(newValueLabel.get(), text);
}

void ParameterChangeView::SetNameColor(std::uint32_t packed) {
    UiExtensions::SetColorSafe(nameLabel.get(), UiColorTable::Unpack(packed));
}

void ParameterChangeView::SetBeforeColor(std::uint32_t packed) {
    UiExtensions::SetColorSafe(oldValueLabel.get(), UiColorTable::Unpack(packed));
}

void ParameterChangeView::SetAfterColor(std::uint32_t packed) {
    UiExtensions::SetColorSafe(newValueLabel.get(), UiColorTable::Unpack(packed));
}

void ParameterChangeView::SetArrowColor(std::uint32_t packed) {
    UiExtensions::SetGraphicColorSafe(riseIndicator.get(), UiColorTable::Unpack(packed));
}

void ParameterChangeView::SetArrowRotation(const eng::Quaternion& rotation) {
    // transform() is called on the arrow itself, so a missing arrow is tested for here. The
    // rotation is relative to the arrow's parent.
    if (eng::Graphic* arrow = riseIndicator.get())
        arrow->transform()->SetLocalRotation(rotation);
}

void ParameterChangeView::SetArrowVisible(bool visible) {
    UiExtensions::SetComponentActive(riseIndicator.get(), visible);
}

void ParameterChangeView::SetValuesVisible(bool visible) {
    UiExtensions::SetComponentActive(oldValueLabel.get(), visible);
    UiExtensions::SetComponentActive(newValueLabel.get(), visible);
}

// Touches the same label as the second half of SetValuesVisible, so the later call wins. To show
// the old value alone, call SetValuesVisible(true) first and SetAfterVisible(false) after it.
void ParameterChangeView::SetAfterVisible(bool visible) {
    UiExtensions::SetComponentActive(newValueLabel.get(), visible);
}

void ParameterChangeView::SetNameVisible(bool visible) {
    UiExtensions::SetComponentActive(nameLabel.get(), visible);
}

void ParameterChangeView::SetCaptionVisible(bool visible) {
    UiExtensions::SetComponentActive(markLabel.get(), visible);
}

void ParameterChangeView::SetPlaceholderVisible(bool visible) {
    UiExtensions::SetComponentActive(extraLabel1.get(), visible);
}

void ParameterChangeView::SetMarkerVisible(bool visible) {
    UiExtensions::SetComponentActive(extraLabel2.get(), visible);
}

}  // namespace game
