/*
 * Builds the member cards that tell which characters may equip the shown piece. The stored entry
 * leads to the owned item, that item to its permission record, and the permission record decides
 * the mark on each card. Characters come from the user data, are reduced to distinct records,
 * sorted and filtered, and then turned into cards with a sprite group, a face and a name. The
 * result is cut into pages for BuildPages to put on screen.
 */
#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "game/data/hooks/EquipmentVariantRule.h"
#include "game/data/hooks/MemberCardRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AssetPathRecord.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/data/master/TypeFlagsRecord.h"
#include "game/menu/items/EquipDetailPanel.h"
#include "game/menu/items/HubMemberOrder.h"
#include "game/state/owned/EquipRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/messages/MessageTable.h"

namespace game::items {

namespace {

// The asset path table's columns: group number, character id; its text 0 is the name.
constexpr int kPathGroupColumn = 1;
constexpr int kPathIdColumn = 2;

// The asset path table's name for a group number and character id; empty when it lists none.
std::string SpriteGroupOf(std::int32_t group, std::int32_t characterId) {
    // Missing master data or a missing table gives an empty name rather than an error, so the card
    // is still built.
    if (!MasterData::HasInstance())
        return {};
    const RecordDictionary<AssetPathRecord>* paths = MasterData::Instance()->GetAll<AssetPathRecord>();
    const AssetPathRecord* found =
        paths == nullptr ? nullptr : paths->FindFirst([group, characterId](const AssetPathRecord& row) {
            return row.GetInt(kPathGroupColumn) == group && row.GetInt(kPathIdColumn) == characterId;
        });
    return found != nullptr ? found->GetString0() : std::string();
}

// The first sprite name of the run's face list entry for the character record; empty without one.
std::string FaceNameOf(std::int32_t characterId) {
    const RunContext* context = SharedContext::GetCurrent();
    if (context == nullptr)
        return {};
    // The first entry for the id settles the result, even if its sprite list is empty; later
    // entries for the same id are not tried.
    for (const RunContext::CharacterFace& face : context->characterFaces)
        if (face.characterId == characterId)
            return face.spriteNames.empty() ? std::string() : face.spriteNames.front();
    return {};
}

}  // namespace

// Reads entry_, so SetEntry must have stored the entry first. It changes nothing in the panel;
// BuildPages makes the page objects from the returned data.
std::optional<MemberCardPages> EquipDetailPanel::BuildCardPages() const {
    const UserDataManager& user = UserDataManager::Instance();
    std::shared_ptr<OwnedItem> owned;
    // Kind and id must both match, since the id alone is not checked for being unique across
    // kinds. The first match is enough, as only its permission id is used.
    for (const std::shared_ptr<OwnedItem>& item : user.GetItemsA())
        if (item && item->GetKind() == entry_.kind && item->GetId() == entry_.masterId) {
            owned = item;
            break;
        }
    // A piece the user does not own gets id 0 and goes through the same lookup; without a record
    // the function returns no value, which BuildPages handles as no cards.
    const std::int32_t permissionId = owned ? HubMemberOrder::TypeFlagsIdOf(*owned) : 0;
    const TypeFlagsRecord* permissions = RecordLookup::Find<TypeFlagsRecord>(permissionId);
    if (permissions == nullptr)
        return std::nullopt;

    const ServiceHub& hub = ServiceHub::Instance();
    const MemberCardRule& rules = hub.GetSideHook<MemberCardRule>();
    const auto perPage = static_cast<std::size_t>(rules.CardsPerPage());

    // Several owned characters can share one record, and each record gets a single card.
    // Duplicates are found by comparing addresses, so this relies on equal records being the same
    // object.
    std::vector<const CharacterRecord*> candidates;
    for (const UserDataManager::CharacterPtr& character : user.GetCharacters(true)) {
        const CharacterRecord* record = character ? character->GetCharacterRecord() : nullptr;
        if (record == nullptr || std::find(candidates.begin(), candidates.end(), record) != candidates.end())
            continue;
        if (!candidateTest || candidateTest(*record))
            candidates.push_back(record);
    }
    // Sorting comes before the filter, and erase_if keeps the remaining records in their order, so
    // the cards follow the hub's order.
    HubMemberOrder::Sort(candidates);
    std::erase_if(candidates,
                  [&rules](const CharacterRecord* record) { return !rules.ShowsCharacter(record->GetId()); });

    const std::vector<UserDataManager::CharacterPtr> active = user.GetCharacters(false);
    // One group number, taken from the first character of this list, serves the sprite lookup of
    // all cards. It is 0 when the list is empty or starts with a null.
    const std::int32_t group = !active.empty() && active.front() ? active.front()->GetIntB() : 0;
    // Only these characters can lend their own names to cards; a candidate does not have to be
    // among them.
    std::vector<UserDataManager::CharacterPtr> joined;
    for (const UserDataManager::CharacterPtr& character : active)
        if (character && rules.JoinsCharacter(character->GetIntB()))
            joined.push_back(character);

    const bool namesFromRecords = hub.GetSideHook<EquipmentVariantRule>().Rules().NamesCardsFromRecords();
    std::vector<MemberCardData> cards;
    for (const CharacterRecord* record : candidates) {
        MemberCardData card;
        const std::int32_t id = record->GetId();
        card.spriteGroup = SpriteGroupOf(group, id);
        card.spriteName = FaceNameOf(id);
        if (namesFromRecords) {
            card.name = HubMemberOrder::RecordName(*record);
        } else {
            // The first joined character with this record gives the name. If none has it, the name
            // stays as the card was created and the card is still added.
            for (const UserDataManager::CharacterPtr& character : joined)
                if (character->GetCharacterRecord() == record) {
                    card.name = character->GetName();
                    break;
                }
        }
        // Characters who may not equip the piece keep their card; only this mark differs.
        card.canEquip = EquipRules::IsAllowed(permissions, id);
        cards.push_back(std::move(card));
    }
    return PaginateCards(cards, perPage);
}

}  // namespace game::items
