/*
 * Fills the slot lists, the kind lists and the id lists once in the constructor; the queries then
 * only read them. IsUsableBy combines the kind lists with what the character wears, while
 * GetOpenIdList combines the id list with script flags read at the moment of the call. A result is
 * therefore current when it is returned and must be asked for again after equipment or flags
 * change.
 */
#include "game/state/party/IdArrayTable.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/script/ScriptVariables.h"

namespace game {

namespace {

// Both ends are included, so (1, 14) gives fourteen ids, and a first above last gives an empty
// list.
std::vector<std::int32_t> IdArrayRange(std::int32_t first, std::int32_t last) {
    std::vector<std::int32_t> ids;
    for (std::int32_t id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}

bool IdArrayFlag(std::int32_t index) {
    return ScriptVariables::Instance().Get(ScriptVariableKind::VFlagA0, index) != 0;
}

}  // namespace

IdArrayTable::IdArrayTable()
    : ids_{1286, 1288, 1292, 1295, 1297, 1298, 1299, 1300, 1301, 1302, 1308, 1307, 1303, 1305},
      secondIds_{11, 30, 19, 21, 31} {
    // Order and repeats are part of these lists: key 136 holds 10, 9 twice, and GetSlotList hands
    // them out unchanged.
    slots_[132] = {0, 4, 0, 8};
    slots_[133] = {6, 7, 0, 8};
    slots_[134] = {10, 9, 6, 2, 8};
    slots_[135] = {0, 7, 6, 5, 4, 8};
    slots_[136] = {10, 9, 10, 9, 6, 2, 8};
    slots_[137] = {2, 3, 4, 5, 6, 7, 0, 8};
    slots_[138] = {10, 9, 2, 6, 4, 0, 8};
    slots_[139] = {0, 1, 2, 3, 4, 5, 6, 7, 0, 8};

    // Gives every key from first to last its own copy of the list; a later call for the same key
    // would replace the earlier one.
    const auto keys = [this](std::int32_t first, std::int32_t last, const std::vector<std::int32_t>& kinds) {
        for (std::int32_t key = first; key <= last; ++key)
            kinds_[key] = kinds;
    };
    const std::vector<std::int32_t> all = IdArrayRange(1, 14);
    const std::vector<std::int32_t> allButLast = IdArrayRange(1, 13);
    // A key left out of these calls is open to any kind, so an entry here narrows the use of a
    // thing.
    keys(168, 168, {14});
    keys(217, 217, {1, 7, 9});
    keys(228, 228, {1, 7, 9});
    keys(234, 234, {5, 6});
    keys(239, 239, {9});
    keys(251, 251, {1, 7, 9});
    keys(265, 265, {9});
    keys(268, 268, {1, 7});
    keys(269, 273, {8, 9});
    keys(274, 274, {11, 12, 14});
    keys(275, 289, all);
    keys(290, 290, allButLast);
    keys(291, 291, all);
    keys(292, 292, {1, 7, 9});
    keys(293, 295, all);
    keys(296, 297, {14});
    keys(298, 298, {2, 13});
    keys(299, 304, all);
    keys(305, 305, allButLast);
    keys(306, 306, {2, 13});
    keys(307, 307, all);
    keys(308, 308, allButLast);
    keys(309, 312, all);
    keys(313, 313, {10, 13});
    keys(314, 314, {9, 13});
    keys(315, 316, allButLast);
    keys(317, 317, IdArrayRange(1, 12));
    keys(318, 318, {4, 9});
    keys(319, 320, all);
    keys(321, 321, {11});
    keys(322, 329, all);
}

std::vector<std::int32_t> IdArrayTable::GetSlotList(std::int32_t key) const {
    const auto found = slots_.find(key);
    return found != slots_.end() ? found->second : std::vector<std::int32_t>{};
}

bool IdArrayTable::IsUsableBy(const OwnedCharacter* character, std::int32_t value) const {
    if (character == nullptr)
        throw eng::ArgumentNullException("IdArrayTable::IsUsableBy: no character");
    // Empty slots can be present as null entries, so they are tested before the id is read.
    const auto& worn = character->Equipment();
    if (std::none_of(worn.begin(), worn.end(), [](const auto& held) {
            return held.second != nullptr && held.second->GetId() == kRequiredThing;
        }))
        return false;
    // This must come before the kind lookup: 159 to 161 have no entry there and would otherwise
    // count as usable by any kind.
    if (std::find(kBlocked.begin(), kBlocked.end(), value) != kBlocked.end())
        return false;
    const auto kinds = kinds_.find(value);
    if (kinds == kinds_.end())
        return true;
    return std::find(kinds->second.begin(), kinds->second.end(), character->GetCharacterId()) !=
           kinds->second.end();
}

std::vector<std::int32_t> IdArrayTable::GetOpenIdList() const {
    std::vector<std::int32_t> open;
    for (const std::int32_t id : ids_) {
        if (id == kFirstGatedId && !IdArrayFlag(kFirstGateFlag))
            continue;
        // Either flag is enough: 1307 is left out only while 215 and 393 are both zero.
        if (id == kSecondGatedId && !IdArrayFlag(kSecondGateFlags[0]) && !IdArrayFlag(kSecondGateFlags[1]))
            continue;
        open.push_back(id);
    }
    return open;
}

}  // namespace game
