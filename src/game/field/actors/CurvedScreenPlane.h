#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

namespace game {

// Shows the texture of screen layer 4 in 3-D on a chain of eleven horizontal mesh bands. Each band is a child
// of the band below it and starts at that band's far edge, so bending every band after the first by one angle
// about x curls the picture away from the viewer like a drum: the near half stays flat, the far part bends
// towards the horizon. The bands get thinner towards the far end (Bands), so the curve is smooth where it
// bends most. The perspective field camera owns it: it builds, bends, scales and scrolls it; the component
// only renders.
//
// The band material's shader reads: the main texture kMainTexture (the picture), an overlay texture
// kOverlayTexture whose offset scrolls, a second texture kSecondTexture, and three floats: kBlend (SetBlend),
// kOverlayBlend and kFade (both 0 after Build).
class CurvedScreenPlane : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kBandCount = 11;
    static constexpr std::int32_t kSourceLayer = 4;
    static constexpr std::int32_t kBandObjectLayer = 22;
    static constexpr std::int32_t kRenderQueue = 2001;
    static constexpr const char* kBandName = "CurvedPlaneBand";
    static constexpr const char* kMainTexture = "_MainTex";
    static constexpr const char* kOverlayTexture = "_OverlayTex";
    static constexpr const char* kSecondTexture = "_SecondTex";
    static constexpr const char* kBlend = "_Blend";
    static constexpr const char* kOverlayBlend = "_OverlayBlend";
    static constexpr const char* kFade = "_Fade";

    // The eleven texture rectangles (x, y, width, height in texture fractions), near to far; their heights
    // add up to 1.
    static const std::array<eng::Rect, kBandCount>& Bands();

    // Sizes the plane from layer 4 (twice its size), takes a new copy of the template material showing the
    // layer's texture, and appends the bands under this transform. A second Build replaces the material but
    // appends a second chain.
    void Build();
    // Width factor a and tilt t: the plane becomes a times wider, the overlay scrolls as SetOverlayScroll
    // (t), and the existing meshes are refilled, their vertical texture terms using uvScale / a.
    void Reshape(float widthFactor, float tilt);
    // The texture shown, scaled so that k layer heights fill it; the band meshes are refilled.
    void SetSource(eng::Texture* texture, float scale);
    void AttachLayerTexture();
    // Every band but the first gets the local rotation (degrees, 0, 0).
    void SetBend(float degrees);
    void SetOverlayScroll(float t);
    void SetBlend(float value);
    void SetFloat(int propertyId, float value);
    // The texture property named kOverlayTexture + suffix shows the sprite's texture.
    void SetOverlayTexture(const eng::Sprite* sprite, const std::string& suffix);
    void WithMaterial(const std::function<void(eng::Material*)>& action);
    // 0 without a source texture.
    float TextureWidth() const;
    float TextureHeight() const;
    void SetPlaneWidth(float value) { planeWidth = value; }
    void SetPlaneDepth(float value) { planeDepth = value; }
    // Lets go of the material, the meshes and the texture (when the owner ends).
    void Release();

    float uvScale = 1.0f;
    eng::Ref<eng::Material> templateMaterial;
    eng::Ref<eng::Material> material;
    std::vector<eng::Ref<eng::MeshRenderer>> renderers;
    std::vector<eng::Ref<eng::Mesh>> meshes;
    std::vector<eng::Ref<eng::MeshFilter>> filters;
    eng::Ref<eng::Texture> sourceTexture;
    float planeWidth = 0.0f;
    float planeDepth = 0.0f;

    std::string TypeName() const override { return "CurvedScreenPlane"; }

private:
    void BuildBand(std::int32_t index, eng::Transform* parent, float depthOffset);
    // The band's four vertices, texture coordinates and two triangles, horizontal terms scaled by
    // horizontalScale and vertical ones by verticalScale.
    void FillBand(eng::Mesh& mesh, const eng::Rect& band, float horizontalScale, float verticalScale) const;
    void RefillBands(float verticalScale, bool clearFirst);
    float OverlayOffset(float t) const;
};

}  // namespace game
