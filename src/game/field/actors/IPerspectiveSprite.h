#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

namespace game {

class FieldActor;

// What an actor's visual offers the perspective field camera: the camera reads the actor it draws, hands it
// the overlay textures, and each frame places, scales, turns and shades it over the tilted ground; a reset
// puts it back as the flat view draws it.
class IPerspectiveSprite {
public:
    virtual ~IPerspectiveSprite() = default;

    virtual FieldActor* GetActor() = 0;
    virtual void SetOverlayTextures(eng::Texture* first, eng::Texture* second) = 0;
    // Overlay textures cleared, overlay off, rotation identity, scale one, companion at zero.
    virtual void ResetRenderState() = 0;
    virtual eng::Vector3 GetCompanionLocalPosition() const = 0;
    virtual void SetCompanionLocalPosition(const eng::Vector3& position) = 0;
    virtual void SetLocalRotation(const eng::Quaternion& rotation) = 0;
    virtual void SetLocalScale(const eng::Vector3& scale) = 0;
    virtual void SetShaderParams(float a, float b, float c, float d) = 0;
    virtual void SetBlendValue(float value) = 0;
    virtual float GetBaseScale() const = 0;
    virtual float GetHeightOffset() const = 0;
    virtual void SetMaterialFloat(int property, float value) = 0;
};

}  // namespace game
