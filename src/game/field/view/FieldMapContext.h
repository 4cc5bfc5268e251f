#pragma once

#include <cstdint>

#include "engine/core/Object.h"

namespace eng {
class Component;
class GameObject;
}  // namespace eng

namespace game {

class FieldActor;

// The current area's record as the field's users read it: its id and kind, the map group it belongs to,
// its mode value (the special encounter pools apply only at 1), its type value (the area-music check runs
// only at 1), whether random encounters may happen, its level value, its music and sound and the
// interactive object standing for it (a ride), when there is one.
struct MapStateRecord {
    std::int32_t id = 0;
    std::int32_t kind = 0;
    std::int32_t mapKey = 0;
    std::int32_t modeValue = 0;
    std::int32_t typeValue = 0;
    std::int32_t levelValue = 1;
    bool encountersFlag = true;
    std::int32_t areaMusicId = 0;
    std::int32_t areaSoundId = 0;
    eng::Ref<FieldActor> object;
};

// The field's objects and area as the step controller, the encounter checker, the field event host and the
// control handlers reach them. The field map controller implements it.
class FieldMapContext {
public:
    virtual ~FieldMapContext() = default;

    // A map object, actor or keyed actor by the scripts' object id; null when there is none.
    virtual eng::Component* GetObject(std::int32_t id) const = 0;
    // A control handler met an actor (talked to it or touched it).
    virtual void NotifyInteraction(FieldActor* actor) = 0;
    // The interaction the field holds for the player (the talk target a scripted scene forced) is given the
    // value as its mode and dropped; nothing when none is held.
    virtual void ResetInteraction(std::int32_t value) = 0;
    // The current area's record; null while no area is current.
    virtual const MapStateRecord* GetMapStateRecord() const = 0;
    // A scene object by number (the event host wraps tasks in its routines); null when there is none.
    virtual eng::GameObject* GetSceneObject(std::int32_t number) const = 0;
    virtual FieldActor* GetPlayer() const = 0;
    // The interactive object of an area by id; null when there is none.
    virtual FieldActor* GetAreaObject(std::int32_t id) const = 0;

    // What a step's floor and condition effects do to a party member: a condition record given, an amount
    // lost (the flag: whether the loss may knock the member out) and an amount restored.
    virtual void ApplyMemberRecord(std::int32_t memberId, std::int32_t recordId) = 0;
    virtual void ApplyMemberLoss(std::int32_t memberId, std::int32_t amount, bool mayKnockOut) = 0;
    virtual void ApplyMemberValue(std::int32_t memberId, std::int32_t amount) = 0;
};

}  // namespace game
