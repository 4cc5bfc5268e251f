#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/field/actors/FieldActor.h"

namespace game {

class FieldCharacterObject;

// One transport the party can use on the field (kind 1 is on foot): what the master row fixes (its terrain
// rules, ids, kind and values) and what a map binds at run time (its view object and parts, its walking
// form, its actor, its motion sets, whether it is available and the map it is parked on). Terrain rules are
// indexed by 1-based terrain attribute; an element 1 means yes.
class TransportEntry {
public:
    using IntArray = std::optional<std::vector<std::int32_t>>;

    // Stores copies of both arrays (none stays none) and the values.
    void Setup(const IntArray& useSource, const IntArray& passSource, std::int32_t newId,
               std::int32_t newTypeId, std::int32_t newGraphicId, std::int32_t newKind, bool newColumn8Flag,
               std::int32_t newColumn5Value, std::int32_t newColumn6Value, std::string newNameKey,
               float newKindFactor);

    // True when attribute - 1 lies inside the array and holds 1; false below 1, past the end and without an
    // array.
    bool CanUseOn(std::int32_t attribute) const { return Holds(useTerrain, attribute); }
    bool CanPass(std::int32_t attribute) const { return Holds(passTerrain, attribute); }

    // The view object and walking form are dropped and the actor (when set) fades out at once.
    void ReleaseView();
    // ReleaseView, then the actor, motion sets and extra reference are dropped.
    void Reset();
    // Reset, then both terrain arrays are dropped.
    void Clear();

    static IntArray CopyArray(const IntArray& source) { return source; }

    // --- bound per map ---
    eng::Ref<eng::GameObject> viewObject;
    std::vector<eng::Ref<eng::Component>> viewParts;
    eng::Ref<eng::Object> walkingFormResource;
    eng::Ref<FieldActor> actor;
    std::shared_ptr<FieldCharacterObject> motionSet;
    std::shared_ptr<FieldCharacterObject> overrideMotionSet;
    eng::Ref<eng::Object> extraRef;
    bool available = false;
    std::int32_t mapId = 0;

    // --- from the master row ---
    IntArray useTerrain;
    IntArray passTerrain;
    std::int32_t id = 0;
    std::int32_t typeId = 0;
    std::int32_t graphicId = 0;
    std::int32_t kind = 0;
    bool column8Flag = false;
    float kindFactor = 0.0f;
    std::int32_t column5Value = 0;
    std::int32_t column6Value = 0;
    std::string nameKey;

private:
    static bool Holds(const IntArray& values, std::int32_t attribute);
};

}  // namespace game
