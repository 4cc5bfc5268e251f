/*
 * Gives map rectangles an on/off state, a hit test and a link to a partner actor. ApplyData takes
 * the geometry from the record, while Setup takes the switch state and the partner, so an area
 * needs both calls before it is complete. Each state change stores the flag first and then runs
 * the derived class's handler, which therefore sees the new state.
 */
#include "game/field/render/FieldAreaActor.h"

#include <memory>
#include <typeinfo>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/field/actors/FieldActorVisual.h"
#include "game/field/render/NamedObjectData.h"
#include "game/field/render/RectObjectData.h"

namespace game {

// Returns a reference into the actor's own record, so it must not be kept beyond that record's
// life.
template <class Record>
const Record& FieldAreaActor::RequireRecord(const char* recordName) const {
    const std::shared_ptr<FieldObjectData>& record = GetEntityData();
    if (record == nullptr)
        throw eng::NullReferenceException(TypeName() + " '" + gameObject()->name() +
                                          "': has no record (needs a " + recordName + ")");
    // Going through a reference makes typeid report the record's actual class in the error text,
    // not the base class.
    const FieldObjectData& given = *record;
    const auto* typed = dynamic_cast<const Record*>(&given);
    if (typed == nullptr)
        throw eng::InvalidCastException(TypeName() + " '" + gameObject()->name() + "': needs a " +
                                        recordName + ", got a " + typeid(given).name());
    return *typed;
}

void FieldAreaActor::ApplyData() {
    const auto& record = RequireRecord<RectObjectData>("RectObjectData");
    area = record.area;
    ignoreZ = record.isSolid;
}

// The first handler call comes before the partner is linked, so a handler cannot count on
// GetPartner here. It is called directly, not through SetEnabled, so an override of SetEnabled
// does not run during set-up.
void FieldAreaActor::Setup(const std::vector<FieldActor*>* objects) {
    const auto& record = RequireRecord<RectObjectData>("RectObjectData");
    enabled_ = record.areaFlag;
    if (enabled_)
        OnAreaEnabled();
    else
        OnAreaDisabled();
    LinkPartner(objects);
}

void FieldAreaActor::LinkPartner(const std::vector<FieldActor*>* objects) {
    const auto& record = RequireRecord<RectObjectData>("RectObjectData");
    // A partner id of 0 means that the area has none; partner then keeps its present value.
    if (record.partnerId == 0 || objects == nullptr)
        return;
    for (FieldActor* object : *objects) {
        if (object == nullptr)
            continue;
        const auto* named = dynamic_cast<const NamedObjectData*>(object->GetEntityData().get());
        if (named == nullptr || named->nameId != record.partnerId)
            continue;
        // The first matching id ends the search even if its actor is of the wrong kind; the
        // partner is then emptied and later objects with the same id are not tried.
        partner = dynamic_cast<FieldActorVisual*>(object) != nullptr ? eng::Ref<FieldActor>(object)
                                                                     : eng::Ref<FieldActor>();
        return;
    }
}

FieldActorVisual* FieldAreaActor::GetPartner() const {
    return partner ? dynamic_cast<FieldActorVisual*>(partner.get()) : nullptr;
}

bool FieldAreaActor::Contains(const eng::Vector3& point) const {
    if (!ignoreZ && point.z != transform()->position().z)
        return false;
    // The rectangle's y is its top edge and the height extends downwards. An area at x 16, y 0, 32
    // wide and 16 high covers x 16 to 48 and y -16 to 0.
    return area.x <= point.x && point.x <= area.x + area.width && area.y - area.height <= point.y &&
           point.y <= area.y;
}

bool FieldAreaActor::IsEnabled() const {
    return enabled_ && isActiveAndEnabled();
}

// The handler runs on every call, even when the value is unchanged, so handlers must tolerate
// being repeated.
void FieldAreaActor::SetEnabled(bool value) {
    enabled_ = value;
    if (value)
        OnAreaEnabled();
    else
        OnAreaDisabled();
}

void FieldAreaActor::Toggle() {
    SetEnabled(!IsEnabled());
}

// The template's body is only in this source file, so this instantiation lets derived classes in
// other source files link against it.
template const RectObjectData& FieldAreaActor::RequireRecord<RectObjectData>(const char*) const;

}  // namespace game
