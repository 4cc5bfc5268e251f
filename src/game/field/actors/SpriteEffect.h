#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/field/actors/FieldEffect.h"

namespace game {

// The plain screen effect: its renderer shows the texture's sprite while its animator plays the named state;
// done when that state has played to its end. Showing it starts the animator and clears the screen fader
// (black, transparent, at once); the animator waits off until then. Nothing else steps the animator: the
// effect advances it each frame while it is on.
class SpriteEffect : public FieldEffect {
public:
    // The state the effect waits for when the prefab names none.
    static constexpr const char* kDefaultStateName = "play";

    // A plain sprite effect prefab: an animator with the default state (not looping), a sprite renderer and
    // the effect (the sample's entry effects).
    static void BuildPrefab(eng::GameObject* root);
    // The parts every sprite effect prefab starts with: an animator with the default state (not looping), the
    // effect of class T on it and, unless withRenderer is false, a sprite renderer; answers the effect.
    template <class T>
    static T* AddPrefabParts(eng::GameObject* root, bool withRenderer = true) {
        auto* states = root->AddComponent<eng::Animator>();
        states->DefineState(kDefaultStateName, false);
        auto* effect = root->AddComponent<T>();
        effect->animator = states;
        if (withRenderer)
            effect->spriteRenderer = root->AddComponent<eng::SpriteRenderer>();
        return effect;
    }
    // A new child of the prefab's root, of the name.
    static eng::GameObject* AddPrefabChild(eng::GameObject* root, const char* name);

    void SetTexture(eng::Texture* texture) override;
    void Setup(eng::GameObject* owner) override;
    // Also starts the state from its beginning, lasting stateSeconds.
    void Show() override;
    // The animator off.
    virtual void Hide();
    // While the animator is on (from Show), it advances by the frame time.
    void Update() override;
    bool IsDone(EffectTarget* target) override;
    void Release() override;

    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    eng::Ref<eng::Object> secondReference;
    std::string stateName = kDefaultStateName;
    float stateSeconds = 1.0f;

    std::string TypeName() const override { return "SpriteEffect"; }

protected:
    static void ClearScreenFader();
    void SetAnimatorEnabled(bool enabled);

    int stateHash_ = 0;
};

}  // namespace game
