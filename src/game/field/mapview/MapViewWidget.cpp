/*
 * Shows a picture in a fixed rectangle by writing a texture scale and offset to the picture's
 * material. Zoom sets the scale through ComputeUvRect; ApplyScroll reads it back and turns scroll_
 * plus pendingMove_ into a clamped offset; LayoutEdges and UpdateMarkers then take the scale from
 * the same material. The scroll, the player's place and the entries are in picture pixels from the
 * picture's centre. Init has to come before SetMap, because it gives the picture its own material
 * and creates the player marker; SetMap ends in a zoom, which makes the first full layout.
 */
#include "game/field/mapview/MapViewWidget.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/field/actors/DirectionUtil.h"
#include "game/field/mapview/MapMarkerView.h"
#include "game/field/mapview/MapViewParts.h"
#include "game/ui/managers/IMapIconSource.h"

namespace game {

namespace {
// These index both edgeImages and edgeTextures, so the two scene lists have to keep this order.
constexpr std::size_t kTopEdge = 0;
constexpr std::size_t kLeftEdge = 1;
constexpr std::size_t kRightEdge = 2;
constexpr std::size_t kBottomEdge = 3;

int PictureId() {
    return eng::Shader::PropertyToID(MapViewWidget::kPictureProperty);
}

void Warn(const std::exception& error) {
    eng::Debug::LogWarning(error.what());
}

eng::Graphic* EdgeImage(const MapViewParts* parts, std::size_t index) {
    return parts != nullptr && index < parts->edgeImages.size() ? parts->edgeImages[index].get() : nullptr;
}

float TextureWidth(const eng::Texture2D* texture) {
    return texture != nullptr ? static_cast<float>(texture->width()) : 0.0f;
}

float TextureHeight(const eng::Texture2D* texture) {
    return texture != nullptr ? static_cast<float>(texture->height()) : 0.0f;
}

// One axis of the scroll clamp: the part shown kept inside the bounds, the committed centre at the extreme
// it reached and the pending move dropped.
struct ScrollAxis {
    // position, scroll and pending are references: Clamp is const, yet through them it changes the
    // caller's uv rectangle and the widget's scroll_ and pendingMove_.
    float& position;
    float size;
    float boundStart;
    float boundSize;
    float pictureSize;
    float& scroll;
    float& pending;

    void Clamp() const {
        if (size > 1.0f) {
            position = boundStart;
            scroll = 0.0f;
            pending = 0.0f;
        } else if (position < boundStart) {
            position = boundStart;
            // The centre that puts the part shown against the picture's start: with 400 pixels and
            // size 0.5 it is -(400 - 200) * 0.5 = -100. As the overshoot is dropped, a move back
            // takes effect at once.
            scroll = -(pictureSize - size * pictureSize) * 0.5f;
            pending = 0.0f;
        } else if (position + size > boundStart + boundSize) {
            position = boundStart + boundSize - size;
            scroll = (pictureSize - size * pictureSize) * 0.5f;
            pending = 0.0f;
        }
    }
};
}  // namespace

// --- sizes ------------------------------------------------------------------------------------------------

eng::Vector2 MapViewWidget::RectSize() const {
    eng::RawImage* image = parts ? parts->GetMapImage() : nullptr;
    const auto* rect =
        image != nullptr ? dynamic_cast<const eng::RectTransform*>(image->transform()) : nullptr;
    if (rect == nullptr)
        return {};
    const eng::Rect shown = rect->rect();
    return {shown.width, shown.height};
}

eng::Vector2 MapViewWidget::GetZoomedInViewSize() const {
    const eng::Vector2 size = RectSize();
    return {size.x / kZoomIn, size.y / kZoomIn};
}

eng::Vector2 MapViewWidget::GetZoomedOutViewSize() const {
    const eng::Vector2 size = RectSize();
    return {size.x / kZoomOut, size.y / kZoomOut};
}

eng::Material* MapViewWidget::MapMaterial() const {
    eng::RawImage* image = parts ? parts->GetMapImage() : nullptr;
    return image != nullptr ? image->material() : nullptr;
}

// Throws instead of answering null, so callers run it inside a try block, as ComputeUvRect,
// ApplyScroll and UpdateMarkers do.
eng::Texture2D* MapViewWidget::Picture() const {
    eng::RawImage* image = parts ? parts->GetMapImage() : nullptr;
    auto* picture = image != nullptr ? dynamic_cast<eng::Texture2D*>(image->texture()) : nullptr;
    if (picture == nullptr)
        throw eng::NullReferenceException("MapViewWidget: no map picture is shown");
    return picture;
}

// --- set-up and release -----------------------------------------------------------------------------------

void MapViewWidget::Init(IMapIconSource* iconSource, std::function<void()> onZoomedIn,
                         std::function<void()> onZoomedOut) {
    iconSource_ = iconSource;
    if (eng::RawImage* image = parts ? parts->GetMapImage() : nullptr) {
        // The widget keeps writing scale and offset to this material, so it works on a copy and
        // leaves the scene's material as it was.
        eng::Material* own = image->material() != nullptr ? eng::Material::CreateCopy(*image->material())
                                                          : eng::Material::Create("MapView");
        own->SetTexture(kMaskProperty, maskTexture.get());
        own->SetFloat(kFloatProperty, 0.0f);
        image->set_material(own);
    }
    if (eng::Graphic* first = EdgeImage(parts.get(), 0)) {
        // Read before the loop, because the first pass replaces this image's material; the later
        // copies still come from the template.
        const eng::Material* edgeTemplate = first->material();
        for (std::size_t index = 0; index < edgeTextures.size(); ++index) {
            eng::Material* edge = edgeTemplate != nullptr ? eng::Material::CreateCopy(*edgeTemplate)
                                                          : eng::Material::Create("MapViewEdge");
            eng::Texture2D* texture = edgeTextures[index].get();
            edge->SetTexture(kPictureProperty, edgeBaseTexture.get());
            edge->SetTexture(kMaskProperty, texture);
            const float baseWidth = TextureWidth(edgeBaseTexture.get());
            const float baseHeight = TextureHeight(edgeBaseTexture.get());
            if (baseWidth > 0.0f && baseHeight > 0.0f)
                edge->SetTextureScale(
                    PictureId(), {TextureWidth(texture) / baseWidth, TextureHeight(texture) / baseHeight});
            if (eng::Graphic* image = EdgeImage(parts.get(), index))
                image->set_material(edge);
        }
    }
    try {
        playerMarker_ = CreateMarker(parts ? parts->GetPlayerLayer() : nullptr);
        if (playerMarker_) {
            playerMarker_->Reset();
            auto data = std::make_unique<MapMarkerData>();
            data->kind = 0;
            data->visible = true;
            playerMarker_->SetData(std::move(data));
            ApplyMarker(playerMarker_.get());
        }
    } catch (const std::exception& error) {
        Warn(error);
    }
    onZoomedIn_ = std::move(onZoomedIn);
    onZoomedOut_ = std::move(onZoomedOut);
}

// Destroys whatever material the picture and the edge images hold, so it belongs after Init has
// given them copies; before that they would still hold the scene's own materials.
void MapViewWidget::ReleaseMaterials() {
    if (eng::RawImage* image = parts ? parts->GetMapImage() : nullptr) {
        if (eng::Material* material = image->material())
            eng::Object::Destroy(material);
        image->set_material(nullptr);
    }
    if (parts)
        for (const eng::Ref<eng::Graphic>& edge : parts->edgeImages)
            if (edge) {
                if (eng::Material* material = edge->material())
                    eng::Object::Destroy(material);
                edge->set_material(nullptr);
            }
}

// origin_ keeps the player's place while scroll_ moves away from it. The markers are rebuilt and
// the pending move is dropped before the zoom, since the zoom is what scrolls and places them. A
// former picture is replaced, not destroyed; ClearPicture is the call that destroys it.
void MapViewWidget::SetMap(eng::Texture2D* picture, const eng::Vector2& centre, const eng::Vector2& facing,
                           Entries entries) {
    if (eng::RawImage* image = parts ? parts->GetMapImage() : nullptr)
        image->set_texture(picture);
    if (eng::Material* material = MapMaterial())
        material->SetTexture(kPictureProperty, picture);
    // With an 800 by 600 rectangle this is 200 by 150: a 180 by 140 picture opens zoomed in, a 180
    // by 150 one zoomed out, as the test below is strict.
    const eng::Vector2 view = GetZoomedInViewSize();
    origin_ = centre;
    scroll_ = centre;
    if (playerMarker_)
        MapMarkerView::SetDirection(playerMarker_->view(), facing);
    SetMarkers(std::move(entries));
    pendingMove_ = {};
    // A picture smaller than the zoomed-in view both ways opens zoomed in; any other opens zoomed out.
    if (view.x > TextureWidth(picture) && view.y > TextureHeight(picture))
        ZoomIn();
    else
        ZoomOut();
}

// --- moving -----------------------------------------------------------------------------------------------

void MapViewWidget::Drag(const eng::Vector2& delta) {
    pendingMove_ = {pendingMove_.x + delta.x, pendingMove_.y + delta.y};
    ApplyScroll();
    UpdateMarkers();
}

void MapViewWidget::Move(const eng::Vector2& direction) {
    const float factor = (zoomedIn_ ? kZoomIn : kZoomOut) / kMoveDivisor;
    // Replaces the uncommitted move where Drag adds to it, so repeated calls advance only if
    // CommitMove runs between them. Dividing by the zoom keeps the speed on screen equal: a
    // direction of 1 is 1 / (4 / 6) = 1.5 picture pixels zoomed in and 3 zoomed out, 6 units of
    // the rectangle either way.
    pendingMove_ = {direction.x / factor, direction.y / factor};
    ApplyScroll();
    UpdateMarkers();
}

void MapViewWidget::CommitMove() {
    // The sum of the two stays the same, so the part shown does not change and no new layout is
    // needed.
    scroll_ = {scroll_.x + pendingMove_.x, scroll_.y + pendingMove_.y};
    pendingMove_ = {};
}

// Destroys the texture handed to SetMap, so its giver must not use it afterwards. The material
// refers to the picture too and is cleared with it, or it would keep a destroyed texture.
void MapViewWidget::ClearPicture() {
    eng::RawImage* image = parts ? parts->GetMapImage() : nullptr;
    if (image == nullptr || image->texture() == nullptr)
        return;
    eng::Object::Destroy(image->texture());
    image->set_texture(nullptr);
    if (eng::Material* material = MapMaterial())
        material->SetTexture(kPictureProperty, nullptr);
}

// --- zoom -------------------------------------------------------------------------------------------------

void MapViewWidget::ZoomIn() {
    Zoom(true);
}

void MapViewWidget::ZoomOut() {
    Zoom(false);
}

void MapViewWidget::ToggleZoom() {
    Zoom(!zoomedIn_);
}

// When ComputeUvRect fails, the former zoom stays and no callback runs. Nothing tests whether the
// zoom is already the one asked for, so a repeated call runs the callback again.
void MapViewWidget::Zoom(bool in) {
    const float zoom = in ? kZoomIn : kZoomOut;
    if (!ComputeUvRect(in ? GetZoomedInViewSize() : GetZoomedOutViewSize()))
        return;
    // Zooming out can move scroll_: a 400 pixel wide picture scrolled to 100 in a 200 wide view
    // goes back to 0 when the view becomes 400 wide, and zooming in again stays at 0.
    ApplyScroll();
    LayoutEdges();
    // Set before UpdateMarkers, which picks the view size by it; with the old value the marker
    // positions would be off by a factor of two.
    zoomedIn_ = in;
    for (eng::Transform* layer :
         {parts ? parts->GetPlayerLayer() : nullptr, parts ? parts->GetMarkerLayer() : nullptr})
        if (layer != nullptr)
            layer->set_localScale({zoom, zoom, 1.0f});
    UpdateMarkers();
    if (const std::function<void()>& changed = in ? onZoomedIn_ : onZoomedOut_)
        changed();
}

bool MapViewWidget::ComputeUvRect(const eng::Vector2& viewSize) {
    try {
        const eng::Texture2D* picture = Picture();
        const auto width = static_cast<float>(picture->width());
        const auto height = static_cast<float>(picture->height());
        const float aspect = viewSize.x / viewSize.y;
        eng::Rect uv;
        uv.width = viewSize.x / width;
        // This comes to viewSize.y / height: a 200 by 150 view of a 400 by 300 picture gives 0.5 *
        // (400 / 300) / (200 / 150) = 0.5.
        uv.height = uv.width * (width / height) / aspect;
        // A picture narrower than the view is centred in it; a wider one bounds the view by its own edges.
        const auto bound = [](float size, float& start, float& extent) {
            start = size > 1.0f ? (1.0f - size) * 0.5f : 0.0f;
            extent = size > 1.0f ? size : 1.0f;
        };
        bound(uv.width, uvBounds_.x, uvBounds_.width);
        bound(uv.height, uvBounds_.y, uvBounds_.height);
        eng::Material* material = MapMaterial();
        if (material == nullptr)
            throw eng::NullReferenceException("MapViewWidget: the map picture has no material");
        // The scale is the share of the picture shown, and the material is the only place it is
        // kept: ApplyScroll, LayoutEdges and UpdateMarkers read it from there.
        material->SetTextureScale(PictureId(), {uv.width, uv.height});
        return true;
    } catch (const std::exception& error) {
        Warn(error);
        return false;
    }
}

void MapViewWidget::ApplyScroll() {
    try {
        const eng::Texture2D* picture = Picture();
        eng::Material* material = MapMaterial();
        if (material == nullptr)
            throw eng::NullReferenceException("MapViewWidget: the map picture has no material");
        const auto width = static_cast<float>(picture->width());
        const auto height = static_cast<float>(picture->height());
        const eng::Vector2 centre{scroll_.x + pendingMove_.x, scroll_.y + pendingMove_.y};
        const eng::Vector2 scale = material->GetTextureScale(PictureId());
        eng::Rect uv{0.0f, 0.0f, scale.x, scale.y};
        // The centre as a share of the width, less half the part shown: width 400, centre 50 and
        // share 0.5 give 250 / 400 - 0.25 = 0.375.
        uv.x = (width * 0.5f + centre.x) / width - uv.width * 0.5f;
        uv.y = (height * 0.5f + centre.y) / height - uv.height * 0.5f;
        ScrollAxis{uv.x, uv.width, uvBounds_.x, uvBounds_.width, width, scroll_.x, pendingMove_.x}.Clamp();
        ScrollAxis{uv.y, uv.height, uvBounds_.y, uvBounds_.height, height, scroll_.y, pendingMove_.y}.Clamp();
        material->SetTextureScale(PictureId(), {uv.width, uv.height});
        material->SetTextureOffset(PictureId(), {uv.x, uv.y});
    } catch (const std::exception& error) {
        Warn(error);
    }
}

void MapViewWidget::LayoutEdges() {
    const eng::Vector2 rect = RectSize();
    eng::Material* material = MapMaterial();
    if (material == nullptr || rect.x <= 0.0f || rect.y <= 0.0f)
        return;
    const eng::Vector2 scale = material->GetTextureScale(PictureId());
    // Above 1 the picture is smaller than the rectangle and its border lies inside; at 1 or less
    // the edges sit on the rectangle's own sides.
    const eng::Vector2 u{std::max(scale.x, 1.0f), std::max(scale.y, 1.0f)};
    const auto place = [&](std::size_t index, bool horizontal, float coordinate, eng::Vector2 offset) {
        eng::Graphic* edge = EdgeImage(parts.get(), index);
        if (edge == nullptr)
            return;
        eng::Vector3 position = edge->transform()->localPosition();
        (horizontal ? position.x : position.y) = coordinate;
        edge->transform()->set_localPosition(position);
        if (eng::Material* edgeMaterial = edge->material())
            edgeMaterial->SetTextureOffset(PictureId(), offset);
    };
    const auto edgeTexture = [this](std::size_t index) {
        return index < edgeTextures.size() ? edgeTextures[index].get() : nullptr;
    };
    // With an 800 wide rectangle and a scale of 1.25 the left edge goes to -320 and its offset
    // becomes (400 - 320) / 800 = 0.1.
    const float left = -rect.x / u.x * 0.5f;
    place(kLeftEdge, true, left, {(rect.x * 0.5f + left) / rect.x, kEdgeInset / rect.y});
    const float right = rect.x / u.x * 0.5f;
    // Right and top measure back from the border by the edge texture's size, where left and bottom
    // start at the border itself.
    place(kRightEdge, true, right,
          {(right + rect.x * 0.5f - TextureWidth(edgeTexture(kRightEdge))) / rect.x, kEdgeInset / rect.y});
    const float top = rect.y / u.y * 0.5f;
    place(kTopEdge, false, top,
          {kEdgeInset / rect.x, (top + rect.y * 0.5f - TextureHeight(edgeTexture(kTopEdge))) / rect.y});
    const float bottom = -rect.y / u.y * 0.5f;
    place(kBottomEdge, false, bottom, {kEdgeInset / rect.x, (bottom + rect.y * 0.5f) / rect.y});
}

// --- markers ----------------------------------------------------------------------------------------------

std::unique_ptr<mapview::MapMarker> MapViewWidget::CreateMarker(eng::Transform* parent) {
    try {
        return std::make_unique<mapview::MapMarker>(
            MapMarkerView::Create(parts ? parts->GetMarkerPrefab() : nullptr, parent));
    } catch (const std::exception& error) {
        Warn(error);
        return nullptr;
    }
}

void MapViewWidget::SetMarkers(Entries entries) {
    // The owner may hand in the list it handed in last time: its entries are kept across the emptying.
    const std::optional<std::vector<MapViewObjectEntry>> kept =
        entries ? std::optional<std::vector<MapViewObjectEntry>>(*entries) : std::nullopt;
    if (entries_)
        entries_->clear();
    // The list is shared, not copied: UpdateMarkers reads the positions from it each time, so a
    // position the owner changes shows at the next update, while kind, visible and direction are
    // read only here.
    entries_ = std::move(entries);
    if (entries_ && kept)
        *entries_ = *kept;
    ClearMarkers();
    if (!entries_)
        return;
    for (const MapViewObjectEntry& entry : *entries_) {
        std::unique_ptr<mapview::MapMarker> marker = CreateMarker(parts ? parts->GetMarkerLayer() : nullptr);
        if (marker) {
            marker->Reset();
            auto data = std::make_unique<MapMarkerData>();
            data->kind = entry.kind;
            data->visible = entry.visible;
            marker->SetData(std::move(data));
            ApplyMarker(marker.get());
            MapMarkerView::SetDirection(marker->view(), DirectionUtil::FlagsToVector(entry.directionFlags));
        }
        // A null marker is stored as well, so that markers_ and the entries keep the same indexes
        // for UpdateMarkers.
        markers_.push_back(std::move(marker));
    }
}

// Destroy has to run before the list is emptied: MapMarker has no destructor that would remove the
// view's object from the scene.
void MapViewWidget::ClearMarkers() {
    for (const std::unique_ptr<mapview::MapMarker>& marker : markers_)
        if (marker)
            marker->Destroy();
    markers_.clear();
}

void MapViewWidget::ApplyMarker(mapview::MapMarker* marker) {
    if (marker == nullptr || marker->data() == nullptr)
        return;
    MapMarkerView* view = marker->view();
    const MapMarkerData& data = *marker->data();
    if (view != nullptr)
        view->gameObject()->SetActive(data.visible);
    MapMarkerView::SetLocalPosition(view, data.position);
    eng::Sprite* sprite = iconSource_ != nullptr ? iconSource_->GetIconSprite(data.kind) : nullptr;
    MapMarkerView::SetIcon(view, sprite, kIconSizeFactor);
}

void MapViewWidget::UpdateMarkers() {
    try {
        const eng::Texture2D* picture = Picture();
        const eng::Material* material = MapMaterial();
        if (material == nullptr)
            throw eng::NullReferenceException("MapViewWidget: the map picture has no material");
        const auto width = static_cast<float>(picture->width());
        const auto height = static_cast<float>(picture->height());
        const eng::Vector2 uv = material->GetTextureScale(PictureId());
        const eng::Vector2 view = zoomedIn_ ? GetZoomedInViewSize() : GetZoomedOutViewSize();
        // This is 1 while the scale was computed for the same view size, as in 200 / (0.5 * 400);
        // the layer's own scale does the enlarging.
        const float sx = view.x / (uv.x * width);
        const float sy = view.y / (uv.y * height);
        const eng::Vector2 centre{scroll_.x + pendingMove_.x, scroll_.y + pendingMove_.y};
        // The layer already scales by the zoom, so markers come to 4 * 0.75 = 3 against 2 zoomed
        // out: they grow by half while the picture doubles.
        const float markerScale = zoomedIn_ ? kZoomedInMarkerScale : 1.0f;
        const auto place = [&](mapview::MapMarker* marker, eng::Vector2 at) {
            if (marker == nullptr || marker->data() == nullptr)
                return;
            const eng::Vector2 d{at.x - centre.x, at.y - centre.y};
            // Entries count y upwards and the data downwards, and SetLocalPosition turns it back:
            // with centre (10, 5) and factors of 1 an entry at (30, 20) is stored as (20, -15) and
            // set at (20, 15).
            marker->data()->position = {d.x * sx, -d.y * sy};
            MapMarkerView::SetLocalPosition(marker->view(), marker->data()->position);
            if (MapMarkerView* markerView = marker->view())
                markerView->transform()->set_localScale({markerScale, markerScale, 1.0f});
        };
        place(playerMarker_.get(), origin_);
        const std::size_t count = entries_ ? entries_->size() : 0;
        for (std::size_t index = 0; index < count; ++index) {
            const MapViewObjectEntry& entry = (*entries_)[index];
            // If the owner has lengthened the shared list since SetMarkers, at() throws here: the
            // markers before that index are already placed and the step ends with a warning.
            place(markers_.at(index).get(), {entry.position.x, entry.position.y});
        }
    } catch (const std::exception& error) {
        Warn(error);
    }
}

}  // namespace game
