// GameRules: the value a starting learn entry draws from the level table, the command -> learn-entry map
// of a character, and whether a menu may decide a learn entry.

#include <algorithm>
#include <memory>
#include <vector>

#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/rules/LevelCurve.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {

namespace {

using PairPtr = std::shared_ptr<IdPairRecord>;

// The id of the command the entry's ability is listed under; 0 for none and for an entry without ability.
std::int32_t ListingCommandOf(const PairPtr& entry) {
    if (entry == nullptr || entry->GetFirst() == nullptr)
        return 0;
    return entry->GetFirst()->GetInt(GameRules::kListingCommandColumn);
}

}  // namespace

std::int32_t GameRules::LookupPairValue(std::int32_t value, std::int32_t curve) {
    return LevelCurve::GetThresholdOfLevelInAnyGroup(value, curve);
}

void GameRules::RebuildCommandEntries(OwnedCharacter& character) {
    const OwnedCharacter::PairGroupTable previous = std::move(character.PairGroups());
    OwnedCharacter::PairGroupTable rebuilt;
    for (const MasterRecord* command : character.LinkedRecords()) {
        if (command == nullptr || rebuilt.contains(command) || command->GetId() == 0)
            continue;
        const std::int32_t commandId = command->GetId();
        std::vector<PairPtr> listed;
        for (const PairPtr& entry : character.Pairs())
            if (ListingCommandOf(entry) == commandId)
                listed.push_back(entry);
        if (listed.empty())
            continue;

        // The earlier order first: each place takes the first still unplaced entry of its ability.
        OwnedCharacter::PairList list;
        std::vector<bool> placed(listed.size(), false);
        if (const auto old = previous.find(command); old != previous.end()) {
            for (const PairPtr& place : old->second) {
                if (place == nullptr) {
                    list.push_back(nullptr);
                    continue;
                }
                for (std::size_t i = 0; i < listed.size(); ++i) {
                    if (!placed[i] && listed[i]->GetData().FirstId == place->GetData().FirstId) {
                        placed[i] = true;
                        list.push_back(listed[i]);
                        break;
                    }
                }
            }
        }
        for (std::size_t i = 0; i < listed.size(); ++i)
            if (!placed[i])
                list.push_back(listed[i]);
        rebuilt.emplace(command, std::move(list));
    }
    character.PairGroups() = std::move(rebuilt);
}

bool GameRules::CanSelectEntry(const OwnedCharacter* /*character*/, const MasterRecord* /*category*/,
                               const IdPairRecord* entry, const IdList& reservedIds) {
    if (entry == nullptr || entry->GetFirst() == nullptr || entry->GetSecond() == nullptr)
        return false;
    const std::int32_t itemId = entry->GetSecond()->GetId();
    return std::find(reservedIds.begin(), reservedIds.end(), itemId) == reservedIds.end();
}

}  // namespace game
