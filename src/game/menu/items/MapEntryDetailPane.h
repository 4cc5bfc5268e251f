#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/items/MapEntry.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {
class IconCell;
class SpriteIconSet;
}  // namespace game

namespace game::items {

// The map viewer's detail pane beside the entry list: a place's title, its four numbers and the icons of
// its attributes (one icon object per attribute, placed in the prefab, its key the icon id it stands for).
// Main thread only.
class MapEntryDetailPane : public eng::MonoBehaviour {
public:
    // Every icon hidden, then for each pair in order the first icon whose key is the pair's value shown:
    // two pairs of one icon show it once, a pair without an icon shows nothing.
    void ShowAttributes(const MapAttributePairs& pairs);
    // One of the four number texts (0 to 3); nothing for a missing text or another index.
    void SetNumberText(std::size_t index, std::string_view text);
    void SetTitle(std::string_view text);
    void SetShown(bool shown);
    // The icon set the list made for the pane: each icon gets its key's sprite (a missing sprite keeps the
    // icon's own).
    void SetIconSet(SpriteIconSet* set);

    // Prefab settings.
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::Text> title;
    std::vector<eng::Ref<IconCell>> attributeIcons;
    std::array<eng::Ref<eng::Text>, 4> numberTexts;

    eng::Ref<SpriteIconSet> iconSet;

    std::string TypeName() const override { return "MapEntryDetailPane"; }
};

}  // namespace game::items
