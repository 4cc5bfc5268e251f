/*
 * Watches a gate's trigger contacts and passes the actors that qualify to two callbacks, one for
 * the field event and one for the layer change. Set-up fills two layer lists: actors on the first
 * are handled on entry, those on the second wait until they stand on the gate's spot. Waiting
 * actors are checked from two sides, by the stay contact and by a listener the gate adds to them,
 * and both lead through TryHandle to Handle. SetupFromRecord has to come first, since with empty
 * lists the contacts handle nobody.
 */
#include "game/field/render/FieldLayerGate.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "game/field/actors/SortingLayerUtil.h"
#include "game/field/render/FieldAreaActor.h"
#include "game/field/render/SingleValueNamedData.h"

namespace game {

namespace {

bool Holds(const std::vector<std::int32_t>& layers, std::int32_t layer) {
    return std::find(layers.begin(), layers.end(), layer) != layers.end();
}

}  // namespace

FieldLayerGate::FieldLayerGate() = default;

// One listener is made on first use and shared by the gate's actors, so that OnExit can give
// RemoveListener the same pointer that OnEnter added.
const std::shared_ptr<FieldActor::Listener>& FieldLayerGate::StepListener() {
    // The listener holds the gate by reference handle: an actor that still carries it once the gate is gone
    // (a map released under a walker) calls nothing.
    if (stepListener_ == nullptr)
        stepListener_ =
            std::make_shared<Listener>([gate = eng::Ref<FieldLayerGate>(this)](FieldActor& actor) {
                if (gate)
                    gate->OnActorStep(actor);
            });
    return stepListener_;
}

void FieldLayerGate::SetupFromRecord() {
    const std::shared_ptr<FieldObjectData>& record = GetEntityData();
    if (record == nullptr)
        return;
    const auto* gate = dynamic_cast<const SingleValueNamedData*>(record.get());
    if (gate == nullptr)
        throw eng::InvalidCastException(
            fmt::format("FieldLayerGate '{}': needs a SingleValueNamedData, got a {}", gameObject()->name(),
                        RecordTypeName(*record)));
    gateKind = gate->value;
    // Both lists are emptied before the switch, so a second set-up with another kind keeps nothing
    // of the earlier one, and an unknown kind ends with none.
    enterLayers.clear();
    stepLayers.clear();
    switch (gateKind) {
        case 0:
            stepLayers = {10, 11};
            break;
        case 1:
            // An actor already on layer 10 is in neither list and is left alone; one on 9 is
            // handled on entry, one on 11 waits.
            enterLayers = {9};
            stepLayers = {11};
            break;
        case 2:
            enterLayers = {9, 10};
            break;
        default:
            break;
    }
}

std::int32_t FieldLayerGate::GetBaseOrder() const {
    switch (gateKind) {
        case 0:
            return 349;
        case 1:
            return 249;
        case 2:
            return 149;
        default:
            return 0;
    }
}

eng::Collider2D& FieldLayerGate::Other(eng::Collider2D* other) const {
    if (other == nullptr)
        throw eng::NullReferenceException(
            fmt::format("FieldLayerGate '{}': a contact without the other collider", gameObject()->name()));
    return *other;
}

bool FieldLayerGate::IsIgnored(const eng::Collider2D* other) const {
    return std::any_of(ignored.begin(), ignored.end(),
                       [other](const eng::Ref<eng::Collider2D>& entry) { return entry.get() == other; });
}

void FieldLayerGate::OnEnter(eng::Collider2D* other) {
    eng::Collider2D& collider = Other(other);
    if (IsIgnored(&collider))
        return;
    auto* actor = collider.gameObject()->GetComponent<FieldActor>();
    if (actor == nullptr) {
        // Remembering the collider spares the component search on later contacts. It stays ignored
        // even if its object gains an actor afterwards, until Release clears the list.
        ignored.emplace_back(&collider);
        return;
    }
    const std::int32_t layer = actor->gameObject()->layer();
    if (Holds(enterLayers, layer))
        Handle(*actor->gameObject());
    else if (Holds(stepLayers, layer))
        actor->AddListener(StepListener());
}

void FieldLayerGate::OnStay(eng::Collider2D* other) {
    eng::Collider2D& collider = Other(other);
    if (!IsIgnored(&collider))
        TryHandle(collider.gameObject());
}

void FieldLayerGate::OnActorStep(FieldActor& actor) {
    TryHandle(actor.gameObject());
}

void FieldLayerGate::OnExit(eng::Collider2D* other) {
    eng::Collider2D& collider = Other(other);
    if (IsIgnored(&collider))
        return;
    if (auto* actor = collider.gameObject()->GetComponent<FieldActor>())
        actor->RemoveListener(StepListener());
}

bool FieldLayerGate::TryHandle(eng::GameObject* object) {
    if (object == nullptr || !Holds(stepLayers, object->layer()))
        return false;
    // Only x and y are compared, because z carries the depth of the actor's layer and would differ
    // from the gate's.
    const eng::Vector3 at = object->transform()->position();
    const eng::Vector3 here = transform()->position();
    if (!(eng::Vector2{at.x, at.y} == eng::Vector2{here.x, here.y}))
        return false;
    Handle(*object);
    return true;
}

void FieldLayerGate::Handle(eng::GameObject& object) {
    const auto* gate = dynamic_cast<const SingleValueNamedData*>(GetEntityData().get());
    // The event goes out before the handler runs, so with MoveToGateLayer as handler the receiver
    // still finds the object on its old layer. A record without a name key fires an empty name.
    if (gate != nullptr && fireEvent)
        fireEvent(gate->nameKey.value_or(std::string()), *this, object);
    auto* actor = object.GetComponent<FieldActor>();
    if (actor != nullptr && handler)
        handler(gateKind, *actor);
}

void FieldLayerGate::Release() {
    FieldActor::Release();
    enterLayers.clear();
    // An actor may still carry the step listener after this; with the list empty, TryHandle turns
    // its calls away.
    stepLayers.clear();
    ignored.clear();
    handler = nullptr;
    fireEvent = nullptr;
}

void FieldLayerGate::MoveToGateLayer(std::int32_t gateKind, FieldActor& actor) {
    if (gateKind < 0 || gateKind > 2)
        return;
    // Kind 1 gives layer 10 and layer index 1. Only the local z changes, so the actor keeps its
    // place on the map.
    const std::int32_t layer = 9 + gateKind;
    eng::Transform* transform = actor.transform();
    eng::Vector3 local = transform->localPosition();
    local.z = static_cast<float>(SortingLayerUtil::LayerToBaseOrder(layer));
    transform->set_localPosition(local);
    actor.gameObject()->set_layer(layer);
    actor.SetLayerIndex(gateKind);
}

}  // namespace game
