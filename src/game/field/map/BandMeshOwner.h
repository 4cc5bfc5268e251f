#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/render/FieldBandMeshActor.h"

namespace game {

class FieldEffectRenderActor;

// The map-object component of a band mesh (map object type 33) and the field object that owns its mesh: it
// names the effect render actor whose picture the mesh shows (its record's valueC), joins the map's built
// list and releases the mesh with the map. What it answers the mesh's callers: QueryA whether the mesh is
// built and not yet released, QueryB whether the value last set is not 0, QueryC whether its effect plays.
class BandMeshOwner final : public MapObjectComponent, public IFieldMeshOwner {
public:
    std::int32_t GetEffectId() const override;
    bool QueryA() const override { return meshReady_; }
    void SetValue(std::int32_t value) override { value_ = value; }
    bool QueryB() const override { return value_ != 0; }
    bool QueryC() const override;
    void OnMeshReleased() override { meshReady_ = false; }
    void OnMeshReady() override { meshReady_ = true; }

    void Release() override;
    std::string TypeName() const override { return "BandMeshOwner"; }

    std::int32_t GetValue() const { return value_; }

    eng::Ref<FieldBandMeshActor> mesh;
    // The effect render actor the map found by this owner's effect id.
    eng::Ref<FieldEffectRenderActor> effect;

private:
    std::int32_t value_ = 0;
    bool meshReady_ = false;
};

}  // namespace game
