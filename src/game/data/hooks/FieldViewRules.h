#pragma once

#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/math/Vector.h"
#include "game/data/hooks/RuleProvider.h"

namespace game {

// The values of the field's tilted view, handed out by the hub (ServiceHub::Exposed<FieldViewRules>()): a
// variant's provider overrides what its view changes, and without one these defaults stand. The view
// narrows from 60 degrees flat to 35 at full tilt; a billboard of key k above 0 stands from 320 down to
// k x 0.4 (nothing below it for other keys); the main billboard's altitude factors run from 0.4 to 1.2; the
// player faces up whatever its facing; the tilt at full blend is -20 degrees for key 2 and -55 for every
// other key; the blend follows one ease-in-out of normalised time (its x); the camera's size is 16.
class FieldViewRules : public virtual RuleProvider {
public:
    using BlendCurve = std::function<eng::Vector4(float)>;

    virtual void GetFieldOfViewRange(float& atFlat, float& atFull) const {
        atFlat = 60.0f;
        atFull = 35.0f;
    }
    virtual void GetBillboardAltitudeRange(float key, float& from, float& to) const {
        from = key > 0.0f ? 320.0f : 0.0f;
        to = key > 0.0f ? key * 0.4f : 0.0f;
    }
    virtual void GetAltitudeRange(float& atFlat, float& atFull) const {
        atFlat = 0.4f;
        atFull = 1.2f;
    }
    virtual eng::Vector2 GetFacing(const eng::Vector2& /*facing*/) const { return {0.0f, 1.0f}; }
    virtual BlendCurve GetBlendCurve() const { return &EaseInOut; }
    virtual float GetTiltRange(std::int32_t key) const { return key == 2 ? -20.0f : -55.0f; }
    virtual std::int32_t GetCameraSize() const { return 16; }

    // Smoothstep of t clamped to [0, 1], in every component.
    static eng::Vector4 EaseInOut(float t) {
        const float c = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        const float v = c * c * (3.0f - 2.0f * c);
        return {v, v, v, v};
    }
};

}  // namespace game
