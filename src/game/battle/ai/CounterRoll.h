#pragma once

#include <cstdint>
#include <memory>

namespace game {

class BattleAction;
class BattleUnit;

// The counter of a unit whose condition-618 behaviour is armed (build variant 6's party members roll it
// when hit): half the time a counter with ability 226 or 227 on the attacker; either way the behaviour is
// disarmed.
class CounterRoll {
public:
    static constexpr std::int32_t kFirstAbility = 226;
    static constexpr std::int32_t kSecondAbility = 227;

    CounterRoll() = delete;

    // Nothing without a unit, without an armed condition-618 behaviour, or for an attacker of the unit's own
    // side. On a roll of 50 or more of 100 the behaviour is disarmed and nothing follows; otherwise a second
    // roll picks 226 (below 50) or 227, and the counter (kind 1, the attacker its one target) is answered
    // with the behaviour disarmed. A missing record of the drawn ability is a NullReferenceException.
    static std::shared_ptr<BattleAction> TryCounter(BattleUnit* unit, BattleUnit* attacker);
};

}  // namespace game
