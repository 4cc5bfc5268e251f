#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "game/field/map/MapPlaneCompanion.h"
#include "game/field/map/MapPlaneLayer.h"
#include "game/field/map/MapPlanePart.h"
#include "game/field/map/MapPlaneSettings.h"

namespace game {

// One textured picture layer of the field map (a background or foreground) drawn as nine quads: a centre,
// four edges and four corners, whose sizes are the settings' margins. The centre column and row scroll their
// texture start so that the picture follows the main camera with a parallax ratio and wraps on maps that
// loop; the plane also scrolls at a constant speed, fades in and out through vertex colours and forwards
// shader values to its centre (or to every part). The map view calls UpdateScroll then FollowView for every
// plane each frame.
//
// Shader values written per part material: the main texture, the ten copy-list floats (CopyListProperties),
// the loop flags kLoopX / kLoopY (the scroll flags as 1 or 0), the depth mode kDepthMode, float kDepthValue
// and keyword kDepthKeyword, the constant kConstant (460) and kFarPlane (camera 12's far clip plane).
class MapPlane : public eng::MonoBehaviour {
public:
    static constexpr const char* kShaderPrefix = "MapPlane/";
    static constexpr const char* kClipX = "ClipX";
    static constexpr const char* kClipY = "ClipY";
    static constexpr const char* kUOffset = "UOffset";
    static constexpr const char* kUSize = "USize";
    static constexpr const char* kVOffset = "VOffset";
    static constexpr const char* kVSize = "VSize";
    static constexpr const char* kUStart = "UStart";
    static constexpr const char* kVStart = "VStart";
    static constexpr const char* kScrollU = "ScrollU";
    static constexpr const char* kScrollV = "ScrollV";
    static constexpr const char* kMainTexture = "_MainTex";
    static constexpr const char* kLoopX = "LoopX";
    static constexpr const char* kLoopY = "LoopY";
    static constexpr const char* kDepthMode = "DepthMode";
    static constexpr const char* kDepthValue = "DepthValue";
    static constexpr const char* kDepthKeyword = "PLANE_DEPTH";
    static constexpr const char* kConstant = "PlaneConstant";
    static constexpr const char* kFarPlane = "FarPlane";
    static constexpr float kConstantValue = 460.0f;
    static constexpr int kQueue = 2460;
    // A part's clip when it has none: the largest int32.
    static constexpr std::int32_t kNoClip = 2147483647;
    static constexpr float kNoBound = 2147483648.0f;

    // The ten float properties CopyFloatProperties copies, in order.
    static const std::array<const char*, 10>& CopyListProperties();
    // The anchor table, by the settings' anchor value 0 to 8.
    static const std::array<eng::Vector2, 9>& Anchors();
    // Nine new part objects under the plane's object, in the nine-part order, put in its part slots.
    static void CreateParts(MapPlane& plane);

    MapPlane();

    // Sets the plane up from its map layer and lays it out for screen layer 1 (see the class comment).
    // The three part arguments (engine layer, depth order, material) go to every part's Setup. An anchor
    // outside 0 to 8 is an ArgumentOutOfRangeException naming it and the plane; a missing part or texture a
    // NullReferenceException.
    void Setup(eng::Texture2D* texture, const MapPlaneLayer& map, std::int32_t variant,
               std::int32_t layerIndex, eng::Vector2 givenSize, std::int32_t partA, std::int32_t partB,
               const eng::Material* partMaterial);
    virtual void LayoutParts(eng::Vector2 layoutSize);
    void UpdateScroll();
    virtual void FollowView(eng::Vector2 viewPosition);

    void Show(float duration);
    void Hide(float duration);
    void SetColor(const eng::Color& color);
    void SetScroll(bool enabled, float speedU, float speedV);
    void SetScroll(const MapPlaneSettings& from) {
        SetScroll(from.constantScroll, from.scrollSpeedU, from.scrollSpeedV);
    }
    void CopyScrollFrom(const MapPlane& other);
    static void CopyFloatProperties(const eng::Material* from, eng::Material* to);
    eng::Material* ReplaceMaterial(eng::Material* material);
    std::vector<eng::Material*> GetMaterials() const;
    bool IsShader(const std::string& name) const;
    void SetColorProperty(const std::string& name, const eng::Color& value);
    void SetFloatProperty(const std::string& name, float value);
    void ForEachPart(const std::function<void(MapPlanePart&)>& action) const;
    void SetApplyToAllParts() { applyToAllParts = true; }
    virtual bool IsVisible(bool check) const;
    virtual void SetPartsEnabled(bool apply, bool enabled);
    void SetCompanion(std::shared_ptr<MapPlaneCompanion> object);
    void ShowCompanion(int state) {
        if (companion)
            companion->Show(state);
    }
    void HideCompanion() {
        if (companion)
            companion->Hide();
    }
    using MaterialCallback = std::function<void(eng::Material*, eng::Vector2)>;
    MaterialCallback ExchangeMaterialCallback(MaterialCallback callback);

    void OnDestroy() override;
    std::string TypeName() const override { return "MapPlane"; }

    // The nine parts, in the nine-part order.
    eng::Ref<MapPlanePart> centre, top, left, right, bottom, topLeft, topRight, bottomLeft, bottomRight;
    eng::Vector2 mapPixelSize;
    eng::Vector2 unitScale{1.0f, 1.0f};
    eng::Vector2 centreOffset;
    bool scrollsX = false;
    bool scrollsY = false;
    eng::Vector3 baseOffset;
    std::array<float, 4> pixelBounds{kNoBound, -kNoBound, kNoBound, -kNoBound};
    eng::Vector2 screenSize;
    eng::Vector2 scaledSize;
    eng::Vector2 partSize;
    std::vector<eng::Ref<eng::Material>> uWrapMaterials;
    std::vector<eng::Ref<eng::Material>> vWrapMaterials;
    MapPlaneSettings settings;
    std::vector<eng::Ref<eng::Material>> materials;
    std::vector<eng::Ref<MapPlanePart>> parts;
    eng::Vector2 scroll;
    eng::Vector2 layoutSize;
    float vMax = kNoBound, vMin = -kNoBound, uMax = kNoBound, uMin = -kNoBound;
    bool scrollEnabled = false;
    eng::Vector2 scrollSpeed;
    std::array<eng::Vector2, 9> anchors;
    eng::Vector2 anchor;
    eng::Vector2 visibleSize;
    eng::Vector2 planeSize;
    std::int32_t repeatX = 0;
    std::int32_t repeatY = 0;
    std::int32_t wrapCountX = 0;
    std::int32_t wrapCountY = 0;
    float previousCameraX = 0.0f;
    float previousCameraY = 0.0f;
    eng::Ref<eng::Texture2D> texture;
    std::shared_ptr<MapPlaneCompanion> companion;
    float fadeElapsed = 0.0f;
    float fadeDuration = 0.0f;
    std::function<void()> frameCallback;
    std::int32_t layerIndex = 0;
    std::int32_t variant = 0;
    MaterialCallback materialCallback;
    bool applyToAllParts = false;

protected:
    // Lays one part out (see LayoutParts); a part of no size is switched off.
    void LayoutPart(MapPlanePart* part, std::int32_t clipX, std::int32_t clipY, eng::Vector2 size,
                    eng::Vector2 direction);
    std::array<MapPlanePart*, 9> NineParts() const;
    // The camera-0 world position, and the size of screen layer 1.
    static eng::Vector3 MainCameraPosition();
    static eng::Vector2 ScreenLayerSize();

private:
    // Counts a wrap of the camera on one axis (a jump of at least the map size less 16 pixels).
    static void CountWrap(float camera, float mapSize, std::int32_t repeat, std::int32_t& wrapCount,
                          float& previous);
    // Clamps a texture start to its range and answers the plane offset in pixels that makes up for it.
    static float ClampStart(float& start, float maxStart, float minStart, float partLength);
    void HideNow();
    void FadeStep(bool in);
};

}  // namespace game
