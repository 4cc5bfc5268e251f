/*
 * Fades one map sprite by stepping its alpha from a small state machine, and shifts an actor's
 * reference position by another actor's offset. Place builds the machine; StartFadeIn and
 * StartFadeOut store a signed rate and switch its state. From then on Update drives the machine,
 * which calls FadeStep and through it StepFade, until the alpha passes its limit and the state
 * returns to idle. The anchored actor shares none of this: it keeps a copied offset and adjusts
 * the base's fade-out.
 */
#include "game/field/actors/FieldFadeSprite.h"

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Sprite.h"
#include "game/core/StateMachine.h"

namespace game {

// The constructor and destructor are defined here because the header only declares StateMachine,
// and the unique_ptr member needs the full type to delete it.
FieldFadeSprite::FieldFadeSprite() = default;
FieldFadeSprite::~FieldFadeSprite() = default;

void FieldFadeSprite::Place(const eng::Vector3& position, std::int32_t layer, std::int32_t directionBits) {
    FieldActor::Place(position, layer, directionBits);
    // Each Place builds a fresh machine, so placing again in the middle of a fade drops that fade
    // and leaves the alpha where it was.
    auto machine = std::make_unique<StateMachine<std::int32_t>>();
    machine->AddState(kIdle);
    machine->AddState(
        kFadingIn, nullptr, [this] { FadeStep(); }, [this] { OnFadeInEnded(); });
    machine->AddState(
        kFadingOut, nullptr, [this] { FadeStep(); }, [this] { OnFadeOutEnded(); });
    fadeMachine_ = std::move(machine);
    fadeMachine_->ChangeState(kIdle);
}

StateMachine<std::int32_t>& FieldFadeSprite::Machine(const char* operation) const {
    if (fadeMachine_ == nullptr)
        throw eng::InvalidOperationException(std::string("FieldFadeSprite::") + operation + " on '" +
                                             gameObject()->name() + "' before it was placed");
    return *fadeMachine_;
}

void FieldFadeSprite::StartFadeIn(float duration) {
    // The machine is fetched before the rate is written, so a call that throws changes nothing.
    // The alpha is not reset: a fade in over 2 seconds that starts at alpha 0.5 ends after about 1
    // second.
    StateMachine<std::int32_t>& machine = Machine("StartFadeIn");
    fadeRate_ = duration;
    machine.ChangeState(kFadingIn);
}

void FieldFadeSprite::StartFadeOut(float duration) {
    StateMachine<std::int32_t>& machine = Machine("StartFadeOut");
    // A duration of 0 gives a rate of -0, which still compares equal to 0, so StepFade takes its
    // branch for fades without duration.
    fadeRate_ = -duration;
    machine.ChangeState(kFadingOut);
}

void FieldFadeSprite::StartFadeByName(const std::string& name, std::optional<float> duration) {
    if (name == kFadeInCommand)
        StartFadeIn(duration.value_or(0.0f));
    else if (name == kFadeOutCommand)
        StartFadeOut(duration.value_or(0.0f));
}

bool FieldFadeSprite::IsFading() const {
    return Machine("IsFading").CurrentKey() != kIdle;
}

std::int32_t FieldFadeSprite::GetFadeMachineState() const {
    return Machine("GetFadeMachineState").CurrentKey();
}

void FieldFadeSprite::SetAlpha(float alpha) {
    if (!renderer)
        return;
    // The whole colour is read and written back so that the tint survives. A running fade is not
    // stopped and goes on from the new alpha.
    eng::Color colour = renderer->color();
    colour.a = alpha;
    renderer->set_color(colour);
}

void FieldFadeSprite::MakeOpaque() {
    SetAlpha(1.0f);
}

void FieldFadeSprite::MakeTransparent() {
    SetAlpha(0.0f);
}

bool FieldFadeSprite::StepFade() {
    if (!renderer)
        return false;
    const bool fadingIn = fadeMachine_->CurrentKey() == kFadingIn;
    eng::Color colour = renderer->color();
    bool done = false;
    // A rate of 0 (or of the wrong sign) is a fade without duration: 0 / 0 would never end it.
    if (fadingIn ? fadeRate_ <= 0.0f : fadeRate_ >= 0.0f) {
        colour.a = fadingIn ? 1.0f : 0.0f;
        done = true;
    } else {
        // At alpha 0.25, a frame of 0.02 s and a rate of -0.5 give 0.25 - 0.04 = 0.21. Landing
        // exactly on 0 or 1 does not end the fade yet; the next frame that passes the limit does.
        colour.a += eng::Time::deltaTime() / fadeRate_;
        if (colour.a < 0.0f || colour.a > 1.0f) {
            colour.a = colour.a < 0.0f ? 0.0f : 1.0f;
            done = true;
        }
    }
    renderer->set_color(colour);
    return done;
}

void FieldFadeSprite::FadeStep() {
    // StepFade has written the final alpha by now, so the end hook that runs on leaving the fade
    // state sees it.
    if (StepFade())
        fadeMachine_->ChangeState(kIdle);
}

void FieldFadeSprite::Update() {
    FieldActor::Update();
    if (fadeMachine_ != nullptr)
        fadeMachine_->Update();
}

void FieldFadeSprite::SetSprite(eng::Sprite* sprite) {
    if (renderer)
        renderer->set_sprite(sprite);
}

void FieldFadeSprite::SetShader(const std::string& shader) {
    if (renderer)
        renderer->material()->set_shader(shader);
}

eng::Texture* FieldFadeSprite::GetSpriteTexture() const {
    if (!renderer || renderer->sprite() == nullptr)
        return nullptr;
    return renderer->sprite()->texture();
}

void FieldFadeSprite::Release() {
    FieldActor::Release();
    if (renderer)
        renderer->set_sharedMaterial(nullptr);
    renderer = nullptr;
}

void FieldAnchoredActor::SetAnchor(const FieldActor* actor) {
    // The offset is copied once. If the other actor's offset changes later, SetAnchor has to be
    // called again.
    anchorOffset_ = actor != nullptr ? actor->GetReferenceOffset() : eng::Vector2{0.0f, 0.0f};
}

eng::Vector2 FieldAnchoredActor::GetReferencePosition() const {
    const eng::Vector2 own = FieldActor::GetReferencePosition();
    return {own.x + anchorOffset_.x, own.y + anchorOffset_.y};
}

void FieldAnchoredActor::FadeOut(float duration) {
    // The fade-in completion action pending now never runs: a later fade-out's start replaces it with one
    // that clears itself, and a fade-out at once drops it.
    auto clear = [self = eng::Ref<FieldAnchoredActor>(this)] {
        if (self)
            self->ClearFadeInAction();
    };
    if (duration > 0.0f)
        fadeInAction_ = clear;
    else
        clear();
    FieldActor::FadeOut(duration);
}

}  // namespace game
