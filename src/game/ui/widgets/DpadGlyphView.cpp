/*
 * Switches the pictures of a D-pad glyph, and shows, hides and watches a pair of animated parts.
 * The glyph view turns a direction code into a call on its parts object, which holds the images.
 * The overlays are independent of each other and of the base, so a lit one stays lit until it is
 * switched off by its own code or by Reset.
 */
#include "game/ui/widgets/DpadGlyphView.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "game/core/UiExtensions.h"
#include "game/system/sound/AnimatorUtil.h"

namespace game {

// The order matters: HideAll covers the base too, so showing the base first would leave it hidden.
void DpadGlyphParts::Reset() {
    HideAll();
    ShowBase();
}

void DpadGlyphParts::HideAll() {
    for (eng::Image* image : {base.get(), up.get(), down.get(), left.get(), right.get()})
        UiExtensions::SetComponentActive(image, false);
}

void DpadGlyphParts::ShowBase() {
    UiExtensions::SetComponentActive(base.get(), true);
}

// Sprites and visibility are set by separate calls, so a caller that changes an overlay's picture
// still decides on its own when to show it.
void DpadGlyphParts::SetBaseSprite(eng::Sprite* sprite) {
    UiExtensions::SetSpriteSafe(base.get(), sprite);
}
void DpadGlyphParts::SetUpSprite(eng::Sprite* sprite) {
    UiExtensions::SetSpriteSafe(up.get(), sprite);
}
void DpadGlyphParts::SetDownSprite(eng::Sprite* sprite) {
    UiExtensions::SetSpriteSafe(down.get(), sprite);
}
void DpadGlyphParts::SetLeftSprite(eng::Sprite* sprite) {
    UiExtensions::SetSpriteSafe(left.get(), sprite);
}
void DpadGlyphParts::SetRightSprite(eng::Sprite* sprite) {
    UiExtensions::SetSpriteSafe(right.get(), sprite);
}

void DpadGlyphParts::SetUpVisible(bool visible) {
    UiExtensions::SetComponentActive(up.get(), visible);
}
void DpadGlyphParts::SetDownVisible(bool visible) {
    UiExtensions::SetComponentActive(down.get(), visible);
}
void DpadGlyphParts::SetLeftVisible(bool visible) {
    UiExtensions::SetComponentActive(left.get(), visible);
}
void DpadGlyphParts::SetRightVisible(bool visible) {
    UiExtensions::SetComponentActive(right.get(), visible);
}

void DpadGlyphView::Reset() {
    if (parts)
        parts->Reset();
}

// Only the named overlay changes: after (1, true) and (4, true) both up and right are lit, and (1,
// false) then turns off up alone.
void DpadGlyphView::ShowDirection(int direction, bool visible) {
    if (!parts)
        return;
    switch (direction) {
        case 1:
            parts->SetUpVisible(visible);
            break;
        case 2:
            parts->SetDownVisible(visible);
            break;
        case 3:
            parts->SetLeftVisible(visible);
            break;
        case 4:
            parts->SetRightVisible(visible);
            break;
        default:
            break;
    }
}

void AnimatedPairView::Show() {
    UiExtensions::SetComponentActive(first.get(), true);
    UiExtensions::SetComponentActive(second.get(), true);
}

void AnimatedPairView::Hide() {
    UiExtensions::SetComponentActive(first.get(), false);
    UiExtensions::SetComponentActive(second.get(), false);
}

// Both parts must be unfinished, so the shorter one decides: if one finishes after 1 second and
// the other after 3, this turns false at 1 second.
bool AnimatedPairView::IsPlaying() const {
    return !AnimatorUtil::IsFinished(first.get()) && !AnimatorUtil::IsFinished(second.get());
}

}  // namespace game
