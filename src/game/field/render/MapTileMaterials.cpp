/*
 * Fills a tile set's material from its texture list and parameters, gives the tile map a separate
 * copy to draw with, and publishes a grid layout that later calls use to place tiles by key. Apply
 * must therefore run before ApplySize, unless a layout has been set directly. There is one current
 * layout for the whole program, so each successful Apply replaces the one that earlier tile sets
 * made.
 */
#include "game/field/render/MapTileMaterials.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "game/core/mapfile/MaterialBinder.h"
#include "game/field/render/MapLayerMaterials.h"
#include "game/field/render/MapLayerSettings.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/FileNotFoundException.h"

namespace game {

TileLayout::TileLayout(float width, float height, const TileLayoutRecord& record, bool mirrorX, bool mirrorY)
    : width_(width), height_(height), record_(record), mirrorX_(mirrorX), mirrorY_(mirrorY) {
    // A column count of 0 or less becomes 1, because the row count and the positions divide by it.
    columns_ = record_.columns > 0 ? record_.columns : 1;
    const auto count = static_cast<std::int32_t>(record_.keys.size());
    // Rounds up so that a partly filled last row counts: with 4 columns, 8 keys give 2 rows and 9
    // give 3.
    rows_ = (count + columns_ - 1) / columns_;
}

// Finds the key by a linear search, so the first of two equal keys wins. The index runs along a
// row first: with 4 columns, index 5 is column 1, row 1, which gives (16, 16).
std::optional<eng::Vector2> TileLayout::PositionOf(const std::string& key) const {
    for (std::size_t i = 0; i < record_.keys.size(); ++i) {
        if (record_.keys[i] != key)
            continue;
        const auto index = static_cast<std::int32_t>(i);
        float x = static_cast<float>(index % columns_) * 16.0f;
        float y = static_cast<float>(index / columns_) * 16.0f;
        // Mirroring measures from the far edge of the given width, not of the column count, and
        // takes off one cell so the result is still a cell's near corner. With a width of 10, x =
        // 16 becomes 160 - 16 - 16 = 128.
        if (mirrorX_)
            x = width_ * 16.0f - 16.0f - x;
        if (mirrorY_)
            y = height_ * 16.0f - 16.0f - y;
        return eng::Vector2{x, y};
    }
    return std::nullopt;
}

// The names registered here are the ones TileBindings refers to, so a rename has to be made in
// both places.
const PropertyTable<TileSetParameters>& TileSetParameters::Properties() {
    using P = TileSetParameters;
    static const PropertyTable<P> table = [] {
        PropertyTable<P> t;
        t.Add("scrollX", &P::scrollX).Add("scrollY", &P::scrollY).Add("glow", &P::glow);
        return t;
    }();
    return table;
}

// The order of the keys decides their cells. Inserting one shifts every later key, for example
// "edge" from (48, 0) to (0, 16).
const TileLayoutRecord& MapTileMaterials::LayoutRecord() {
    static const TileLayoutRecord record{
        4, {"floor", "wall", "water", "edge", "shadow", "light", "overlay", "marker"}};
    return record;
}

const std::vector<MaterialBinding>& MapTileMaterials::TileBindings() {
    static const std::vector<MaterialBinding> bindings{
        {"_TileScrollX", "scrollX", 0},
        {"_TileScrollY", "scrollY", 0},
        {"_TileGlow", "glow", 0},
    };
    return bindings;
}

namespace {
std::shared_ptr<const TileLayout>& CurrentTileLayout() {
    static std::shared_ptr<const TileLayout> layout;
    ENG_REGISTER_STATIC_RESET([] { CurrentTileLayout().reset(); });
    return layout;
}
}  // namespace

// The pointer does not keep the layout alive, so fetch it again after an Apply or SetCurrentLayout
// rather than storing it. It is null until a layout is set and after a reset.
const TileLayout* MapTileMaterials::CurrentLayout() {
    return CurrentTileLayout().get();
}

void MapTileMaterials::SetCurrentLayout(std::shared_ptr<const TileLayout> layout) {
    CurrentTileLayout() = std::move(layout);
}

// All three checks come before the first write, so a failed call leaves the material unchanged.
void MapTileMaterials::ApplySize(eng::Material* material, const std::string& key) {
    const TileLayout* layout = CurrentLayout();
    if (layout == nullptr)
        throw eng::InvalidOperationException(
            fmt::format("tile material '{}': no tile layout is made yet", key));
    const std::optional<eng::Vector2> position = layout->PositionOf(key);
    if (!position.has_value())
        throw eng::KeyNotFoundException(fmt::format("tile material: the tile layout holds no '{}'", key));
    if (material == nullptr)
        throw eng::NullReferenceException(fmt::format("tile material '{}': the material is null", key));
    material->SetFloat(kTileXProperty, position->x);
    // The height is written 6 below the cell's own: "light" in an unmirrored layout has y = 16 and
    // is written as 10, and a first-row key as -6.
    material->SetFloat(kTileYProperty, position->y - 6.0f);
    material->SetInt(kColumnCountProperty, layout->GetColumnCount());
    material->SetInt(kRowCountProperty, layout->GetRowCount());
}

// Textures and parameters go into the given material first, then the copy is made and the layout
// published. A throw in the texture loop leaves the tile map and the current layout as they were,
// though the given material may already be partly written.
void MapTileMaterials::Apply(const render::MapLayerSettings* settings, TileMapMaterialTarget& tileMap,
                             eng::Material* material, const TileSetMaterialSource& tileSet) {
    if (settings == nullptr)
        throw eng::NullReferenceException("tile material: no layer settings");
    if (material == nullptr)
        throw eng::NullReferenceException("tile material: the material is null");
    // Settings hold the size in tiles and the shader gets it at 16 units a tile, so a width of 20
    // becomes 320.
    material->SetFloat(MapLayerMaterials::kMapWidthProperty, settings->mapWidth * 16.0f);
    material->SetFloat(MapLayerMaterials::kMapHeightProperty, settings->mapHeight * 16.0f);

    const std::vector<std::string>& names = MapLayerMaterials::TileTextureNames();
    std::size_t written = 0;
    std::size_t start = 0;
    // The test includes the end of the string, so an empty list or a trailing comma gives one last
    // empty name, which is skipped.
    while (start <= tileSet.textureNames.size()) {
        const std::size_t comma = tileSet.textureNames.find(',', start);
        const std::size_t end = comma == std::string::npos ? tileSet.textureNames.size() : comma;
        const std::string name = tileSet.textureNames.substr(start, end - start);
        // Empty names use up no texture slot: "a,,b" puts a in the first slot and b in the second.
        // Spaces are not trimmed and stay part of the name.
        if (!name.empty()) {
            if (written >= names.size())
                throw eng::IndexOutOfRangeException(
                    fmt::format("tile textures '{}': '{}' is past the {} tile textures", tileSet.textureNames,
                                name, names.size()));
            // A sprite gives the texture it is cut from; a loaded texture is taken as it is.
            eng::Object* asset = AssetLoader::HasInstance()
                                     ? AssetLoader::Instance()->GetByName<eng::Object>(tileSet.folder, name)
                                     : nullptr;
            auto* sprite = dynamic_cast<eng::Sprite*>(asset);
            eng::Texture* texture =
                sprite != nullptr ? sprite->texture() : dynamic_cast<eng::Texture*>(asset);
            // A missing loader, an asset that was not found, an asset of another type and a sprite
            // without a texture all end here.
            if (texture == nullptr)
                throw FileNotFoundException(
                    fmt::format("tile textures: the sprite '{}' of '{}' {}", name, tileSet.folder,
                                sprite != nullptr ? "has no texture" : "is not loaded"));
            material->SetTexture(names[written++], texture);
        }
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }

    MaterialBinder::Apply(material, tileSet.parameters, TileBindings());

    // The copy is taken after the textures and parameters are written, so it carries them. The
    // shared texture and the layer source are set on the copy alone.
    eng::Material* drawn = eng::Material::CreateCopy(*material);
    drawn->SetFloat(MapLayerMaterials::kMapWidthProperty, settings->mapWidth * 16.0f);
    drawn->SetFloat(MapLayerMaterials::kMapHeightProperty, settings->mapHeight * 16.0f);
    drawn->SetTexture(MapLayerMaterials::kSharedTextureProperty, settings->sharedTexture.get());
    drawn->SetTexture(MapLayerMaterials::kLayerSourceProperty, MapLayerMaterials::FallbackSource());
    tileMap.materials = {eng::Ref<eng::Material>(drawn)};
    // A still tile set gets a function that does nothing, which replaces any earlier animation; an
    // animated one keeps what the tile map already has.
    if (!tileSet.animated)
        tileMap.animation = [](float) {};

    // Bit 0 mirrors across and bit 1 mirrors down, so flags of 3 do both; higher bits are not read
    // here.
    const bool mirrorX = (tileSet.flags & 1) != 0;
    const bool mirrorY = (tileSet.flags & 2) != 0;
    SetCurrentLayout(std::make_shared<const TileLayout>(settings->mapWidth, settings->mapHeight,
                                                        LayoutRecord(), mirrorX, mirrorY));
}

}  // namespace game
