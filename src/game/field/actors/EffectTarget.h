#pragma once

namespace eng {
class GameObject;
}

namespace game {

class FieldActor;

// What an effect works on (the thing it waits for, for example the battle scene that must be ready): its
// game object, a start, a done answer, a finish, a two-flag signal and the actor it answers for. The effect
// player uses Start, IsDone and Finish; the effects use the game object, the signal and the actor.
class EffectTarget {
public:
    virtual ~EffectTarget() = default;
    virtual eng::GameObject* GetGameObject() { return nullptr; }
    virtual void Start() {}
    virtual bool IsDone() { return true; }
    virtual void Finish() {}
    virtual void Signal(bool /*first*/, bool /*second*/) {}
    virtual FieldActor* GetActor() { return nullptr; }
};

// Who runs the effect player (the field effect director): told when the effect is shown, when it is ready
// for its target and when it has finished.
class EffectOwner {
public:
    virtual ~EffectOwner() = default;
    virtual void OnEffectShown() = 0;
    virtual void OnEffectFinished() = 0;
    virtual void OnEffectReady() = 0;
};

}  // namespace game
