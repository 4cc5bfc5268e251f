#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Component;
class Sprite;
}  // namespace eng

namespace game::title {

class IconLabelCellView;

// One cell of a row of icons with labels (the slot rows of the shop's member slot picker): the row drives
// it through these operations, its view draws it. Without a view only the owner is kept. Main thread only.
class IconLabelCell : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<IconLabelCellView> holder;
    // The row that holds the cell; set by Bind.
    eng::Ref<eng::Component> owner;

    // The cell cleared (icon and label hidden, no text, the normal colour, not highlighted) and given its
    // row.
    void Bind(eng::Component* row);
    void SetIcon(eng::Sprite* sprite);
    void SetColor(std::uint32_t packedColour);
    // The text shown without its markup tags.
    void SetText(const std::string& text);

    std::string TypeName() const override { return "title::IconLabelCell"; }
};

}  // namespace game::title
