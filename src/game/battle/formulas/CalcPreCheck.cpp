/*
 * Decides, ahead of any formula, whether an ability can land on a target at all. The level test
 * and the start-up scan both read the divisor through ParseDivisor, so a key the scan warns about
 * is one the level test turns into a miss. The ward test stands apart and needs both a listed
 * ability and the target's condition. Key texts and id sets are fetched from RuleDataTables on
 * every call, and nothing is kept in between.
 */
#include "game/battle/formulas/CalcPreCheck.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <fmt/format.h>

#include "game/battle/core/BattleManager.h"
#include "game/core/log/Log.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/rules/RuleDataTables.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/CharacterParameter.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {

// A null ability yields an empty key, which then matches neither a prefix nor the money key.
std::string KeyOf(const MasterRecord* ability) {
    return ability == nullptr ? std::string{} : ability->GetString(0);
}

// An empty prefix must be refused here, because the comparison below would otherwise accept every
// text.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return !prefix.empty() && text.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::vector<std::int32_t> CalcPreCheck::WardedAbilities() {
    return RuleDataTables::GetIdSet(kWardedAbilitySet);
}

bool CalcPreCheck::IsLevelMultipleAbility(const MasterRecord* ability) {
    return StartsWith(KeyOf(ability), RuleDataTables::GetText(kLevelPrefixText));
}

// Cuts the prefix off by length alone without comparing it, so the caller decides whether the key
// really begins with it. What follows the prefix as " 12 " gives 12.
std::optional<std::int32_t> CalcPreCheck::ParseDivisor(std::string_view key, std::string_view prefix) {
    std::string_view rest = key.size() >= prefix.size() ? key.substr(prefix.size()) : std::string_view{};
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!rest.empty() && isSpace(rest.front()))
        rest.remove_prefix(1);
    while (!rest.empty() && isSpace(rest.back()))
        rest.remove_suffix(1);
    // from_chars accepts a minus but no plus, so the plus is removed by hand; the digit test then
    // keeps "+-5" from reading as -5.
    if (!rest.empty() && rest.front() == '+') {
        rest.remove_prefix(1);
        if (rest.empty() || std::isdigit(static_cast<unsigned char>(rest.front())) == 0)
            return std::nullopt;
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    // The whole rest must be consumed: "5x", an empty rest and a number too large for 32 bits all
    // give no divisor.
    if (error != std::errc{} || end != rest.data() + rest.size())
        return std::nullopt;
    return value;
}

bool CalcPreCheck::PassesLevelMultiple(const MasterRecord* ability, const CharacterParameter* target) {
    const std::string key = KeyOf(ability);
    const std::string moneyKey = RuleDataTables::GetText(kMoneyDigitKeyText);
    std::int32_t divisor = 0;
    if (!moneyKey.empty() && key == moneyKey) {
        // Money of 1234 gives divisor 4, so level 20 passes and level 22 misses; money ending in 0
        // misses everyone.
        divisor = UserDataManager::Instance().GetMoney() % 10;
    } else {
        const std::string prefix = RuleDataTables::GetText(kLevelPrefixText);
        const std::optional<std::int32_t> parsed = ParseDivisor(key, prefix);
        if (!parsed) {
            BattleManager::Instance().AddLogLine(fmt::format(
                "level multiple: ability {} has the key '{}', which names no number after '{}': miss",
                ability == nullptr ? 0 : ability->GetId(), key, prefix));
            return false;
        }
        divisor = *parsed;
    }
    if (target == nullptr || divisor == 0)
        return false;
    // Widened to 64 bits because the smallest 32-bit value % -1 would overflow, and a key may name
    // a negative divisor.
    return static_cast<std::int64_t>(target->GetLevel()) % divisor == 0;
}

bool CalcPreCheck::IsWardedByTarget(const MasterRecord* ability, CharacterParameter* target) {
    if (target == nullptr)
        return false;
    const std::vector<std::int32_t> warded = WardedAbilities();
    const std::int32_t id = ability == nullptr ? 0 : ability->GetId();
    // The cheap list test goes first; an unlisted ability ignores the condition entirely.
    if (std::find(warded.begin(), warded.end(), id) == warded.end())
        return false;
    return BattleUtility::HasCondition(target->GetConditions(), kWardConditionId);
}

std::int32_t CalcPreCheck::ReportMalformedLevelKeys() {
    if (!MasterData::HasInstance())
        return 0;
    const RecordDictionary<AbilityRecord>* abilities = MasterData::Instance()->GetAll<AbilityRecord>();
    if (abilities == nullptr)
        return 0;
    const std::string prefix = RuleDataTables::GetText(kLevelPrefixText);
    const std::string moneyKey = RuleDataTables::GetText(kMoneyDigitKeyText);
    std::int32_t malformed = 0;
    for (const AbilityRecord& ability : *abilities) {
        const std::string& key = ability.GetString(0);
        // A key that names 0 does parse, so it is not counted here even though it misses too.
        if (!StartsWith(key, prefix) || (!moneyKey.empty() && key == moneyKey) || ParseDivisor(key, prefix))
            continue;
        ++malformed;
        Log::Instance().WriteWarning(
            LogLevel::General,
            fmt::format(
                "Master data: ability {} has the level-multiple key '{}', which names no number after "
                "'{}'; it misses every target",
                ability.GetId(), key, prefix));
    }
    return malformed;
}

}  // namespace game
