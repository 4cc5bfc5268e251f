/*
 * Fills one portrait cell from an entry record. SetData follows the entry's int 6 to a linked
 * record for the name, and uses the entry id with that same number to find the portrait's asset
 * group. It keeps only the id, which the grid screen later reads to select, describe and decide.
 */
#include "game/menu/owned/PortraitCell.h"

#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/AssetPathTable.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/MasterTable.h"
#include "game/data/master/RecordDictionary.h"
#include "game/menu/items/MemberCardPage.h"
#include "game/system/messages/FixedText.h"

namespace game::owned {

namespace {
// Null when the master data, the table, its records or the id is missing; callers then show an
// empty name.
const MasterRecord* PortraitLinkedRecord(TableId table, std::int32_t id) {
    if (!MasterData::HasInstance())
        return nullptr;
    const MasterTable* found = MasterData::Instance()->GetTableById(table);
    return found != nullptr && found->records ? found->records->FindRecord(id) : nullptr;
}
}  // namespace

void PortraitCell::SetData(const MasterRecord* entry, TableId linkedTable) {
    // Both fields are set before the early return, so a null entry also drops the former id. The
    // flag is needed because the id alone does not tell an empty cell from a record with id 0.
    hasRecord_ = entry != nullptr;
    recordId_ = entry != nullptr ? entry->GetId() : 0;
    if (entry == nullptr)
        return;
    const std::int32_t link = MasterRecord::IntOrZero(entry, 6);
    const MasterRecord* linked = PortraitLinkedRecord(linkedTable, link);
    SetText(linked != nullptr ? FixedText::OfKey(linked->GetString(0)) : std::string());
    const std::string group =
        AssetPathTable::IsBuilt() ? AssetPathTable::GetName(entry->GetId(), link, 0) : std::string();
    SetTexture(items::MemberCard::FindFace(group, kPortraitName));
}

void PortraitCell::SetHighlighted(bool highlighted) const {
    UiExtensions::SetColorSafe(
        parts.label.get(),
        UiColorTable::GetColor(highlighted ? UiColorTable::kHighlight : UiColorTable::kNormalText));
}

void PortraitCell::SetText(const std::string& text) const {
    UiExtensions::SetTextSafe(parts.label.get(), text);
}

void PortraitCell::SetTexture(const eng::Sprite* sprite) const {
    // A null sprite takes the old picture away instead of leaving it.
    if (parts.image)
        parts.image->set_texture(sprite != nullptr ? sprite->texture() : nullptr);
}

}  // namespace game::owned
