/*
 * Answers what the field asks of its registered objects: the membership component of an actor, the
 * drawing order of a height level, and whether an event object accepts a facing.
 */
#include "game/field/render/FieldRegisteredObjects.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/actors/SortingLayerUtil.h"

namespace game {

namespace {

// The bit of one of the four unit directions (y up); 0 for any other vector.
std::int32_t FourWayBit(const eng::Vector2& facing) {
    // The comparison is exact, so a diagonal or a vector that is not quite unit length, such as
    // (0.99, 0), gets no bit.
    if (facing.x == 0.0f && facing.y == 1.0f)
        return 1;
    if (facing.x == 1.0f && facing.y == 0.0f)
        return 2;
    if (facing.x == 0.0f && facing.y == -1.0f)
        return 4;
    if (facing.x == -1.0f && facing.y == 0.0f)
        return 8;
    return 0;
}

}  // namespace

FieldObjectMember* FieldObjectMember::Ensure(FieldActor& actor) {
    // Looking first keeps repeated calls from adding a second member to the same object.
    if (auto* member = actor.gameObject()->GetComponent<FieldObjectMember>())
        return member;
    return actor.gameObject()->AddComponent<FieldObjectMember>();
}

float HeightObject::GetBaseOrder() const {
    // Levels 0 to 2 are the floor layers 9 to 11.
    if (level < 0 || level > 2)
        return 0.0f;
    return static_cast<float>(SortingLayerUtil::LayerToBaseOrder(9 + level));
}

bool FieldEventObject::AcceptsDirection(const eng::Vector2& facing) const {
    if (!gameObject()->activeInHierarchy())
        return false;
    const std::int32_t mask = GetEntityData() != nullptr ? GetEntityData()->direction : 0;
    // A mask of 5 accepts up (1) and down (4); facing right gives 2, and 5 & 2 is 0, so it is
    // refused. Without data the mask is 0 and refuses every facing.
    return (mask & FourWayBit(facing)) != 0;
}

eng::Vector2 FieldEventObject::GetTriggerSize() const {
    const auto* box = gameObject()->GetComponent<eng::BoxCollider2D>();
    return box != nullptr ? box->size : eng::Vector2{0.0f, 0.0f};
}

std::string FieldEventObject::GetEventName() const {
    return GetEntityData() != nullptr ? GetEntityData()->triggerKind : std::string();
}

}  // namespace game
