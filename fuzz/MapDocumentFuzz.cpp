// The map group's texts: the first byte picks the reader (0 the catalogue, 1 the tile map, 2 a layered map
// part, 3 an encounter record part, 4 an actor routine file), the rest is its text. What reads is then used
// the way the map code uses it: catalogue entries looked up and their routine numbers taken, map cells
// tested by layer, routine steps turned back into records, a tile map's filter record read from its
// properties.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "game/field/actors/RenderTextureFilter.h"
#include "game/field/map/MapCollisionInfo.h"
#include "game/field/map/MapDocumentReader.h"
#include "support/FuzzWorld.h"

namespace {

void UseCatalog(std::string_view text) {
    const auto catalog = game::MapDocumentReader::ReadCatalog(text, "catalog");
    if (!catalog)
        return;
    for (const game::MapCatalogEntry& entry : catalog->entries) {
        catalog->FindEntry(entry.name);
        for (const game::MapPartRef& part : entry.routineParts)
            fuzz::Expecting([&] { part.GetRoutineNumber(); });
    }
    for (const game::MapCatalogAsset& asset : catalog->assets)
        asset.NameWithSuffix("_suffix");
}

void UseMapDocument(std::string_view text) {
    game::MapCollisionInfo part;
    part.CollisionMap = game::MapDocumentReader::ReadMapDocument(text, "part");
    if (part.CollisionMap == nullptr)
        return;
    constexpr std::int32_t kEdges[] = {std::numeric_limits<std::int32_t>::min(), -1, 0, 1, 63,
                                       std::numeric_limits<std::int32_t>::max()};
    for (const game::MapLayerRecord& layer : part.CollisionMap->layers) {
        for (std::int32_t x : kEdges)
            for (std::int32_t y : kEdges) {
                part.IsCellSetById(layer.id, 1, -1, x, y);
                part.IsCellSetByName(layer.name, 0, 0, x, y);
            }
    }
    part.Dispose();
}

void UseRoutine(std::string_view text) {
    const auto routine = game::MapDocumentReader::ReadRoutine(text, "routine");
    if (routine == nullptr)
        return;
    for (const auto& step : routine->steps)
        step->ToRecord();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::InputScope input = fuzz::FuzzWorld::Engine().BeginInput();
    if (size == 0)
        return 0;
    const std::string text(fuzz::AsText(data + 1, size - 1));
    fuzz::Expecting([&] {
        switch (data[0] % 5) {
            case 0:
                UseCatalog(text);
                break;
            case 1:
                if (const auto tiles = game::MapDocumentReader::ReadTileMap(text, "tiles")) {
                    // The map's filter record, as the filter manager reads it from the map's properties.
                    fuzz::Expecting([&] { game::MapFilterRecord::FromProperties(tiles->properties); });
                    tiles->Release();
                }
                break;
            case 2:
                UseMapDocument(text);
                break;
            case 3:
                game::MapDocumentReader::ReadPartRecord(text, "record");
                break;
            default:
                UseRoutine(text);
                break;
        }
    });
    return 0;
}
