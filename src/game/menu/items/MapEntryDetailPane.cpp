/*
 * Pushes what the map list has selected into the pane's texts and icons, through helpers that take
 * the raw, possibly null, widget pointers. SetIconSet gives the attribute icons their sprites, and
 * ShowAttributes later only picks which of them are visible.
 */
#include "game/menu/items/MapEntryDetailPane.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/ui/managers/SpriteIconSet.h"
#include "game/ui/widgets/IconCell.h"

namespace game::items {

void MapEntryDetailPane::ShowAttributes(const MapAttributePairs& pairs) {
    std::vector<std::int32_t> values;
    values.reserve(pairs.size());
    // The map iterates by ascending position, so pairs {0: 7, 1: 3} pass on 7, then 3.
    for (const auto& [position, value] : pairs)
        values.push_back(value);
    IconCell::ShowFirstOfEach(attributeIcons, values);
}

void MapEntryDetailPane::SetNumberText(std::size_t index, std::string_view text) {
    if (index < numberTexts.size())
        UiExtensions::SetTextSafe(numberTexts[index].get(), text);
}

void MapEntryDetailPane::SetTitle(std::string_view text) {
    UiExtensions::SetTextSafe(title.get(), text);
}

void MapEntryDetailPane::SetShown(bool shown) {
    UiExtensions::SetObjectActive(root.get(), shown);
}

void MapEntryDetailPane::SetIconSet(SpriteIconSet* set) {
    // Stored even when null, in which case the icons keep their present sprites.
    iconSet = set;
    if (!eng::Alive(set))
        return;
    for (const eng::Ref<IconCell>& cell : attributeIcons)
        if (eng::Alive(cell.get()))
            cell->SetIcon(set->GetIconSprite(cell->key), 1.0f);
}

}  // namespace game::items
