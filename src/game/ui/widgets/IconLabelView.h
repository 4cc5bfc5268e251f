#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "game/system/messages/TextMarkup.h"

namespace eng {
class GameObject;
class Sprite;
}  // namespace eng

namespace game {

// A label with an inline icon beside it (names and messages that may carry one icon tag, which
// TextMarkup::SetTextStripped cuts out and shows here), and an optional frame shown with the icon. Every
// change goes through the null-safe setters, so a missing part is skipped. Main thread only.
class IconLabelView : public eng::MonoBehaviour, public ITagLabel {
public:
    // Prefab settings.
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> label;
    eng::Ref<eng::GameObject> iconFrame;

    bool highlighted() const { return highlighted_; }

    // Hides the icon and the label, empties the text and puts it back in the normal colour.
    void ResetLabel();
    // Not highlighted, ResetLabel, then the icon and the label shown again with an empty text; the icon
    // keeps its sprite.
    void Clear();
    // Shows the label and sets its text.
    void SetText(const std::string& text);
    // Shows the icon and its frame exactly when a sprite is given (hides both for none); the image takes the
    // sprite only when it differs.
    void SetIcon(eng::Sprite* sprite) override;
    // The label in the highlight colour when on, the normal colour when off; the flag keeps it.
    void SetHighlighted(bool on);
    // The same colour change without the flag.
    void SetHighlightColor(bool on);
    // The label takes the colour; the icon is greyed with it when the colour is the dimmed entry, else keeps
    // the normal tint.
    void SetColor(std::uint32_t packedColour);
    void SetAlignment(eng::TextAnchor alignment);

    // ITagLabel.
    void SetLabelText(const std::string& text) override;
    void HideIcon() override;

    std::string TypeName() const override { return "IconLabelView"; }

private:
    bool highlighted_ = false;
};

}  // namespace game
