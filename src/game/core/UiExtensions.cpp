/*
 * Applies small changes to UI objects under two policies for a bad target. The show, text, colour
 * and sprite helpers test it with Alive and return quietly, while the transform setters go through
 * Live, which fails loudly. The OrHide helpers also switch the object's visibility according to
 * whether there is something to show.
 */
#include "game/core/UiExtensions.h"

#include <array>
#include <optional>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// Fractions of the parent's rectangle. Equal corners pin the rectangle to a point; corners that
// differ along an axis stretch it with the parent on that axis.
struct Anchors {
    eng::Vector2 min;
    eng::Vector2 max;
};

// Indexed by preset number; 9 has no anchors.
constexpr std::array<std::optional<Anchors>, 17> kPresets{{
    Anchors{{0.0f, 1.0f}, {0.0f, 1.0f}},
    Anchors{{0.5f, 1.0f}, {0.5f, 1.0f}},
    Anchors{{1.0f, 1.0f}, {1.0f, 1.0f}},
    Anchors{{0.0f, 0.5f}, {0.0f, 0.5f}},
    Anchors{{0.5f, 0.5f}, {0.5f, 0.5f}},
    Anchors{{1.0f, 0.5f}, {1.0f, 0.5f}},
    Anchors{{0.0f, 0.0f}, {0.0f, 0.0f}},
    Anchors{{0.5f, 0.0f}, {0.5f, 0.0f}},
    Anchors{{1.0f, 0.0f}, {1.0f, 0.0f}},
    std::nullopt,
    Anchors{{0.0f, 0.0f}, {0.0f, 1.0f}},
    Anchors{{1.0f, 0.0f}, {1.0f, 1.0f}},
    Anchors{{0.5f, 0.0f}, {0.5f, 1.0f}},
    Anchors{{0.0f, 1.0f}, {1.0f, 1.0f}},
    Anchors{{0.0f, 0.5f}, {1.0f, 0.5f}},
    Anchors{{0.0f, 0.0f}, {1.0f, 0.0f}},
    Anchors{{0.0f, 0.0f}, {1.0f, 1.0f}},
}};

// The transform setters have no null test of their own: fail as dereferencing the engine reference does.
eng::RectTransform& Live(eng::RectTransform* rect) {
    // Dereferencing the temporary Ref does the check; the returned reference is to the transform
    // itself, so it outlives the Ref.
    return *eng::Ref<eng::RectTransform>(rect);
}

}  // namespace

void UiExtensions::SetComponentActive(eng::Component* component, bool active) {
    if (!eng::Alive(component))
        return;
    if (component->gameObject()->activeSelf() != active)
        SetObjectActive(component->gameObject(), active);
}

void UiExtensions::SetObjectActive(eng::GameObject* gameObject, bool active) {
    if (!eng::Alive(gameObject))
        return;
    // This compares the object's own flag, not its visibility: an object with the flag set stays
    // hidden under an inactive parent, and asking to show it changes nothing.
    if (gameObject->activeSelf() != active)
        gameObject->SetActive(active);
}

void UiExtensions::SetTextSafe(eng::Text* text, std::string_view value) {
    if (eng::Alive(text))
        text->set_text(std::string(value));
}

void UiExtensions::SetTextOrHide(eng::Text* text, std::string_view value) {
    if (!eng::Alive(text))
        return;
    if (value.empty()) {
        text->gameObject()->SetActive(false);
        return;
    }
    text->gameObject()->SetActive(true);
    text->set_text(std::string(value));
}

void UiExtensions::SetColorSafe(eng::Graphic* graphic, const eng::Color& color) {
    if (eng::Alive(graphic))
        graphic->set_color(color);
}

void UiExtensions::SetGraphicColorSafe(eng::Graphic* graphic, const eng::Color& color) {
    SetColorSafe(graphic, color);
}

void UiExtensions::SetSpriteSafe(eng::Image* image, eng::Sprite* sprite) {
    // The sprite is not tested here, so a null one is handed to the image, whose object stays as
    // visible as it was.
    if (eng::Alive(image))
        image->set_sprite(sprite);
}

void UiExtensions::SetSpriteOrHide(eng::Image* image, eng::Sprite* sprite) {
    if (!eng::Alive(image))
        return;
    // A destroyed sprite counts as missing too, not just a null pointer.
    if (!eng::Alive(sprite)) {
        image->gameObject()->SetActive(false);
        return;
    }
    image->gameObject()->SetActive(true);
    image->set_sprite(sprite);
}

void UiExtensions::SetRendererSpriteSafe(eng::SpriteRenderer* renderer, eng::Sprite* sprite) {
    if (eng::Alive(renderer))
        renderer->set_sprite(sprite);
}

void UiExtensions::SetAnchorPreset(eng::RectTransform* rect, int preset, int x, int y) {
    eng::RectTransform& target = Live(rect);
    // The position is written before the preset is looked at, so an unknown number still moves the
    // rectangle.
    target.set_anchoredPosition({static_cast<float>(x), static_cast<float>(y)});
    if (preset < 0 || preset >= static_cast<int>(kPresets.size()))
        return;
    const std::optional<Anchors>& anchors = kPresets[static_cast<std::size_t>(preset)];
    // Preset 9 passes the range test but has no anchors, so it ends here.
    if (!anchors)
        return;
    // Preset 13 sets min (0, 1) and max (1, 1): the full width along the parent's top edge.
    target.set_anchorMin(anchors->min);
    target.set_anchorMax(anchors->max);
}

void UiExtensions::SetAnchoredPosition(eng::RectTransform* rect, float x, float y) {
    Live(rect).set_anchoredPosition({x, y});
}

void UiExtensions::SetPivot(eng::RectTransform* rect, float x, float y) {
    Live(rect).set_pivot({x, y});
}

void UiExtensions::SetPivotX(eng::RectTransform* rect, float x) {
    eng::RectTransform& target = Live(rect);
    // The setter takes both coordinates, so the current y is read back to keep it unchanged.
    target.set_pivot({x, target.pivot().y});
}

void UiExtensions::SetPivotY(eng::RectTransform* rect, float y) {
    eng::RectTransform& target = Live(rect);
    target.set_pivot({target.pivot().x, y});
}

}  // namespace game
