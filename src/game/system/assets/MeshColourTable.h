#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"

namespace eng {
class Mesh;
}

namespace game {

// The vertex colours particle meshes are given when an effect loads, by mesh name. A particle mesh as
// imported carries no colours of its own; the colour file holds them. The UI scene loads the table while its
// managers load; the asset loader hands it the meshes of every particle effect it loads, and a mesh whose
// name the table does not know keeps its colours. Main thread only.
class MeshColourTable {
public:
    // Where the colour file is registered.
    static constexpr const char* kGroup = "particle_meshes";
    static constexpr const char* kName = "mesh_colours";

    // Created empty on first use; dropped with the engine.
    static MeshColourTable& Instance();

    // Empties the table and fills it from the colour file (`{"entries": [{"name": ..., "colours": [{"r": ..,
    // "g": .., "b": .., "a": ..}, ...]}, ...]}`, entries in file order). A missing file is an IOException
    // naming it; a file that does not read, an entry without a name or a name given twice an
    // ArgumentException naming the file (and the name). The table is left empty on an error.
    void Load();
    // Reads the colour file's text, as Load does after taking it from the asset store.
    void LoadFromText(const std::string& text, const std::string& source);

    // Replaces what is stored for the name.
    void Set(const std::string& meshName, std::vector<eng::Color32> colours);
    const std::vector<eng::Color32>* Find(const std::string& meshName) const;
    // Gives the mesh the colours stored under its name; answers whether there were any. Null is ignored.
    bool Apply(eng::Mesh* mesh) const;
    void Clear() { colours_.clear(); }
    std::size_t size() const { return colours_.size(); }

private:
    std::unordered_map<std::string, std::vector<eng::Color32>> colours_;
};

}  // namespace game
