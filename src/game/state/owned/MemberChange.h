#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class IdPairRecord;
class OwnedCharacter;
class ProgressEntry;

// One party member's change in a reward: the member as it was and the changed copy, the flags the result
// window tests and the lists it shows. Init fills everything from the two characters; the flags stay
// writable so that a window can be shown a change it did not compute.
struct MemberChange {
    std::shared_ptr<OwnedCharacter> before;
    std::shared_ptr<OwnedCharacter> after;
    // A permanent bonus or counter A of the active progress entry differs: the member gets a page of its own.
    bool anyChange = false;
    // One of the permanent bonuses of kinds 1 to 19 and 21 differs.
    bool bonusChanged = false;
    bool counterAChanged = false;
    // Some learn entry's resolved value is higher after (entries compared place by place).
    bool pairValueRaised = false;
    // raisedKinds is not empty.
    bool flagRaised = false;
    // The progress value (progress id and the active entry's counter B resolved through curve 101) rose.
    bool levelValueRaised = false;
    // Some learn entry held a value before and is empty after.
    bool pairEmptied = false;
    // Entries of after's list before's list lacks (matched by their two records), then the entries that
    // were emptied, as they were before.
    std::vector<std::shared_ptr<IdPairRecord>> newPairs;
    // Ids of after's id list C that before's lacks.
    std::vector<std::int32_t> newIds;
    // The flag kinds whose resolved flag value rose, in kind order (kinds 8 and 9 are never listed).
    std::vector<std::int32_t> raisedKinds;

    // Stores the two characters and computes the lists and flags: the raised flags, then the flags, then
    // the new entries and ids. A character without an active progress entry throws InvalidOperationException
    // naming it; an after list of entries shorter than before's throws ArgumentException.
    void Init(std::shared_ptr<OwnedCharacter> beforeCharacter,
              std::shared_ptr<OwnedCharacter> afterCharacter);
    void CollectRaisedFlags();
    // Does nothing when either character is missing or has no parameters.
    void ComputeFlags();
    void CollectNewPairsAndIds();

    // Computed anew from the characters; false when either is missing.
    bool IsLevelValueRaised() const;
    bool AnyPairValueRaised() const;
    bool AnyPairEmptied() const;
    // After's minus before's: counter B of the active progress entry, the capped value. 0 when either
    // character is missing.
    std::int32_t GetCounterBGain() const;
    std::int32_t GetCappedValueGain() const;
    bool HasRaisedFlags() const { return !raisedKinds.empty(); }

    // The character's active progress entry; InvalidOperationException naming the character when it has none.
    static ProgressEntry& RequireProgressEntry(const OwnedCharacter& character);
    // The value an empty learn entry holds (the character list hook's answer).
    static std::int32_t EmptyPairValue();
    // Whether the entry is empty: none, or holding the empty value.
    static bool IsEmptyPair(const IdPairRecord* pair);
};

}  // namespace game
