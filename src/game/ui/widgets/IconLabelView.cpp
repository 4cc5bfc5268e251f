#include "game/ui/widgets/IconLabelView.h"

#include "engine/core/GameObject.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"

namespace game {

void IconLabelView::ResetLabel() {
    UiExtensions::SetComponentActive(icon.get(), false);
    UiExtensions::SetComponentActive(label.get(), false);
    UiExtensions::SetTextSafe(label.get(), "");
    UiExtensions::SetColorSafe(label.get(), UiColorTable::GetColor(UiColorTable::kNormalText));
}

void IconLabelView::Clear() {
    highlighted_ = false;
    ResetLabel();
    UiExtensions::SetComponentActive(icon.get(), true);
    UiExtensions::SetComponentActive(label.get(), true);
    UiExtensions::SetTextSafe(label.get(), "");
}

void IconLabelView::SetText(const std::string& text) {
    UiExtensions::SetComponentActive(label.get(), true);
    UiExtensions::SetTextSafe(label.get(), text);
}

void IconLabelView::SetIcon(eng::Sprite* sprite) {
    const bool shown = sprite != nullptr;
    UiExtensions::SetComponentActive(icon.get(), shown);
    UiExtensions::SetObjectActive(iconFrame.get(), shown);
    if (icon && icon->sprite() != sprite)
        UiExtensions::SetSpriteSafe(icon.get(), sprite);
}

void IconLabelView::SetHighlighted(bool on) {
    SetHighlightColor(on);
    highlighted_ = on;
}

void IconLabelView::SetHighlightColor(bool on) {
    UiExtensions::SetColorSafe(
        label.get(), UiColorTable::GetColor(on ? UiColorTable::kHighlight : UiColorTable::kNormalText));
}

void IconLabelView::SetColor(std::uint32_t packedColour) {
    UiExtensions::SetColorSafe(label.get(), UiColorTable::Unpack(packedColour));
    const std::int32_t iconEntry = packedColour == UiColorTable::Get(UiColorTable::kDimmed)
                                       ? UiColorTable::kDimmed
                                       : UiColorTable::kNormalText;
    UiExtensions::SetGraphicColorSafe(icon.get(), UiColorTable::GetColor(iconEntry));
}

void IconLabelView::SetAlignment(eng::TextAnchor alignment) {
    if (label)
        label->set_alignment(alignment);
}

void IconLabelView::SetLabelText(const std::string& text) {
    UiExtensions::SetTextSafe(label.get(), text);
}

void IconLabelView::HideIcon() {
    UiExtensions::SetComponentActive(icon.get(), false);
}

}  // namespace game
