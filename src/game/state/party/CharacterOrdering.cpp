/*
 * Ranks characters and record entries through three-way comparisons that answer -1, 0 or 1. A
 * character comparison first turns each character into a tier by its kind, and only equal tiers go
 * on to the reference order. That order rests on an id list read from master data in the
 * constructor, so the character comparisons need an instance, while the entry comparisons are
 * static and use only their arguments.
 */
#include "game/state/party/CharacterOrdering.h"

#include <algorithm>
#include <iterator>

#include "game/data/master/CharacterRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordValueSelector.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {

namespace {

// The tiers of the three keys by kind: kind 1 with sub kind 1, kind 1 otherwise, kind 2, kind 3.
struct TierRow {
    std::int32_t a;
    std::int32_t b;
    std::int32_t c;
};
// The smaller number sorts first. Key a puts kind 1 with sub kind 1 in front, then kinds 2 and 3;
// key b runs kind 3, kind 2, then that first group; key c runs kind 2, kind 3, then that group.
// The other kind-1 characters are at 3 under each key, ahead only of the fallback tier 4.
constexpr TierRow kFirstSubKindTiers{0, 2, 2};
constexpr TierRow kOtherSubKindTiers{3, 3, 3};
constexpr TierRow kKind2Tiers{1, 1, 0};
constexpr TierRow kKind3Tiers{2, 0, 1};
constexpr TierRow kOtherKindTiers{CharacterOrdering::kOtherTier, CharacterOrdering::kOtherTier,
                                  CharacterOrdering::kOtherTier};

TierRow TiersOf(const OwnedCharacter& character) {
    switch (CharacterOrdering::MasterKind(character)) {
        case 1:
            return CharacterOrdering::SubKind(character) == 1 ? kFirstSubKindTiers : kOtherSubKindTiers;
        case 2:
            return kKind2Tiers;
        case 3:
            return kKind3Tiers;
        default:
            return kOtherKindTiers;
    }
}

// Callers widen to 64 bits before subtracting, since the difference of two 32-bit values can
// overflow and flip the sign.
int Sign(std::int64_t difference) {
    return difference < 0 ? -1 : (difference > 0 ? 1 : 0);
}

}  // namespace

// Without master data the list stays empty, and the reference order then compares instance ids
// alone.
CharacterOrdering::CharacterOrdering() {
    if (!MasterData::HasInstance())
        return;
    if (const auto* characters = MasterData::Instance()->GetAll<CharacterRecord>())
        for (const CharacterRecord& record : *characters)
            if (record.GetClassKind() != 0)
                referenceIds_.push_back(record.GetId());
}

std::int32_t CharacterOrdering::MasterKind(const OwnedCharacter& character) {
    const CharacterRecord* record = character.GetCharacterRecord();
    return record != nullptr ? record->GetClassKind() : 0;
}

// Reads the growth row whatever the kind is; limiting the sub kind to kind 1 is left to TiersOf.
std::int32_t CharacterOrdering::SubKind(const OwnedCharacter& character) {
    const Table21Record* row = character.GetGrowthRow();
    return row != nullptr ? row->GetInt02() : 0;
}

std::int32_t CharacterOrdering::TierA(const OwnedCharacter& character) {
    return TiersOf(character).a;
}

std::int32_t CharacterOrdering::TierB(const OwnedCharacter& character) {
    return TiersOf(character).b;
}

std::int32_t CharacterOrdering::TierC(const OwnedCharacter& character) {
    return TiersOf(character).c;
}

int CharacterOrdering::CompareTiers(std::int32_t tierA, std::int32_t tierB, const OwnedCharacter& a,
                                    const OwnedCharacter& b) const {
    return tierA != tierB ? Sign(static_cast<std::int64_t>(tierA) - tierB) : CompareByReferenceOrder(a, b);
}

int CharacterOrdering::CompareByTierA(const OwnedCharacter& a, const OwnedCharacter& b) const {
    return CompareTiers(TierA(a), TierA(b), a, b);
}

int CharacterOrdering::CompareByTierB(const OwnedCharacter& a, const OwnedCharacter& b) const {
    return CompareTiers(TierB(a), TierB(b), a, b);
}

int CharacterOrdering::CompareByTierC(const OwnedCharacter& a, const OwnedCharacter& b) const {
    return CompareTiers(TierC(a), TierC(b), a, b);
}

int CharacterOrdering::CompareByReferenceOrder(const OwnedCharacter& a, const OwnedCharacter& b) const {
    const auto first = std::find(referenceIds_.begin(), referenceIds_.end(), a.GetCharacterId());
    const auto second = std::find(referenceIds_.begin(), referenceIds_.end(), b.GetCharacterId());
    // Both ids must be listed for the places to count. The distance runs from second to first, so
    // a at place 2 and b at place 5 gives -3, which becomes -1 and puts a in front. Two characters
    // of the same record are level here.
    if (first != referenceIds_.end() && second != referenceIds_.end())
        return Sign(std::distance(second, first));
    return Sign(static_cast<std::int64_t>(a.GetId()) - b.GetId());
}

int CharacterOrdering::CompareByColumn1(const MasterRecord* a, const MasterRecord* b) {
    // A missing record reads as 0, so it is level with a record whose column is 0 and comes after
    // a negative one.
    const auto column = [](const MasterRecord* record) { return record != nullptr ? record->GetInt(1) : 0; };
    return Sign(static_cast<std::int64_t>(column(a)) - column(b));
}

int CharacterOrdering::CompareByValue(const MasterRecord* a, std::int32_t positionA, const MasterRecord* b,
                                      std::int32_t positionB) {
    const int byValue =
        Sign(static_cast<std::int64_t>(RecordValueSelector::GetValue(a)) - RecordValueSelector::GetValue(b));
    return byValue != 0 ? byValue : Sign(static_cast<std::int64_t>(positionA) - positionB);
}

int CharacterOrdering::CompareByValueDescending(const MasterRecord* a, std::int32_t positionA,
                                                const MasterRecord* b, std::int32_t positionB) {
    // Only the value operands trade places: values 30 and 10 give 10 - 30, so the 30 comes first.
    // The positions keep their order, so equal values at positions 4 and 7 still put 4 in front.
    const int byValue =
        Sign(static_cast<std::int64_t>(RecordValueSelector::GetValue(b)) - RecordValueSelector::GetValue(a));
    return byValue != 0 ? byValue : Sign(static_cast<std::int64_t>(positionA) - positionB);
}

}  // namespace game
