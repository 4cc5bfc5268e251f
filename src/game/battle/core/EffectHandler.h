#pragma once

#include <cstdint>
#include <memory>

#include "game/data/rules/BasicActionResult.h"

namespace game {

class CharacterParameter;
class MasterRecord;
class OwnedItem;

// Works out and carries out one effect of an action on one target. The build variant's task factory makes
// one class per effect kind (ActionTaskFactory::CreateResultEntry, reached through EffectHandlerFactory);
// the appliers and the behaviours use a handler only through these operations. Its life: created with the
// effect's three parameters and the action's target type, set up once with the actor's and the target's
// parameters, the first command and the first used item (Setup works the result out), then applied at most
// once. The base works nothing out (its result stays "no effect") and changes nothing.
class EffectHandler {
public:
    EffectHandler() = default;
    virtual ~EffectHandler() = default;
    EffectHandler(const EffectHandler&) = delete;
    EffectHandler& operator=(const EffectHandler&) = delete;

    // The effect kind the factory made the handler for.
    std::int32_t GetKind() const { return kind_; }
    void SetKind(std::int32_t kind) { kind_ = kind; }

    void SetTargetType(std::int32_t targetType) { targetType_ = targetType; }
    std::int32_t GetTargetType() const { return targetType_; }
    void SetParameters(std::int32_t a, std::int32_t b, std::int32_t c) {
        parameterA_ = a;
        parameterB_ = b;
        parameterC_ = c;
    }
    std::int32_t GetParameterA() const { return parameterA_; }
    std::int32_t GetParameterB() const { return parameterB_; }
    std::int32_t GetParameterC() const { return parameterC_; }
    void SetParameterA(std::int32_t value) { parameterA_ = value; }
    void SetParameterB(std::int32_t value) { parameterB_ = value; }
    void SetParameterC(std::int32_t value) { parameterC_ = value; }

    // Stores actor and target, clears the reversal exemption and works the result out (Calculate); then a
    // recovery on a target holding a condition whose int 17 is 1 becomes a miss, a landing command whose
    // int 3 is 1 takes condition 604 off the target (outside a running battle only), and a recovery turns
    // against the target when the battle's reversal test holds (BattleDamageTracker::AdjustReversedResult).
    // Null parameters are a NullReferenceException naming the handler's kind.
    virtual void Setup(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
                       const OwnedItem* extra);
    void SetActor(CharacterParameter* actor) { actor_ = actor; }
    void SetCommand(const MasterRecord* command, const OwnedItem* extra) {
        command_ = command;
        extra_ = extra;
    }
    // Writes the effect into the target (and the actor); the base changes nothing.
    virtual void Apply() {}
    // The second effect step, run after Apply; the base does nothing.
    virtual void ApplySecondary() {}
    // A new result: the value read with its own over-cap switch, kind, sub value, list and switch, the
    // second value and kind, and the two display flags.
    virtual std::unique_ptr<BasicActionResult> GetResult() const;
    // A new copy of the secondary result (the share shown for the actor); null when there is none.
    virtual std::unique_ptr<BasicActionResult> GetSecondaryResult() const;
    // Whether the effect always hits, whatever the target's evasion; the base does not.
    virtual bool IgnoresEvasion() const { return false; }

    // The command's int 9; without a command, int 8 of the used item's record while its count is above 0;
    // else 0.
    std::int32_t GetCommandValue() const;

    BasicActionResult& Result() { return result_; }
    const BasicActionResult& Result() const { return result_; }
    void SetResult(const BasicActionResult& result) { Copy(result, result_); }
    const BasicActionResult* SecondaryResult() const { return secondaryResult_.get(); }
    void SetSecondaryResult(std::unique_ptr<BasicActionResult> result) {
        secondaryResult_ = std::move(result);
    }
    CharacterParameter* GetActor() const { return actor_; }
    CharacterParameter* GetTarget() const { return target_; }
    const MasterRecord* GetCommand() const { return command_; }
    const OwnedItem* GetExtra() const { return extra_; }
    bool IsReversalExempt() const { return reversalExempt_; }

    // A full copy of a result: its value with its own over-cap switch (never capped on the way), kind, sub
    // value, list, switch, second value and kind, extra and flags.
    static void Copy(const ActionResult& from, BasicActionResult& to);
    // The int of the record's column, 0 for no record or a column the record does not have.
    static std::int32_t ColumnOr0(const MasterRecord* record, int column);

protected:
    // The class's own calculation; the base leaves the result as it is.
    virtual void Calculate(CharacterParameter* /*actor*/, CharacterParameter* /*target*/,
                           const MasterRecord* /*command*/, const OwnedItem* /*extra*/) {}
    void SetTarget(CharacterParameter* target) { target_ = target; }
    void SetReversalExempt(bool exempt) { reversalExempt_ = exempt; }
    // Stores a fresh result of the calculation provider (a null one stores an empty result).
    void TakeResult(std::unique_ptr<ActionResult> result);

private:
    std::int32_t kind_ = 0;
    std::int32_t parameterA_ = 0;
    std::int32_t parameterB_ = 0;
    std::int32_t parameterC_ = 0;
    BasicActionResult result_;
    std::unique_ptr<BasicActionResult> secondaryResult_;
    CharacterParameter* actor_ = nullptr;
    CharacterParameter* target_ = nullptr;
    const MasterRecord* command_ = nullptr;
    const OwnedItem* extra_ = nullptr;
    std::int32_t targetType_ = 0;
    bool reversalExempt_ = false;
};

}  // namespace game
