/*
 * Build hides every slot, then shows an icon in the slots whose record has a new number and a
 * sprite, with CreateIcon turning that number into an atlas sprite name.
 */
#include "game/ui/widgets/CharacterIconList.h"

#include <algorithm>
#include <cstdint>

#include "engine/ui/Image.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/MasterRecord.h"
#include "game/ui/widgets/IconSlotGroup.h"
#include "game/ui/widgets/TagSpriteSource.h"

namespace game {

void CharacterIconList::HideAll() {
    if (IconSlotGroup* group = slots.get())
        group->HideAll();
}

eng::Sprite* CharacterIconList::CreateIcon(const MasterRecord* record) {
    const std::string number =
        record != nullptr ? std::to_string(record->GetInt(kIconColumn)) : std::string();
    return TagSpriteSource::AtlasSprite(kAtlasKey, kSpritePrefix + number);
}

void CharacterIconList::Build(const std::vector<const MasterRecord*>& records) {
    HideAll();
    IconSlotGroup* group = slots.get();
    if (group == nullptr)
        return;
    std::vector<std::int32_t> seen;
    // Records and images share the index, so skipped records leave gaps: numbers 7, 7, 9 fill
    // images 0 and 2 and leave image 1 hidden.
    for (std::size_t i = 0; i < group->images.size(); ++i) {
        const MasterRecord* record = i < records.size() ? records[i] : nullptr;
        if (record == nullptr)
            continue;
        const std::int32_t id = record->GetInt(kIconColumn);
        if (std::find(seen.begin(), seen.end(), id) != seen.end())
            continue;
        eng::Sprite* sprite = CreateIcon(record);
        if (sprite == nullptr)
            continue;
        // Noted after the sprite is found; a number without a sprite is not marked as shown, and a
        // later record with it is looked up again.
        seen.push_back(id);
        eng::Image* image = group->images[i].get();
        UiExtensions::SetSpriteSafe(image, sprite);
        UiExtensions::SetComponentActive(image, true);
    }
}

}  // namespace game
