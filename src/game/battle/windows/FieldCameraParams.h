#pragma once

#include <cstdint>

#include "engine/math/Vector.h"
#include "game/data/hooks/FieldViewRules.h"

namespace game {

// Build variant 6's field camera values, as the tilted field view asks them: the view narrows from 60 to 35
// degrees, a billboard of key k above 0 stands from 320 down to k x 0.4, the altitude factors run from 0.4
// to 1.2, the player faces up, the tilt at full blend is -20 for key 2 and -55 otherwise, the camera's size
// is 96. Each answer is stated here so that the variant keeps it whatever the hub's defaults become.
class FieldCameraParams final : public FieldViewRules {
public:
    static constexpr std::int32_t kVariantId = 6;

    std::int32_t VariantId() const override { return kVariantId; }
    void GetFieldOfViewRange(float& atFlat, float& atFull) const override {
        atFlat = 60.0f;
        atFull = 35.0f;
    }
    void GetBillboardAltitudeRange(float key, float& from, float& to) const override {
        from = key > 0.0f ? 320.0f : 0.0f;
        to = key * 0.4f;
    }
    void GetAltitudeRange(float& atFlat, float& atFull) const override {
        atFlat = 0.4f;
        atFull = 1.2f;
    }
    eng::Vector2 GetFacing(const eng::Vector2& /*facing*/) const override { return {0.0f, 1.0f}; }
    BlendCurve GetBlendCurve() const override { return &EaseInOut; }
    float GetTiltRange(std::int32_t key) const override { return key == 2 ? -20.0f : -55.0f; }
    std::int32_t GetCameraSize() const override { return 96; }
};

}  // namespace game
