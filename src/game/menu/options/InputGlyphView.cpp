/*
 * Applies visibility, texts and sprites to the parts of an input glyph. ResetTexts empties the
 * texts and hides the listed images; Reset builds on it, restoring the join mark's text and
 * showing the caption and key names so they are ready to be filled. Choosing a sprite and showing
 * its glyph are separate calls, and neither implies the other.
 */
#include "game/menu/options/InputGlyphView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"

namespace game::options {

namespace {
// The key names are written over light key caps.
constexpr std::int32_t kKeyNameColour = 8;

void ShowImage(eng::Image* image, bool shown) {
    if (image == nullptr)
        return;
    image->gameObject()->SetActive(shown);
    // The parent frame is switched along with the image, since an active image under an inactive
    // parent would not be drawn.
    if (eng::Transform* parent = image->transform()->parent())
        parent->gameObject()->SetActive(shown);
}

void ResetText(eng::Text* text, std::int32_t colour, bool shown) {
    if (text == nullptr)
        return;
    text->set_text("");
    text->set_color(UiColorTable::GetColor(colour));
    text->gameObject()->SetActive(shown);
}
}  // namespace

void InputGlyphView::ResetTexts() {
    // Goes by the images list, not by firstImage and secondImage, so a glyph is hidden here only
    // if it is in that list too.
    for (const eng::Ref<eng::Image>& image : images)
        ShowImage(image.get(), false);
    for (const eng::Ref<eng::Text>& text : keyNameTexts)
        ResetText(text.get(), kKeyNameColour, false);
    // Passing the current active state back in leaves visibility unchanged, so the caption and the
    // join mark are emptied and recoloured but not hidden.
    ResetText(caption.get(), UiColorTable::kNormalText, caption && caption->gameObject()->activeSelf());
    ResetText(joinMark.get(), UiColorTable::kNormalText, joinMark && joinMark->gameObject()->activeSelf());
}

void InputGlyphView::Reset() {
    ResetTexts();
    // Has to follow ResetTexts, which empties the mark. Its visibility is left alone and is set
    // through SetJoinMarkShown.
    UiExtensions::SetTextSafe(joinMark.get(), kJoinMark);
    UiExtensions::SetObjectActive(caption ? caption->gameObject() : nullptr, true);
    for (const eng::Ref<eng::Text>& text : keyNameTexts)
        UiExtensions::SetObjectActive(text ? text->gameObject() : nullptr, true);
}

void InputGlyphView::SetFirstGlyphShown(bool shown) {
    ShowImage(firstImage.get(), shown);
}

void InputGlyphView::SetSecondGlyphShown(bool shown) {
    ShowImage(secondImage.get(), shown);
}

void InputGlyphView::SetFirstGlyphSprite(eng::Sprite* sprite) {
    if (firstImage) {
        firstImage->set_sprite(sprite);
        // The native size is taken from the current sprite, so the sprite has to be set first.
        firstImage->SetNativeSize();
    }
}

void InputGlyphView::SetSecondGlyphSprite(eng::Sprite* sprite) {
    if (secondImage) {
        secondImage->set_sprite(sprite);
        secondImage->SetNativeSize();
    }
}

void InputGlyphView::SetCaption(const std::string& text) {
    UiExtensions::SetTextSafe(caption.get(), text);
}

void InputGlyphView::SetJoinMarkShown(bool shown) {
    UiExtensions::SetObjectActive(joinMark ? joinMark->gameObject() : nullptr, shown);
}

}  // namespace game::options
