/*
 * Draws a tile map through a window of quads somewhat larger than the view, which follows the
 * camera by taking new tile indices. Build sizes the window, makes its mesh and then makes or
 * reuses the chunks, which lie in pairs in chunks_. SetCameraPosition limits the camera, shifts
 * the chunk root by part of a tile and refills the indices when the centre tile changes. Layers
 * with an offset have a centre and index list of their own, updated after the shared window. Mesh
 * and index lists have to skip the same cells outside the map, since they are matched by position.
 */
#include "game/field/render/MapLayerRenderer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "game/core/mapfile/MapLayer.h"
#include "game/core/mapfile/MapLayerNames.h"
#include "game/core/mapfile/MapTileGrid.h"

namespace game {

namespace {

// The clear colour the second chunks take when the renderer resets.
const eng::Color kClearColor{0.0f, 0.0f, 0.0f, 0.0f};

// The order the tile layers are drawn in (names not in the list compare equal).
const std::array<std::string, 8> kLayerOrder{MapLayerNames::kGround,
                                             MapLayerNames::kMiddle,
                                             MapLayerNames::kUpper,
                                             MapLayerNames::kTop,
                                             "objects",
                                             "events",
                                             "effects",
                                             "planes"};

std::int32_t FloorToInt(float value) {
    return static_cast<std::int32_t>(std::floor(value));
}

std::int32_t CeilToInt(float value) {
    return static_cast<std::int32_t>(std::ceil(value));
}

// The C++ remainder keeps the sign of the value, so a negative one is lifted by the size: -1 in a
// map 20 wide gives 19. A size of 0 or less returns the value unchanged, which avoids a division
// by zero.
std::int32_t Wrap(std::int32_t value, std::int32_t size) {
    if (size <= 0)
        return value;
    const std::int32_t r = value % size;
    return r < 0 ? r + size : r;
}

std::int32_t OrderIndex(const std::string& name) {
    auto found = std::find(kLayerOrder.begin(), kLayerOrder.end(), name);
    return found != kLayerOrder.end() ? static_cast<std::int32_t>(found - kLayerOrder.begin()) : -1;
}

}  // namespace

// The names run by layer and then by marker, so IndexOfChunkName gives layer x 2, plus 1 for the
// second chunk. The infinite camera position equals no finite one, so the first SetCameraPosition
// is not taken for a repeat.
MapLayerRenderer::MapLayerRenderer()
    : chunkNames_{TileLayerMesh::ObjectName(MapLayerNames::kGround, TileLayerMesh::kMarker),
                  TileLayerMesh::ObjectName(MapLayerNames::kGround, TileLayerMesh::kSecondMarker),
                  TileLayerMesh::ObjectName(MapLayerNames::kMiddle, TileLayerMesh::kMarker),
                  TileLayerMesh::ObjectName(MapLayerNames::kMiddle, TileLayerMesh::kSecondMarker),
                  TileLayerMesh::ObjectName(MapLayerNames::kUpper, TileLayerMesh::kMarker),
                  TileLayerMesh::ObjectName(MapLayerNames::kUpper, TileLayerMesh::kSecondMarker),
                  TileLayerMesh::ObjectName(MapLayerNames::kTop, TileLayerMesh::kMarker),
                  TileLayerMesh::ObjectName(MapLayerNames::kTop, TileLayerMesh::kSecondMarker)},
      cameraPosition_(std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
                      std::numeric_limits<float>::infinity()) {
    layerColour_.SetCurrentColor(eng::Color::white());
    // The callback captures this, so the renderer has to stay at its address. It carries colour
    // changes to the chunk materials, which is why UpdateFrame and FadeColor write none
    // themselves.
    layerColour_.SetChangeCallback([this](const eng::Color& colour) {
        ForEachChunkMaterial(
            [&colour](eng::Material& material) { material.SetColor(kLayerColorProperty, colour); });
    });
}

// The result is always odd, so the window has one centre tile and equally many on either side. 320
// pixels make 20 tiles, an even count, so 23; 240 pixels make 15, an odd one, so 17. The extra
// tiles cover the view's edges while the window is shifted by part of a tile.
std::int32_t MapLayerRenderer::WindowTilesFor(float viewPixels) {
    const std::int32_t w = CeilToInt(viewPixels * 0.0625f);
    return w % 2 == 0 ? w + 3 : w + 2;
}

void MapLayerRenderer::Initialize(const eng::Vector2& viewSize) {
    viewSize_ = viewSize;
    chunkRoot_ = eng::GameObject::Create(kChunkRootName);
    chunkRoot_->transform()->SetParent(transform(), false);
}

// Kind 1 loops across, 2 loops up and down, 3 does both; other values loop neither way.
void MapLayerRenderer::SetLoopMode(std::int32_t loopKind) {
    loopX_ = loopKind == 1 || loopKind == 3;
    loopY_ = loopKind == 2 || loopKind == 3;
}

// There is one index per quad and a quad has four vertices, so this has to follow BuildWindowMesh.
// FillTileIndices never writes past the length set here. Offsets, centres and speeds are left
// alone.
void MapLayerRenderer::ResetLayerStates() {
    const std::size_t quads = vertices_.size() / 4;
    tileIndices_.assign(quads, 0);
    for (LayerState& state : layerStates_)
        state.layerTiles.assign(quads, 0);
}

// The steps build on each other: loop flags and window size shape the mesh, the mesh sets the
// length of the index lists, and BuildChunks hands the finished mesh to the chunks. The effects
// are told of the map before chunks are registered with them.
void MapLayerRenderer::Build(const MapSource& map, const ChunkFactory& factory, MapLayerEffects* effects,
                             bool flag) {
    mapData_ = map.data;
    mapWidth_ = map.width;
    mapHeight_ = map.height;
    SetLoopMode(map.loopKind);
    if (loopX_ || loopY_)
        loopWrapper_.emplace(eng::Vector2(static_cast<float>(mapWidth_), static_cast<float>(mapHeight_)),
                             eng::Vector2(0.0f, 0.0f), loopX_, loopY_);
    else
        loopWrapper_.reset();
    ComputeWindowSize();
    BuildWindowMesh();
    ResetLayerStates();
    for (LayerState& state : layerStates_) {
        state.ResetOffset();
        state.centerColumn = 0;
        state.centerRow = 0;
        state.speedX = 0;
        state.speedY = 0;
    }
    if (effects != nullptr && mapData_ != nullptr)
        effects->SetMap(map.name, mapWidth_, mapHeight_, *mapData_);
    BuildChunks(factory, effects, flag);
}

// Fits the window to a new view size and keeps the chunks. The stored centre and camera position
// are cleared first, so the final SetCameraPosition cannot stop at an unchanged place and leave
// the new index lists unfilled. The position goes in as the offset with a target of zero, so the
// edge clamp does not limit it.
void MapLayerRenderer::Rebuild(const eng::Vector2& viewSize, const eng::Vector3& position, bool /*ignored*/,
                               bool flag) {
    windowCenterColumn_ = kUnset;
    windowCenterRow_ = kUnset;
    cameraPosition_ =
        eng::Vector3(std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
                     std::numeric_limits<float>::infinity());
    viewSize_ = viewSize;
    ComputeWindowSize();
    BuildWindowMesh();
    ResetLayerStates();
    for (std::int32_t layer = 0; layer < 4; ++layer)
        if (TileLayerMesh* chunk = FirstChunkOf(layer); chunk != nullptr && chunk->isActiveAndEnabled())
            chunk->SetGeometry(vertices_, triangles_);
    SetCameraPosition(eng::Vector3(0.0f, 0.0f, 0.0f), position, flag);
}

void MapLayerRenderer::ComputeWindowSize() {
    windowWidth_ = WindowTilesFor(viewSize_.x);
    windowHeight_ = WindowTilesFor(viewSize_.y);
}

void MapLayerRenderer::BuildWindowMesh() {
    vertices_.clear();
    triangles_.clear();
    // The first column rounds down and the first row up, to agree with the centres ClampColumn and
    // ClampRow pick for a map smaller than the window. With 20 columns and a window of 23, c0 is
    // floor(-1.5) = -2; ClampColumn gives centre 9, and 9 - 11 in FillTileIndices is -2 as well.
    std::int32_t c0 = FloorToInt(static_cast<float>(mapWidth_ - windowWidth_) * 0.5f);
    std::int32_t r0 = CeilToInt(static_cast<float>(mapHeight_ - windowHeight_) * 0.5f);
    if (loopX_)
        c0 = Wrap(c0, mapWidth_);
    if (loopY_)
        r0 = Wrap(r0, mapHeight_);
    for (std::int32_t i = 0; i < windowHeight_; ++i) {
        if (!loopY_ && (r0 + i < 0 || r0 + i >= mapHeight_))
            continue;
        // Depth falls by 2 with each row down: in a window of 17 rows, row 8 is the centre at -2
        // and row 7 lies at 0. The centre tile spans -8 to 8 on both axes, so the mesh origin is
        // the middle of that tile.
        const auto z = static_cast<float>((windowHeight_ / 2 - i) * 2 - 2);
        const auto y = static_cast<float>((windowHeight_ / 2 - i) * 16 + 8);
        for (std::int32_t j = 0; j < windowWidth_; ++j) {
            if (!loopX_ && (c0 + j < 0 || c0 + j >= mapWidth_))
                continue;
            const auto x = static_cast<float>((j - windowWidth_ / 2) * 16 - 8);
            const auto n = static_cast<std::int32_t>(vertices_.size());
            vertices_.emplace_back(x, y, z);
            vertices_.emplace_back(x + 16.0f, y, z);
            vertices_.emplace_back(x, y - 16.0f, z);
            vertices_.emplace_back(x + 16.0f, y - 16.0f, z);
            // The corners were added top left, top right, bottom left, bottom right. The two
            // triangles share the diagonal from n + 1 to n + 2 and wind the same way.
            triangles_.insert(triangles_.end(), {n, n + 1, n + 2, n + 2, n + 1, n + 3});
        }
    }
}

// Visits cells in the order, and with the skips, of BuildWindowMesh, so entry k belongs to quad k.
// On an axis that does not loop the centre has to be clamped beforehand; otherwise the number of
// skipped cells changes and the indices slide onto the wrong quads.
void MapLayerRenderer::FillTileIndices(std::int32_t column, std::int32_t row,
                                       std::vector<std::int32_t>& out) const {
    std::int32_t c = column - windowWidth_ / 2;
    std::int32_t r = row - windowHeight_ / 2;
    if (loopX_)
        c = Wrap(c, mapWidth_);
    if (loopY_)
        r = Wrap(r, mapHeight_);
    std::size_t k = 0;
    for (std::int32_t i = 0; i < windowHeight_; ++i) {
        const std::int32_t rr = r + i;
        if (!loopY_ && (rr < 0 || rr >= mapHeight_))
            continue;
        for (std::int32_t j = 0; j < windowWidth_; ++j) {
            const std::int32_t cc = c + j;
            if (!loopX_ && (cc < 0 || cc >= mapWidth_))
                continue;
            if (k >= out.size())
                return;
            // Cells are numbered row by row. On a looping axis c + j can run past the edge: with
            // 20 columns, 18 + 5 = 23 wraps to 3. On the other kind of axis the wrap changes
            // nothing, because outside cells were skipped.
            out[k++] = Wrap(cc, mapWidth_) + mapWidth_ * Wrap(rr, mapHeight_);
        }
    }
}

bool MapLayerRenderer::CompareLayers(const MapLayer* a, const MapLayer* b) {
    const std::int32_t x = OrderIndex(a->name);
    const std::int32_t y = OrderIndex(b->name);
    return x >= 0 && y >= 0 && x < y;
}

// The result points into the map's own layer list, so it holds only while that list is not
// changed.
std::vector<const MapLayer*> MapLayerRenderer::SelectLayers(const MapTileGrid& map) const {
    std::vector<const MapLayer*> layers;
    for (const MapLayer& layer : map.layers)
        if (layer.kind == 2 && layer.name.find(kExcludedLayerMarker) == std::string::npos)
            layers.push_back(&layer);
    return layers;
}

// k is the place of the next pair and, after the loop, the count in use; without map data it stays
// 0 and the existing chunks are switched off. Refresh comes last so that a material given earlier
// through ReplaceMaterial also reaches chunks made just now.
void MapLayerRenderer::BuildChunks(const ChunkFactory& factory, MapLayerEffects* effects, bool /*flag*/) {
    std::int32_t k = 0;
    if (mapData_ != nullptr) {
        std::vector<const MapLayer*> layers = SelectLayers(*mapData_);
        std::stable_sort(layers.begin(), layers.end(), CompareLayers);
        for (const MapLayer* layer : layers) {
            CreateChunkPair(factory, *layer, k);
            k += ChunksPerLayer();
        }
    }
    AssignChunkEffects(k, effects);
    Refresh();
}

// The first chunk of a layer is followed directly by its second. ForEachSecondChunk and
// UpdateLayerWindow find the second one by that place, so nothing may be put between the two.
void MapLayerRenderer::CreateChunkPair(const ChunkFactory& factory, const MapLayer& layer, std::int32_t k) {
    if (k < static_cast<std::int32_t>(chunks_.size())) {
        // A chunk of an earlier map is used again.
        for (std::int32_t i = 0; i < 2 && k + i < static_cast<std::int32_t>(chunks_.size()); ++i)
            ReuseChunk(static_cast<std::size_t>(k + i), layer,
                       i == 0 ? TileLayerMesh::kMarker : TileLayerMesh::kSecondMarker);
        return;
    }
    TileLayerMesh* first = MakeChunk(factory, layer, TileLayerMesh::kMarker, nullptr);
    MakeChunk(factory, layer, TileLayerMesh::kSecondMarker, first);
}

void MapLayerRenderer::SetUpChunk(TileLayerMesh& chunk, const MapLayer& layer) {
    chunk.ResetAnimation();
    chunk.Init(mapData_, &layer, vertices_, triangles_);
}

TileLayerMesh* MapLayerRenderer::ReuseChunk(std::size_t index, const MapLayer& layer,
                                            const std::string& suffix) {
    TileLayerMesh* chunk = chunks_[index].get();
    if (chunk == nullptr)
        return nullptr;
    // The name first: the set-up reads the marker in it.
    chunk->gameObject()->set_name(TileLayerMesh::ObjectName(layer.name, suffix));
    SetUpChunk(*chunk, layer);
    chunk->gameObject()->SetActive(true);
    return chunk;
}

// Throws InvalidOperationException when there is no factory or it makes no chunk. The chunk enters
// chunks_ only once it is set up, and its place there comes from the order of the calls.
TileLayerMesh* MapLayerRenderer::MakeChunk(const ChunkFactory& factory, const MapLayer& layer,
                                           const std::string& suffix, const TileLayerMesh* first) {
    if (!factory)
        throw eng::InvalidOperationException(
            fmt::format("The tile layer '{}' needs the map object factory to make its chunk", layer.name));
    TileLayerMesh* chunk = factory(layer, eng::Vector2(kNativeWidth, kNativeHeight), suffix, first);
    if (chunk == nullptr)
        throw eng::InvalidOperationException(
            fmt::format("The map object factory made no chunk for the tile layer '{}'", layer.name));
    if (chunkRoot_ != nullptr)
        chunk->transform()->SetParent(chunkRoot_->transform(), false);
    SetUpChunk(*chunk, layer);
    chunks_.emplace_back(chunk);
    return chunk;
}

// This runs without effects too, because chunks from count on, left from a map with more layers,
// have to be switched off either way.
void MapLayerRenderer::AssignChunkEffects(std::int32_t count, MapLayerEffects* effects) {
    for (std::size_t i = 0; i < chunks_.size(); ++i) {
        TileLayerMesh* chunk = chunks_[i].get();
        if (chunk == nullptr)
            continue;
        if (static_cast<std::int32_t>(i) >= count) {
            chunk->gameObject()->SetActive(false);
            continue;
        }
        if (effects == nullptr || chunk->GetLayer() == nullptr)
            continue;
        // The number comes from the name and not from the place i: the second chunk of the third
        // named layer is 5 wherever it lies. A layer outside the four named ones gives -1.
        const std::int32_t j = IndexOfChunkName(chunk->gameObject()->name());
        effects->RegisterChunk(j, *chunk->GetLayer());
        if (eng::Material* material = chunk->GetMaterial())
            effects->TakeMaterial(*material, *this, j);
    }
}

// The chunk is released while its game object still exists. With the list empty, the next Build
// goes through the factory instead of reusing chunks.
void MapLayerRenderer::ClearChunks() {
    for (const eng::Ref<TileLayerMesh>& chunk : chunks_)
        if (chunk != nullptr) {
            chunk->Release();
            eng::Object::Destroy(chunk->gameObject());
        }
    chunks_.clear();
    chunks_.shrink_to_fit();
}

TileLayerMesh* MapLayerRenderer::FirstChunkOf(std::int32_t layerIndex) const {
    for (const eng::Ref<TileLayerMesh>& chunk : chunks_)
        if (chunk != nullptr && chunk->Matches(layerIndex, false))
            return chunk.get();
    return nullptr;
}

// Only the first matching chunk is changed. False means that no chunk matched, not that the state
// was already as wanted.
bool MapLayerRenderer::SetLayerVisible(std::int32_t layer, bool visible, bool second) {
    for (const eng::Ref<TileLayerMesh>& chunk : chunks_)
        if (chunk != nullptr && chunk->Matches(layer, second)) {
            chunk->SetVisible(visible);
            return true;
        }
    return false;
}

bool MapLayerRenderer::IsLayerVisible(std::int32_t layer, bool second) const {
    for (const eng::Ref<TileLayerMesh>& chunk : chunks_)
        if (chunk != nullptr && chunk->Matches(layer, second))
            return chunk->IsVisible();
    return false;
}

void MapLayerRenderer::SetLayerVisibleBoth(std::int32_t layer, bool visible) {
    SetLayerVisible(layer, visible, false);
    SetLayerVisible(layer, visible, true);
}

// Positions are pixels from the map's centre. Where the map does not loop, the target is limited
// to keep the view on it: 40 tiles are 640 pixels, a view of 320 leaves d = 320, so target.x stays
// between -160 and 160. A map smaller than the view gives d = 0 and holds the target at 0. The
// offset is added after the clamp and may lead past these limits.
void MapLayerRenderer::SetCameraPosition(eng::Vector3 target, const eng::Vector3& offset, bool noClamp) {
    if (!isActiveAndEnabled())
        return;
    if (!loopX_ && !noClamp) {
        const float d = std::max(0.0f, static_cast<float>(mapWidth_) * 16.0f - viewSize_.x);
        target.x = std::clamp(target.x, -d / 2.0f, d / 2.0f);
    }
    if (!loopY_ && !noClamp) {
        const float d = std::max(0.0f, static_cast<float>(mapHeight_) * 16.0f - viewSize_.y);
        target.y = std::clamp(target.y, -d / 2.0f, d / 2.0f);
    }
    const eng::Vector3 p = target + offset;
    if (p == cameraPosition_)
        return;
    cameraPosition_ = p;
    // The shared window goes first, because UpdateLayerWindow reads the root position set there.
    UpdateWindow();
    for (std::int32_t i = 0; i < 4; ++i)
        if (layerStates_[static_cast<std::size_t>(i)].offset != eng::Vector3(0.0f, 0.0f, 0.0f))
            UpdateLayerWindow(i);
}

// Keeps the window on the map: 40 columns with a window of 23 allow centres 11 to 28. A map
// narrower than the window has a single centre, for 20 columns 19 / 2 = 9. A looping axis is left
// as it is, since FillTileIndices wraps it.
void MapLayerRenderer::ClampColumn(std::int32_t& column) const {
    if (loopX_)
        return;
    std::int32_t low = windowWidth_ / 2;
    std::int32_t high = mapWidth_ - low - 1;
    if (high < low)
        low = high = (mapWidth_ - 1) / 2;
    column = std::clamp(column, low, high);
}

// Works like ClampColumn but rounds the single centre up, and answers a depth of 2 for each row
// moved: with low at 8, row 5 becomes 8 and gives 6, while three rows past high give -6.
// UpdateWindow uses it as the root's z; UpdateLayerWindow drops it.
std::int32_t MapLayerRenderer::ClampRow(std::int32_t& row) const {
    if (loopY_)
        return 0;
    std::int32_t low = windowHeight_ / 2;
    std::int32_t high = mapHeight_ - low - 1;
    if (high < low)
        low = high = CeilToInt(static_cast<float>(low + high) * 0.5f);
    std::int32_t depth = 0;
    if (row < low) {
        depth = (low - row) * 2;
        row = low;
    } else if (row > high) {
        depth = (high - row) * 2;
        row = high;
    }
    return depth;
}

void MapLayerRenderer::UpdateWindow() {
    const float x = cameraPosition_.x;
    const float y = cameraPosition_.y;
    // The half sizes are measured in tile centres: with 20 columns the map's centre lies at 9.5,
    // between columns 9 and 10. Rows count downwards while y grows upwards, hence the subtraction
    // and the rounding up for the row.
    const float halfWidth = static_cast<float>(mapWidth_) * 0.5f - 0.5f;
    const float halfHeight = static_cast<float>(mapHeight_) * 0.5f - 0.5f;
    std::int32_t column = FloorToInt(halfWidth + x / 16.0f);
    std::int32_t row = CeilToInt(halfHeight - y / 16.0f);
    ClampColumn(column);
    const std::int32_t depth = ClampRow(row);
    // The root takes the distance between the camera and the middle of the centre tile, from 0 to
    // just under 16 while no clamp acts. With 20 columns and x = 5 the column is floor(9.8125) = 9
    // and the shift 5 + 8 = 13. This precedes the early return because the camera also moves
    // within a tile.
    if (chunkRoot_ != nullptr)
        chunkRoot_->transform()->set_localPosition(
            eng::Vector3(x - (static_cast<float>(column) - halfWidth) * 16.0f,
                         (static_cast<float>(row) - halfHeight) * 16.0f + y, static_cast<float>(depth)));
    if (column == windowCenterColumn_ && row == windowCenterRow_)
        return;
    ApplyWindowOffset(column, row);
    windowCenterColumn_ = column;
    windowCenterRow_ = row;
    FillTileIndices(column, row, tileIndices_);
    // Layers with an offset are passed over, as UpdateLayerWindow gives them indices for a centre
    // of their own.
    for (std::int32_t layer = 0; layer < 4; ++layer) {
        TileLayerMesh* chunk = FirstChunkOf(layer);
        if (chunk != nullptr && chunk->isActiveAndEnabled() &&
            layerStates_[static_cast<std::size_t>(layer)].offset == eng::Vector3(0.0f, 0.0f, 0.0f))
            chunk->ApplyAnimatedTiles(tileIndices_);
    }
}

// Gives the materials the centre tile's position in pixels from the map's centre. Integer halving
// is half a tile off for an even size, which the 8 makes up for: without looping, column 9 of 20
// gives -16 + 8 = -8, the same as (9 - 9.5) x 16.
void MapLayerRenderer::ApplyWindowOffset(std::int32_t column, std::int32_t row) {
    auto x = static_cast<float>((column - mapWidth_ / 2) * 16);
    auto y = static_cast<float>((mapHeight_ / 2 - row) * 16);
    if (loopWrapper_.has_value()) {
        const eng::Vector2 continuous = loopWrapper_->Update(eng::Vector2(x, y));
        x = continuous.x - static_cast<float>(mapWidth_) * 16.0f * 0.5f;
        y = continuous.y - static_cast<float>(mapHeight_) * 16.0f * 0.5f;
    }
    if (mapWidth_ % 2 == 0)
        x += 8.0f;
    if (mapHeight_ % 2 == 0)
        y -= 8.0f;
    ForEachChunkMaterial([x, y](eng::Material& material) {
        material.SetFloat(kWindowOffsetXProperty, x);
        material.SetFloat(kWindowOffsetYProperty, y);
    });
}

MapLayerRenderer::LayerState& MapLayerRenderer::StateAt(std::int32_t index) {
    if (index < 0 || index >= 4)
        throw eng::IndexOutOfRangeException(fmt::format("Map layer index {} is outside 0-3", index));
    return layerStates_[static_cast<std::size_t>(index)];
}

const MapLayerRenderer::LayerState& MapLayerRenderer::GetLayerState(std::int32_t index) const {
    // StateAt changes nothing itself; the cast only lets both accessors share its range check.
    return const_cast<MapLayerRenderer*>(this)->StateAt(index);
}

// Does for one layer what UpdateWindow does for the shared window, with the layer's offset added
// to the camera, and moves the layer's chunks instead of the root.
void MapLayerRenderer::UpdateLayerWindow(std::int32_t index) {
    if (!isActiveAndEnabled())
        return;
    LayerState& s = StateAt(index);
    // Only this copy is rounded to whole pixels. The stored offset keeps its fraction so that slow
    // scrolling adds up: 10 pixels a second at 0.016 seconds a frame is 0.16, and the fourth frame
    // reaches 0.64, which rounds to 1.
    const eng::Vector3 o(std::nearbyint(s.offset.x), std::nearbyint(s.offset.y), s.offset.z);
    const eng::Vector3 q = cameraPosition_ + o;
    const float halfWidth = static_cast<float>(mapWidth_) * 0.5f - 0.5f;
    const float halfHeight = static_cast<float>(mapHeight_) * 0.5f - 0.5f;
    std::int32_t column = FloorToInt(halfWidth + q.x / 16.0f);
    std::int32_t row = CeilToInt(halfHeight - q.y / 16.0f);
    if (column == s.centerColumn && row == s.centerRow)
        return;
    ClampColumn(column);
    ClampRow(row);
    const eng::Vector3 b = chunkRoot_ != nullptr ? chunkRoot_->transform()->localPosition() : eng::Vector3{};
    TileLayerMesh* first = FirstChunkOf(index);
    if (first != nullptr) {
        auto found = std::find_if(chunks_.begin(), chunks_.end(),
                                  [first](const eng::Ref<TileLayerMesh>& c) { return c.get() == first; });
        const auto place = [&](TileLayerMesh* chunk) {
            const eng::Vector3 local = chunk->transform()->localPosition();
            chunk->transform()->set_localPosition(
                eng::Vector3(q.x - (static_cast<float>(column) - halfWidth) * 16.0f + b.x,
                             (static_cast<float>(row) - halfHeight) * 16.0f + q.y + b.y, local.z));
        };
        // Both chunks of the pair get the same x and y, so they stay on top of each other, while
        // each keeps its own z.
        place(first);
        if (found != chunks_.end() && found + 1 != chunks_.end() && *(found + 1) != nullptr)
            place((found + 1)->get());
    }
    s.centerColumn = column;
    s.centerRow = row;
    FillTileIndices(column, row, s.layerTiles);
    if (first != nullptr)
        first->ApplyAnimatedTiles(s.layerTiles);
}

// The offset is stored even while the renderer is inactive, when UpdateLayerWindow does nothing.
// If it is not zero, the next SetCameraPosition with a changed position takes it up.
void MapLayerRenderer::SetLayerOffset(std::int32_t index, float x, float y) {
    StateAt(index).offset = eng::Vector3(x, y, 0.0f);
    UpdateLayerWindow(index);
}

// Speeds are in pixels per second, since UpdateFrame multiplies them by the frame time. The offset
// reached so far stays in place.
void MapLayerRenderer::SetLayerScroll(std::int32_t index, std::int32_t speedX, std::int32_t speedY) {
    LayerState& state = StateAt(index);
    state.speedX = speedX;
    state.speedY = speedY;
}

// Sends the indices again for a window that has not moved, where UpdateWindow would return early.
// Layers with an offset need RefreshLayerTiles, which works from their own centre.
void MapLayerRenderer::RefreshTiles() {
    FillTileIndices(windowCenterColumn_, windowCenterRow_, tileIndices_);
    for (std::int32_t layer = 0; layer < 4; ++layer) {
        TileLayerMesh* chunk = FirstChunkOf(layer);
        if (chunk != nullptr && chunk->isActiveAndEnabled() &&
            layerStates_[static_cast<std::size_t>(layer)].offset == eng::Vector3(0.0f, 0.0f, 0.0f))
            chunk->ApplyAnimatedTiles(tileIndices_);
    }
}

void MapLayerRenderer::RefreshLayerTiles(std::int32_t index, LayerState& state) {
    FillTileIndices(state.centerColumn, state.centerRow, state.layerTiles);
    if (TileLayerMesh* chunk = FirstChunkOf(index))
        chunk->ApplyAnimatedTiles(state.layerTiles);
}

void MapLayerRenderer::UpdateFrame() {
    if (!isActiveAndEnabled())
        return;
    layerColour_.Update();
    const float dt = eng::Time::deltaTime();
    for (std::int32_t i = 0; i < 4; ++i) {
        LayerState& state = layerStates_[static_cast<std::size_t>(i)];
        if (!state.IsScrolling())
            continue;
        state.offset.x += dt * static_cast<float>(state.speedX);
        state.offset.y += dt * static_cast<float>(state.speedY);
        UpdateLayerWindow(i);
    }
}

void MapLayerRenderer::RefreshAnimatedTiles() {
    for (const eng::Ref<TileLayerMesh>& chunk : chunks_)
        if (chunk != nullptr && chunk->isActiveAndEnabled())
            chunk->UpdateAnimation();
}

// The odd places hold the second chunks, in the order CreateChunkPair adds them. Chunks that are
// switched off are visited as well.
void MapLayerRenderer::ForEachSecondChunk(const std::function<void(eng::Material&)>& action) const {
    for (std::size_t i = 1; i < chunks_.size(); i += 2)
        if (chunks_[i] != nullptr)
            if (eng::Material* material = chunks_[i]->GetMaterial())
                action(*material);
}

void MapLayerRenderer::ForEachChunkMaterial(const std::function<void(eng::Material&)>& action) const {
    for (const eng::Ref<TileLayerMesh>& chunk : chunks_)
        if (chunk != nullptr)
            if (eng::Material* material = chunk->GetMaterial())
                action(*material);
}

// The stored centre and camera position are cleared even on an inactive renderer, so the next
// SetCameraPosition that takes effect fills the window anew. The clear colour is written only
// while it is active.
void MapLayerRenderer::ResetAll() {
    for (const eng::Ref<TileLayerMesh>& chunk : chunks_)
        if (chunk != nullptr)
            chunk->ResetAnimation();
    windowCenterColumn_ = kUnset;
    windowCenterRow_ = kUnset;
    cameraPosition_ =
        eng::Vector3(std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
                     std::numeric_limits<float>::infinity());
    if (isActiveAndEnabled())
        ForEachSecondChunk([](eng::Material& material) { material.SetColor(kColorProperty, kClearColor); });
}

void MapLayerRenderer::SetSecondColor(const eng::Color& color) {
    if (isActiveAndEnabled())
        ForEachSecondChunk([&color](eng::Material& material) { material.SetColor(kColorProperty, color); });
}

// Unlike SetSecondColor and SetTint, this also writes while the renderer is inactive. Switch and
// texture change together, so a null source sets the switch to 0.
void MapLayerRenderer::SetOverlaySource(eng::Texture* source) {
    ForEachSecondChunk([source](eng::Material& material) {
        material.SetTexture(kOverlayTextureProperty, source);
        material.SetFloat(kOverlaySwitchProperty, source != nullptr ? 1.0f : 0.0f);
    });
}

void MapLayerRenderer::SetTint(const eng::Color& color, float value) {
    if (!isActiveAndEnabled())
        return;
    ForEachChunkMaterial([&color, value](eng::Material& material) {
        material.SetColor(kTintColorProperty, color);
        material.SetFloat(kTintValueProperty, value);
    });
}

// A fade begins at the current colour, so one started during another does not jump back. Zero or
// negative seconds set the target at once.
void MapLayerRenderer::FadeColor(const eng::Color& colour, float seconds) {
    const eng::Color target{std::clamp(colour.r, 0.0f, 1.0f), std::clamp(colour.g, 0.0f, 1.0f),
                            std::clamp(colour.b, 0.0f, 1.0f), std::clamp(colour.a, 0.0f, 1.0f)};
    if (seconds > 0.0f)
        layerColour_.StartFade(layerColour_.GetColor(), target, seconds);
    else
        layerColour_.SetColor(target);
}

std::int32_t MapLayerRenderer::IndexOfChunkName(const std::string& name) const {
    const auto& names = ChunkNames();
    auto found = std::find(names.begin(), names.end(), name);
    return found != names.end() ? static_cast<std::int32_t>(found - names.begin()) : -1;
}

// Makes the copy only; the chunks take it over in Refresh. The renderer holds on to the copy for
// later calls and destroys the one before it.
eng::Material* MapLayerRenderer::ReplaceMaterial(const eng::Material& source) {
    if (replacedMaterial_ != nullptr)
        eng::Object::Destroy(replacedMaterial_.get());
    replacedMaterial_ = eng::Material::CreateCopy(source);
    return replacedMaterial_.get();
}

void MapLayerRenderer::SetMaterialCallback(std::function<void(eng::Material*)> callback) {
    materialCallback_ = std::move(callback);
}

// The callback runs for each chunk's new material, so it has to be set before this call to take
// part. BuildChunks calls this too, which does nothing until a material has been given.
void MapLayerRenderer::Refresh() {
    if (replacedMaterial_ == nullptr)
        return;
    for (const eng::Ref<TileLayerMesh>& chunk : chunks_) {
        if (chunk == nullptr)
            continue;
        eng::Material* material = chunk->ReplaceMaterial(*replacedMaterial_);
        if (material != nullptr && materialCallback_)
            materialCallback_(material);
    }
}

// Chunks switched off by AssignChunkEffects are left out, but an inactive parent does not count,
// as activeSelf looks at the chunk's own flag. Chunks with the same layer number share one entry,
// and missing materials are skipped, so Apply meets no null entry.
std::vector<MapMeshObject::DrawnLayer> MapLayerRenderer::GetDrawnLayers() {
    std::vector<DrawnLayer> drawn;
    for (const eng::Ref<TileLayerMesh>& chunk : chunks_) {
        if (chunk == nullptr || !chunk->gameObject()->activeSelf())
            continue;
        eng::Material* material = chunk->GetMaterial();
        if (material == nullptr)
            continue;
        const std::int32_t layer = chunk->GetLayerNumber();
        auto it =
            std::find_if(drawn.begin(), drawn.end(), [&](const DrawnLayer& d) { return d.layer == layer; });
        if (it == drawn.end())
            it = drawn.insert(drawn.end(), DrawnLayer{layer, {}});
        it->materials.push_back(material);
    }
    return drawn;
}

}  // namespace game
