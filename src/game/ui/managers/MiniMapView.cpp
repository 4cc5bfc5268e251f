/*
 * Fits the field map texture into the mini-map image, clips it to the map through material copies,
 * and places marker widgets over it at the same scale. Setup has to run before SetMapSize, which
 * needs the image's texture and viewSize and produces visibleSize. The ratio of viewSize to
 * visibleSize then turns map pixels into view units for the point markers and the player's marker.
 * Points, slots and slot contents are parallel lists matched by index.
 */
#include "game/ui/managers/MiniMapView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/managers/FieldViewConstants.h"
#include "game/ui/managers/IFieldMapInfo.h"
#include "game/ui/managers/MapTracker.h"
#include "game/ui/managers/SpriteWidget.h"

namespace game {

namespace {
constexpr float kTile = 16.0f;

// Gives zero for a null texture or another texture kind, which SetMapSize takes as nothing to fit.
eng::Vector2 TextureSize(const eng::Texture* texture) {
    if (const auto* plain = dynamic_cast<const eng::Texture2D*>(texture))
        return {static_cast<float>(plain->width()), static_cast<float>(plain->height())};
    if (const auto* render = dynamic_cast<const eng::RenderTexture*>(texture))
        return {static_cast<float>(render->width()), static_cast<float>(render->height())};
    return {0.0f, 0.0f};
}

eng::Vector2 SizeOf(const eng::Component& component) {
    if (const auto* rect = dynamic_cast<const eng::RectTransform*>(component.transform()))
        return rect->sizeDelta();
    return {0.0f, 0.0f};
}
}  // namespace

void MiniMapView::ReplaceMaterial(eng::Graphic& graphic, eng::Texture* texture) {
    // The properties are written to a new material, so the one the graphic had keeps its own
    // values.
    eng::Material* copy = graphic.material() != nullptr ? eng::Material::CreateCopy(*graphic.material())
                                                        : eng::Material::Create("UI/Default");
    copy->set_name((graphic.material() != nullptr ? graphic.material()->name() : std::string("Material")) +
                   kCopySuffix);
    copy->SetTexture(kMapTextureProperty, texture);
    copy->SetTexture(kMaskTextureProperty, maskTexture.get());
    graphic.set_material(copy);
}

void MiniMapView::Setup(IFieldMapInfo* map, eng::Texture* texture) {
    iconSource = map;
    if (mapImage) {
        ReplaceMaterial(*mapImage, texture);
        mapImage->set_texture(texture);
        viewSize = SizeOf(*mapImage);
    }
    if (frameGraphic)
        ReplaceMaterial(*frameGraphic, frameTexture.get());
    playerMarker.widget =
        SpriteWidget::Create(playerMarkerTemplate.get(), markerParent ? markerParent->transform() : nullptr);
    playerMarker.Release();
    playerPoint = std::make_unique<MapPointData>(0);
    playerPoint->visible = true;
    // The slot holds a plain pointer; playerPoint keeps the content alive and has to outlast its
    // use.
    playerMarker.content = playerPoint.get();
    RefreshMarker(&playerMarker);
}

void MiniMapView::Teardown() {
    if (mapImage) {
        // Destroyed while the graphic still refers to it, because clearing the material first
        // would lose the pointer.
        if (mapImage->material() != nullptr)
            eng::Object::Destroy(mapImage->material());
        mapImage->set_material(nullptr);
        mapImage->set_texture(nullptr);
    }
    if (frameGraphic) {
        if (frameGraphic->material() != nullptr)
            eng::Object::Destroy(frameGraphic->material());
        frameGraphic->set_material(nullptr);
    }
}

void MiniMapView::SetMapSize(std::int32_t widthTiles, std::int32_t heightTiles) {
    if (!mapImage)
        return;
    const eng::Vector2 texture = TextureSize(mapImage->texture());
    const float tw = texture.x;
    const float th = texture.y;
    if (tw <= 0.0f || th <= 0.0f)
        return;  // no texture to fit: nothing changes
    // Red carries the horizontal limit and green the vertical one, as fractions of the texture; 0
    // to 1 clips nothing.
    eng::Color clipMin(0, 0, 0, 0);
    eng::Color clipMax(1, 1, 0, 0);
    eng::Vector2 scale(1.0f, 1.0f);
    const float a = static_cast<float>(widthTiles);
    const float b = static_cast<float>(heightTiles);
    const float n = static_cast<float>(std::max(widthTiles, heightTiles));
    const eng::Vector2 view = FieldViewConstants::viewSize;
    // Fraction of the texture shown: the map's longer side, capped by the field view but never
    // less than the image's own size. With a 1024 pixel texture, a 20 by 40 tile map, a 480 pixel
    // field view and a 200 unit image, it is max(min(640, 480), 200) / 1024 = 0.46875, so 480
    // pixels are visible.
    const float fracW = std::max(std::min(kTile * n / tw, view.x / tw), viewSize.x / tw);
    const float fracH = std::max(std::min(kTile * n / th, view.y / th), viewSize.y / th);
    const eng::Rect uv((1.0f - fracW) * 0.5f, (1.0f - fracH) * 0.5f, fracW, fracH);
    visibleSize = eng::Vector2(fracW * tw, fracH * th);
    // A window wider (or taller) than the map: the mask is stretched over the map and the clip hides the
    // rest.
    if (fracW > kTile * a / tw) {
        // Continuing those numbers, the map is 320 pixels wide: scale.x is 480 / 320 = 1.5 and cx
        // is (1024 - 320) / 1024 / 2 = 0.34375, so the clip runs from 0.34375 to 0.65625.
        scale.x = visibleSize.x / (kTile * a);
        const float cx = (tw - kTile * a) / tw * 0.5f;
        clipMin.r = cx;
        clipMax.r = 1.0f - cx;
    }
    if (fracH > kTile * b / th) {
        scale.y = visibleSize.y / (kTile * b);
        const float cy = (th - kTile * b) / th * 0.5f;
        clipMin.g = cy;
        clipMax.g = 1.0f - cy;
    }
    // Keeps the scaled mask centred: a scale of 1.5 gives an offset of -0.25, so the mask spans
    // the middle two thirds of the frame.
    const eng::Vector2 offset((1.0f - scale.x) * 0.5f, (1.0f - scale.y) * 0.5f);
    float snap = 1.0f;
    eng::FilterMode filter = eng::FilterMode::Bilinear;
    // Only the horizontal size decides. At one texture pixel per view unit point sampling is used;
    // a larger window is shrunk and stays bilinear, with the snap off while it is narrower than
    // the field view.
    if (viewSize.x == visibleSize.x) {
        snap = 0.0f;
        filter = eng::FilterMode::Point;
    } else if (viewSize.x < visibleSize.x && visibleSize.x < view.x) {
        snap = 0.0f;
    }
    if (mapImage->texture() != nullptr)
        mapImage->texture()->filterMode = filter;
    if (eng::Material* material = mapImage->material()) {
        material->SetFloat(kPixelSnapProperty, snap);
        material->SetColor(kClipMinProperty, clipMin);
        material->SetColor(kClipMaxProperty, clipMax);
    }
    if (frameGraphic && frameGraphic->material() != nullptr) {
        const int mask = eng::Shader::PropertyToID(kMaskTextureProperty);
        frameGraphic->material()->SetTextureScale(mask, scale);
        frameGraphic->material()->SetTextureOffset(mask, offset);
    }
    mapImage->uvRect = uv;
}

void MiniMapView::SetMarkers(std::vector<MiniMapPointSource> points) {
    markerPoints = std::move(points);
    ClearMarkers();
    for (const MiniMapPointSource& source : markerPoints) {
        SpriteSlot slot;
        slot.widget =
            SpriteWidget::Create(markerTemplate.get(), markerParent ? markerParent->transform() : nullptr);
        slot.Release();
        // Allocated separately so that slot.content stays valid when the vectors grow or the
        // unique_ptr is moved. The point's position is not copied here; UpdateMarkers takes it
        // from markerPoints.
        auto content = std::make_unique<MapPointData>(source.iconCode);
        content->visible = source.visible;
        slot.content = content.get();
        RefreshMarker(&slot);
        if (slot.widget)
            slot.widget->SetDirectionFromVector(source.direction, 0.0f);
        markers.push_back(slot);
        markerContents.push_back(std::move(content));
    }
}

void MiniMapView::ClearMarkers() {
    // Slots go before the contents they point to. markerPoints is kept, which is why UpdateMarkers
    // bounds its loop by both lists.
    for (SpriteSlot& slot : markers)
        slot.Destroy();
    markers.clear();
    markerContents.clear();
}

void MiniMapView::RefreshMarker(SpriteSlot* slot) {
    if (slot == nullptr || slot->content == nullptr || !slot->widget)
        return;
    const MapPointData& content = *slot->content;
    slot->widget->gameObject()->SetActive(content.visible);
    slot->widget->SetPosition(eng::Vector3(content.position.x, content.position.y, 0.0f));
    slot->widget->SetSprite(iconSource != nullptr ? iconSource->GetMarkerSprite(content.param) : nullptr,
                            kIconScale);
}

void MiniMapView::UpdateMarkers(const IFieldMapInfo& map, const eng::Vector3& playerWorld) {
    if (!IsSized())
        return;
    const eng::Vector2 view = FieldViewConstants::viewSize;
    const eng::Vector2 origin = map.GetOriginOffset();
    const float px = playerWorld.x + origin.x;
    const float py = playerWorld.y + origin.y;
    const float mapW = kTile * static_cast<float>(map.GetWidth());
    const float mapH = kTile * static_cast<float>(map.GetHeight());
    // A non-zero loop value lets the view centre follow the player past the map's edge; otherwise
    // it is held so the view stays on the map.
    const float cx = map.GetLoop(3) != 0 ? px : MapTracker::HoldInsideMap(px, mapW, view.x);
    const float cy = map.GetLoop(4) != 0 ? py : MapTracker::HoldInsideMap(py, mapH, view.y);
    const float sx = viewSize.x / visibleSize.x;
    const float sy = viewSize.y / visibleSize.y;
    const float dx = eng::Mathf::Sign(cx);
    const float dy = eng::Mathf::Sign(cy);
    // Half the field view plus a margin of 32 pixels, two tiles, so a point is wrapped before it
    // comes into view.
    const eng::Vector2 reach(view.x * 0.5f + 32.0f, view.y * 0.5f + 32.0f);
    for (std::size_t i = 0; i < markerPoints.size() && i < markers.size(); ++i) {
        float x = markerPoints[i].position.x;
        float y = markerPoints[i].position.y;
        // With a 640 pixel map, a 480 pixel view and cx = 250, a point at -200 gives |272 + 250 +
        // 200| = 722, over 640, so it moves to 440: 190 from the centre instead of 450. A map no
        // wider than the view is not wrapped.
        if (map.GetLoop(1) != 0 && mapW > view.x && std::fabs(reach.x * dx + cx - x) > mapW)
            x += mapW * dx;
        if (map.GetLoop(2) != 0 && mapH > view.y && std::fabs(reach.y * dy + cy - y) > mapH)
            y += mapH * dy;
        SpriteSlot& slot = markers[i];
        if (slot.content == nullptr)
            continue;
        // The vertical difference is reversed, so a point with a greater y gets a smaller y in the
        // view.
        slot.content->position = eng::Vector2(sx * (x - cx), sy * (cy - y));
        if (slot.widget)
            slot.widget->SetPosition(eng::Vector3(slot.content->position.x, slot.content->position.y, 0.0f));
    }
}

void MiniMapView::SetPlayerMarker(const eng::Vector2& position, std::int32_t heading) {
    if (!IsSized() || playerPoint == nullptr)
        return;
    // Only scaled: unlike the point markers, the position is not taken relative to a view centre
    // here.
    playerPoint->position =
        eng::Vector2(viewSize.x / visibleSize.x * position.x, viewSize.y / visibleSize.y * position.y);
    if (playerMarker.widget) {
        playerMarker.widget->SetPosition(
            eng::Vector3(playerPoint->position.x, playerPoint->position.y, 0.0f));
        playerMarker.widget->SetDirection(heading, 0.0f);
    }
}

}  // namespace game
