/*
 * Answers questions about parameter bonuses from four maps that share one key and are filled once,
 * by the constructor, from a single row list. The key lookups read these maps, and Apply combines
 * kind and amount to turn a base value into its result. The mastery side does not use the maps:
 * GetRequiredEntries walks the master rows anew on each call, and AreAllMastered compares what it
 * finds with the pairs the character holds.
 */
#include "game/state/party/ParameterBonusTable.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "game/data/master/AbilityRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {

namespace {

// The group membership rows and the group rows they name.
using BonusGroupRecord = Table38Record;
constexpr std::int32_t kMembershipKind = 2;
constexpr std::int32_t kAbilityGroupKind = 4;

}  // namespace

// The target ids are written out because they do not follow from the keys: key 77 has target 103,
// but key 78 has 105.
ParameterBonusTable::ParameterBonusTable() {
    // key, target id, kind, amount, text key (none for an empty one).
    const std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t, const char*>> rows{
        {62, 88, 5, 1, "bonus.text_a"},   {63, 89, 0, 0, nullptr},          {64, 90, 2, 10, "bonus.text_b"},
        {65, 91, 14, 1, "bonus.text_c"},  {66, 92, 4, 1, "bonus.text_d"},   {67, 93, 0, 0, nullptr},
        {68, 94, 0, 0, nullptr},          {69, 95, 14, 1, "bonus.text_c"},  {70, 96, 2, 10, "bonus.text_b"},
        {71, 97, 3, 10, "bonus.text_e"},  {72, 98, 0, 0, nullptr},          {73, 99, 4, 2, "bonus.text_f"},
        {74, 100, 5, 2, "bonus.text_g"},  {75, 101, 14, 2, "bonus.text_h"}, {76, 102, 0, 0, nullptr},
        {77, 103, 6, 1, "bonus.text_i"},  {78, 105, 3, 30, "bonus.text_j"}, {79, 106, 14, 2, "bonus.text_h"},
        {80, 107, 2, 30, "bonus.text_k"}, {81, 108, 5, 2, "bonus.text_g"},  {82, 109, 0, 0, nullptr},
        {83, 110, 0, 0, nullptr},         {84, 111, 6, 2, "bonus.text_l"},  {85, 112, 2, 50, "bonus.text_m"},
        {86, 113, 0, 0, nullptr},         {87, 114, 3, 50, "bonus.text_n"}, {88, 115, 4, 2, "bonus.text_f"},
    };
    for (const auto& [key, target, kind, amount, text] : rows) {
        targets_[key] = target;
        kinds_[key] = kind;
        amounts_[key] = amount;
        // A row without text gets no entry, as a std::string must not be built from a null
        // pointer; GetText then answers an empty string.
        if (text != nullptr)
            texts_[key] = text;
    }
}

// Looks up without inserting. GetKind, GetTargetId and GetAmount pass 0 as `absent`, so through
// them an unknown key looks the same as a stored 0.
std::int32_t ParameterBonusTable::Find(const std::map<std::int32_t, std::int32_t>& table, std::int32_t key,
                                       std::int32_t absent) {
    const auto found = table.find(key);
    return found != table.end() ? found->second : absent;
}

std::vector<std::int32_t> ParameterBonusTable::GetKeys() const {
    std::vector<std::int32_t> keys;
    // Each row writes a target, so this map holds the full key set; the keys come out in ascending
    // order.
    for (const auto& [key, target] : targets_)
        keys.push_back(key);
    return keys;
}

std::int32_t ParameterBonusTable::Apply(std::int32_t key, std::int32_t base) const {
    const auto amount = amounts_.find(key);
    // The map is asked directly because GetAmount cannot tell a missing key from a stored 0: key
    // 63 has the amount 0 and gives 0, while an unknown key gives the base back.
    if (amount == amounts_.end())
        return base;
    const std::int32_t kind = GetKind(key);
    if (kind == 2 || kind == 3) {
        // Worked in 64 bits: a large base cannot wrap, and the sum is held to the 32-bit range.
        const std::int64_t value = std::int64_t{base} + std::int64_t{base} * amount->second / 100;
        // Key 64 (kind 2, amount 10) on a base of 255 gives 255 + 2550 / 100 = 280, the division
        // dropping the fraction. Key 62 (kind 5, amount 1) never gets here and gives 1 on any
        // base.
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(
            value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    }
    return amount->second;
}

std::string ParameterBonusTable::GetText(std::int32_t key) const {
    const auto found = texts_.find(key);
    return found != texts_.end() ? found->second : std::string{};
}

std::vector<std::shared_ptr<IdPairRecord>> ParameterBonusTable::GetRequiredEntries(std::int32_t value) const {
    std::vector<std::shared_ptr<IdPairRecord>> entries;
    const auto* rows = RecordLookup::All<BonusGroupRecord>();
    if (rows == nullptr)
        return entries;
    for (const BonusGroupRecord& row : *rows) {
        if (row.GetInt(1) != kMembershipKind || row.GetInt(2) != value)
            continue;
        const BonusGroupRecord* group = RecordLookup::Find<BonusGroupRecord>(row.GetInt(5));
        if (group == nullptr || group->GetInt(2) != kAbilityGroupKind)
            continue;
        // Pairs follow the order of the membership rows, and an ability reached through two rows
        // is listed twice. A row whose group or ability is not found adds nothing.
        if (const AbilityRecord* ability = RecordLookup::Find<AbilityRecord>(group->GetInt(3)))
            entries.push_back(std::make_shared<IdPairRecord>(ability, group, 0));
    }
    return entries;
}

// A value with no required entries answers true, since the loop has nothing to reject; the value 0
// and a null character are turned away first.
bool ParameterBonusTable::AreAllMastered(const OwnedCharacter* character, std::int32_t value) const {
    if (character == nullptr || value == 0)
        return false;
    for (const auto& required : GetRequiredEntries(value)) {
        const std::int32_t abilityId = required->GetData().FirstId;
        const auto& held = character->Pairs();
        const auto entry = std::find_if(held.begin(), held.end(), [abilityId](const auto& learned) {
            return learned != nullptr && learned->GetData().FirstId == abilityId;
        });
        if (entry != held.end() && (*entry)->GetValue() < GetFullValue())
            return false;
    }
    return true;
}

}  // namespace game
