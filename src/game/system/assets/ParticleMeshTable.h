#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/math/Vector.h"

namespace eng {
class Mesh;
}

namespace game {

// What a particle mesh is given when an effect loads: the bounds it is culled by. A particle effect's mesh
// as imported only covers one particle, so without this the whole effect vanishes once that box leaves the
// view.
struct ParticleMeshData {
    eng::Vector3 boundsCenter;
    eng::Vector3 boundsSize;
};

// The data to give particle meshes, by mesh name. The asset loader hands it the meshes of every particle
// effect it loads; a mesh whose name the table does not know is left as it is. Main thread only.
class ParticleMeshTable {
public:
    // Created on first use; dropped with the engine.
    static ParticleMeshTable& Instance();

    // Replaces what is stored for the name.
    void Set(const std::string& meshName, const ParticleMeshData& data);
    const ParticleMeshData* Find(const std::string& meshName) const;
    // Gives the mesh the data stored under its name; answers whether there was any. Null is ignored.
    bool Apply(eng::Mesh* mesh) const;
    void Clear() { entries_.clear(); }

private:
    std::unordered_map<std::string, ParticleMeshData> entries_;
};

}  // namespace game
