/*
 * Holds culling bounds by mesh name and writes them onto a mesh whose name matches exactly.
 */
#include "game/system/assets/ParticleMeshTable.h"

#include "engine/core/StaticReset.h"
#include "engine/render/Mesh.h"

namespace game {

namespace {
std::unique_ptr<ParticleMeshTable> instance;
}  // namespace

ParticleMeshTable& ParticleMeshTable::Instance() {
    ENG_REGISTER_STATIC_RESET([] { instance.reset(); });
    if (!instance)
        instance = std::make_unique<ParticleMeshTable>();
    return *instance;
}

void ParticleMeshTable::Set(const std::string& meshName, const ParticleMeshData& data) {
    entries_[meshName] = data;
}

const ParticleMeshData* ParticleMeshTable::Find(const std::string& meshName) const {
    auto it = entries_.find(meshName);
    // The pointer leads into the map: a later Set of the same name changes the values behind it,
    // and Clear makes it invalid.
    return it == entries_.end() ? nullptr : &it->second;
}

bool ParticleMeshTable::Apply(eng::Mesh* mesh) const {
    // Comes first because the lookup reads the mesh's name.
    if (!eng::Alive(mesh))
        return false;
    const ParticleMeshData* data = Find(mesh->name());
    if (data == nullptr)
        return false;
    mesh->SetBounds(data->boundsCenter, data->boundsSize);
    return true;
}

}  // namespace game
