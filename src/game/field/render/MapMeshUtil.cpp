/*
 * Computes the corner positions and the texture coordinates from which tile meshes are put
 * together. Both lists hold groups of four in the same left-right order, so a cell's corners start
 * at four times its index and a tile's coordinates at four times its number. The low v edge of a
 * tile belongs to the top corners of a cell.
 */
#include "game/field/render/MapMeshUtil.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/math/Mathf.h"

namespace game {

std::vector<eng::Vector3> MapMeshUtil::BuildVertexGrid(std::int32_t width, std::int32_t height,
                                                       std::int32_t tileWidth, std::int32_t tileHeight) {
    std::vector<eng::Vector3> vertices;
    if (width <= 0 || height <= 0)
        return vertices;
    vertices.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    const float tw = static_cast<float>(tileWidth);
    const float th = static_cast<float>(tileHeight);
    const float halfW = static_cast<float>(width) * tw / 2.0f;
    const float halfH = static_cast<float>(height) * th / 2.0f;
    // Cells run row by row from the top left. For 2 x 1 cells of 16 x 16 the half sizes are 16 and
    // 8, so cell 1 spans x from 0 to 16 and y from 8 down to -8.
    for (std::int32_t i = 0; i < width * height; ++i) {
        const auto col = static_cast<float>(i % width);
        const auto row = static_cast<float>(i / width);
        const float left = col * tw - halfW;
        const float right = (col + 1.0f) * tw - halfW;
        const float top = halfH - row * th;
        const float bottom = halfH - (row + 1.0f) * th;
        vertices.emplace_back(left, top, 0.0f);
        vertices.emplace_back(right, top, 0.0f);
        vertices.emplace_back(left, bottom, 0.0f);
        vertices.emplace_back(right, bottom, 0.0f);
    }
    return vertices;
}

std::vector<eng::Vector2> MapMeshUtil::BuildTileUvs(const std::vector<MapTileset>& tilesets,
                                                    const std::string& mapName) {
    // The first group stands for tile 0, which pushes the first real tile to number 1; numbering
    // then runs on across the tilesets without a gap.
    std::vector<eng::Vector2> uvs(4, eng::Vector2{0.0f, 0.0f});
    for (const MapTileset& tileset : tilesets) {
        if (tileset.image.empty())
            continue;
        // This check must come before the integer divisions below, which are undefined for a tile
        // size of 0.
        if (tileset.tilewidth <= 0 || tileset.tileheight <= 0)
            throw eng::FormatException(
                fmt::format("the tileset '{}' of map '{}' has a tile size of {} x {} pixels", tileset.name,
                            mapName, tileset.tilewidth, tileset.tileheight));
        const std::int32_t columns = tileset.imagewidth / tileset.tilewidth;
        const std::int32_t rows = tileset.imageheight / tileset.tileheight;
        // One factor is widened to 64 bits first, so that the product cannot overflow before it is
        // compared with the limit.
        if (static_cast<std::int64_t>(columns) * rows > kMaxTiles)
            throw eng::FormatException(
                fmt::format("the tileset '{}' of map '{}' holds {} x {} tiles, more than {}", tileset.name,
                            mapName, columns, rows, kMaxTiles));
        // The inset is rounded to five decimals: a picture 256 wide gives 0.02 / 256 * 100000 =
        // 7.8, rounded to 8, so 0.00008. A width of 0 takes no inset instead of dividing by it.
        const float insetU = tileset.imagewidth != 0
                                 ? static_cast<float>(eng::Mathf::RoundToInt(
                                       0.02f / static_cast<float>(tileset.imagewidth) * 100000.0f)) *
                                       0.00001f
                                 : 0.0f;
        const float insetV = tileset.imageheight != 0
                                 ? static_cast<float>(eng::Mathf::RoundToInt(
                                       0.01f / static_cast<float>(tileset.imageheight) * 100000.0f)) *
                                       0.00001f
                                 : 0.0f;
        for (std::int32_t r = 0; r < rows; ++r)
            for (std::int32_t c = 0; c < columns; ++c) {
                // With 4 columns, column 1 covers u from 0.25 to 0.5, drawn in by the inset on
                // both sides.
                const float uLeft = static_cast<float>(c) / static_cast<float>(columns) + insetU;
                const float uRight = static_cast<float>(c + 1) / static_cast<float>(columns) - insetU;
                const float vLow = static_cast<float>(r) / static_cast<float>(rows) + insetV;
                const float vHigh = static_cast<float>(r + 1) / static_cast<float>(rows) - insetV;
                uvs.emplace_back(uLeft, vLow);
                uvs.emplace_back(uRight, vLow);
                uvs.emplace_back(uLeft, vHigh);
                uvs.emplace_back(uRight, vHigh);
            }
    }
    return uvs;
}

}  // namespace game
