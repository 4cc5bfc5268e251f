/*
 * Fills a map from mesh name to vertex colours out of a JSON file and copies the matching colours
 * onto meshes. Load finds the file through the object registry and the asset store, then hands its
 * text to LoadFromText, which parses, checks and installs it. Apply looks a mesh up by its name,
 * so the names in the file must equal the mesh names exactly.
 */
#include "game/system/assets/MeshColourTable.h"

#include <fmt/format.h>

#include <cstdint>
#include <optional>

#include "engine/assets/AssetStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"
#include "engine/json/JsonMapping.h"
#include "engine/render/Mesh.h"
#include "game/system/assets/ObjectRegistry.h"

namespace game {

namespace {
std::unique_ptr<MeshColourTable> meshColourTable;

// This record and the two below mirror the layout of the file; their member names are its keys, so
// renaming one changes what the file must contain.
struct ColourRecord {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};
FIELDS(ColourRecord, r, g, b, a);

struct MeshColourEntry {
    std::string name;
    std::vector<ColourRecord> colours;
};
FIELDS(MeshColourEntry, name, colours);

struct MeshColourFile {
    std::vector<MeshColourEntry> entries;
};
FIELDS(MeshColourFile, entries);
}  // namespace

MeshColourTable& MeshColourTable::Instance() {
    ENG_REGISTER_STATIC_RESET([] { meshColourTable.reset(); });
    if (!meshColourTable)
        meshColourTable = std::make_unique<MeshColourTable>();
    return *meshColourTable;
}

void MeshColourTable::Load() {
    colours_.clear();
    const std::string source = fmt::format("{}/{}", kGroup, kName);
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    // An unregistered file gives an empty address, which ends in the same missing-file error as an
    // absent engine or a file that the store cannot load.
    const std::string address =
        registry.HasStore() && registry.Contains(kGroup, kName) ? registry.GetAddress(kGroup, kName) : "";
    const eng::TextAsset* asset = address.empty() || eng::Engine::CurrentOrNull() == nullptr
                                      ? nullptr
                                      : eng::Engine::Current().assets().LoadText(address);
    if (asset == nullptr)
        throw eng::IOException(fmt::format("MeshColourTable: the mesh colour file {} is missing", source));
    LoadFromText(asset->text(), source);
}

void MeshColourTable::LoadFromText(const std::string& text, const std::string& source) {
    colours_.clear();
    std::optional<MeshColourFile> file;
    try {
        file = eng::Json::FromJson<MeshColourFile>(text);
    } catch (const eng::Exception& error) {
        throw eng::ArgumentException(
            fmt::format("MeshColourTable: the mesh colour file {} does not read: {}", source, error.what()));
    }
    // When the reader yields no value and does not throw, the table stays empty and no error is
    // raised.
    if (!file)
        return;
    // Entries gather in a local map, so an error halfway leaves the table empty and not partly
    // filled.
    std::unordered_map<std::string, std::vector<eng::Color32>> read;
    for (const MeshColourEntry& entry : file->entries) {
        if (entry.name.empty())
            throw eng::ArgumentException(
                fmt::format("MeshColourTable: an entry of the mesh colour file {} has no name", source));
        std::vector<eng::Color32> colours;
        colours.reserve(entry.colours.size());
        for (const ColourRecord& colour : entry.colours)
            colours.emplace_back(colour.r, colour.g, colour.b, colour.a);
        if (!read.emplace(entry.name, std::move(colours)).second)
            throw eng::ArgumentException(fmt::format(
                "MeshColourTable: the mesh colour file {} names the mesh '{}' twice", source, entry.name));
    }
    colours_ = std::move(read);
}

void MeshColourTable::Set(const std::string& meshName, std::vector<eng::Color32> colours) {
    colours_[meshName] = std::move(colours);
}

// The pointer leads into the map and lasts until Load, LoadFromText or Clear empties it.
const std::vector<eng::Color32>* MeshColourTable::Find(const std::string& meshName) const {
    auto it = colours_.find(meshName);
    return it == colours_.end() ? nullptr : &it->second;
}

bool MeshColourTable::Apply(eng::Mesh* mesh) const {
    if (!eng::Alive(mesh))
        return false;
    const std::vector<eng::Color32>* colours = Find(mesh->name());
    if (colours == nullptr)
        return false;
    mesh->set_colors(std::vector<eng::Color>(colours->begin(), colours->end()));
    return true;
}

}  // namespace game
