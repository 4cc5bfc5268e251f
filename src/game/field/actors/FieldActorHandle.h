#pragma once

namespace game {

class FieldActor;

// How the field's event-trigger checks see an actor: enabled while the actor took part when last told.
class FieldActorHandle {
public:
    explicit FieldActorHandle(FieldActor* owner) : actor(owner) {}
    // Stores the value together with the actor's active-and-enabled state (both must hold).
    void SetEnabled(bool value);
    void Detach() { actor = nullptr; }

    bool enabled = false;
    FieldActor* actor = nullptr;
};

// Told when an actor's fade starts.
class IFieldFadeListener {
public:
    virtual ~IFieldFadeListener() = default;
    virtual void OnFadeInStarted(float duration) = 0;
    virtual void OnFadeOutStarted(float duration) = 0;
};

}  // namespace game
