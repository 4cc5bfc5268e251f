// The map decoders and the sprite atlas reader: the first byte picks the input (0 a tile map decoded into
// its tile grid, 1 a layered map part decoded into collision and variable cells, 2 an object map: its area
// object and its map objects with their data records, 3 a sprite atlas copied out into a sprite index), the
// rest is its text. The area the decoders cut to is the map's own size or what its area object gives, as the
// loader does.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/SpriteAtlas.h"
#include "game/core/sprites/AtlasSpriteIndex.h"
#include "game/field/map/MapDecoders.h"
#include "game/field/map/MapDocumentReader.h"
#include "game/field/map/MapObjectLayer.h"
#include "game/field/render/CoveredTilesData.h"
#include "game/field/render/DirectionDefaultData.h"
#include "game/field/render/DirectionalRectData.h"
#include "game/field/render/DualAreaData.h"
#include "game/field/render/EventActorData.h"
#include "game/field/render/FieldObjectSeams.h"
#include "game/field/render/FlagData.h"
#include "game/field/render/MapLinkData.h"
#include "game/field/render/NamedValueData.h"
#include "game/field/render/NpcData.h"
#include "game/field/render/PairValueNamedData.h"
#include "game/field/render/PlainActorData.h"
#include "game/field/render/QuadValueData.h"
#include "game/field/render/RectValueData.h"
#include "game/field/render/RefValueData.h"
#include "game/field/render/RouteData.h"
#include "game/field/render/SimpleActorData.h"
#include "game/field/render/SingleValueNamedData.h"
#include "game/field/render/StepValueData.h"
#include "game/field/render/TextQuadData.h"
#include "game/field/render/TileAreaData.h"
#include "game/field/render/TileSizeData.h"
#include "game/field/render/TransportActorData.h"
#include "game/field/render/ValueData.h"
#include "game/field/render/ValuePairData.h"
#include "game/field/render/WalkerData.h"
#include "support/FuzzWorld.h"

namespace {

void DecodeTileMap(std::string_view text) {
    const auto tiles = game::MapDocumentReader::ReadTileMap(text, "tiles");
    if (tiles == nullptr)
        return;
    const auto grid =
        game::MapDecoders::DecodeTileMesh(*tiles, 0, game::MapRect(0, 0, tiles->width, tiles->height));
    grid->AnimatedTilesInRect(0.0f, 0.0f, 8.0f, 8.0f, -1);
    for (game::MapLayer& layer : grid->layers)
        for (const auto& tile : layer.tiles)
            if (tile != nullptr) {
                tile->Advance(150.0f);
                tile->CurrentTileId(250.0f);
            }
    grid->Release();
}

void DecodeCells(std::string_view text) {
    const auto part = game::MapDocumentReader::ReadMapDocument(text, "part");
    if (part == nullptr)
        return;
    const game::MapRect area(0, 0, part->width, part->height);
    game::MapDecoders::DecodeCollision(*part, 0, area);
    game::MapDecoders::DecodeVariableCells(*part, 0, area);
}

// Every data class over one decoded object; each may refuse it on its own (an id list that does not read,
// a record that is missing).
template <class... T>
void BuildEachData(const game::MapObjectDef& object) {
    (fuzz::Expecting([&] { game::FieldObjectData::Create<T>(object); }), ...);
}

// Master records for even ids only, so both the found and the missing paths run.
void FillRecordLookups() {
    auto& seams = game::FieldObjectSeams::Current();
    seams.objectName = [](std::int32_t id) {
        return id % 2 == 0 ? std::optional<std::string>("Name_" + std::to_string(id)) : std::nullopt;
    };
    seams.appearanceName = seams.objectName;
    seams.mapTexts = [](std::int32_t id) {
        return id % 2 == 0 ? std::optional<std::array<std::string, 2>>({{"map_key", "Map Name"}})
                           : std::nullopt;
    };
    seams.transportValues = [](std::int32_t id) {
        return id % 2 == 0 ? std::optional<std::array<std::int32_t, 3>>({{id, 9, 15}}) : std::nullopt;
    };
}

void DecodeObjects(std::string_view text) {
    const auto objects = game::MapDocumentReader::ReadMapDocument(text, "objects");
    if (objects == nullptr)
        return;
    game::MapRect area(0, 0, 64, 64);
    game::MapDecoders::FindArea(*objects, area);
    const auto layers = game::MapDecoders::DecodeObjects(*objects, area);
    // Each object's data, as the map builder makes it.
    if (layers == nullptr)
        return;
    FillRecordLookups();
    for (const auto& decoded : *layers)
        if (const auto layer = std::dynamic_pointer_cast<game::MapObjectLayer>(decoded))
            for (const auto& object : layer->objects)
                if (object != nullptr)
                    BuildEachData<game::CoveredTilesData, game::RouteData, game::TileAreaData,
                                  game::QuadValueData, game::PairValueNamedData, game::SingleValueNamedData,
                                  game::NamedValueData, game::MapLinkData, game::DirectionDefaultData,
                                  game::SimpleActorData, game::ValuePairData, game::DirectionalRectData,
                                  game::RectValueData, game::DualAreaData, game::StepValueData,
                                  game::RefValueData, game::TileSizeData, game::TextQuadData, game::ValueData,
                                  game::FlagData, game::MovingActorData, game::NpcData, game::EventActorData,
                                  game::WalkerData, game::TransportActorData, game::PlainActorData>(*object);
}

void ReadAtlas(std::string_view text) {
    eng::SpriteAtlas* atlas = eng::SpriteAtlas::Parse("atlas", text);
    game::AtlasSpriteIndex index(atlas);
    index.GetSprite("walk_0");
    index.Release();
    eng::SpriteAtlas::Release(atlas);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzWorld& world = fuzz::FuzzWorld::Engine();
    const fuzz::InputScope input = world.BeginInput();
    if (size == 0)
        return 0;
    const std::string text(fuzz::AsText(data + 1, size - 1));
    fuzz::Expecting([&] {
        switch (data[0] % 4) {
            case 0:
                DecodeTileMap(text);
                break;
            case 1:
                DecodeCells(text);
                break;
            case 2:
                DecodeObjects(text);
                break;
            default:
                ReadAtlas(text);
                break;
        }
    });
    world.host().RunFrames(1);
    return 0;
}
