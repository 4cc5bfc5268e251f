#pragma once

#include <cstdint>

namespace game {

class EncounterGroup;

// The most recent encounter roll: the group it was for and the slot it gave (-1 for none). The encounter
// checker rolls when a step reaches its threshold and asks again for the same group when the step ends.
class EncounterRoll {
public:
    // Rolls 1 to 1000 on the engine's generator (no reseeding) for the group and keeps the answer.
    std::int32_t Roll(const EncounterGroup* group);
    // The kept slot when the group is the one rolled for, else -1.
    std::int32_t GetFor(const EncounterGroup* group) const { return group == group_ ? slot_ : -1; }
    void Reset() {
        group_ = nullptr;
        slot_ = -1;
    }

private:
    const EncounterGroup* group_ = nullptr;
    std::int32_t slot_ = -1;
};

}  // namespace game
