#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Sprite;
}  // namespace eng

namespace game {
class IconLabelView;
}  // namespace game

namespace game::title {

// What draws one icon-and-label cell: its icon label. Main thread only.
class IconLabelCellView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<IconLabelView> iconLabel;

    // Skipped without the icon label.
    void SetIcon(eng::Sprite* sprite);
    // Need the icon label (a NullReferenceException otherwise).
    void SetColor(std::uint32_t packedColour);
    // The text without its markup tags; an icon tag in it does not hide a shown icon.
    void SetText(const std::string& text);

    std::string TypeName() const override { return "title::IconLabelCellView"; }
};

}  // namespace game::title
