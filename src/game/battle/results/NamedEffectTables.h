#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/results/NamedEffect.h"

namespace game {

// The fixed data of the named command effects, which the game keeps with its data
// (`battle/named_effects.json`): the literal effect name of each role, the element list the affinity
// effects work on with the name text of elements 1 to 8, the capture table with its chance entries, the
// rewards a capture may bring, the borrow group of each foe and the message keys the effects show. Read
// once when first asked for; a missing file gives empty tables (no name runs an effect) with a warning
// naming it, a file that does not read the same with the fault. Per engine. Main thread only.
class NamedEffectTables {
public:
    static constexpr const char* kDataAddress = "battle/named_effects";

    // A foe that may be captured: its monster id, the chance entry it links to and the rewards it may give.
    struct CaptureEntry {
        std::int32_t enemyId = 0;
        std::int32_t chanceLink = 0;
        std::vector<std::int32_t> rewardIds;
    };
    // A foe's entry of the borrow table: its monster id and the combination command group a borrow draws
    // from (0: nothing to borrow).
    struct BorrowEntry {
        std::int32_t enemyId = 0;
        std::int32_t group = 0;
    };
    struct RewardEntry {
        std::int32_t id = 0;
        std::string nameKey;
    };

    // Literal name -> role.
    std::map<std::string, NamedEffect, std::less<>> effects;
    std::vector<std::int32_t> elements;
    // The texts of elements 1 to 8, in order.
    std::vector<std::string> elementNames;
    std::vector<CaptureEntry> captures;
    // Chance link id -> chance in percent.
    std::map<std::int32_t, std::int32_t> chances;
    std::vector<RewardEntry> rewards;
    // Monster id -> its borrow entry.
    std::map<std::int32_t, BorrowEntry> borrowGroups;
    std::string borrowFailedKey;
    std::string captureAliasKey;
    bool loaded = false;

    static const NamedEffectTables& Current();
    // Replaces the current tables (tests, a reload).
    static void SetCurrent(NamedEffectTables tables);
    // The tables of a file's text. FormatException naming the entry for a text that is no such file, a role
    // the runner does not know, a literal name given twice or an empty one, a capture, chance, reward or
    // borrow entry listed twice.
    static NamedEffectTables Read(std::string_view text);

    // The role of a literal name; None for a name no role has.
    NamedEffect RoleOf(std::string_view name) const;
    // The literal name of a role; empty when the tables give it none.
    std::string NameOf(NamedEffect role) const;
    const CaptureEntry* FindCapture(std::int32_t enemyId) const;
    const RewardEntry* FindReward(std::int32_t id) const;
    const BorrowEntry* FindBorrow(std::int32_t enemyId) const;
};

}  // namespace game
