#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class BattleAction;
class BattleUnit;
class MasterRecord;

// The live behaviour of one status condition on a battle unit: the unit that carries it, the unit it is
// bound to and the condition it stands for, and what the result application asks of it: whether it accepts
// a command (the strict form for a target the command missed), whether a command triggers it, the reaction
// the applier hands it (the condition ids of the command and the actor's class) and the units it moves an
// action onto. The base accepts nothing, is triggered by nothing and moves nothing; each condition's class
// answers for itself. A unit keeps its behaviours in BattleUnit::GetConditionBehaviours.
class IdBehaviourBase {
public:
    using IdList = std::vector<std::int32_t>;
    using UnitList = std::vector<BattleUnit*>;

    IdBehaviourBase() = default;
    virtual ~IdBehaviourBase() = default;

    // Binds the behaviour: the unit carrying the condition, the unit it is bound to (the unit itself when
    // none is given) and the condition record (its int 1 becomes the condition id).
    void Init(BattleUnit* unit, const MasterRecord* conditionRecord, BattleUnit* boundUnit = nullptr);

    BattleUnit* GetUnit() const { return unit_; }
    const MasterRecord* GetConditionRecord() const { return conditionRecord_; }
    std::int32_t GetConditionId() const { return conditionId_; }
    void SetConditionId(std::int32_t id) { conditionId_ = id; }
    // Whether the behaviour is bound to that unit.
    bool IsBoundTo(const BattleUnit* unit) const { return unit != nullptr && boundUnit_ == unit; }

    // Whether the behaviour answers the command (strict: a stricter test, asked for a missed target).
    virtual bool AcceptsCommand(const MasterRecord* /*command*/, bool /*strict*/) const { return false; }
    // Whether the command (with the used item's record) triggers the behaviour.
    virtual bool IsTriggeredBy(const MasterRecord* /*command*/, const MasterRecord* /*itemRecord*/) const {
        return false;
    }
    // The units the behaviour moves the action onto; none (an empty list) by default.
    virtual UnitList GetInterceptingUnits(const BattleAction& /*action*/) const { return {}; }
    // The reaction the applier hands over: the condition ids of the command and of the actor's class.
    virtual void ReactWith(const IdList& ids) { reactionIds_ = ids; }

    void SetReacting(bool reacting) { reacting_ = reacting; }
    bool IsReacting() const { return reacting_; }
    void SetTriggered(bool triggered) { triggered_ = triggered; }
    bool IsTriggered() const { return triggered_; }
    void AddConditionId(std::int32_t id) { conditionIds_.push_back(id); }
    const IdList& GetConditionIds() const { return conditionIds_; }
    const IdList& GetReactionIds() const { return reactionIds_; }

private:
    BattleUnit* unit_ = nullptr;
    BattleUnit* boundUnit_ = nullptr;
    const MasterRecord* conditionRecord_ = nullptr;
    std::int32_t conditionId_ = 0;
    bool reacting_ = false;
    bool triggered_ = false;
    IdList conditionIds_;
    IdList reactionIds_;
};

}  // namespace game
