#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace game {

// The battle scene object's component: the containers every battle builds its stage on. Its two child
// holders, the background holder and the effect holder, are made under the scene object at its first
// preparation; each later preparation empties them (what the previous battle left under them is destroyed),
// so every battle starts on bare holders. The presentation tick runs once a battle frame from the set-up on:
// it keeps the presentation's clock (frames and scaled seconds since the preparation), which what the
// presentation plays reads. Main thread only.
class BattleSceneObject : public eng::MonoBehaviour {
public:
    static constexpr const char* kBackgroundHolderName = "BackgroundHolder";
    static constexpr const char* kEffectHolderName = "EffectHolder";

    // The component on the scene object (a game object, or the game object a component sits on), added when
    // the object has none. An object of another kind is an eng::InvalidOperationException naming it.
    static BattleSceneObject& On(eng::Object& sceneObject);
    // What the battle stage calls: the preparation before the battle's object set is built on the scene
    // object, and the presentation tick of every battle frame.
    static void PrepareOn(eng::Object& sceneObject) { On(sceneObject).Prepare(); }
    static void TickOn(eng::Object& sceneObject) { On(sceneObject).Tick(); }

    void Prepare();
    void Tick();

    eng::GameObject* GetBackgroundHolder() const { return backgroundHolder_.get(); }
    eng::GameObject* GetEffectHolder() const { return effectHolder_.get(); }
    std::int32_t GetPreparations() const { return preparations_; }
    std::int64_t GetFrames() const { return frames_; }
    float GetPresentationTime() const { return presentationTime_; }

    std::string TypeName() const override { return "BattleSceneObject"; }

private:
    // The holder of that name under the scene object: made when it is missing (or was destroyed), else
    // emptied.
    void ReadyHolder(eng::Ref<eng::GameObject>& holder, const char* name);

    eng::Ref<eng::GameObject> backgroundHolder_;
    eng::Ref<eng::GameObject> effectHolder_;
    std::int32_t preparations_ = 0;
    std::int64_t frames_ = 0;
    float presentationTime_ = 0.0f;
};

}  // namespace game
