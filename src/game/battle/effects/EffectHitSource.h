#pragma once

namespace game {

// Whoever plays a one-shot effect for a hit, asked how the effect faces its first target: by the target's
// own facing alone, or by the formation's facing rules.
class EffectHitSource {
public:
    virtual ~EffectHitSource() = default;
    virtual bool UsesFixedFacing() const = 0;
    virtual bool UsesFormationFacing() const = 0;
};

}  // namespace game
