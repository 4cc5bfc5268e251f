#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/field/actors/FieldActor.h"

namespace game {

// The field object that owns a band mesh: the id the field driver finds the effect render actor by, three
// queries the mesh answers to its callers, a value it takes, and the mesh's ready and released notices.
class IFieldMeshOwner {
public:
    virtual ~IFieldMeshOwner() = default;
    virtual std::int32_t GetEffectId() const = 0;
    virtual bool QueryA() const = 0;
    virtual void SetValue(std::int32_t value) = 0;
    virtual bool QueryB() const = 0;
    virtual bool QueryC() const = 0;
    virtual void OnMeshReleased() = 0;
    virtual void OnMeshReady() = 0;
};

// A rendered picture (an effect render actor's texture, shown through its material) drawn on the map as a
// mesh cut into 16-unit horizontal bands, each with a depth of its own, so that a character can stand in
// front of the lower part of a tall object and behind its upper part. Its record is a BandMeshData.
class FieldBandMeshActor : public FieldActor {
public:
    // The shader's tone pairs by the record's shader-parameter index (index 0 takes a first tone of 1).
    static constexpr std::array<std::pair<std::int32_t, std::int32_t>, 4> kShaderPairs{
        {{1, 0}, {2, 1}, {3, 2}, {4, 3}}};
    static constexpr const char* kLayerProperty = "_LayerValue";
    static constexpr const char* kSecondColorProperty = "_SecondColor";
    static constexpr const char* kToneAProperty = "_ToneA";
    static constexpr const char* kToneBProperty = "_ToneB";
    static constexpr const char* kShaderValueProperty = "_ShaderValue";

    // Builds the mesh from the material's picture and the record, keeps the owner and tells it the mesh is
    // ready, then shows the actor at once when the record shows it at start, else hides it. A missing record,
    // material, texture, renderer or filter is a NullReferenceException naming the object; a shader index
    // outside the table an IndexOutOfRangeException naming it.
    void Setup(IFieldMeshOwner* newOwner, eng::Material* material);
    void Release() override;
    eng::Component* GetVisual() const override { return meshRenderer.get(); }
    void Update() override;
    void ApplyAlpha(float alpha) override;
    void UpdateColorEffect() override;
    void StartColorEffect(bool turnOn, float duration) override;
    void FadeIn(float duration) override;
    void FadeOut(float duration) override;
    void SetOverlayTextures(eng::Texture* first, eng::Texture* second);
    void ResetRenderState();
    void SetLocalRotation(const eng::Quaternion& rotation);
    void SetLocalScale(const eng::Vector3& scale);
    void SetShaderParams(float a, float b, float c, float d);
    void SetBlendValue(float value) { SetMaterialFloat("_Blend", value); }
    void SetMaterialFloat(const std::string& property, float value);
    void ForEachMaterial(const MaterialAction& action) override;
    static eng::Vector3 GetZeroPoint() { return {0.0f, 0.0f, 0.0f}; }
    float GetBaseScale() const { return 1.0f; }
    float GetDepthStep() const { return 8.0f; }

    // What the owner answers and takes, forwarded (false and nothing without an owner).
    bool QueryOwnerA() const { return owner != nullptr && owner->QueryA(); }
    bool QueryOwnerB() const { return owner != nullptr && owner->QueryB(); }
    bool QueryOwnerC() const { return owner != nullptr && owner->QueryC(); }
    void SetOwnerValue(std::int32_t value);
    // The flag's value and presence combined (1 only for a present true).
    void SetOwnerFlag(std::optional<bool> flag);

    IFieldMeshOwner* owner = nullptr;
    eng::Ref<eng::BoxCollider2D> boxCollider;
    eng::Ref<eng::MeshFilter> meshFilter;
    eng::Ref<eng::MeshRenderer> meshRenderer;
    eng::Ref<eng::Object> spare;
    eng::Ref<eng::Mesh> mesh;

    std::string TypeName() const override { return "FieldBandMeshActor"; }

private:
    void BuildMesh(eng::Material* material);
    std::string Named() const;
};

}  // namespace game
