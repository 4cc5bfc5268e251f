#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "game/core/mapfile/MapDocument.h"
#include "game/core/mapfile/TileMapDocument.h"
#include "game/field/map/MapCatalog.h"
#include "game/field/map/MapPartRecord.h"
#include "game/field/movement/ActorRoutine.h"

namespace game {

// Reads the texts of a map group into their records: the catalogue, the tile map, the layered map parts,
// the encounter record parts and the actor routine files. An empty text (or the literal null) gives no
// record. Text that is not the document it should be is a FormatException naming the source and the field.
class MapDocumentReader {
public:
    MapDocumentReader() = delete;

    static std::optional<MapCatalog> ReadCatalog(std::string_view text, std::string_view source);
    static std::shared_ptr<TileMapDocument> ReadTileMap(std::string_view text, std::string_view source);
    static std::shared_ptr<MapDocument> ReadMapDocument(std::string_view text, std::string_view source);
    static std::shared_ptr<MapPartRecord> ReadPartRecord(std::string_view text, std::string_view source);
    // The routine's steps, made by their kinds (an unknown kind is refused, naming it).
    static std::shared_ptr<ActorRoutine> ReadRoutine(std::string_view text, std::string_view source);
};

}  // namespace game
