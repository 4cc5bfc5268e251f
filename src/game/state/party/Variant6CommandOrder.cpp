/*
 * Sorts a character's command list in place by a numeric key, lowest first. Reorder picks one of
 * two key sources: the special member's keys come from working_, which it refills from the
 * character's item ids, and other members' keys depend on the command id alone. KeyFromListId
 * consumes places in working_, so its answers hold only within one Reorder pass.
 */
#include "game/state/party/Variant6CommandOrder.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "game/data/master/ContentRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/Variant6CommandEntries.h"

namespace game {

void Variant6CommandOrder::Reorder(OwnedCharacter& character) {
    const bool special = Variant6CommandEntries::IsSpecialMember(character.GetCharacterId());
    if (special) {
        working_.clear();
        for (const std::int32_t itemId : character.IdListA()) {
            const ContentRecord* item = RecordLookup::Find<ContentRecord>(itemId);
            // An item without a record still pushes a 0, so the items after it keep their places.
            working_.push_back(item != nullptr ? item->GetTargetId() : 0);
        }
    }
    auto& commands = character.LinkedRecords();
    // Keys are taken once, in list order: the special member's keys use up places as they go.
    std::vector<std::pair<std::int32_t, const MasterRecord*>> keyed;
    keyed.reserve(commands.size());
    for (const MasterRecord* command : commands) {
        const std::int32_t key =
            command == nullptr ? kUnplacedKey : (special ? KeyFromList(*command) : KeyFromId(*command));
        keyed.emplace_back(key, command);
    }
    // With working ids 5, 9, 5, the commands 9, 25, 5, 5 get keys 2, 0, 1, 3 and end as 25, 5, 9,
    // 5. Null commands have key 99 and go behind the placed ones.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        commands[i] = keyed[i].second;
}

std::int32_t Variant6CommandOrder::KeyFromListId(std::int32_t id) {
    if (id == kFirstCommand)
        return 0;
    for (std::size_t place = 0; place < kPlaces && place < working_.size(); ++place) {
        if (working_[place] == id) {
            working_[place] = 0;
            return static_cast<std::int32_t>(place) + 1;
        }
    }
    return kUnplacedKey;
}

std::int32_t Variant6CommandOrder::KeyFromList(const MasterRecord& command) {
    return KeyFromListId(command.GetId());
}

// Commands 3, 7, 4, 1 get keys 3, 2, 1, 0 and so end as 1, 4, 7, 3.
std::int32_t Variant6CommandOrder::KeyFromType(std::int32_t id) {
    switch (id) {
        case 1:
        case 30:
            return 0;
        case 7:
        case 31:
            return 2;
        case 3:
            return 3;
        default:
            return 1;
    }
}

std::int32_t Variant6CommandOrder::KeyFromId(const MasterRecord& command) {
    return KeyFromType(command.GetId());
}

}  // namespace game
