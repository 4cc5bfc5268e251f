/*
 * Keeps a unit's numbers as two arrays, base values and battle modifiers, indexed by the same slot
 * of a parameter kind, and adds the two when a value in effect is asked for. The HP and MP setters
 * clamp against the maximum of that moment, read through virtual getters, so a derived status can
 * decide the limit. A maximum that falls later does not lower the stored HP or MP until a setter
 * runs again. The combined lists and tables are built anew on each call.
 */
#include "game/state/owned/CharacterParameter.h"

#include <algorithm>

#include "game/core/CollectionUtil.h"
#include "game/data/master/GameConstants.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ParamRules.h"
#include "game/state/owned/ParameterMath.h"

namespace game {

CharacterParameter::CharacterParameter() {
    SetBaseValue(ParameterKind::Kind22, 1);
}

CharacterParameter::~CharacterParameter() = default;

void CharacterParameter::SetCurrentHp(std::int32_t value) {
    // Stored before the low-HP condition is brought in line, so that the test sees the new HP.
    currentHp_ = std::min(std::max(value, 0), GetMaxHp());
    BattleUtility::UpdateLowHpCondition(*this);
    // The hook also runs when the clamped value equals the old one, since nothing compares the
    // two.
    OnCurrentHpChanged();
}

void CharacterParameter::SetCurrentMp(std::int32_t value) {
    currentMp_ = std::min(std::max(value, 0), GetMaxMp());
}

void CharacterParameter::SetCappedBonus(std::int32_t value) {
    const std::int64_t base = GetBaseValue(ParameterKind::Kind22);
    // With base 10 and a cap of 99, 200 is stored as 89 and -50 as -10. The 64-bit type keeps the
    // negation and the subtraction from overflowing.
    std::int64_t bonus = std::max<std::int64_t>(value, -base);
    if (GameConstants::Contains(kCappedParameterCapKey))
        bonus = std::min<std::int64_t>(bonus, GameConstants::GetInt(kCappedParameterCapKey) - base);
    SetBattleModifier(ParameterKind::Kind22, ParameterMath::Saturate(bonus));
}

std::int32_t CharacterParameter::ClampValue(std::int32_t value, std::int32_t max) {
    // The 0 is applied last: value 5 with max -3 gives -3, then 0.
    return std::max(0, std::min(value, max));
}

std::int32_t CharacterParameter::GetBaseValue(ParameterKind kind) const {
    // A kind without a slot gives a negative number, which the cast would turn into a huge index,
    // so it is tested first.
    const int slot = ParameterSlot(kind);
    return slot < 0 ? 0 : baseValues_[static_cast<std::size_t>(slot)];
}

void CharacterParameter::SetBaseValue(ParameterKind kind, std::int32_t value) {
    const int slot = ParameterSlot(kind);
    if (slot >= 0)
        baseValues_[static_cast<std::size_t>(slot)] = value;
}

std::int32_t CharacterParameter::GetBattleModifier(ParameterKind kind) const {
    const int slot = ParameterSlot(kind);
    return slot < 0 ? 0 : battleModifiers_[static_cast<std::size_t>(slot)];
}

void CharacterParameter::SetBattleModifier(ParameterKind kind, std::int32_t value) {
    const int slot = ParameterSlot(kind);
    if (slot >= 0)
        battleModifiers_[static_cast<std::size_t>(slot)] = value;
}

void CharacterParameter::ClearBattleModifiers() {
    // Base values, conditions, value maps and current HP and MP stay as they are.
    battleModifiers_.fill(0);
    modifierListA_.clear();
    modifierTableA_.clear();
    modifierTableB_.clear();
    modifierListB_.clear();
    modifierListC_.clear();
}

std::int32_t CharacterParameter::GetEffectiveValue(ParameterKind kind, bool /*asValue*/) const {
    return ParameterMath::Saturate(static_cast<std::int64_t>(GetBaseValue(kind)) + GetBattleModifier(kind));
}

const CharacterParameter::ConditionList& CharacterParameter::GetEffectList() {
    // This is the live list, so adding or removing conditions while walking it invalidates the
    // walk.
    return conditions_;
}

namespace {
CharacterParameter::IdList Concatenate(const CharacterParameter::IdList& first,
                                       const CharacterParameter::IdList& second) {
    // Duplicates stay: {1, 2} and {2} give {1, 2, 2}.
    CharacterParameter::IdList result(first);
    result.insert(result.end(), second.begin(), second.end());
    return result;
}
}  // namespace

CharacterParameter::IdList CharacterParameter::GetCombinedListA() const {
    return Concatenate(baseListA_, modifierListA_);
}

CharacterParameter::IdList CharacterParameter::GetCombinedListB() const {
    return Concatenate(baseListB_, modifierListB_);
}

CharacterParameter::IdList CharacterParameter::GetCombinedListC() const {
    return Concatenate(baseListC_, modifierListC_);
}

CharacterParameter::IdTable CharacterParameter::GetCombinedTableA() const {
    return ParamRules::MergeIdTables(baseTableA_, modifierTableA_);
}

CharacterParameter::IdTable CharacterParameter::GetCombinedTableB() const {
    // Table B uses the general dictionary merge and table A a rule of ParamRules, so a key in both
    // parts need not resolve alike.
    return CollectionUtil::MergeDictionaries(baseTableB_, modifierTableB_);
}

std::int32_t CharacterParameter::GetBaseChargeMaximum(ChargeKind /*kind*/) const {
    return 0;
}

}  // namespace game
