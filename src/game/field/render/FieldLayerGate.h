#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/field/actors/FieldActor.h"

namespace eng {
class Collider2D;
class GameObject;
}  // namespace eng

namespace game {

// A map object that moves characters between the walkable layers 9, 10 and 11. Its record (a
// SingleValueNamedData: the value is the gate's kind 0, 1 or 2, its own layer being 9 + kind; the name key
// the field event fired for a handled actor) decides which layers' actors it handles at once when they
// enter and which only when they stop exactly on it:
//   kind 0 (layer 9):  at once —,    on stopping 10, 11
//   kind 1 (layer 10): at once 9,    on stopping 11
//   kind 2 (layer 11): at once 9, 10 on stopping —
// A handled actor's object goes to the event firer with the gate, and the actor to the handler.
class FieldLayerGate : public FieldActor {
public:
    using Handler = std::function<void(std::int32_t gateKind, FieldActor& actor)>;
    using EventFirer =
        std::function<void(const std::string& eventName, FieldLayerGate& gate, eng::GameObject& object)>;

    FieldLayerGate();

    // The kind and layer lists from the entity record (kinds outside 0 to 2 leave the lists empty); nothing
    // without a record; InvalidCastException naming the gate and the record's type for another record.
    void SetupFromRecord();
    // 349, 249 or 149 for kinds 0, 1 and 2; 0 otherwise.
    std::int32_t GetBaseOrder() const;

    // The engine's trigger contacts (NullReferenceException without the other collider).
    void OnEnter(eng::Collider2D* other);
    void OnStay(eng::Collider2D* other);
    void OnExit(eng::Collider2D* other);
    // The step listener the gate gives the actors of its step layers.
    void OnActorStep(FieldActor& actor);
    // Handles the object when it is alive, on a step layer and at the gate's place (x, y).
    bool TryHandle(eng::GameObject* object);
    void Handle(eng::GameObject& object);
    void Release() override;

    // The handler the map builder gives its gates: the actor goes to the gate's own layer at that layer's
    // depth (its sorting layer, its z and its layer index).
    static void MoveToGateLayer(std::int32_t gateKind, FieldActor& actor);

    void OnTriggerEnter2D(eng::Collider2D* other) override { OnEnter(other); }
    void OnTriggerStay2D(eng::Collider2D* other) override { OnStay(other); }
    void OnTriggerExit2D(eng::Collider2D* other) override { OnExit(other); }

    std::vector<std::int32_t> enterLayers;
    std::vector<std::int32_t> stepLayers;
    std::int32_t gateKind = 0;
    // The colliders that entered without an actor: ignored from then on.
    std::vector<eng::Ref<eng::Collider2D>> ignored;
    Handler handler;
    EventFirer fireEvent;

    std::string TypeName() const override { return "FieldLayerGate"; }

private:
    bool IsIgnored(const eng::Collider2D* other) const;
    eng::Collider2D& Other(eng::Collider2D* other) const;
    const std::shared_ptr<Listener>& StepListener();

    std::shared_ptr<Listener> stepListener_;
};

}  // namespace game
