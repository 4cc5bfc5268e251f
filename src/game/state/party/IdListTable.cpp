/*
 * Holds a list of ability ids for each character kind, built once from single ids and ranges, and
 * applies the matching list to a character. MarkMastered looks up the list by the character's
 * kind, then changes the character in place: first the held entry's value, then the list of
 * learned items. Running it again adds no second copy of an item.
 */
#include "game/state/party/IdListTable.h"

#include <algorithm>
#include <initializer_list>

#include "engine/core/Errors.h"
#include "game/data/master/IdPairRecord.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {

namespace {

// The ids of the pieces in order: a single id, or every id of a range a-b.
std::vector<std::int32_t> IdListTableIds(
    std::initializer_list<std::pair<std::int32_t, std::int32_t>> pieces) {
    // Pieces are expanded in the order given and repeats are not removed, so 31, 40, 228 and 218
    // to 225 make eleven ids.
    std::vector<std::int32_t> ids;
    for (const auto& [first, last] : pieces)
        for (std::int32_t id = first; id <= last; ++id)
            ids.push_back(id);
    return ids;
}

}  // namespace

IdListTable::IdListTable() {
    const auto one = [](std::int32_t id) { return std::pair{id, id}; };
    const std::pair<std::int32_t, std::int32_t> common{218, 222};
    // The range runs to 225 here, so this kind gets 223 to 225 on top of the common 218 to 222.
    lists_[1] = IdListTableIds({one(31), one(40), one(228), {218, 225}});
    // The ids are written singly because 221 is left out, which the common range would bring in.
    lists_[2] = IdListTableIds({one(229), one(218), one(219), one(220), one(222)});
    lists_[3] = IdListTableIds({one(230), one(218), one(219), one(220), one(222), one(124)});
    lists_[4] = IdListTableIds({one(231), common});
    lists_[5] = IdListTableIds({one(232), common});
    lists_[6] = IdListTableIds({one(233), common, one(132)});
    lists_[7] = IdListTableIds({one(234), common, one(41)});
    lists_[8] = IdListTableIds({one(235), common, one(143), one(147), one(160)});
    lists_[9] = IdListTableIds({one(236), common});
    lists_[10] = IdListTableIds({one(237), {210, 216}, one(112), one(218), one(219), one(220), one(222)});
    lists_[11] = IdListTableIds({one(238), common});
    lists_[12] = IdListTableIds({one(811), one(814), one(819), one(821), one(825), one(846), one(854),
                                 one(857), one(866), one(218), one(219), one(220), one(222)});
    lists_[13] = IdListTableIds({one(239), common});
    lists_[14] = IdListTableIds({one(201), common});
    lists_[31] = IdListTableIds({common});
    lists_[32] = IdListTableIds({common});
}

void IdListTable::MarkMastered(OwnedCharacter* character) {
    if (character == nullptr)
        throw eng::ArgumentNullException("IdListTable::MarkMastered: no character");
    const auto list = lists_.find(character->GetCharacterId());
    // A kind without a list is a normal case and leaves the character untouched.
    if (list == lists_.end())
        return;
    for (const std::int32_t abilityId : list->second) {
        const auto& entries = character->Pairs();
        // Held entries may be null, and the search stops at the first match, so a second entry
        // with the same ability keeps its value.
        const auto entry = std::find_if(entries.begin(), entries.end(), [abilityId](const auto& held) {
            return held != nullptr && held->GetData().FirstId == abilityId;
        });
        if (entry == entries.end())
            continue;
        (*entry)->SetValue(kMastered);
        const std::int32_t itemId = (*entry)->GetData().SecondId;
        auto& learned = character->IdListA();
        // The item may already be listed, from earlier play or an earlier call, so it is appended
        // only when absent.
        if (std::find(learned.begin(), learned.end(), itemId) == learned.end())
            learned.push_back(itemId);
    }
}

}  // namespace game
