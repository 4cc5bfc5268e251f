/*
 * Decides which colliders set off the field's trigger areas and what each kind takes from its
 * record. The engine's contact callbacks lead to OnTriggerEnter, which resolves the other object
 * first, so a null collider throws even on a disarmed trigger. The latching kinds then check the
 * armed flag and the kind of object, while offset zones act on the character directly.
 */
#include "game/field/actors/FieldTriggerActor.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/physics2d/Collider2D.h"
#include "game/field/actors/FieldCharacter.h"
#include "game/field/actors/FieldPlayerActor.h"
#include "game/field/actors/FieldTriggerData.h"

namespace game::actors {

eng::GameObject& FieldTrigger::OtherObject(eng::Collider2D* other) const {
    if (other == nullptr)
        throw eng::NullReferenceException(
            fmt::format("{} '{}': a contact without the other collider", TypeName(), gameObject()->name()));
    return *other->gameObject();
}

bool FieldTrigger::AcceptsObject(const eng::GameObject& object) const {
    return object.GetComponent<FieldPlayerActor>() != nullptr;
}

bool FieldTrigger::OnTriggerEnter(eng::Collider2D* other) {
    eng::GameObject& object = OtherObject(other);
    if (!enabled_ || !AcceptsObject(object))
        return false;
    triggered_ = true;
    return true;
}

void FieldTrigger::OnTriggerExit(eng::Collider2D* other) {
    // Called only for its null check; leaving the area does not clear the latch.
    OtherObject(other);
}

void FieldTrigger::SetData(std::shared_ptr<FieldObjectData> record) {
    SetEntityData(std::move(record));
    // Virtual, so a contact trigger disarms itself and forgets its touch here.
    ResetTrigger();
}

void FieldTrigger::FadeOut(float duration) {
    FieldActor::FadeOut(duration);
    OnFadedOut();
}

bool ChanceTrigger::RollChance() const {
    // The upper bound is exclusive, hence the + 1: range 4 and hits 1 draw from 1 to 4, and only a
    // 1 succeeds.
    return eng::Random::Range(1, range + 1) <= hits;
}

bool ChanceTrigger::OnTriggerEnter(eng::Collider2D* other) {
    eng::GameObject& object = OtherObject(other);
    // The roll comes last so that contacts which could not latch anyway use up no random number.
    if (!enabled_ || !AcceptsObject(object) || !RollChance())
        return false;
    triggered_ = true;
    return true;
}

void ChanceTrigger::SetData(std::shared_ptr<FieldObjectData> record) {
    const auto* chance = dynamic_cast<const ChanceTriggerData*>(record.get());
    // Passed as a copy, not moved, so this function's own reference keeps the record alive for the
    // reads below.
    FieldTrigger::SetData(record);
    if (chance != nullptr) {
        range = chance->range;
        hits = chance->hits;
    }
}

bool ContactTrigger::IsSecondaryCharacter(const eng::GameObject& object) {
    const auto* actor = object.GetComponent<FieldActor>();
    return actor != nullptr && dynamic_cast<const FieldPlayerActor*>(actor) == nullptr &&
           object.name() == kSecondaryCharacterName;
}

bool ContactTrigger::OnTriggerEnter(eng::Collider2D* other) {
    eng::GameObject& object = OtherObject(other);
    const bool player = object.GetComponent<FieldPlayerActor>() != nullptr;
    if (enabled_ && player)
        triggered_ = true;
    // Recorded even while disarmed, so that a later Confirm can arm the trigger on a touch that
    // has already begun.
    touching_ = player || IsSecondaryCharacter(object);
    return touching_;
}

bool ContactTrigger::Confirm() {
    enabled_ = true;
    confirmed_ = touching_;
    return touching_;
}

void ContactTrigger::Validate() {
    // Can only disarm: a confirmed touch with count 0 switches the trigger off, and with count 1
    // the flag stays as it was.
    if (!IsArmed())
        enabled_ = false;
}

void ContactTrigger::SetData(std::shared_ptr<FieldObjectData> record) {
    const auto* contact = dynamic_cast<const ContactTriggerData*>(record.get());
    // Runs Reset through the base; a record of another type leaves the earlier count in place.
    FieldTrigger::SetData(record);
    if (contact != nullptr)
        count_ = contact->count;
}

void OffsetZone::SetData(std::shared_ptr<FieldObjectData> record) {
    const auto* zone = dynamic_cast<const OffsetZoneData*>(record.get());
    // Checked before the base stores anything, so a wrong record leaves the zone's old record and
    // offsets untouched.
    if (zone == nullptr)
        throw eng::InvalidCastException(fmt::format(
            "OffsetZone '{}': needs an offset zone record, got {}", gameObject()->name(),
            record == nullptr ? std::string("none") : fmt::format("a record of type {}", record->kind)));
    FieldTrigger::SetData(record);
    offsets = zone->offsets;
}

namespace {

FieldCharacter* CharacterOf(const eng::GameObject& object) {
    // Null both for an object without a field actor and for an actor that is no character.
    return dynamic_cast<FieldCharacter*>(object.GetComponent<FieldActor>());
}

}  // namespace

bool OffsetZone::OnTriggerEnter(eng::Collider2D* other) {
    FieldCharacter* character = CharacterOf(OtherObject(other));
    if (character == nullptr)
        return false;
    character->OffsetPosition(offsets[0], offsets[1], offsets[2], offsets[3], 0.0f);
    return true;
}

void OffsetZone::OnTriggerExit(eng::Collider2D* other) {
    // Sets the offsets to zero instead of restoring those from before the entry.
    if (FieldCharacter* character = CharacterOf(OtherObject(other)))
        character->OffsetPosition(0, 0, 0, 0, 0.0f);
}

bool CharacterOnlyTrigger::AcceptsObject(const eng::GameObject& object) const {
    return CharacterOf(object) != nullptr;
}

bool SecondaryContactTrigger::AcceptsObject(const eng::GameObject& object) const {
    return ContactTrigger::IsSecondaryCharacter(object);
}

}  // namespace game::actors
