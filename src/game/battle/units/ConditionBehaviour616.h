#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

class AiBehaviourBase;
class BattleAction;
class BattleUnit;
class BattleUnitStatus;
class MasterRecord;

// Condition 616, the transformation: while it holds, the unit takes the conditions, kinds, affinities and
// traits of a monster record (the form), and its controller chooses through the form's side-pattern
// behaviour. The form is the id the transforming command names (a command of kind 625, its int 34): that of
// the action the queue runs, else of the newest such action of the battle's history, else 1. At its end
// everything the form changed is put back: the granted conditions leave, the kinds return, an affinity
// comes back only while it still holds the form's value, the first trait is off (the second stays as the
// form set it) and the unit gets back what its other conditions force, else its own choosing.
//
// A form id without a monster record writes one line to the battle log and changes nothing, at the start or
// the end. Condition 630 (and 12) on a transformed member only switch the form behaviour's mode; the
// behaviour is built by battle/ai's installer (ConditionControlTakeOver, kTransform), which hands it back
// here (SetAiBehaviour).
class ConditionBehaviour616 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 616;
    // The command kind (int 4) that transforms, and its int naming the form.
    static constexpr std::int32_t kTransformCommandKind = 625;
    static constexpr int kCommandKindColumn = 4;
    static constexpr int kFormIdColumn = 34;
    // The form record's columns: its kinds (a set), element affinities (a set), status affinities (an owner
    // group), granted conditions (an owner group) and traits (a trait group).
    static constexpr int kKindSetColumn = 5;
    static constexpr int kElementAffinitySetColumn = 6;
    static constexpr int kStatusAffinityOwnerColumn = 7;
    static constexpr int kGrantedConditionsColumn = 8;
    static constexpr int kTraitGroupColumn = 38;
    static constexpr std::int32_t kTraitTwo = 2;
    static constexpr std::int32_t kTraitFour = 4;

    ConditionBehaviour616() { SetConditionId(kConditionId); }

    void OnStart() override;
    void OnEnd() override;
    // The form behaviour's mode: 1 shown, 0 hidden (the side flag of its side-pattern behaviour).
    void SetDisplayVisible(bool visible) override;

    // The form's monster record id (1 until a start finds another).
    std::int32_t GetTransformId() const { return transformId_; }
    void SetTransformId(std::int32_t id) { transformId_ = id; }
    // The form's record; null before the start and when the id has none.
    const MasterRecord* GetTransformRecord() const { return transformRecord_; }
    bool HasTraitTwo() const { return traitTwo_; }
    bool HasTraitFour() const { return traitFour_; }
    // The condition record ids the form grants (its owner group), those the unit is immune to included.
    const std::vector<std::int32_t>& GetGrantedConditionIds() const { return grantedConditionIds_; }
    // The behaviour the controller chooses through while the form holds; the installer hands it here.
    const std::shared_ptr<AiBehaviourBase>& GetAiBehaviour() const { return aiBehaviour_; }
    void SetAiBehaviour(std::shared_ptr<AiBehaviourBase> behaviour) { aiBehaviour_ = std::move(behaviour); }

    // The form an action names: int 34 of its first command when that command is of kind 625; 0 otherwise.
    static std::int32_t FormNamedBy(const BattleAction* action);

private:
    std::int32_t FindTransformId() const;
    void GrantConditions(BattleUnitStatus& status);
    void RestoreTables(BattleUnit& unit, BattleUnitStatus& status);

    const MasterRecord* transformRecord_ = nullptr;
    std::int32_t transformId_ = 1;
    std::shared_ptr<AiBehaviourBase> aiBehaviour_;
    std::vector<std::int32_t> grantedConditionIds_;
    std::vector<std::int32_t> savedGroupD_;
    std::map<std::int32_t, std::int32_t> savedGroupB_;
    std::map<std::int32_t, std::int32_t> savedGroupC_;
    bool traitTwo_ = false;
    bool traitFour_ = false;
};

}  // namespace game
