#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {
class IconLabelView;
class IconStrip;
}  // namespace game

namespace game::lists {

// The one-line caption above the battle command menu: a caption part whose text is left-aligned or
// centred, and a plain label in a container for a second text. Missing parts are skipped.
class CaptionWidget : public eng::MonoBehaviour {
public:
    eng::Ref<IconLabelView> captionPart;
    eng::Ref<eng::Text> captionText;
    eng::Ref<eng::Text> plainLabel;
    eng::Ref<eng::GameObject> container;

    // The text without markup; middle-left when leftAligned, else middle-centre.
    void SetText(const std::string& text, bool leftAligned);
    void Clear();
    // Nothing for an empty text; otherwise the container shown with the text in the plain label.
    void ShowText(const std::string& text);
    void SetContainerVisible(bool visible);

    std::string TypeName() const override { return "CaptionWidget"; }
};

// A strip of markers of which a range is shown, over an icon strip.
class MarkerStrip : public eng::MonoBehaviour {
public:
    eng::Ref<IconStrip> icons;

    void Clear();
    void ShowRange(std::int32_t start, std::int32_t count);
    void SetIcons(const std::vector<std::int32_t>& numbers);

    std::string TypeName() const override { return "MarkerStrip"; }
};

}  // namespace game::lists
