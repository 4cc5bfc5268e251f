#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class BattleAction;
class BattleUnit;

// The second interface a behaviour may implement: the calls the enemy controller forwards to it (hooks 0 to
// 13, in this order). The controller asks for it on every call and answers 0, false or null itself when the
// current behaviour does not implement it. EnemyBehaviour implements it; the battle scripts reach an
// enemy's behaviour through the controller's forwarders.
class IAiBehaviourHooks {
public:
    using UnitList = std::vector<BattleUnit*>;

    virtual ~IAiBehaviourHooks() = default;

    // 0, 1: the two hold tests.
    virtual bool HeldA() = 0;
    virtual bool HeldB() = 0;
    // 2: the object the behaviour holds.
    virtual std::shared_ptr<void> HeldObject() = 0;
    // 3: waiting on the action queue.
    virtual bool WaitingOnQueue() = 0;
    // 4, 5: the score synchronisation, as a flag and as a value.
    virtual bool ScoreBehind() = 0;
    virtual std::int32_t ScoreValue() = 0;
    // 6: whether the behaviour holds an object.
    virtual bool ObjectFlag() = 0;
    // 7: a target: 0 the default one, any other the second one.
    virtual BattleUnit* TargetFor(std::uint8_t which) = 0;
    // 8: an action of the ability, the targets left to the behaviour, of the kind.
    virtual std::shared_ptr<BattleAction> ActionFor(std::int32_t abilityId, std::int32_t kind) = 0;
    // 9, 10: the default flag and the turn flag.
    virtual bool DefaultFlag() = 0;
    virtual bool TurnFlag() = 0;
    // 11: submit an action of the ability on the targets (null: chosen by the behaviour), of the kind, with
    // the object attached.
    virtual void SubmitWith(std::int32_t abilityId, const UnitList* targets, std::int32_t kind,
                            std::shared_ptr<void> object) = 0;
    // 12: submit a paired action of the ability.
    virtual void SubmitPaired(std::int32_t abilityId, std::int32_t value, std::int32_t kind,
                              std::int32_t count) = 0;
    // 13: the controller forgot the unit's most recent hit.
    virtual void OnRecentHitCleared() = 0;
};

}  // namespace game
