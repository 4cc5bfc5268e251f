#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace eng {
class Component;
class GameObject;
class Graphic;
class Image;
class RectTransform;
class Sprite;
class SpriteRenderer;
class Text;
}  // namespace eng

namespace game {

// Small helpers on UI objects used by every screen. Show and hide touch the engine only when the object's
// own active flag really changes (activation runs notifications and layout work); a missing or destroyed
// target is skipped silently so screens may run with optional parts absent. Main thread only.
class UiExtensions {
public:
    UiExtensions() = delete;

    static void SetComponentActive(eng::Component* component, bool active);
    static void SetObjectActive(eng::GameObject* gameObject, bool active);

    static void SetTextSafe(eng::Text* text, std::string_view value);
    // An empty text hides the label's object and keeps its old text; any other text shows and sets it.
    static void SetTextOrHide(eng::Text* text, std::string_view value);

    static void SetColorSafe(eng::Graphic* graphic, const eng::Color& color);
    // Kept beside SetColorSafe for the callers of the second graphic class; both set the graphic's colour.
    static void SetGraphicColorSafe(eng::Graphic* graphic, const eng::Color& color);

    static void SetSpriteSafe(eng::Image* image, eng::Sprite* sprite);
    // A missing sprite hides the image's object and keeps its old sprite; otherwise shows and sets it.
    static void SetSpriteOrHide(eng::Image* image, eng::Sprite* sprite);
    static void SetRendererSpriteSafe(eng::SpriteRenderer* renderer, eng::Sprite* sprite);

    // Sets the anchored position to (x, y), then the anchors of the numbered preset: 0-8 the nine points
    // (top left to bottom right, row by row), 10-12 vertical stretches (left, right, centre), 13-15
    // horizontal stretches (top, middle, bottom), 16 both. Other numbers leave the anchors alone.
    // The transform setters expect a live transform and throw the engine's null-reference errors otherwise.
    static void SetAnchorPreset(eng::RectTransform* rect, int preset, int x, int y);
    static void SetAnchoredPosition(eng::RectTransform* rect, float x, float y);
    static void SetPivot(eng::RectTransform* rect, float x, float y);
    static void SetPivotX(eng::RectTransform* rect, float x);
    static void SetPivotY(eng::RectTransform* rect, float y);
};

}  // namespace game
