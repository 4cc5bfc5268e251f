#pragma once

#include <cstdint>

#include "game/system/config/VariantImpl.h"

namespace game {

class OwnedCharacter;

// The progression rules used when no class of contract A matches the build's variant: the level becomes the
// one the character's experience (its capped value) reaches on the main curve of its level group
// (GameRules::ResolveValue), written as the level's permanent bonus as character creation does; every other
// parameter follows from the parameter formulas, and the current HP and MP are kept within the new maxima.
// Nothing is learned.
class DefaultVariantImplA final : public VariantImplA {
public:
    std::int32_t VariantId() const override { return 0; }
    OwnedCharacter& LevelUp(OwnedCharacter& character, std::int32_t seed,
                            const BattleReward* reward) const override;
};

}  // namespace game
