#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/battle/formulas/AbilityDamageInput.h"
#include "game/battle/formulas/BattleFormulaRules.h"
#include "game/data/master/TableRecords.h"

namespace game {

class BasicActionResult;
class BattleUnit;
class OwnedCharacter;

// The game's battle formula rules, those of build variant 6. They gather the inputs of one computation (the
// acting and the target parameters, the command, the used item, the party characters behind them, their
// equipment, rows and formation centre), apply their own gates before a formula (a knocked-out unit, the
// level-multiple rule, a warded target) and their corrections after it (a target turned to stone takes
// nothing, ward armour), and leave the arithmetic to the DamageCalculator. Every value operation answers a
// new BasicActionResult; a gate answers a miss (value 0, kind 2).
//
// One object serves a whole battle: Init overwrites every per-computation field but the CalcInfo block, the
// default actor and the rate. The five item effects and four commands the rules treat apart and the key of
// the same-level rule are game data (RuleDataTables sets 12 and 13, text 11). The cases the rules leave to
// their callers answer safely: a divisor of 0 and a condition table without a knock-out record give a miss,
// and no formation centre is found among no units.
class GameFormulaRules final : public BattleFormulaRules {
public:
    // int 1, 5 and 9 compared with kWardedElement; found by a command's int 29 or an item's int 13.
    using LinkedEffectRecord = Table38Record;
    // found by a command's int 4; int 2 is the command's kind class.
    using CommandTypeRecord = Table87Record;

    static constexpr std::int32_t kVariantId = 6;
    static constexpr std::int32_t kListedEffectSet = 12;
    static constexpr std::int32_t kListedCommandSet = 13;
    static constexpr std::int32_t kSameLevelKeyText = 11;
    // The condition ids the rules read.
    static constexpr std::int32_t kKnockedOut = 5;
    static constexpr std::int32_t kStone = 11;
    static constexpr std::int32_t kActorRowExempt = 420;
    static constexpr std::int32_t kNoLevelDamage = 604;
    // The armour that lowers a foe's hit rate, the wards, the thief's accessory.
    static constexpr std::int32_t kHitDownArmour = 115;
    static constexpr std::int32_t kWardArmourA = 122;
    static constexpr std::int32_t kWardArmourB = 123;
    static constexpr std::int32_t kTakeDoublingArmour = 102;
    static constexpr std::int32_t kWardedElement = 33;
    static constexpr std::int32_t kWardPiercingCommand = 163;

    GameFormulaRules() = default;

    // The scopes (a command's int 18, an item's battle scope) whose value is divided among the targets.
    static const std::vector<std::int32_t>& MultiTargetScopes();
    static std::vector<std::int32_t> ListedEffectIds();
    static std::vector<std::int32_t> ListedCommandIds();

    // --- BattleFormulaRules -----------------------------------------------------------------------------
    std::int32_t GetVariantId() const override { return kVariantId; }
    void SetDefaultActor(CharacterParameter* actor) override { defaultActor_ = actor; }
    // The actor falls back to the default actor, then to the target; its centre flag and row are those of
    // the actor given (none: not the centre, row 1).
    void Init(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
              const OwnedItem* item) override;
    void SetCalcInfo(const CalcInfo& info) override { calcInfo_ = info; }
    CalcInfo GetCalcInfo() const override { return calcInfo_; }
    void SetRate(float rate) override { rate_ = rate; }

    std::unique_ptr<ActionResult> CalcPhysicalDamage() override;
    // Formula type 0 with the command's power (its int 9 when the power given is 0) or the item's.
    std::unique_ptr<ActionResult> CalcAbilityDamageEx(std::int32_t modifier, std::int32_t power,
                                                      std::int32_t extra) override;
    std::unique_ptr<ActionResult> CalcRecovery() override;
    std::unique_ptr<ActionResult> CalcColumnRecovery() override;
    std::unique_ptr<ActionResult> TryKnockOut(std::int32_t conditionRecordId) override;
    std::unique_ptr<ActionResult> TryInflictConditions(const std::vector<std::int32_t>& ids) override;
    std::unique_ptr<ActionResult> TryInflictCondition(std::int32_t conditionRecordId) override;
    std::unique_ptr<ActionResult> MakeResult(std::int32_t kind) override;
    std::unique_ptr<ActionResult> CalcKeyedEffect() override;
    // Formula type 1: the power itself, through the elements.
    std::unique_ptr<ActionResult> CalcAbilityDamage(std::int32_t power) override;
    std::unique_ptr<ActionResult> CalcRecoveryWithPower(std::int32_t power) override;
    std::unique_ptr<ActionResult> CalcFixedRecovery(std::int32_t amount) override;
    std::unique_ptr<ActionResult> CalcDividedDamage(std::int32_t divisor) override;
    std::unique_ptr<ActionResult> CalcLevelDamage() override;
    // Kind 0 with the slot taken as the extra value, or kind -1.
    std::unique_ptr<ActionResult> CalcSteal() override;
    std::unique_ptr<ActionResult> CalcEighthMpRecovery() override;

    // --- supporting operations ------------------------------------------------------------------------
    // A party member's parameters: those of the party unit at the middle of the party (count / 2); a foe's:
    // those of the first foe. False for none and while that side has no units.
    static bool IsCentreUnit(const CharacterParameter* holder);
    // The formation row of the party member whose unit holds the parameters; 1 for anything else.
    static std::int32_t GetRowValue(const CharacterParameter* holder);
    // The first party unit holding the parameters, else the first foe; null when none does.
    static BattleUnit* FindUnit(const CharacterParameter* holder);
    // The current action's number of targets (at least 1) for a multi-target scope, else 1.
    static std::int32_t GetTargetCountDivisor(const MasterRecord* command, const OwnedItem* item);
    // The members of element group int 6, else the single element int 5; none without a command.
    static std::vector<std::int32_t> ElementsOf(const MasterRecord* command);
    // A target holding condition 11 takes nothing: value 0, and kind 3 unless it is a miss or a recovery.
    void ApplyNullification(std::int32_t& value, std::int32_t& kind) const;
    // Ward armour (122 or 123) on the target character cancels an effect whose linked record names element
    // 33, unless the command is 163.
    void ApplyWardEquipment(std::int32_t& value, std::int32_t& kind, const MasterRecord* linked) const;
    // Whether battle-wide effect 1 guards the target against the command.
    bool IsShieldedFromCommand() const;

    // --- what Init gathered ---------------------------------------------------------------------------
    CharacterParameter* GetActor() const { return actor_; }
    CharacterParameter* GetTarget() const { return target_; }
    const OwnedCharacter* GetActorCharacter() const { return actorCharacter_; }
    const OwnedCharacter* GetTargetCharacter() const { return targetCharacter_; }
    bool IsActorCentre() const { return actorIsCentre_; }
    bool IsTargetCentre() const { return targetIsCentre_; }
    std::int32_t GetActorRow() const { return actorRow_; }
    std::int32_t GetTargetRow() const { return targetRow_; }
    std::int32_t GetDivisor() const { return targetCountDivisor_; }
    float GetRate() const { return rate_; }

private:
    // The ability formula's inputs from the rules' own: see the mapping in the source.
    AbilityDamageInput AbilityInput(std::int32_t power, std::int32_t rate, std::vector<std::int32_t> elements,
                                    std::int32_t flagListId, std::int32_t formulaType) const;
    // Gates: a knocked-out holder; the level-multiple rule; a warded target.
    static bool IsKnockedOut(const CharacterParameter* holder);
    bool FailsLevelRule() const;
    bool IsBlocked() const;
    static std::unique_ptr<BasicActionResult> Miss();
    static std::unique_ptr<BasicActionResult> Result(
        std::int32_t value, std::int32_t kind, std::int32_t subValue = 0,
        const std::vector<const MasterRecord*>* records = nullptr);

    CharacterParameter* defaultActor_ = nullptr;
    CharacterParameter* actor_ = nullptr;
    CharacterParameter* target_ = nullptr;
    const MasterRecord* command_ = nullptr;
    const OwnedItem* item_ = nullptr;
    CalcInfo calcInfo_;
    std::int32_t actorRow_ = 1;
    std::int32_t targetRow_ = 1;
    const OwnedCharacter* actorCharacter_ = nullptr;
    const OwnedCharacter* targetCharacter_ = nullptr;
    bool actorIsCentre_ = false;
    bool targetIsCentre_ = false;
    std::int32_t targetCountDivisor_ = 1;
    float rate_ = 1.0f;
};

}  // namespace game
