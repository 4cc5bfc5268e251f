#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/field/map/PartMesh.h"

namespace game {

// One quad of a map plane: a mesh filter and mesh renderer on its own object, a quad mesh centred on the
// object with vertex colours, and a copy of the plane's material.
class MapPlanePart : public eng::MonoBehaviour {
public:
    // The float property SetupTinted writes.
    static constexpr const char* kTintProperty = "TintAmount";

    // Makes the quad (size 0) and a copy of `templateMaterial` (a bare material when none), and puts the
    // object on engine layer `objectLayer` at depth `order`.
    void Setup(std::int32_t objectLayer, std::int32_t order, const eng::Material* templateMaterial);
    // Setup, then the material's colour becomes transparent black and its tint property `value`.
    void SetupTinted(std::int32_t objectLayer, std::int32_t order, const eng::Material* templateMaterial,
                     float value);
    // The quad becomes `size` pixels, centred on the object. Before Setup it is a NullReferenceException.
    void Resize(const eng::Vector2& size);
    // The four vertex colours.
    void SetColor(const eng::Color& color);
    // The renderer's material instance (made on first use).
    eng::Material* GetMaterial();
    void Release() { parts_.Release(); }

    const eng::Vector2& size() const { return size_; }
    PartMesh& partMesh() { return parts_; }
    eng::MeshRenderer* renderer() const { return parts_.renderer(); }
    eng::Mesh* mesh() const { return parts_.mesh(); }

    std::string TypeName() const override { return "MapPlanePart"; }

private:
    PartMesh parts_;
    eng::Vector2 size_;
};

}  // namespace game
