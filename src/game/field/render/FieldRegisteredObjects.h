#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Vector.h"
#include "game/field/actors/FieldActor.h"
#include "game/system/input/GroupMember.h"

namespace game {

// The field's members of the object group registry: what the map's step triggers and occupancy queries walk
// through, in registration order. A field actor takes part through a FieldObjectMember on its game object
// (the queries find the actor beside it); a height object and an event object are members themselves.

// Registers the field actor of its game object; nothing of its own.
class FieldObjectMember : public GroupMember {
public:
    std::int32_t GetCategoryMask() const override { return 1; }
    std::string TypeName() const override { return "FieldObjectMember"; }
    // The member of the actor's game object, added when it has none.
    static FieldObjectMember* Ensure(FieldActor& actor);
};

// A raised tile: a position standing on it takes the drawing order of its height level (0, 1, 2 give 349,
// 249, 149; any other level 0).
class HeightObject : public GroupMember {
public:
    std::int32_t GetCategoryMask() const override { return 1; }
    std::string TypeName() const override { return "HeightObject"; }
    // The z of a position on this object.
    float GetBaseOrder() const;
    std::int32_t level = 0;
};

// An object whose event starts when the player faces into its trigger box (its game object's 2-D box
// collider, centred on its position). Its map data gives the trigger directions (`direction`: 1 up, 2 right,
// 4 down, 8 left) and what it starts (`triggerKind`, with the script names of its kind); a disabled one never
// triggers.
class FieldEventObject : public FieldActor {
public:
    std::string TypeName() const override { return "FieldEventObject"; }
    // Whether its game object is active and its trigger directions hold the bit of the facing (a facing that
    // is none of the four directions has no bit).
    bool AcceptsDirection(const eng::Vector2& facing) const;
    // The size of the trigger box; zero without a box collider.
    eng::Vector2 GetTriggerSize() const;
    // The kind of what it starts (the field event host's trigger kind); empty without map data.
    std::string GetEventName() const;
    bool disabled = false;
};

}  // namespace game
