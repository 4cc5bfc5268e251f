#include "engine/render/Mesh.h"

#include "engine/core/Engine.h"

namespace eng {

Mesh* Mesh::Create(std::string name) {
    auto* mesh = new Mesh();
    Engine::Current().Register(mesh);
    mesh->set_name(std::move(name));
    return mesh;
}

}  // namespace eng
