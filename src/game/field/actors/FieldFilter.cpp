/*
 * Implements the field's screen filters: a base with an alpha fade and a property block, and two
 * variants that draw through a quad mesh or a sprite renderer. Awake has to run first, since it
 * creates the block and the fade machine and takes the renderer's material. Configuration goes
 * through SetParameter, which stores the parameter and hands it to the variant's ApplyParameter.
 * Update steps the fade, which moves only the alpha of color_ and writes nothing to a renderer.
 * Material, shader and queue setters all work on material_ and do nothing while it is null.
 */
#include "game/field/actors/FieldFilter.h"

#include <algorithm>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "game/core/DefaultColourTextures.h"
#include "game/field/actors/FieldViewUtil.h"

namespace game {

void FilterParameter::Clear() {
    Position = {};
    // A cleared parameter is disabled, unlike a newly constructed one, which starts enabled.
    Enabled = false;
    TargetSprite = nullptr;
    Texture = nullptr;
    Shader.clear();
    Material = nullptr;
    EntityData = nullptr;
}

MeshParameter MeshParameter::Create() {
    MeshParameter p;
    p.Mesh = eng::Mesh::Create("Mesh");
    // The order matches the vertices BuildQuad writes: top right, bottom left, top left, bottom
    // right.
    p.Uv = {eng::Vector2{1.0f, 1.0f}, eng::Vector2{0.0f, 0.0f}, eng::Vector2{0.0f, 1.0f},
            eng::Vector2{1.0f, 0.0f}};
    return p;
}

// Copies of a MeshParameter refer to the same mesh, so destroying it through one copy takes it
// from the others too. A second call on the same copy does nothing.
void MeshParameter::Destroy() {
    if (Mesh)
        eng::Object::Destroy(Mesh.get());
    Mesh = nullptr;
}

int FieldFilter::MainTextureId() {
    // The name is looked up on the first call only; later calls return the stored id.
    static const int id = eng::Shader::PropertyToID("_MainTex");
    return id;
}

int FieldFilter::ColorId() {
    static const int id = eng::Shader::PropertyToID("_FilterColor");
    return id;
}

// --- FieldFilter ---

void FieldFilter::Awake() {
    propertyBlock_ = std::make_unique<eng::MaterialPropertyBlock>();
    color_ = eng::Color{0.0f, 0.0f, 0.0f, 0.0f};
    fadeMachine_ = std::make_unique<StateMachine<std::int32_t>>();
    fadeMachine_->AddState(static_cast<std::int32_t>(FadeState::Idle));
    // The last action runs whenever the state is left, also when another fade interrupts it. A
    // fade in started at alpha 0.6 during a fade out therefore begins at 0, not at 0.6.
    fadeMachine_->AddState(
        static_cast<std::int32_t>(FadeState::FadingOut), nullptr, [this] { UpdateAlphaFade(); },
        [this] { color_.a = 0.0f; });
    fadeMachine_->AddState(
        static_cast<std::int32_t>(FadeState::FadingIn), nullptr, [this] { UpdateAlphaFade(); },
        [this] { color_.a = 1.0f; });
    fadeMachine_->ChangeState(static_cast<std::int32_t>(FadeState::Idle));
}

void FieldFilter::Update() {
    FieldActor::Update();
    UpdateAlphaMachine();
}

void FieldFilter::UpdateAlphaMachine() {
    if (fadeMachine_ != nullptr)
        fadeMachine_->Update();
}

// Reset is virtual, so this call reaches the variant's override, which still needs its renderer.
// With the machine gone, GetFadeKey answers Idle and a new fade only stores its rate.
void FieldFilter::OnDestroy() {
    FieldActor::Release();
    if (fadeMachine_ != nullptr)
        fadeMachine_->ClearStates();
    fadeMachine_ = nullptr;
    Reset();
    propertyBlock_ = nullptr;
}

void FieldFilter::SetParameter(std::optional<FilterParameter> parameter) {
    parameter_ = std::move(parameter);
    // The argument has been moved from, so the stored member is what gets applied. The variants
    // ignore an empty parameter, which leaves the previous look in place.
    ApplyParameter(parameter_);
}

// The colour and a running fade are not touched.
void FieldFilter::Reset() {
    if (propertyBlock_ != nullptr)
        propertyBlock_->Clear();
    parameter_.reset();
}

void FieldFilter::FadeAlphaIn(float duration) {
    // The rate is positive here and negative in FadeAlphaOut, so StepAlphaFade can add the frame
    // time over the rate in both directions.
    fadeRate_ = duration;
    if (fadeMachine_ != nullptr)
        fadeMachine_->ChangeState(static_cast<std::int32_t>(FadeState::FadingIn));
}

void FieldFilter::FadeAlphaOut(float duration) {
    fadeRate_ = -duration;
    if (fadeMachine_ != nullptr)
        fadeMachine_->ChangeState(static_cast<std::int32_t>(FadeState::FadingOut));
}

FadeState FieldFilter::GetFadeKey() const {
    return fadeMachine_ != nullptr ? static_cast<FadeState>(fadeMachine_->CurrentKey()) : FadeState::Idle;
}

bool FieldFilter::IsFading() const {
    return GetFadeKey() != FadeState::Idle;
}

bool FieldFilter::StepAlphaFade() {
    const FadeState state = GetFadeKey();
    if (state == FadeState::Idle)
        return true;
    // A fade without a length ends at its target at once, whatever the frame time.
    if (fadeRate_ == 0.0f || (state == FadeState::FadingIn && fadeRate_ < 0.0f) ||
        (state == FadeState::FadingOut && fadeRate_ > 0.0f)) {
        color_.a = state == FadeState::FadingIn ? 1.0f : 0.0f;
        return true;
    }
    // Fading out over 0.5 s at alpha 0.03, a frame of 0.02 s gives 0.03 - 0.04 = -0.01, which is
    // clamped to 0 and ends the fade. A result of exactly 0 or 1 needs one more step.
    const float a = color_.a + eng::Time::deltaTime() / fadeRate_;
    if (a < 0.0f || a > 1.0f) {
        color_.a = std::clamp(a, 0.0f, 1.0f);
        return true;
    }
    color_.a = a;
    return false;
}

void FieldFilter::UpdateAlphaFade() {
    if (StepAlphaFade() && fadeMachine_ != nullptr)
        fadeMachine_->ChangeState(static_cast<std::int32_t>(FadeState::Idle));
}

void FieldFilter::ApplyPropertyBlock(eng::Renderer* renderer, const PropertyBlockWriter& writer) {
    if (propertyBlock_ == nullptr || renderer == nullptr || !eng::Alive(renderer))
        return;
    // The writer starts from what the renderer already holds, so properties it does not set are
    // written back unchanged. Clearing the block afterwards keeps these values out of its next
    // use.
    renderer->GetPropertyBlock(*propertyBlock_);
    if (writer)
        writer(*propertyBlock_);
    renderer->SetPropertyBlock(*propertyBlock_);
    propertyBlock_->Clear();
}

// --- QuadFilter ---

void QuadFilter::Awake() {
    FieldFilter::Awake();
    quad_ = MeshParameter::Create();
    material_ = renderer ? renderer->material() : nullptr;
    if (eng::Material* material = material_.get()) {
        // The transparent texture and zero colours keep the quad invisible until a parameter or a
        // setter configures it.
        material->SetTexture(MainTextureId(),
                             DefaultColourTextures::Get(DefaultColourTextures::kTransparent));
        material->SetColor(ColorId(), eng::Color{0.0f, 0.0f, 0.0f, 0.0f});
        material->SetColor("_Color", eng::Color{0.0f, 0.0f, 0.0f, 0.0f});
    }
}

void QuadFilter::OnDestroy() {
    // The base goes first because its Reset call ends up in QuadFilter::Reset, which takes the
    // material off the renderer; with renderer already null that step would be skipped.
    FieldFilter::OnDestroy();
    if (meshFilter && meshFilter->sharedMesh() != nullptr)
        eng::Object::Destroy(meshFilter->sharedMesh());
    renderer = nullptr;
    meshFilter = nullptr;
    material_ = nullptr;
    quad_.Destroy();
}

void QuadFilter::Reset() {
    FieldFilter::Reset();
    if (renderer)
        renderer->set_material(nullptr);
    // From here shader, queue and texture calls do nothing until SetMaterial supplies a material.
    // The quad mesh stays installed.
    material_ = nullptr;
}

void QuadFilter::BuildQuad(MeshParameter& p, float orthographicSize, float scale) {
    const float height = 2.0f * orthographicSize;
    // With an orthographic size of 5 and a 16:9 screen the quad is 10 high and about 17.8 wide; a
    // scale of 1.1 makes that 11 by 19.6. A 32:9 screen is capped at 64/27, so the width stops at
    // about 23.7.
    const float width = std::min(kMaxAspect, FieldViewUtil::GetScreenAspect()) * height;
    const float w = width * scale;
    const float h = height * scale;
    if (!p.Mesh)
        p.Mesh = eng::Mesh::Create(kQuadMeshName);
    eng::Mesh* mesh = p.Mesh.get();
    mesh->set_vertices({eng::Vector3{w / 2.0f, h / 2.0f, 0.0f}, eng::Vector3{-w / 2.0f, -h / 2.0f, 0.0f},
                        eng::Vector3{-w / 2.0f, h / 2.0f, 0.0f}, eng::Vector3{w / 2.0f, -h / 2.0f, 0.0f}});
    mesh->set_uv(std::vector<eng::Vector2>(p.Uv.begin(), p.Uv.end()));
    // The two triangles share the diagonal from vertex 0 to vertex 1 and wind the same way, so
    // both face the same side. Changing the vertex order means changing these indices and Uv with
    // it.
    mesh->set_triangles({0, 1, 2, 0, 3, 1});
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    mesh->set_name(kQuadMeshName);
    p.Size = {width, height};
    p.ScaledSize = {w, h};
    if (meshFilter) {
        eng::Mesh* held = meshFilter->sharedMesh();
        // When p brings back the mesh already installed, it is refilled in place and must not be
        // destroyed.
        if (held != nullptr && held != mesh)
            eng::Object::Destroy(held);
        meshFilter->set_sharedMesh(mesh);
    }
    if (quad_.Mesh && quad_.Mesh.get() != mesh)
        eng::Object::Destroy(quad_.Mesh.get());
    // The filter and the caller's p now share the mesh. The filter destroys it in OnDestroy, or
    // when a later BuildQuad brings a different one.
    quad_ = p;
}

void QuadFilter::SetMaterial(eng::Material* material) {
    // The given material itself is kept, so later shader, queue and texture writes land on it and
    // show wherever else it is used.
    material_ = material;
    if (renderer)
        renderer->set_material(material);
}

void QuadFilter::SetShader(const std::string& shader) {
    if (eng::Material* material = material_.get())
        material->set_shader(shader);
}

void QuadFilter::SetRenderQueue(std::int32_t queue) {
    if (eng::Material* material = material_.get())
        material->renderQueue = queue;
}

void QuadFilter::SetTexture(eng::Texture* texture) {
    if (eng::Material* material = material_.get())
        material->SetTexture(MainTextureId(), texture);
}

void QuadFilter::ApplyParameter(const std::optional<FilterParameter>& parameter) {
    if (!parameter.has_value())
        return;
    // This replaces the alpha as well, so a fade in progress continues from the parameter's alpha.
    SetColor(parameter->Color);
    // The material comes first because the shader, texture and queue below are written to
    // whichever material is current. Without one in the parameter they go to the material already
    // held.
    if (parameter->Material)
        SetMaterial(parameter->Material.get());
    if (!parameter->Shader.empty())
        SetShader(parameter->Shader);
    // A null texture is written too, so the texture of an earlier parameter does not linger,
    // whereas an empty shader name keeps the current shader.
    if (eng::Material* material = material_.get())
        material->SetTexture(MainTextureId(), parameter->Texture.get());
    SetRenderQueue(parameter->RenderQueue);
    SetEntityData(parameter->EntityData);
}

// --- SpriteFilter ---

void SpriteFilter::Awake() {
    FieldFilter::Awake();
    eng::Texture2D* transparent = DefaultColourTextures::Get(DefaultColourTextures::kTransparent);
    if (renderer) {
        renderer->set_sprite(DefaultColourTextures::CreateSprite(DefaultColourTextures::kTransparent));
        material_ = renderer->material();
        renderer->set_color(eng::Color{0.0f, 0.0f, 0.0f, 0.0f});
    }
    if (eng::Material* material = material_.get()) {
        material->SetTexture(MainTextureId(), transparent);
        material->SetColor(ColorId(), eng::Color{0.0f, 0.0f, 0.0f, 0.0f});
        material->SetColor("_Color", eng::Color{0.0f, 0.0f, 0.0f, 0.0f});
    }
}

void SpriteFilter::OnDestroy() {
    // As with the quad, the base's Reset call needs the renderer to remove the sprite and
    // material, so the references are dropped only afterwards.
    FieldFilter::OnDestroy();
    renderer = nullptr;
    material_ = nullptr;
}

void SpriteFilter::Reset() {
    FieldFilter::Reset();
    if (renderer) {
        renderer->set_sprite(nullptr);
        renderer->set_material(nullptr);
    }
    material_ = nullptr;
}

void SpriteFilter::ClearSprite() {
    if (renderer)
        renderer->set_sprite(nullptr);
}

void SpriteFilter::ApplyParameter(const std::optional<FilterParameter>& parameter) {
    if (!parameter.has_value())
        return;
    // An empty parameter has returned already, so it keeps the current sprite; any other removes
    // it, even when nothing else changes.
    ClearSprite();
    if (parameter->Material)
        SetMaterial(parameter->Material.get());
    if (!parameter->Shader.empty())
        SetShader(parameter->Shader);
    SetRenderQueue(parameter->RenderQueue);
}

void SpriteFilter::SetMaterial(eng::Material* material) {
    // Passing null turns later SetShader and SetRenderQueue calls into no-ops until another
    // material is set.
    material_ = material;
    if (renderer)
        renderer->set_material(material);
}

void SpriteFilter::SetShader(const std::string& shader) {
    if (eng::Material* material = material_.get())
        material->set_shader(shader);
}

void SpriteFilter::SetRenderQueue(std::int32_t queue) {
    if (eng::Material* material = material_.get())
        material->renderQueue = queue;
}

}  // namespace game
