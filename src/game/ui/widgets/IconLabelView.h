#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng {
class GameObject;
class Sprite;
}  // namespace eng

namespace game {

// A label with an inline icon beside it (names and messages that may carry one icon tag), and an optional
// frame shown with the icon. So far what the popups call: the text, the icon and the colour. Main thread
// only.
class IconLabelView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> label;
    eng::Ref<eng::GameObject> iconFrame;

    // Shows the label and sets its text.
    void SetText(const std::string& text);
    // Hides the icon (with its frame) and the label, and empties the text.
    void Clear();
    // Shows the icon and its frame exactly when a sprite is given (hides both for none); the image takes the
    // sprite only when it differs.
    void SetIcon(eng::Sprite* sprite);
    // The label takes the colour; the icon is greyed with it when the colour is the dimmed entry, else keeps
    // the normal tint.
    void SetColor(std::uint32_t packedColour);

    std::string TypeName() const override { return "IconLabelView"; }
};

// Texts with an inline icon tag. No icon tags are defined yet, so every text is shown as it stands and names
// no icon.
class IconTextMarkup {
public:
    IconTextMarkup() = delete;

    // Writes the text (tag removed) into the view's label and sets its icon; with hideIconWhenNone a text
    // naming no icon hides the icon. Nothing without a view.
    static void SetTextStripped(IconLabelView* view, const std::string& text, bool hideIconWhenNone);
};

}  // namespace game
