/*
 * Turns parsed map documents into what the field uses: the drawn tile grid, cell tables cut to an
 * area, and placed objects. Collision and variable cells share DecodeCells; the tile grid chooses
 * its layers through MeshLayersOf but uses the same area check, size check and cell lookup.
 * FindArea takes an area in tiles from a map's objects, the form the decoders expect. Sizes that
 * do not fit throw a FormatException, and no state is kept between calls.
 */
#include "game/field/map/MapDecoders.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/Errors.h"
#include "game/core/mapfile/MapLayerNames.h"
#include "game/core/mapfile/PropertyApplier.h"
#include "game/field/actors/SortingLayerUtil.h"
#include "game/field/map/MapCellLayer.h"
#include "game/field/map/MapObjectLayer.h"
#include "game/field/render/MapMeshUtil.h"

namespace game {

namespace {
constexpr float kTilePixels = 16.0f;
constexpr const char* kObjectLayerType = "objectgroup";

// A pixel size or place of an object record as a whole number; one beyond what an int holds (a map of
// billions of pixels) is no placement, and a FormatException naming the object and the field.
std::int32_t WholePixels(float pixels, const MapObjectRecord& record, const char* field) {
    // The range test is negated so that NaN, which fails both comparisons, is refused as well. The
    // upper bound is exclusive because 2147483648 is already one more than an int holds.
    if (!(pixels >= -2147483648.0f && pixels < 2147483648.0f))
        throw eng::FormatException("map object " + std::to_string(record.id) + " ('" + record.name +
                                   "'): its " + field + " " + std::to_string(pixels) +
                                   " is beyond the pixels a map holds");
    // The cast drops the fraction toward zero: 31.9 gives 31 and -0.5 gives 0.
    return static_cast<std::int32_t>(pixels);
}

// Judged by its cells and not by its type, so a layer without data does not count.
bool IsTileLayer(const MapLayerRecord& layer) {
    return !layer.data.empty();
}
// Either sign is enough: an object group without objects counts, and so does a layer of another
// type that holds some.
bool IsObjectLayer(const MapLayerRecord& layer) {
    return layer.type == kObjectLayerType || !layer.objects.empty();
}

// The layer's cell at (x, y) of the map, checked against its stored size.
std::int32_t CellOf(const MapLayerRecord& layer, std::int32_t mapWidth, std::int32_t x, std::int32_t y) {
    const std::int32_t width = layer.width > 0 ? layer.width : mapWidth;
    const std::int64_t index = static_cast<std::int64_t>(x) + static_cast<std::int64_t>(width) * y;
    // The test of x against the width is needed on its own: in a layer 10 wide, (12, 0) would give
    // index 12, which is cell (2, 1). A place outside gives 0, the empty tile, so an area may
    // reach past the map's edge.
    if (x < 0 || y < 0 || x >= width || index >= static_cast<std::int64_t>(layer.data.size()))
        return 0;
    return layer.data[static_cast<std::size_t>(index)];
}

void CheckSize(const MapLayerRecord& layer, std::int32_t mapWidth, std::int32_t mapHeight) {
    const std::int32_t width = layer.width > 0 ? layer.width : mapWidth;
    const std::int32_t height = layer.height > 0 ? layer.height : mapHeight;
    // Only a shortage is refused; surplus cells pass. A 20 x 15 layer needs 300 cells, so 299
    // throw. The product is taken in 64 bits, where two ints cannot overflow it.
    if (width < 0 || height < 0 ||
        static_cast<std::int64_t>(width) * height > static_cast<std::int64_t>(layer.data.size()))
        throw eng::FormatException("map layer '" + layer.name + "' holds " +
                                   std::to_string(layer.data.size()) + " cells, fewer than its size " +
                                   std::to_string(width) + " x " + std::to_string(height));
}

const MapTileset* TilesetOf(const std::vector<MapTileset>& tilesets, std::int32_t gid) {
    const MapTileset* found = nullptr;
    // A tile id belongs to the tileset with the highest first id not above it: with first ids 1
    // and 101, id 100 falls to the first and 101 to the second. The list need not be sorted, and
    // id 0 finds null there.
    for (const MapTileset& tileset : tilesets)
        if (tileset.firstgid <= gid && (found == nullptr || tileset.firstgid > found->firstgid))
            found = &tileset;
    return found;
}

std::string FileNameOf(const std::string& path) {
    // "maps/sky.png" gives "sky.png"; a path without a slash is returned whole.
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The most tiles a map area may cover (1024 x 1024); a larger or negative area is refused.
constexpr std::int64_t kMaxAreaTiles = 1024LL * 1024LL;

void CheckArea(const MapRect& area) {
    // Callers size their arrays by width * height and index them in ints, so this check has to
    // come before they allocate. An area with a zero side passes and gives empty tables.
    if (area.width < 0 || area.height < 0 ||
        static_cast<std::int64_t>(area.width) * area.height > kMaxAreaTiles)
        throw eng::FormatException("map area " + std::to_string(area.width) + " x " +
                                   std::to_string(area.height) +
                                   " is negative or larger than 1024 x 1024 tiles");
}

const MapLayerRecord* GroupOf(const TileMapDocument& document, const char* name) {
    // Searches the top level only and takes the first match; a group nested in another is not
    // found.
    for (const MapLayerRecord& layer : document.layers)
        if (layer.name == name)
            return &layer;
    return nullptr;
}

// The tile layers the mesh draws: the first tile group's children and then the second's when the map groups
// its tile layers, otherwise its top-level tile layers, in order. A second group without the first is a
// FormatException naming the map.
// The first default draw style of a meshed tile layer (see MapLayerNames::kFirstStyle).
std::string FirstStyleOf(const MapLayerRecord& layer, const MapLayerRecord* secondGroup) {
    if (secondGroup == nullptr || layer.name.find(SortingLayerUtil::kPlainMarker) != std::string::npos)
        return MapLayerNames::kFirstStyle;
    // The stem is the layer's name without the first style marker. A second-group child matches if
    // it contains the stem anywhere: a layer "ground" finds a child "ground_top".
    std::string stem = layer.name;
    if (const std::size_t at = stem.find(MapLayerNames::kStyleNameMarker); at != std::string::npos)
        stem.erase(at, std::char_traits<char>::length(MapLayerNames::kStyleNameMarker));
    for (const MapLayerRecord& child : secondGroup->layers)
        if (child.name.find(stem) != std::string::npos)
            return MapLayerNames::kFirstStyleUnderSecond;
    return MapLayerNames::kFirstStyle;
}

// The pointers lead into the document, so the list must not outlive it or a change to its layers.
std::vector<const MapLayerRecord*> MeshLayersOf(const TileMapDocument& document, const std::string& mapName) {
    std::vector<const MapLayerRecord*> layers;
    const MapLayerRecord* first = GroupOf(document, MapLayerNames::kTileGroup);
    const MapLayerRecord* second = GroupOf(document, MapLayerNames::kSecondTileGroup);
    if (first == nullptr) {
        if (second != nullptr)
            throw eng::FormatException("map '" + mapName + "': the tile group '" +
                                       MapLayerNames::kSecondTileGroup + "' needs the group '" +
                                       MapLayerNames::kTileGroup + "' before it");
        for (const MapLayerRecord& layer : document.layers)
            if (IsTileLayer(layer))
                layers.push_back(&layer);
        return layers;
    }
    // The order here becomes the order of the grid's tile layers. Only direct children are taken,
    // and those without cells are left out.
    for (const MapLayerRecord* group : {first, second})
        if (group != nullptr)
            for (const MapLayerRecord& child : group->layers)
                if (IsTileLayer(child))
                    layers.push_back(&child);
    return layers;
}

MapDecoders::CellArray DecodeCells(const MapDocument& document, const MapRect& area) {
    CheckArea(area);
    auto cells = std::make_shared<std::vector<std::shared_ptr<DecodedMapCell>>>();
    for (const MapLayerRecord& layer : document.layers) {
        // Skipped layers leave no gap, so a position in the result need not match the document's;
        // the id and name copied below identify the layer.
        if (!IsTileLayer(layer))
            continue;
        CheckSize(layer, document.width, document.height);
        auto decoded = std::make_shared<MapCellLayer>();
        decoded->layerId = layer.id;
        decoded->name = layer.name;
        decoded->width = area.width;
        decoded->height = area.height;
        decoded->cells.resize(static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height));
        // Table places count from the area's corner: with an area at (5, 3) and 10 wide, index 12
        // is table cell (2, 1) and reads map cell (7, 4).
        for (std::int32_t y = 0; y < area.height; ++y)
            for (std::int32_t x = 0; x < area.width; ++x)
                decoded->cells[static_cast<std::size_t>(x + area.width * y)] =
                    CellOf(layer, document.width, area.x + x, area.y + y);
        cells->push_back(std::move(decoded));
    }
    return cells;
}

std::int32_t TypeOf(const MapObjectRecord& record) {
    // A throwaway definition lets the property code read the type just as it does in DecodeObject.
    // A nonzero type from the properties wins over the record's type text.
    MapObjectDef probe;
    PropertyApplier::Apply(probe, record.properties);
    if (probe.type != 0)
        return probe.type;
    std::int32_t type = 0;
    const auto [end, error] =
        std::from_chars(record.type.data(), record.type.data() + record.type.size(), type);
    // The whole text must be a number, since from_chars stops without an error at the first
    // character that does not fit: "23" gives 23, while "23a", an empty text and one too large for
    // an int give 0.
    return error == std::errc() && end == record.type.data() + record.type.size() ? type : 0;
}
}  // namespace

std::shared_ptr<MapTileGrid> MapDecoders::DecodeTileMesh(const TileMapDocument& document,
                                                         std::int32_t wrapMode, const MapRect& area,
                                                         const std::string& mapName) {
    // Checked first, because the vertex grid and the tile arrays below are sized from the area.
    CheckArea(area);
    auto grid = std::make_shared<MapTileGrid>();
    grid->uvs = MapMeshUtil::BuildTileUvs(document.tilesets, mapName);
    // The wrap mode is only recorded here and handed to the object layers. The cell lookup does
    // not receive it, so no cell is read from the opposite edge.
    grid->wrapMode = wrapMode;
    const std::size_t quads = static_cast<std::size_t>(std::max(area.width, 0)) *
                              static_cast<std::size_t>(std::max(area.height, 0));
    grid->vertices =
        MapMeshUtil::BuildVertexGrid(area.width, area.height, document.tilewidth, document.tileheight);
    // Null for a map that does not group its tile layers; FirstStyleOf then gives each layer the
    // ordinary first style.
    const MapLayerRecord* secondGroup = GroupOf(document, MapLayerNames::kTileGroup) != nullptr
                                            ? GroupOf(document, MapLayerNames::kSecondTileGroup)
                                            : nullptr;
    for (const MapLayerRecord* layer : MeshLayersOf(document, mapName)) {
        CheckSize(*layer, document.width, document.height);
        std::vector<std::shared_ptr<TileAnimation>> tiles(quads);
        // Made anew for each layer, so the counts are per layer and not for the whole map.
        auto usage = std::make_shared<MapLayer::TileUsage>();
        for (std::int32_t y = 0; y < area.height; ++y) {
            for (std::int32_t x = 0; x < area.width; ++x) {
                const std::int32_t gid = CellOf(*layer, document.width, area.x + x, area.y + y);
                const MapTileset* tileset = TilesetOf(document.tilesets, gid);
                // A cell counts for the tileset it is drawn from (by its first id); an id below every
                // tileset (0, an empty cell) counts for none but still has its tile, so every quad of a
                // layer has one.
                if (tileset != nullptr && tileset->firstgid >= 1) {
                    // An existing entry is left as it is, so a count starts at 0 and gains one per
                    // cell: three cells of the tileset with first id 1 end as key 1 with the pair
                    // (1, 3).
                    auto [entry, added] = usage->try_emplace(tileset->firstgid, tileset->firstgid, 0);
                    ++entry->second.second;
                }
                // The frames come from the tileset the tile is drawn from: the first tileset's tile list
                // holds no tile of a later one, whose animated tiles would otherwise stand still.
                tiles[static_cast<std::size_t>(x + area.width * y)] = std::make_shared<TileAnimation>(
                    gid, tileset != nullptr ? tileset->GetAnimationFrames(gid) : nullptr);
            }
        }
        grid->layers.emplace_back(*layer, std::move(tiles), std::move(usage),
                                  FirstStyleOf(*layer, secondGroup), MapLayerNames::kSecondStyle);
    }
    // Every object layer of the map is a part of its own after the tile layers, sized to the area and
    // carrying the object-layer index the caller gives.
    for (const MapLayerRecord& layer : document.layers) {
        // Tests the type alone, unlike IsObjectLayer: a layer of another type that holds objects
        // gets no part here, though it can still give entries below.
        if (layer.type != kObjectLayerType)
            continue;
        // A copy, so that setting the area's size does not change the document's own layer.
        auto record = std::make_shared<MapLayerRecord>(layer);
        record->width = area.width;
        record->height = area.height;
        grid->layers.emplace_back(std::move(record), wrapMode);
    }
    // Image layers are numbered from 1 in document order, while object entries keep their record's
    // id. The two can coincide, so an id identifies an entry only together with its kind.
    std::uint32_t nextEntryId = 1;
    for (const MapLayerRecord& layer : document.layers) {
        // Cells decide first: a layer with tile data gives no entry, even if it also holds objects
        // or an image.
        if (IsTileLayer(layer)) {
            continue;
        } else if (layer.IsImageLayer()) {
            MapTileEntry entry;
            entry.id = nextEntryId++;
            entry.name = layer.name;
            entry.kind = 1;
            entry.layer = MapLayerNames::SortingLayerOf(layer.name);
            entry.textureA = FileNameOf(layer.image);
            entry.settings = std::make_shared<MapTileEntrySettings>();
            PropertyApplier::Apply(*entry.settings, layer.properties);
            grid->entries.push_back(std::move(entry));
        } else if (IsObjectLayer(layer)) {
            for (const MapObjectRecord& object : layer.objects) {
                // Entries are for named objects only; an unnamed one is still decoded by
                // DecodeObjects.
                if (object.name.empty())
                    continue;
                MapTileEntry entry;
                entry.id = static_cast<std::uint32_t>(object.id);
                entry.name = object.name;
                entry.kind = 2;
                entry.layer = MapLayerNames::SortingLayerOf(layer.name);
                // Stays in the map's own pixels as recorded, without the centring and the y flip
                // that DecodeObject applies.
                entry.position = eng::Vector2(object.x, object.y);
                grid->entries.push_back(std::move(entry));
            }
        }
    }
    // Without a background colour in the document the grid keeps its default.
    if (!document.backgroundcolor.empty())
        grid->color = PropertyApplier::ParseColor(document.backgroundcolor);
    // The loop runs to the end, so of several properties with this name the last one counts.
    for (const MapProperty& property : document.properties)
        if (property.name == "extraAssets")
            grid->extraAssets = SplitNames(property.value);
    return grid;
}

MapDecoders::CellArray MapDecoders::DecodeCollision(const MapDocument& document, std::int32_t /*wrapMode*/,
                                                    const MapRect& area) {
    // Values stay as stored; nothing is reduced to set or not set at this point.
    return DecodeCells(document, area);
}

MapDecoders::CellArray MapDecoders::DecodeVariableCells(const MapDocument& document,
                                                        std::int32_t /*wrapMode*/, const MapRect& area) {
    return DecodeCells(document, area);
}

std::shared_ptr<MapObjectDef> MapDecoders::DecodeObject(const MapObjectRecord& record,
                                                        std::int32_t sortingLayer, const MapRect& area) {
    auto def = std::make_shared<MapObjectDef>(record.id);
    // Applied before the record's own name, type text, size and place are written, so those win
    // over a property that sets the same field.
    PropertyApplier::Apply(*def, record.properties);
    // The properties gave no type, so TypeOf ends up at the record's type text; an object with
    // neither stays at 0.
    if (def->type == 0)
        def->type = TypeOf(record);
    def->mapTextA = record.name;
    def->mapTextB = record.type;
    def->width = WholePixels(record.width, record, "width");
    def->height = WholePixels(record.height, record, "height");
    def->tilePosition = eng::Vector2(record.x, record.y);
    // Outline points are copied as recorded, neither shifted by the object's place nor flipped to
    // world axes.
    for (const MapPointRecord& point : record.polyline)
        def->polyline.emplace_back(point.x, point.y);
    for (const MapPointRecord& point : record.polygon)
        def->polygon.emplace_back(point.x, point.y);
    // Half the area's size in pixels moves the origin from the corner to the middle: 20 x 15 tiles
    // give 160 and 120.
    const float halfWidth = static_cast<float>(area.width) * kTilePixels * 0.5f;
    const float halfHeight = static_cast<float>(area.height) * kTilePixels * 0.5f;
    // Takes the object's centre and turns y upwards. In that area, an object at (32, 16) of size
    // 16 x 16 has its centre at (40, 24) and lands at (40 - 160, 120 - 24) = (-120, 96). The z
    // comes from the sorting layer's base order.
    def->worldPosition = eng::Vector3(record.x + record.width * 0.5f - halfWidth,
                                      halfHeight - (record.y + record.height * 0.5f),
                                      static_cast<float>(SortingLayerUtil::LayerToBaseOrder(sortingLayer)));
    return def;
}

MapDecoders::ObjectArray MapDecoders::DecodeObjects(const MapDocument& document, const MapRect& area) {
    auto layers = std::make_shared<std::vector<std::shared_ptr<DecodedMapObject>>>();
    for (const MapLayerRecord& layer : document.layers) {
        if (!IsObjectLayer(layer))
            continue;
        auto decoded = std::make_shared<MapObjectLayer>();
        decoded->name = layer.name;
        // Derived from the layer's name once and passed to each of its objects, where it sets
        // their z.
        decoded->layer = MapLayerNames::SortingLayerOf(layer.name);
        decoded->objects.reserve(layer.objects.size());
        for (const MapObjectRecord& object : layer.objects)
            decoded->objects.push_back(DecodeObject(object, decoded->layer, area));
        // An object group without objects still adds its empty layer.
        layers->push_back(std::move(decoded));
    }
    return layers;
}

// The first area object in document order wins. When there is none, or a value does not fit, the
// caller's rectangle keeps its old content.
bool MapDecoders::FindArea(const MapDocument& objectDocument, MapRect& area) {
    for (const MapLayerRecord& layer : objectDocument.layers) {
        for (const MapObjectRecord& object : layer.objects) {
            if (TypeOf(object) != kAreaObjectType)
                continue;
            const auto tiles = [&object](float pixels, const char* field) {
                // Two steps both round toward zero: 335.9 pixels become 335 and then 20 tiles. An
                // object at (32, 16) of size 320 x 240 gives the area (2, 1, 20, 15).
                return WholePixels(pixels, object, field) / 16;
            };
            area = MapRect(tiles(object.x, "x"), tiles(object.y, "y"), tiles(object.width, "width"),
                           tiles(object.height, "height"));
            return true;
        }
    }
    return false;
}

std::vector<std::string> MapDecoders::SplitNames(const std::string& list) {
    std::vector<std::string> names;
    std::size_t start = 0;
    // Empty pieces are dropped and spaces are kept: "a,,b" gives "a" and "b", and an empty list
    // gives no names.
    while (start <= list.size()) {
        // Without a further comma, find returns npos; capping it at the text's length lets the
        // last name be cut like the others. It also ends the loop, as npos + 1 would wrap to 0 and
        // start over.
        const std::size_t comma = std::min(list.find(',', start), list.size());
        if (comma > start)
            names.push_back(list.substr(start, comma - start));
        start = comma + 1;
    }
    return names;
}

}  // namespace game
