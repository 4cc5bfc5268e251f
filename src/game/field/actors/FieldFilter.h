#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "game/core/StateMachine.h"
#include "game/field/actors/FieldActor.h"

namespace eng {
class Material;
class Mesh;
class MeshFilter;
class Renderer;
class Sprite;
class SpriteRenderer;
class Texture;
}  // namespace eng

namespace game {

class FieldObjectData;

// Which pool of the filter manager a filter belongs to.
enum class FilterKind : std::int32_t {
    None = 0,
    ColorQuad = 1,
    Overlay = 2,
    ShaderQuad = 3,
    RenderTexture = 4
};

// The alpha fade of a filter.
enum class FadeState : std::int32_t { Idle = 0, FadingOut = 1, FadingIn = 2 };

// How a filter looks, as its owner configures it. A shader is named (the empty name: none).
struct FilterParameter {
    explicit FilterParameter(FilterKind kind = FilterKind::None) : Kind(kind) {}

    // Position zero, disabled, every reference dropped; the kind, colour, value and queue stay.
    void Clear();

    FilterKind Kind = FilterKind::None;
    eng::Vector3 Position{};
    bool Enabled = true;
    eng::Color Color{0.0f, 0.0f, 0.0f, 0.0f};
    float Value = 0.0f;
    // -1: the shader's own queue.
    std::int32_t RenderQueue = -1;
    eng::Ref<eng::Sprite> TargetSprite;
    eng::Ref<eng::Texture> Texture;
    std::string Shader;
    eng::Ref<eng::Material> Material;
    std::shared_ptr<FieldObjectData> EntityData;
};

// A quad mesh and its sizes.
struct MeshParameter {
    // A new empty mesh; texture coordinates (1, 1), (0, 0), (0, 1), (1, 0); both sizes zero.
    static MeshParameter Create();
    // Destroys the mesh.
    void Destroy();

    eng::Ref<eng::Mesh> Mesh;
    std::array<eng::Vector2, 4> Uv{};
    // Width and height before and after scaling.
    eng::Vector2 Size{};
    eng::Vector2 ScaledSize{};
};

// The base of the field's screen-covering filters: a field actor in front of a field camera with a shared
// material property block, an optional parameter, a colour and an alpha fade of its own. A fade's step is the
// frame time over its duration; a duration at or below zero ends the fade at once at its target on the next
// update (whatever the frame time: a zero frame time would otherwise make 0 / 0 and never end). Main thread
// only.
class FieldFilter : public FieldActor {
public:
    using PropertyBlockWriter = std::function<void(eng::MaterialPropertyBlock&)>;

    // The main-texture and colour properties every filter shader shares.
    static int MainTextureId();
    static int ColorId();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Told once by the manager right after it made the filter; nothing in the base.
    void OnCreated() override {}
    // Back to unconfigured: the property block cleared, the parameter emptied.
    virtual void Reset();
    // Puts the filter under the parent; nothing in the base.
    virtual void AttachTo(eng::Transform* /*parent*/) {}
    virtual void SetShader(const std::string& /*shader*/) {}
    virtual void SetMaterial(eng::Material* /*material*/) {}
    virtual void SetRenderQueue(std::int32_t /*queue*/) {}
    virtual void SetColor(const eng::Color& color) { color_ = color; }
    virtual void ApplyParameter(const std::optional<FilterParameter>& /*parameter*/) {}

    const std::optional<FilterParameter>& Parameter() const { return parameter_; }
    // Stores without applying.
    void StoreParameter(std::optional<FilterParameter> parameter) { parameter_ = std::move(parameter); }
    // Stores, then applies.
    void SetParameter(std::optional<FilterParameter> parameter);
    using FieldActor::SetParameter;
    const eng::Color& Color() const { return color_; }
    void StoreColor(const eng::Color& color) { color_ = color; }

    // The alpha from its current value to 1 (in) or 0 (out) over the duration; a fade interrupted by another
    // first snaps the alpha to its own end.
    void FadeAlphaIn(float duration);
    void FadeAlphaOut(float duration);
    bool IsFading() const;
    // One fade step without the state change; true when the fade has ended.
    bool StepAlphaFade();
    FadeState GetFadeKey() const;
    float GetFadeRate() const { return fadeRate_; }
    bool HasPropertyBlock() const { return propertyBlock_ != nullptr; }

protected:
    FieldFilter() = default;
    // Reads the renderer's block, lets the writer fill it, writes it back and clears the shared one; nothing
    // without a block or a renderer.
    void ApplyPropertyBlock(eng::Renderer* renderer, const PropertyBlockWriter& writer);
    void UpdateAlphaMachine();

    std::unique_ptr<eng::MaterialPropertyBlock> propertyBlock_;
    std::optional<FilterParameter> parameter_;
    std::unique_ptr<StateMachine<std::int32_t>> fadeMachine_;
    float fadeRate_ = 0.0f;
    eng::Color color_{0.0f, 0.0f, 0.0f, 0.0f};

private:
    void UpdateAlphaFade();
};

// A filter drawn as a quad mesh sized to a field camera's view, with a material instance of its own.
class QuadFilter : public FieldFilter {
public:
    // The widest screen aspect a quad covers (about 21.3:9).
    static constexpr float kMaxAspect = 64.0f / 27.0f;
    static constexpr const char* kQuadMeshName = "FieldFilterQuad";

    void Awake() override;
    void OnDestroy() override;
    void Reset() override;
    // Fills p with a quad of 2 x orthographic size high and min(64/27, screen aspect) times that wide,
    // scaled, installs its mesh on the mesh filter and keeps p (a replaced mesh is destroyed, the installed
    // one never).
    void BuildQuad(MeshParameter& p, float orthographicSize, float scale);
    // Stores the colour; nothing is written to the material.
    void SetColor(const eng::Color& color) override { color_ = color; }
    void SetMaterial(eng::Material* material) override;
    void SetShader(const std::string& shader) override;
    void SetRenderQueue(std::int32_t queue) override;
    void SetTexture(eng::Texture* texture);
    void ApplyParameter(const std::optional<FilterParameter>& parameter) override;

    const MeshParameter& GetMeshParameter() const { return quad_; }
    void SetMeshParameter(const MeshParameter& value) { quad_ = value; }
    eng::Material* GetMaterial() const { return material_.get(); }

    // Set on the prefab.
    eng::Ref<eng::Renderer> renderer;
    eng::Ref<eng::MeshFilter> meshFilter;

protected:
    QuadFilter() = default;

    MeshParameter quad_;
    eng::Ref<eng::Material> material_;
};

// A filter drawn through a sprite renderer.
class SpriteFilter : public FieldFilter {
public:
    void Awake() override;
    void OnDestroy() override;
    void Reset() override;
    void ClearSprite();
    // The sprite goes; material, shader and queue are applied (colour, texture and entity data are not).
    void ApplyParameter(const std::optional<FilterParameter>& parameter) override;
    void SetMaterial(eng::Material* material) override;
    void SetShader(const std::string& shader) override;
    void SetRenderQueue(std::int32_t queue) override;
    eng::Material* GetMaterial() const { return material_.get(); }

    // Set on the prefab.
    eng::Ref<eng::SpriteRenderer> renderer;

    std::string TypeName() const override { return "SpriteFilter"; }

protected:
    eng::Ref<eng::Material> material_;
};

// The overlay filters' sprite filter: nothing of its own.
class OverlaySpriteFilter final : public SpriteFilter {
public:
    std::string TypeName() const override { return "OverlaySpriteFilter"; }
};

}  // namespace game
