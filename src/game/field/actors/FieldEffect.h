#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"

namespace eng {
class GameObject;
class Sprite;
class Texture;
class Transform;
}  // namespace eng

namespace game {

class EffectTarget;

// The component every field effect prefab carries (the battle entry effects, the script's screen effects):
// it takes a texture (usually a picture of the screen) and shows it as a sprite, runs its animator until a
// named state has played to its end and, for some kinds, works on a target. The effect player drives it
// through the virtual operations below: texture, setup, set active, show, attach target, done checks every
// frame, release. The base shows nothing and is done at once. Main thread only.
class FieldEffect : public eng::MonoBehaviour {
public:
    // The object layer effect objects are drawn on (camera entry 4 shows it while its bit 14 is set).
    static constexpr std::int32_t kEffectLayer = 14;
    // The animator trigger SetTrigger sets.
    static constexpr const char* kTrigger = "next";

    // Stores the texture; a present one becomes a sprite of the whole texture, pivot at its centre, one
    // pixel per unit.
    virtual void SetTexture(eng::Texture* texture);
    // A new three-state machine in state 0 (the owner object is not used by the base).
    virtual void Setup(eng::GameObject* owner);
    virtual void Show() {}
    virtual void AttachTarget(EffectTarget* /*target*/, eng::Transform* /*parent*/) {}
    virtual bool IsDone(EffectTarget* /*target*/) { return true; }
    // Drops the animator and the state machine, destroys the texture (at the frame's end) and the sprite (at
    // once) and the root object, and drops the completion action.
    virtual void Release();
    virtual void SetActive(bool shown);
    virtual void SetValues(float /*first*/, float /*second*/) {}
    // Where the transition centres on the screen, as offsets from the screen's centre in screen sizes
    // ((0, 0) the centre, +-0.5 the edges); (0, 0) until set.
    void SetCentre(float x, float y) {
        centreX_ = x;
        centreY_ = y;
    }
    float GetCentreX() const { return centreX_; }
    float GetCentreY() const { return centreY_; }
    void SetTrigger();
    // Calls the completion action when one is set.
    void InvokeCompletion();
    // Every descendant of the transform (itself included) on the effect layer.
    static void SetLayerRecursive(eng::Transform* transform);

    // The effect prefabs' registry group and the prefab a record without a name plays.
    static const char* GetGroupName() { return "field_entry"; }
    static const char* GetDefaultName() { return "entry_swirl"; }

    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::GameObject> root;
    std::function<void()> completionAction;

    eng::Texture* GetTexture() const { return texture_.get(); }
    eng::Sprite* GetSprite() const { return sprite_.get(); }
    std::int32_t GetState() const { return state_; }
    StateMachine<std::int32_t>* GetStateMachine() const { return stateMachine_.get(); }

    std::string TypeName() const override { return "FieldEffect"; }

protected:
    // The animator's layer-0 state is the hashed state and has played to its end (normalised time 1). A
    // missing animator is a NullReferenceException.
    bool IsStateFinished(int stateHash) const;

    eng::Ref<eng::Texture> texture_;
    eng::Ref<eng::Sprite> sprite_;
    std::int32_t state_ = 0;
    std::unique_ptr<StateMachine<std::int32_t>> stateMachine_;

private:
    float centreX_ = 0.0f;
    float centreY_ = 0.0f;
};

}  // namespace game
