#pragma once

#include <cstdint>
#include <vector>

namespace game {

class MasterRecord;
class OwnedCharacter;

// The comparisons the party data queries sort characters and record entries with. Each answers a negative
// number, 0 or a positive number: the first argument before, level with or after the second.
//
// A character's master kind is int 2 of its character record (0 without one); a kind-1 character's sub kind
// is int 2 of the record it links beside it, its growth row (the row of its character and progress id, so
// the progress id itself; 0 without a row). The three tier keys rank the kinds (smaller first); equal tiers
// fall back on the reference order: the place of the character's id in the character table's party
// characters (those with a class kind), in table order, or, when either id is not among them, the order
// number each character got as it joined (OwnedCharacter::GetId).
//
// An entry is the master record it links (none counts as column 0 and value 0) with its table position, the
// number its query gives it (the command entries: the row of their item in the item order table), used
// only to break ties. The reference list is read once, when the ordering is made.
class CharacterOrdering {
public:
    // The tier every key gives a kind outside the table (a character without a record among them).
    static constexpr std::int32_t kOtherTier = 4;

    CharacterOrdering();

    static std::int32_t MasterKind(const OwnedCharacter& character);
    static std::int32_t SubKind(const OwnedCharacter& character);
    static std::int32_t TierA(const OwnedCharacter& character);
    static std::int32_t TierB(const OwnedCharacter& character);
    static std::int32_t TierC(const OwnedCharacter& character);

    int CompareByTierA(const OwnedCharacter& a, const OwnedCharacter& b) const;
    int CompareByTierB(const OwnedCharacter& a, const OwnedCharacter& b) const;
    int CompareByTierC(const OwnedCharacter& a, const OwnedCharacter& b) const;
    int CompareByReferenceOrder(const OwnedCharacter& a, const OwnedCharacter& b) const;

    // Int 1 of the two records, ascending.
    static int CompareByColumn1(const MasterRecord* a, const MasterRecord* b);
    // The records' values (RecordValueSelector::GetValue) ascending or descending; equal values by table
    // position, ascending either way.
    static int CompareByValue(const MasterRecord* a, std::int32_t positionA, const MasterRecord* b,
                              std::int32_t positionB);
    static int CompareByValueDescending(const MasterRecord* a, std::int32_t positionA, const MasterRecord* b,
                                        std::int32_t positionB);

    const std::vector<std::int32_t>& referenceIds() const { return referenceIds_; }

private:
    int CompareTiers(std::int32_t tierA, std::int32_t tierB, const OwnedCharacter& a,
                     const OwnedCharacter& b) const;

    std::vector<std::int32_t> referenceIds_;
};

}  // namespace game
