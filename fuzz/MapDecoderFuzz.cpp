// The map decoders and the sprite atlas reader: the first byte picks the input (0 a tile map decoded into
// its tile grid, 1 a layered map part decoded into collision and variable cells, 2 an object map: its area
// object and its map objects with their data records, 3 a sprite atlas copied out into a sprite index), the
// rest is its text. The area the decoders cut to is the map's own size or what its area object gives, as the
// loader does.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/SpriteAtlas.h"
#include "game/core/sprites/AtlasSpriteIndex.h"
#include "game/field/map/MapDecoders.h"
#include "game/field/map/MapDocumentReader.h"
#include "game/field/map/MapObjectLayer.h"
#include "game/field/render/CoveredTilesData.h"
#include "game/field/render/RouteData.h"
#include "game/field/render/TileAreaData.h"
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

void DecodeObjects(std::string_view text) {
    const auto objects = game::MapDocumentReader::ReadMapDocument(text, "objects");
    if (objects == nullptr)
        return;
    game::MapRect area(0, 0, 64, 64);
    game::MapDecoders::FindArea(*objects, area);
    const auto layers = game::MapDecoders::DecodeObjects(*objects, area);
    // Each object's data, as the map builder makes it (the id list may refuse its text).
    if (layers == nullptr)
        return;
    for (const auto& decoded : *layers)
        if (const auto layer = std::dynamic_pointer_cast<game::MapObjectLayer>(decoded))
            for (const auto& object : layer->objects)
                if (object != nullptr)
                    fuzz::Expecting([&] {
                        game::FieldObjectData::Create<game::CoveredTilesData>(*object);
                        game::FieldObjectData::Create<game::RouteData>(*object);
                        game::FieldObjectData::Create<game::TileAreaData>(*object);
                    });
}

void ReadAtlas(std::string_view text) {
    eng::SpriteAtlas* atlas = eng::SpriteAtlas::Parse("atlas", text);
    game::AtlasSpriteIndex index(atlas);
    index.GetSprite("walk_0");
    index.Release();
    eng::Object::Destroy(atlas);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzWorld& world = fuzz::FuzzWorld::Engine();
    world.BeginInput();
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
