#pragma once

#include <cstdint>

#include "game/system/config/VariantImpl.h"

namespace game {

class OwnedCharacter;
struct BattleReward;

// The build variant's progression rules as game code reaches them: selector A's choice, or
// DefaultVariantImplA when no class matched, so a level change never reaches through a missing provider.
// Main thread only.
class ProgressionRules {
public:
    ProgressionRules() = delete;

    // VariantImplSelector::InitA, then the default when nothing matched (the start-up step).
    static void InitSelector();
    // The selected rules; InitSelector first when nothing is selected yet.
    static VariantImplA& Selected();
    static OwnedCharacter& LevelUp(OwnedCharacter& character, std::int32_t seed,
                                   const BattleReward* reward = nullptr) {
        return Selected().LevelUp(character, seed, reward);
    }
    static bool LearnEnemySkills(OwnedCharacter& character, const BattleReward* reward) {
        return Selected().LearnEnemySkills(character, reward);
    }
    // The seed every caller grows with: the engine clock's milliseconds (0 to 999), so that a run that sets
    // "now" grows its characters alike.
    static std::int32_t ClockSeed();
};

}  // namespace game
