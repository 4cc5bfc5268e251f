/*
 * Drives an icon, its frame and a label as one unit. SetText switches the label on, SetIcon
 * switches icon and frame together, and Clear hides all three and empties the text, so a cleared
 * view needs both calls to show fully again.
 */
#include "game/ui/widgets/IconLabelView.h"

#include "engine/core/GameObject.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"

namespace game {

void IconLabelView::SetText(const std::string& text) {
    UiExtensions::SetComponentActive(label.get(), true);
    UiExtensions::SetTextSafe(label.get(), text);
}

void IconLabelView::Clear() {
    UiExtensions::SetComponentActive(icon.get(), false);
    UiExtensions::SetObjectActive(iconFrame.get(), false);
    UiExtensions::SetComponentActive(label.get(), false);
    UiExtensions::SetTextSafe(label.get(), "");
}

void IconLabelView::SetIcon(eng::Sprite* sprite) {
    const bool shown = sprite != nullptr;
    UiExtensions::SetComponentActive(icon.get(), shown);
    UiExtensions::SetObjectActive(iconFrame.get(), shown);
    // Clear hides the icon but leaves its sprite, so visibility is set above even when the sprite
    // is the same and this assignment is skipped.
    if (icon && icon->sprite() != sprite)
        UiExtensions::SetSpriteSafe(icon.get(), sprite);
}

void IconLabelView::SetColor(std::uint32_t packedColour) {
    UiExtensions::SetColorSafe(label.get(), UiColorTable::Unpack(packedColour));
    // The icon does not take the label's colour: the dimmed colour dims it too, while a label in
    // another colour leaves it in the normal text colour.
    const std::int32_t iconEntry = packedColour == UiColorTable::Get(UiColorTable::kDimmed)
                                       ? UiColorTable::kDimmed
                                       : UiColorTable::kNormalText;
    UiExtensions::SetGraphicColorSafe(icon.get(), UiColorTable::GetColor(iconEntry));
}

void IconTextMarkup::SetTextStripped(IconLabelView* view, const std::string& text, bool hideIconWhenNone) {
    if (view == nullptr || !eng::Alive(view))
        return;
    eng::Sprite* sprite = nullptr;
    // The text goes straight to the label, not through SetText, which would also switch the label
    // on.
    UiExtensions::SetTextSafe(view->label.get(), text);
    view->SetIcon(sprite);
    if (hideIconWhenNone && sprite == nullptr)
        UiExtensions::SetComponentActive(view->icon.get(), false);
}

}  // namespace game
