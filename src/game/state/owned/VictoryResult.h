#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class IdPairRecord;
class MasterRecord;
class OwnedCharacter;

// One party member's growth in a won battle: the member as it was before the battle and as it is after
// (copies), and what the result window asks of the difference.
struct MemberResult {
    std::shared_ptr<OwnedCharacter> before;
    std::shared_ptr<OwnedCharacter> after;
    // Some parameter or the entry count differs between before and after: the member gets a page of its
    // own after the summary.
    bool changed = false;
    // Some entry's level is higher after (entries compared place by place).
    bool entryLevelRose = false;
    // The grade (the character's save value and entry count resolved through rule 101) is higher after.
    bool gradeRaised = false;
    // A gain beyond the listed entries.
    bool extraGain = false;
    std::vector<std::shared_ptr<IdPairRecord>> gainedEntries;
    // Record ids of further gained entries (0 stands for none).
    std::vector<std::int32_t> gainedIds;
    // The kinds whose value rose (kinds 8 and 9 are never listed).
    std::vector<std::int32_t> raisedKinds;

    bool RaisedKinds() const { return !raisedKinds.empty(); }
};

// What a won battle brought: the three point values the summary shows, the item records obtained and one
// result per party member, in party order. A non-zero layout flag selects the growth summary as the first
// page.
struct VictoryResult {
    std::int32_t layoutFlag = 0;
    std::array<std::int32_t, 3> points{};
    std::vector<const MasterRecord*> items;
    std::vector<MemberResult> members;
};

}  // namespace game
