#pragma once

#include <cstdint>

#include "game/data/hooks/BuildVariantSource.h"

namespace game {

// The variant this build of the game is: 6, the variant whose battle rules (GameFormulaRules and the rest
// of the variant-6 implementations) the bundled content is written for. Start-up registers it unless a
// source was registered before it.
class GameBuildVariant final : public BuildVariantSource {
public:
    static constexpr std::int32_t kVariantId = 6;

    std::int32_t VariantId() const override { return kVariantId; }
};

}  // namespace game
