/*
 * Adds a one-time signal to the sprite effect, sent while IsDone is polled.
 */
#include "game/field/actors/SignalEffect.h"

#include "game/field/actors/EffectTarget.h"

namespace game {

void SignalEffect::BuildPrefab(eng::GameObject* root) {
    AddPrefabParts<SignalEffect>(root);
}

void SignalEffect::Setup(eng::GameObject* owner) {
    SpriteEffect::Setup(owner);
    // Drops an earlier request, so RequestSignal must come after Setup.
    signalRequested_ = false;
}

bool SignalEffect::IsDone(EffectTarget* target) {
    // Without a target the request stays pending; once sent it is cleared, so later polls do not
    // repeat it.
    if (target != nullptr && signalRequested_) {
        target->Signal(true, true);
        signalRequested_ = false;
    }
    return IsStateFinished(stateHash_);
}

void SignalEffect::SetMaterialValues(float x, float y) {
    eng::SpriteRenderer* renderer = spriteRenderer.get();
    if (renderer == nullptr)
        return;
    eng::Material* material = renderer->material();
    material->SetFloat(kValueX, x);
    material->SetFloat(kValueY, y);
}

}  // namespace game
