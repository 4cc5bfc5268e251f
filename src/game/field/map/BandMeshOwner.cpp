/*
 * Reads the effect id from the map record and the playing state from the linked effect actor, and
 * on release lets the mesh actor release itself before both references are dropped.
 */
#include "game/field/map/BandMeshOwner.h"

#include "game/core/mapfile/MapObjectDef.h"
#include "game/field/actors/FieldEffectRenderActor.h"

namespace game {

std::int32_t BandMeshOwner::GetEffectId() const {
    return record != nullptr ? record->valueC : 0;
}

bool BandMeshOwner::QueryC() const {
    const FieldEffectRenderActor* shown = effect.get();
    return shown != nullptr && shown->IsPlaying();
}

void BandMeshOwner::Release() {
    if (FieldBandMeshActor* owned = mesh.get())
        owned->Release();
    mesh = nullptr;
    effect = nullptr;
    MapObjectComponent::Release();
}

}  // namespace game
