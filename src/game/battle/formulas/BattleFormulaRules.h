#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/battle/formulas/CalcInfo.h"
#include "game/data/rules/ActionResult.h"

namespace game {

class CharacterParameter;
class MasterRecord;
class OwnedItem;

// What the battle asks of the value of one action against one target: every computation runs Init with the
// actor, the target, the first command of the action and its first used item, may read and write the
// CalcInfo block, and then asks exactly one value operation, which answers a fresh ActionResult. A build
// variant implements it (GameFormulaRules for variant 6); the battle rules registry picks the one of the
// running variant. The operations are declared in the order the battle's callers count them.
class BattleFormulaRules {
public:
    static constexpr const char* kRegistryName = "BattleRulesRegistry";
    virtual ~BattleFormulaRules() = default;

    // --- set-up ---------------------------------------------------------------------------------------
    virtual std::int32_t GetVariantId() const = 0;
    // The actor Init takes when it is given none.
    virtual void SetDefaultActor(CharacterParameter* actor) = 0;
    virtual void Init(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
                      const OwnedItem* item) = 0;
    virtual void SetCalcInfo(const CalcInfo& info) = 0;
    virtual CalcInfo GetCalcInfo() const = 0;
    virtual void SetRate(float rate) = 0;

    // --- values ---------------------------------------------------------------------------------------
    virtual std::unique_ptr<ActionResult> CalcPhysicalDamage() = 0;
    virtual std::unique_ptr<ActionResult> CalcAbilityDamageEx(std::int32_t modifier, std::int32_t power,
                                                              std::int32_t extra) = 0;
    virtual std::unique_ptr<ActionResult> CalcRecovery() = 0;
    virtual std::unique_ptr<ActionResult> CalcColumnRecovery() = 0;
    virtual std::unique_ptr<ActionResult> TryKnockOut(std::int32_t conditionRecordId) = 0;
    virtual std::unique_ptr<ActionResult> TryInflictConditions(const std::vector<std::int32_t>& ids) = 0;
    virtual std::unique_ptr<ActionResult> TryInflictCondition(std::int32_t conditionRecordId) = 0;
    virtual std::unique_ptr<ActionResult> MakeResult(std::int32_t kind) = 0;
    virtual std::unique_ptr<ActionResult> CalcKeyedEffect() = 0;
    virtual std::unique_ptr<ActionResult> CalcAbilityDamage(std::int32_t power) = 0;
    virtual std::unique_ptr<ActionResult> CalcRecoveryWithPower(std::int32_t power) = 0;
    virtual std::unique_ptr<ActionResult> CalcFixedRecovery(std::int32_t amount) = 0;
    virtual std::unique_ptr<ActionResult> CalcDividedDamage(std::int32_t divisor) = 0;
    virtual std::unique_ptr<ActionResult> CalcLevelDamage() = 0;
    virtual std::unique_ptr<ActionResult> CalcSteal() = 0;
    virtual std::unique_ptr<ActionResult> CalcEighthMpRecovery() = 0;
};

}  // namespace game
