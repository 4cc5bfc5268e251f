/*
 * Works out bonuses by matching two lists of ability ids: what the character has learned and what
 * the bonus_ability table puts in the set. GetBonus gathers the learned ids once and hands them to
 * LargestShare or FlatSum, which walk the set through SetMembers and reach the numbers through
 * BonusEffectOf. ApplyThingBonus takes a separate path and looks only at equipment. Nothing is
 * cached here, so a call works from the records and the character as they are at that moment.
 */
#include "game/state/party/Variant6StatusBonus.h"

#include <algorithm>
#include <limits>

#include "game/data/master/AbilityRecord.h"
#include "game/data/master/BonusAbilityRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/ParameterMath.h"
#include "game/state/owned/PartyMemberStatus.h"

namespace game {

namespace {

using IdArray = Variant6StatusBonus::IdArray;

// The ability ids of the character's learned entries in entry order; an entry without an ability record
// is id 0.
IdArray LearnedAbilityIds(const OwnedCharacter& character) {
    IdArray ids;
    ids.reserve(character.Pairs().size());
    // Repeated abilities stay in the list, because FlatSum counts how often an id occurs.
    for (const auto& entry : character.Pairs())
        ids.push_back(entry != nullptr && entry->GetFirst() != nullptr ? entry->GetFirst()->GetId() : 0);
    return ids;
}

// The effect set an ability's int 28 names; null when either record is missing.
const EffectSetRecord* BonusEffectOf(std::int32_t abilityId) {
    const AbilityRecord* ability = RecordLookup::Find<AbilityRecord>(abilityId);
    return ability != nullptr
               ? RecordLookup::Find<EffectSetRecord>(ability->GetInt(Variant6StatusBonus::kEffectColumn))
               : nullptr;
}

// The largest share (int 3 / int 4) of the base over the set's learned abilities, in single precision as
// the game computes it, truncated; a share with a divisor of 0 has no size and counts nothing.
std::int32_t LargestShare(const IdArray& learned, std::int32_t setId, std::int32_t base) {
    // Starting at zero keeps negative shares from winning, so the result is never below 0. With a
    // base of 1001, shares of 1/4 and 1/10 give 250.25 and 100.1; the larger one wins and 250 is
    // returned, not the sum.
    float largest = 0.0f;
    for (const std::int32_t id : Variant6StatusBonus::SetMembers(setId)) {
        if (!Variant6StatusBonus::ArrayContains(learned, id))
            continue;
        const EffectSetRecord* effect = BonusEffectOf(id);
        if (effect == nullptr || effect->GetInt(4) == 0)
            continue;
        const float share = static_cast<float>(effect->GetInt(3)) / static_cast<float>(effect->GetInt(4)) *
                            static_cast<float>(base);
        largest = std::max(largest, share);
    }
    // A share past the 32-bit range stops at its top.
    if (largest >= static_cast<float>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    // The limit above becomes 2147483648 as a float, so a value that reaches this cast fits in 32
    // bits.
    return static_cast<std::int32_t>(largest);
}

// Unlike LargestShare, this adds up every counting ability, and once per learned entry: an int 2
// of 5 held in two entries gives 10.
std::int32_t FlatSum(const IdArray& learned, std::int32_t setId) {
    std::int64_t sum = 0;
    for (const std::int32_t id : Variant6StatusBonus::SetMembers(setId)) {
        const auto entries = std::count(learned.begin(), learned.end(), id);
        if (entries == 0)
            continue;
        if (const EffectSetRecord* effect = BonusEffectOf(id))
            sum += static_cast<std::int64_t>(effect->GetInt(2)) * entries;
    }
    // The sum is kept in 64 bits so that it can pass the 32-bit range before being brought back
    // into it here.
    return ParameterMath::Saturate(sum);
}

// Whether the thing in this slot carries the boosting detail; an empty slot, a null thing or a
// thing without the detail does not.
bool Boosts(const OwnedCharacter& character, std::int32_t slot) {
    const auto it = character.Equipment().find(slot);
    if (it == character.Equipment().end() || it->second == nullptr)
        return false;
    const Table11Record* detail = it->second->GetKindThreeDetail();
    return detail != nullptr && detail->GetId() == Variant6StatusBonus::kBoostingDetail;
}

}  // namespace

// The type doubles as the id of the ability set, so the same constant picks the case and the
// members.
std::int32_t Variant6StatusBonus::GetBonus(const OwnedCharacter* character, std::int32_t type) const {
    if (character == nullptr || character->GetParameters() == nullptr)
        return 0;
    const PartyMemberStatus& status = *character->GetParameters();
    const IdArray learned = LearnedAbilityIds(*character);
    switch (type) {
        case kHpPercentBonus:
            return LargestShare(learned, kHpPercentBonus, status.GetNaturalValue(ParameterKind::MaxHp));
        case kMpPercentBonus:
            return LargestShare(learned, kMpPercentBonus, status.GetNaturalValue(ParameterKind::MaxMp));
        case kFlatBonus:
            return FlatSum(learned, kFlatBonus);
        default:
            return 0;
    }
}

// Looks at no character: this is the amount for a single entry, before FlatSum multiplies it by
// the number of entries.
std::int32_t Variant6StatusBonus::GetLinkedValue(std::int32_t abilityId) const {
    if (!ArrayContains(SetMembers(kFlatBonus), abilityId))
        return 0;
    const EffectSetRecord* effect = BonusEffectOf(abilityId);
    return effect != nullptr ? effect->GetInt(2) : 0;
}

// The two slots are joined by an or, so boosting things in both still raise the value only once:
// 100 gives 150, not 225.
std::int32_t Variant6StatusBonus::ApplyThingBonus(const OwnedCharacter* character, std::int32_t value) const {
    if (character == nullptr ||
        !(Boosts(*character, kFirstBoostSlot) || Boosts(*character, kSecondBoostSlot)))
        return value;
    // Half again, truncated toward zero (7 gives 10, -7 gives -10).
    return ParameterMath::Saturate(static_cast<std::int64_t>(value) * 3 / 2);
}

bool Variant6StatusBonus::ArrayContains(const IdArray& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Walks the whole table on each call. An ability listed twice in a set is returned twice, which
// FlatSum would add twice and LargestShare would not notice.
IdArray Variant6StatusBonus::SetMembers(std::int32_t setId) {
    IdArray members;
    if (const auto* rows = RecordLookup::All<BonusAbilityRecord>())
        for (const BonusAbilityRecord& row : *rows)
            if (row.GetSetId() == setId)
                members.push_back(row.GetAbilityId());
    return members;
}

}  // namespace game
