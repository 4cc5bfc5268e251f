#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace eng {

// A particle effect on a game object. No particles are simulated; so far it only carries the mesh its
// renderer draws each particle with (none for billboard particles).
class ParticleSystem final : public Component {
public:
    ParticleSystem() = default;

    Mesh* rendererMesh() const { return rendererMesh_.get(); }
    void set_rendererMesh(Mesh* value) { rendererMesh_ = value; }
    std::string TypeName() const override { return "ParticleSystem"; }

private:
    Ref<Mesh> rendererMesh_;
};

}  // namespace eng
