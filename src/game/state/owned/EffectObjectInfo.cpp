/*
 * Reads placement codes from effect objects and runs the timing of one piece of a played effect.
 * Setup comes first: it registers the piece, sets facing and scale, and either ticks at once or
 * holds the animators and particles. AdvanceTo then turns the effect's clock into ticks, and Tick
 * releases what was held, adds frame time and fires the hit action. The animator and particle
 * lists are shared by Setup and Tick and are gathered on first use.
 */
#include "game/state/owned/EffectObjectInfo.h"

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/state/owned/BattleSeams.h"

namespace game {

std::int32_t EffectObjectInfo::GetSideCode(const eng::GameObject& object) {
    if (const auto* info = object.GetComponent<EffectObjectInfo>())
        return info->targetKind;
    return ParseSideCode(object);
}

std::int32_t EffectObjectInfo::ParseSideCode(const eng::GameObject& object) {
    constexpr std::size_t kFromEnd = 5;
    const std::string& name = object.name();
    // A shorter name has no fifth character from the end, and the unsigned subtraction below would
    // wrap round. For "fx_a_001" the index is 8 - 5 = 3, the mark is 'a' and the code is 1.
    if (name.size() < kFromEnd)
        return 4;
    const char mark = name[name.size() - kFromEnd];
    const auto found = std::find(kSideMarks.begin(), kSideMarks.end(), mark);
    return found != kSideMarks.end() ? static_cast<std::int32_t>(found - kSideMarks.begin()) + 1 : 4;
}

std::int32_t EffectObjectInfo::GetLayoutCode(const eng::GameObject& object) {
    if (const auto* info = object.GetComponent<EffectObjectInfo>())
        return info->layerKind;
    return ParseLayoutCode(object);
}

std::int32_t EffectObjectInfo::ParseLayoutCode(const eng::GameObject& object) {
    const std::string& name = object.name();
    if (name.empty() || name.back() < '0' || name.back() > '9')
        throw eng::FormatException("The effect object \"" + name +
                                   "\" has no layout code: its name does not end in a digit");
    return name.back() - '0';
}

void EffectObjectInfo::Setup(const eng::Bounds& targetBounds, bool flipped, bool keep) {
    const BattleSeams& seams = BattleSeams::Current();
    if (seams.registerEffect)
        seams.registerEffect(registrationKey.get(), FindDisplayComponent<eng::SpriteRenderer>(*this));
    SetRendererFlip(flipped);
    // Both sides are truncated before multiplying, so 64.9 by 63.9 counts as 64 * 63 = 4032 and
    // stays below the limit of 4096.
    const int area = static_cast<int>(targetBounds.size.x) * static_cast<int>(targetBounds.size.y);
    if (area >= kLargeTargetArea)
        ApplyLargeTargetScale();
    if (startTime <= 0.0f) {
        Tick();
    } else {
        for (const eng::Ref<eng::Animator>& animator : GetAnimators())
            if (animator)
                animator->set_enabled(false);
        for (const eng::Ref<eng::ParticleSystem>& particles : GetParticleSystems())
            if (particles)
                particles->Pause();
    }
    // A piece played in full keeps whatever the battle holds; otherwise it may let the hold go.
    if (!keep && removesHold && seams.releaseHold)
        seams.releaseHold();
}

void EffectObjectInfo::AdvanceTo(float time) {
    // The caller's time only opens the gate. How far the piece has run is counted in elapsed from
    // frame time, not taken from this value.
    if (time >= startTime)
        Tick();
}

void EffectObjectInfo::Tick() {
    for (const eng::Ref<eng::Animator>& animator : GetAnimators())
        if (animator)
            animator->set_enabled(true);
    for (const eng::Ref<eng::ParticleSystem>& particles : GetParticleSystems())
        if (particles && particles->isPaused())
            particles->Play();
    elapsed += eng::Time::deltaTime();
    // The comparison is strict: with hitTime 0.5 the action waits while elapsed is exactly 0.5 and
    // runs on the next tick that passes it.
    if (hitTime < elapsed && hitAction_) {
        // Cleared before it runs, so an action that sets the next one keeps it.
        std::function<void()> action = std::move(hitAction_);
        // A moved-from std::function has an unspecified state, so the slot is emptied explicitly
        // for the test in SetHitAction.
        hitAction_ = nullptr;
        action();
    }
}

void EffectObjectInfo::SetRendererFlip(bool flipped) {
    const bool facing = IsWorldMirrored() ? !flipped : flipped;
    for (const eng::Ref<eng::ParticleSystemRenderer>& renderer : renderers)
        if (renderer)
            renderer->flip.x = facing ? 1.0f : 0.0f;
}

void EffectObjectInfo::ApplyLargeTargetScale() {
    // The factor multiplies the present scale, so a second call would give 2.25 times the
    // original.
    if (scaleUpOnLargeTarget)
        transform()->set_localScale(transform()->localScale() * kLargeTargetScale);
}

void EffectObjectInfo::SetHitAction(std::function<void()> action) {
    if (!hitAction_)
        hitAction_ = std::move(action);
}

const std::vector<eng::Ref<eng::Animator>>& EffectObjectInfo::GetAnimators() {
    if (!animatorsFound_) {
        for (eng::Animator* animator : gameObject()->GetComponentsInChildren<eng::Animator>(true))
            animators_.emplace_back(animator);
        // The flag, not the list's size, marks the search as done, so an object without animators
        // is not searched again. Animators added later are not picked up.
        animatorsFound_ = true;
    }
    return animators_;
}

const std::vector<eng::Ref<eng::ParticleSystem>>& EffectObjectInfo::GetParticleSystems() {
    if (!particleSystemsFound_) {
        for (eng::ParticleSystem* particles :
             gameObject()->GetComponentsInChildren<eng::ParticleSystem>(true))
            particleSystems_.emplace_back(particles);
        particleSystemsFound_ = true;
    }
    return particleSystems_;
}

}  // namespace game
