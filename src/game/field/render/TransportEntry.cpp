/*
 * Stores one transport's fixed values and answers its terrain questions. Letting go happens in
 * three nested steps, ReleaseView inside Reset inside Clear, each dropping more than the one it
 * calls. Ids, kind, availability and map stay as they were through all three.
 */
#include "game/field/render/TransportEntry.h"

#include <utility>

#include "game/field/actors/FieldCharacterObject.h"

namespace game {

void TransportEntry::Setup(const IntArray& useSource, const IntArray& passSource, std::int32_t newId,
                           std::int32_t newTypeId, std::int32_t newGraphicId, std::int32_t newKind,
                           bool newColumn8Flag, std::int32_t newColumn5Value, std::int32_t newColumn6Value,
                           std::string newNameKey, float newKindFactor) {
    useTerrain = CopyArray(useSource);
    passTerrain = CopyArray(passSource);
    id = newId;
    typeId = newTypeId;
    graphicId = newGraphicId;
    kind = newKind;
    column8Flag = newColumn8Flag;
    column5Value = newColumn5Value;
    column6Value = newColumn6Value;
    nameKey = std::move(newNameKey);
    kindFactor = newKindFactor;
}

// With {1, 0, 1}, attributes 1 and 3 give true, while 2 (holds 0) and 4 (past the end) give false.
bool TransportEntry::Holds(const IntArray& values, std::int32_t attribute) {
    if (!values.has_value() || attribute < 1)
        return false;
    const auto index = static_cast<std::size_t>(attribute - 1);
    return index < values->size() && (*values)[index] == 1;
}

void TransportEntry::ReleaseView() {
    viewObject = nullptr;
    walkingFormResource = nullptr;
    if (FieldActor* current = actor.get())
        current->FadeOut(0.0f);
}

void TransportEntry::Reset() {
    // This has to come before the actor is dropped, since it fades out the actor still held here.
    ReleaseView();
    actor = nullptr;
    motionSet.reset();
    overrideMotionSet.reset();
    extraRef = nullptr;
}

void TransportEntry::Clear() {
    Reset();
    useTerrain.reset();
    passTerrain.reset();
}

}  // namespace game
