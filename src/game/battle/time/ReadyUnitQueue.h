#pragma once

#include <cstdint>
#include <vector>

namespace game {

class BattleUnit;

// The party units whose gauges are full and who wait for the player's command, in the order the command
// menu offers them (first = the unit whose command is taken next), and the three queue-control inputs that
// reorder them. Only party units are queued. Main thread only.
class ReadyUnitQueue {
public:
    // The queue-control codes: cycle forward, cycle backward, bring a named unit to the front.
    static constexpr std::int32_t kCycleForward = 8;
    static constexpr std::int32_t kCycleBackward = 40;
    static constexpr std::int32_t kBringToFront = 41;

    // Appends a party unit unless it is queued already; a foe's unit or none is ignored.
    void Add(BattleUnit* unit);
    void Remove(const BattleUnit* unit);
    // Empties the queue and clears the direction flag.
    void Clear();
    bool IsFirst(const BattleUnit* unit) const { return !units_.empty() && units_.front() == unit; }
    // Takes out every unit that is not idle; the others keep their order.
    void Prune();
    // Code 8: back to the first direction (reversing once) when reversed, else the first unit moves to the
    // end. Code 40: the opposite (reverses once, then rotates). Code 41: a queued unit changes places with
    // the first one. Any other code, an empty queue, or a unit that is not queued changes nothing.
    void HandleInput(std::int32_t code, BattleUnit* unit);

    const std::vector<BattleUnit*>& Units() const { return units_; }
    bool IsReversed() const { return reversed_; }

private:
    void Rotate();
    void Reverse();

    std::vector<BattleUnit*> units_;
    bool reversed_ = false;
};

}  // namespace game
