#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "game/field/actors/SpriteEffect.h"

namespace game {

// A sprite effect that can signal its target once on request (a script asks for it) and takes two material
// values from a script command.
class SignalEffect : public SpriteEffect {
public:
    static constexpr const char* kValueX = "_EffectX";
    static constexpr const char* kValueY = "_EffectY";

    // A signal effect prefab: an animator with the default state (not looping), a sprite renderer and the
    // effect.
    static void BuildPrefab(eng::GameObject* root);

    void Setup(eng::GameObject* owner) override;
    // With a target and a pending request: the target's signal (true, true) once; then the state check.
    bool IsDone(EffectTarget* target) override;
    void RequestSignal() { signalRequested_ = true; }
    bool IsSignalRequested() const { return signalRequested_; }
    // The renderer's own material gets the two values; nothing without a renderer.
    void SetMaterialValues(float x, float y);

    std::string TypeName() const override { return "SignalEffect"; }

private:
    bool signalRequested_ = false;
};

}  // namespace game
