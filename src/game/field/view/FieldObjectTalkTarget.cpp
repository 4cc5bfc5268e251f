/*
 * Presents a map object to the talk target code through its component, its actor and its object
 * interface. Wrap is the way in and refuses anything without an actor and a marker. Afterwards
 * each call checks the references it needs again, since the game object can be destroyed while the
 * target is still held; queries then give empty values and commands do nothing.
 */
#include "game/field/view/FieldObjectTalkTarget.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/actors/IFieldObject.h"
#include "game/field/map/MapEntityParts.h"

namespace game {

FieldObjectTalkTarget::FieldObjectTalkTarget(eng::Component* component, IFieldObject* object,
                                             FieldActor* actor)
    : component_(component), object_(object), actor_(actor) {}

std::shared_ptr<FieldObjectTalkTarget> FieldObjectTalkTarget::Wrap(eng::Component* component) {
    if (component == nullptr)
        return nullptr;
    auto* object = component->gameObject()->GetComponent<IFieldObject>();
    if (object == nullptr)
        return nullptr;
    FieldActor* actor = object->GetActor();
    if (actor == nullptr || object->GetMarker() == nullptr)
        return nullptr;
    // The constructor is private, so std::make_shared could not reach it.
    return std::shared_ptr<FieldObjectTalkTarget>(new FieldObjectTalkTarget(component, object, actor));
}

bool FieldObjectTalkTarget::IsViewActive() const {
    const FieldActor* actor = actor_.get();
    return component_ && actor != nullptr && actor->isActiveAndEnabled();
}

eng::Vector3 FieldObjectTalkTarget::GetLocalPosition() const {
    const FieldActor* actor = actor_.get();
    return actor != nullptr ? actor->transform()->localPosition() : eng::Vector3{};
}

eng::Vector3 FieldObjectTalkTarget::GetWorldPosition() const {
    const FieldActor* actor = actor_.get();
    return actor != nullptr ? actor->transform()->position() : eng::Vector3{};
}

const FieldObjectData* FieldObjectTalkTarget::GetRecord() const {
    const eng::Component* component = component_.get();
    if (component == nullptr)
        return nullptr;
    // The map object component's own data comes first; the actor's entity data is only the
    // fallback. The pointer returned is borrowed from its holder, so callers must not delete it.
    if (const auto* mapObject = component->gameObject()->GetComponent<MapObjectComponent>())
        if (mapObject->data != nullptr)
            return mapObject->data.get();
    const FieldActor* actor = actor_.get();
    return actor != nullptr ? actor->GetEntityData().get() : nullptr;
}

FieldActorMarker* FieldObjectTalkTarget::GetMarker() const {
    // The object pointer is a plain one that does not notice destruction, so the component
    // reference is tested before it is followed.
    return component_ ? object_->GetMarker() : nullptr;
}

bool FieldObjectTalkTarget::CanReact() const {
    const FieldActor* actor = actor_.get();
    return actor != nullptr && !actor->IsMoving();
}

std::int32_t FieldObjectTalkTarget::GetKind() const {
    const FieldObjectData* record = GetRecord();
    return record != nullptr ? record->kind : 0;
}

bool FieldObjectTalkTarget::TurnToDirection(const eng::Vector2& signs) {
    FieldActor* actor = actor_.get();
    // Zero on both axes names no direction and is refused, while (0, -1) passes. An object without
    // a record has kind 0 here.
    if (actor == nullptr || GetKind() == kNoTurnKind || (signs.x == 0.0f && signs.y == 0.0f))
        return false;
    actor->SetFacing(signs, true);
    return true;
}

void FieldObjectTalkTarget::FaceTowards(const eng::Vector2& towardsPlayer) {
    // The vector is reduced to one of four directions first. Unlike TurnToDirection, this does not
    // look at the object's kind.
    if (FieldActor* actor = actor_.get())
        actor->SetFacing(FieldActor::ToFourWay(towardsPlayer), true);
}

void FieldObjectTalkTarget::Release() {
    if (FieldActor* actor = actor_.get())
        actor->ResetMode();
}

void FieldObjectTalkTarget::SetMode(std::int32_t mode) {
    if (FieldActor* actor = actor_.get())
        actor->SetMode(mode);
}

}  // namespace game
