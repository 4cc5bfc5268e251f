#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/PairSlotTable.h"
#include "game/data/master/RecordHolder.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"

// The party members and the lore scroll both shops' tests (the key family's and the pointer family's) set up
// the same way.
namespace shop_members {

// `count` stored members (ids 1 on), active, of progress 1, each of the character record `recordOf` gives
// for its id; the first `party` of them in the formation.
inline std::vector<std::shared_ptr<game::OwnedCharacter>> StoredMembers(
    const game::MasterData& data, int count, int party, const std::function<std::int32_t(int)>& recordOf) {
    std::vector<std::shared_ptr<game::OwnedCharacter>> made;
    auto& user = game::UserDataManager::Instance();
    for (int id = 1; id <= count; ++id) {
        auto member = std::make_shared<game::OwnedCharacter>();
        member->SetId(id);
        member->SetActive(true);
        member->SetCharacterRecord(data.Get<game::CharacterRecord>(recordOf(id)), true);
        member->SetProgressId(1);
        user.Characters().push_back(member);
        made.push_back(member);
        if (id <= party) {
            auto entry = std::make_shared<game::FormationEntry>();
            entry->SetCharacterId(id);
            user.Formation().push_back(entry);
        }
    }
    return made;
}

// The shops' holder of a lore scroll of the content record.
inline game::RecordHolder LoreHolder(const game::MasterData& data, std::int32_t contentId) {
    game::RecordHolder holder;
    holder.Init(data.Get<game::ContentRecord>(contentId), 1, "Lore Scroll", "", 100, 0, 0);
    return holder;
}

// A member named "Member <id>" of the progress kind, stored nowhere.
inline std::shared_ptr<game::OwnedCharacter> NamedMember(std::int32_t id, std::int32_t kind) {
    auto member = std::make_shared<game::OwnedCharacter>();
    member->SetId(id);
    member->SetName("Member " + std::to_string(id));
    member->SetProgressId(kind);
    return member;
}

// The lore's pair put into slot `slot` of the member's table 1.
inline void PutLore(const game::MasterData& data, game::OwnedCharacter& member, std::int32_t slot,
                    std::int32_t lore) {
    for (const auto& table : member.SlotTables())
        if (table->GetKey() == 1)
            table->Set(slot, std::make_shared<game::IdPairRecord>(data.Get<game::AbilityRecord>(lore),
                                                                  data.Get<game::ContentRecord>(lore), 0));
}

}  // namespace shop_members
