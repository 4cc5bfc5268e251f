/*
 * Gathers the inputs of a battle formula into one CalcInfo and computes the character-derived
 * numbers that go into it. An action is routed to the command or the item builder, each of which
 * picks an attack kind from its own record and passes the rest to BuildCalcInfo. That function
 * adds the character's values and lets a hook from BattleSeams finish the result. Nothing is
 * stored between calls, so each result depends on the arguments, the game rules and the currently
 * installed hook.
 */
#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Errors.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/ProgressEntry.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"

namespace game {

namespace {

constexpr int kCommandKindColumn = 18;
constexpr int kItemKindColumn = 9;
// Read as a run of kCommandColumnCount neighbours, so columns 34, 35 and 36 are copied in that
// order.
constexpr int kFirstCommandColumn = 34;
constexpr int kCommandColumnCount = 3;
// The curve constants are the third argument of GameRules::ResolveValue and select how a raw
// number is converted.
constexpr std::int32_t kJobCurve = 101;
constexpr std::int32_t kTableCurve = 201;
constexpr std::int32_t kMainGroup = 1;

// The record of the item the character holds in equipment slot 1; none for an empty slot.
const MasterRecord* SlotOneRecord(const OwnedCharacter& character) {
    constexpr std::int32_t kSlotOne = 1;
    const auto& slots = character.Equipment();
    if (!slots.contains(kSlotOne) || slots.at(kSlotOne) == nullptr)
        return nullptr;
    const OwnedItem& item = *slots.at(kSlotOne);
    // A kind-two detail takes precedence; the general item record is used only when there is none.
    if (item.GetKindTwoDetail() != nullptr)
        return item.GetKindTwoDetail();
    return item.GetItemRecord();
}

}  // namespace

CalcInfo BattleUtility::BuildCalcInfo(const OwnedCharacter* character, const OwnedCharacter* extra,
                                      std::int32_t amount, std::int32_t kindValue,
                                      const MasterRecord* command, std::int32_t value5, std::int32_t value6,
                                      const MasterRecord* secondExtra, CalcInfo base) {
    // Fields not assigned below keep what base brought in, which is how the command columns filled
    // by BuildCommandCalcInfo get through.
    CalcInfo info = std::move(base);
    info.command = command;
    info.record = character == nullptr ? nullptr : SlotOneRecord(*character);
    info.targetCount = amount;
    info.attackKind = kindValue;
    const std::int32_t ruleValue = GetCharacterRuleValue(character);
    info.values[CalcInfo::kRuleValueA] = ruleValue;
    info.values[CalcInfo::kRuleValueB] = ruleValue;
    // Keys 10 and 11 go through the table curve even when the character is null, so these two
    // values need not be zero then.
    info.values[CalcInfo::kTableValueA] = GetCharacterTableValue(character, 10);
    info.values[CalcInfo::kTableValueB] = GetCharacterTableValue(character, 11);
    info.values[CalcInfo::kCallerValueA] = value5;
    info.values[CalcInfo::kCallerValueB] = value6;
    // The result holds its own copy of the character, made now. The other pointers, including the
    // slot record taken from the original character, are not owned, so their objects must outlive
    // the result.
    info.character = character == nullptr ? nullptr : std::make_shared<const OwnedCharacter>(*character);
    info.extra = extra;
    info.secondExtra = secondExtra;
    const auto& complete = BattleSeams::Current().completeCalcInfo;
    // The hook runs last so that it sees every field filled in, and what it returns replaces the
    // result entirely.
    return complete ? complete(info) : info;
}

CalcInfo BattleUtility::PrepareFormulaContext(const OwnedCharacter& user, const OwnedCharacter& target,
                                              std::int32_t count, const MasterRecord& ability) {
    return BuildCalcInfo(&user, &target, count, 0, &ability, 0, 0, nullptr);
}

// A target without parameters counts as active, because it has no conditions that could exclude
// it. For example, a null entry, a target without parameters and one with an excluding condition
// give 1.
std::int32_t BattleUtility::CountActiveTargets(const std::vector<const OwnedCharacter*>& targets) {
    std::int32_t count = 0;
    for (const OwnedCharacter* target : targets) {
        if (target == nullptr)
            continue;
        PartyMemberStatus* parameters = target->GetParameters();
        if (parameters == nullptr || !HasExcludingCondition(parameters->GetConditions()))
            ++count;
    }
    return count;
}

// The two commands play different roles: firstCommand supplies the attack kind and the three
// columns, while command is only stored in the result.
CalcInfo BattleUtility::BuildCommandCalcInfo(const OwnedCharacter* character, const OwnedCharacter* extra,
                                             std::int32_t amount, const MasterRecord* firstCommand,
                                             const MasterRecord* command, std::int32_t value5,
                                             std::int32_t value6, const MasterRecord* secondExtra) {
    CalcInfo base;
    for (int i = 0; i < kCommandColumnCount; ++i)
        base.values[CalcInfo::kCommandColumns + static_cast<std::size_t>(i)] =
            MasterRecord::IntOrZero(firstCommand, kFirstCommandColumn + i);
    return BuildCalcInfo(character, extra, amount, MasterRecord::IntOrZero(firstCommand, kCommandKindColumn),
                         command, value5, value6, secondExtra, std::move(base));
}

CalcInfo BattleUtility::BuildItemCalcInfo(const OwnedCharacter* character, const OwnedCharacter* extra,
                                          std::int32_t amount, const OwnedItem* item,
                                          const MasterRecord* command, std::int32_t value5,
                                          std::int32_t value6) {
    const MasterRecord* useRecord = item == nullptr ? nullptr : item->GetKindOneDetail();
    return BuildCalcInfo(character, extra, amount, MasterRecord::IntOrZero(useRecord, kItemKindColumn),
                         command, value5, value6, nullptr);
}

// Only the first target is used, and the target count is fixed at 1 however many the action has. A
// missing actor is accepted and gives a null character, whereas a missing first target throws. A
// first command wins over an item.
CalcInfo BattleUtility::BuildActionCalcInfo(const BattleAction& action) {
    if (action.targets.empty() || action.targets.front() == nullptr)
        throw eng::NullReferenceException("BattleUtility::BuildActionCalcInfo: the action has no target");
    const OwnedCharacter* character = action.actor == nullptr ? nullptr : action.actor->GetCharacter();
    const OwnedCharacter* extra = action.targets.front()->GetCharacter();
    if (const MasterRecord* first = action.GetFirstCommand())
        return BuildCommandCalcInfo(character, extra, 1, first, action.sourceRecord, 1, 1, nullptr);
    return BuildItemCalcInfo(character, extra, 1, action.GetFirstItem(), action.sourceRecord, 1, 1);
}

std::int32_t BattleUtility::GetCharacterRuleValue(const OwnedCharacter* character) {
    if (character == nullptr)
        return 0;
    // The first entry matching the current progress id decides; without a match the result is 0,
    // with no curve applied.
    for (const auto& entry : character->ProgressEntries())
        if (entry != nullptr && entry->GetIntA() == character->GetProgressId())
            return GameRules::ResolveValue(kMainGroup, entry->GetCounterB(), kJobCurve);
    return 0;
}

// The key selects one of three conversions: 10 and 11 use the table curve, 8 and 9 count hundreds,
// and others use the plain curve. A missing value is treated as a raw 0 for the curve keys but
// returns 0 directly for the rest.
std::int32_t BattleUtility::GetCharacterTableValue(const OwnedCharacter* character, std::int32_t key) {
    constexpr std::int32_t kPlainCurve = 1;
    const bool curveKey = key == 10 || key == 11;
    if (character == nullptr)
        return curveKey ? GameRules::ResolveValue(kMainGroup, 0, kTableCurve) : 0;
    const auto& values = character->Values();
    const auto found = values.find(key);
    const bool present = found != values.end();
    if (curveKey)
        return GameRules::ResolveValue(kMainGroup, present ? found->second : 0, kTableCurve);
    if (!present)
        return 0;
    // Counts started hundreds from one: 0 and 99 give 1, 100 gives 2 and 250 gives 3. A stored 0
    // therefore differs from an absent key, which has already returned 0.
    if (key == 8 || key == 9)
        return found->second == 0 ? 1 : found->second / 100 + 1;
    return GameRules::ResolveValue(kMainGroup, found->second, kPlainCurve);
}

std::int32_t BattleUtility::SumMonsterValues(const std::vector<const MasterRecord*>& monsters) {
    constexpr int kPointsColumn = 12;
    // Summed in 64 bits so that the total can pass the 32-bit range before being clamped: two
    // monsters worth 2000000000 each give 2147483647 rather than a wrapped negative number.
    std::int64_t sum = 0;
    for (const MasterRecord* monster : monsters)
        if (monster != nullptr)
            sum += monster->GetInt(kPointsColumn);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

}  // namespace game
