#pragma once

#include <cstdint>

#include "game/system/config/VariantImpl.h"

namespace game {

class OwnedCharacter;

// The growth rules used when no class of contract A matches the build's variant: the level becomes the one
// the character's experience (its capped value) reaches on the main curve of its level group
// (GameRules::ResolveValue), written as the level's permanent bonus as character creation does; every other
// parameter follows from the parameter formulas, and the current HP and MP are kept within the new maxima.
class DefaultVariantImplA final : public VariantImplA {
public:
    std::int32_t VariantId() const override { return 0; }
    OwnedCharacter& Apply(OwnedCharacter& character, std::int32_t seed) const override;
};

// The build variant's growth rules as game code reaches them: selector A's choice, or DefaultVariantImplA
// when no class matched, so a level change never reaches through a missing provider. Main thread only.
class GrowthRules {
public:
    GrowthRules() = delete;

    // VariantImplSelector::InitA, then the default when nothing matched (the start-up step).
    static void InitSelector();
    // The selected rules; InitSelector first when nothing is selected yet.
    static VariantImplA& Selected();
    static OwnedCharacter& Apply(OwnedCharacter& character, std::int32_t seed) {
        return Selected().Apply(character, seed);
    }
};

}  // namespace game
