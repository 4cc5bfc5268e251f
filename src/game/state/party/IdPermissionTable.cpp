/*
 * Answers whether a character's kind may have an entry by looking up the entry's first id in the
 * table.
 */
#include "game/state/party/IdPermissionTable.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "game/data/master/IdPairRecord.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {

bool IdPermissionTable::IsAllowed(const OwnedCharacter* character, const IdPairRecord* entry) const {
    if (character == nullptr || entry == nullptr)
        throw eng::ArgumentNullException("IdPermissionTable::IsAllowed: no character or no entry");
    const auto kinds = table_.find(entry->GetData().FirstId);
    // Both cases allow the entry before the kind is looked at, so a listed id without its second
    // record is open to all.
    if (kinds == table_.end() || entry->GetSecond() == nullptr)
        return true;
    return std::find(kinds->second.begin(), kinds->second.end(), character->GetCharacterId()) !=
           kinds->second.end();
}

}  // namespace game
