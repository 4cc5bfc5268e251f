#include "game/field/render/FieldAreaActor.h"

#include <memory>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/field/render/RectObjectData.h"

namespace game {

namespace {

const RectObjectData& AreaRecordOf(const FieldActor& actor, const char* operation) {
    const auto* record = dynamic_cast<const RectObjectData*>(actor.GetEntityData().get());
    if (record == nullptr)
        throw eng::NullReferenceException(std::string("FieldAreaActor::") + operation + " on '" +
                                          actor.gameObject()->name() + "': its record is not an area record");
    return *record;
}

}  // namespace

void FieldAreaActor::ApplyData() {
    const RectObjectData& record = AreaRecordOf(*this, "ApplyData");
    // The record's rectangle is kept from its bottom-left corner; the area's from its top-left.
    area_ =
        eng::Rect{record.area.x, record.area.y + record.area.height, record.area.width, record.area.height};
    ignoreZ_ = record.isSolid;
}

void FieldAreaActor::Setup(const Objects* objects) {
    SetEnabled(AreaRecordOf(*this, "Setup").areaFlag);
    LinkPartner(objects);
}

FieldActor* FieldAreaActor::ActorOf(const eng::Ref<eng::Component>& object) {
    return object ? object->gameObject()->GetComponent<FieldActor>() : nullptr;
}

void FieldAreaActor::LinkPartner(const Objects* objects) {
    const std::int32_t partnerId = AreaRecordOf(*this, "LinkPartner").partnerId;
    if (partnerId == 0 || objects == nullptr)
        return;
    for (const eng::Ref<eng::Component>& object : *objects) {
        FieldActor* actor = ActorOf(object);
        if (actor == nullptr || actor->GetEntityData() == nullptr || actor->GetEntityData()->id != partnerId)
            continue;
        partner_ = actor;
        return;
    }
}

bool FieldAreaActor::Contains(const eng::Vector3& point) const {
    if (!ignoreZ_ && point.z != transform()->position().z)
        return false;
    return area_.x <= point.x && point.x <= area_.x + area_.width && area_.y - area_.height <= point.y &&
           point.y <= area_.y;
}

bool FieldAreaActor::IsEnabled() const {
    return enabled_ && isActiveAndEnabled();
}

void FieldAreaActor::SetEnabled(bool value) {
    enabled_ = value;
    if (value)
        OnAreaEnabled();
    else
        OnAreaDisabled();
}

}  // namespace game
