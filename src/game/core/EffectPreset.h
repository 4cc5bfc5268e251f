#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "game/core/EffectSettings.h"
#include "game/core/EffectTween.h"

namespace game {

// A screen effect's tweens and its settings record (default settings when none is given).
struct EffectPreset {
    explicit EffectPreset(std::vector<EffectTween> effectTweens, std::optional<EffectSettings> given = {})
        : tweens(std::move(effectTweens)), settings(given.value_or(EffectSettings{})) {}

    std::vector<EffectTween> tweens;
    EffectSettings settings;
};

}  // namespace game
