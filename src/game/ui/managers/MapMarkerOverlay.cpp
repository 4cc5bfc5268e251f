/*
 * Draws the area map by pairing sprite widgets with point data. Setup has to run first, as it
 * makes the slots and the player's point, and Release takes them down. The overlay owns the
 * points, while a slot only borrows one through a plain pointer, so slots are let go before their
 * points. RefreshSlot is the common step that turns a point into a widget's position, icon and
 * visibility. The background has its own path, from a request through its load callback to
 * ShowBackground.
 */
#include "game/ui/managers/MapMarkerOverlay.h"

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Sprite.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/assets/AssetLoader.h"
#include "game/ui/managers/IMapIconSource.h"

namespace game {

namespace {
constexpr std::int32_t kIconScale = 2;
constexpr std::int32_t kPlayerIcon = 0;
constexpr std::int32_t kMarkerIcon = 3;

// Reflects an anchor or pivot through the centre of the 0 to 1 square: (0, 0.25) becomes (1,
// 0.75).
eng::Vector2 Mirrored(const eng::Vector2& v) {
    return {1.0f - v.x, 1.0f - v.y};
}
}  // namespace

void MapMarkerOverlay::Setup(IMapIconSource* source) {
    iconSource = source;
    pool.clear();
    zoomIndex = 0;
    // Throws when there is no background image, so the scene has to provide one before Setup; no
    // slot has been made at this point.
    SetZoom(0);
    CreateSlotPool();
    SetVisible(false);
    if (sideImage)
        sideImage->gameObject()->SetActive(false);
    backgroundGroup.clear();
    backgroundName.clear();
    backgroundSprite = nullptr;
    // The player's slot stays outside the pool, so SetTargets does not hand it to a map point.
    playerSlot = CreateSlot();
    playerSlot.Release();
    playerPoint = std::make_unique<MapPointData>();
    playerSlot.content = playerPoint.get();
    markers.clear();
    markerPoints.clear();
    if (background)
        background->onPressed = [this] { NextZoom(); };
}

void MapMarkerOverlay::Release() {
    iconSource = nullptr;
    backgroundSprite = nullptr;
    // The press action captures this overlay, so it is removed while the view can still be reached
    // through the reference dropped below.
    if (background)
        background->onPressed = nullptr;
    background = nullptr;
    slotPrefab = nullptr;
    slotParent = nullptr;
    mirrorRect = nullptr;
    if (sideImage) {
        sideImage->set_sprite(nullptr);
        sideImage = nullptr;
    }
    for (SpriteSlot& slot : pool)
        slot.Destroy();
    pool.clear();
    playerSlot.Destroy();
    playerPoint.reset();
    for (auto& [id, slot] : markers) {
        slot.Release();
        if (slot.widget)
            eng::Object::Destroy(slot.widget->gameObject());
    }
    // The slots go before the points they borrow: these before markerPoints, and the pool above
    // before ClearTargets frees the targets.
    markers.clear();
    markerPoints.clear();
    ClearTargets();
}

SpriteSlot MapMarkerOverlay::CreateSlot() {
    SpriteSlot slot;
    slot.widget = SpriteWidget::Create(slotPrefab.get(), slotParent.get());
    return slot;
}

void MapMarkerOverlay::CreateSlotPool() {
    for (std::int32_t i = 0; i < kPoolSize; ++i)
        pool.push_back(CreateSlot());
}

void MapMarkerOverlay::SetTargets(std::vector<std::unique_ptr<MapPointData>> points, bool force) {
    HideAllSlots();
    // The old points are freed only after the slots showing them have been released.
    ClearTargets();
    targets = std::move(points);
    // PickFreeSlot relies on there being at least one slot per point. The pool only grows here: 35
    // points on 30 slots add 5, which stay for later calls.
    while (pool.size() < targets.size())
        pool.push_back(CreateSlot());
    for (SpriteSlot& slot : pool)
        slot.Release();
    std::vector<bool> taken(pool.size(), false);
    for (const std::unique_ptr<MapPointData>& point : targets) {
        if (!point)
            throw eng::NullReferenceException("MapMarkerOverlay: a null map point");
        const std::size_t index = PickFreeSlot(taken, point->flagA);
        taken[index] = true;
        pool[index].content = point.get();
        RefreshSlot(&pool[index], force);
    }
    ShowTargetSlots(force);
}

// Searches for the first free slot from either end: with 30 free slots, successive calls give 0,
// 1, 2 or, from the end, 29, 28, 27. Finding none throws, which cannot happen while the pool is at
// least as large as the number of points.
std::size_t MapMarkerOverlay::PickFreeSlot(const std::vector<bool>& taken, bool fromTheEnd) const {
    // Later slots are later siblings, so flagged points, taken from the end, draw over the others.
    if (fromTheEnd) {
        for (std::size_t i = taken.size(); i-- > 0;)
            if (!taken[i])
                return i;
    } else {
        for (std::size_t i = 0; i < taken.size(); ++i)
            if (!taken[i])
                return i;
    }
    throw eng::InvalidOperationException("MapMarkerOverlay: no free slot");
}

void MapMarkerOverlay::ShowTargetSlots(bool force) {
    for (std::size_t i = 0; i < targets.size() && i < pool.size(); ++i) {
        MapPointData* point = targets[i].get();
        if (point == nullptr)
            throw eng::NullReferenceException("MapMarkerOverlay: a null map point");
        pool[i].content = point;
        if (pool[i].widget)
            pool[i].widget->gameObject()->SetActive(force || point->flagA);
    }
}

void MapMarkerOverlay::ClearTargets() {
    for (std::unique_ptr<MapPointData>& point : targets) {
        if (!point)
            throw eng::NullReferenceException("MapMarkerOverlay: a null map point");
        point->ClearLists();
        point.reset();
    }
    targets.clear();
}

void MapMarkerOverlay::HideAllSlots() {
    for (SpriteSlot& slot : pool)
        slot.Release();
}

// Without force, the point's visible flag decides whether the widget shows, and its icon is param.
// With force it is shown regardless, and flagA chooses the code: with param 5 and mode 2, a set
// flag gives 5 and a clear one gives 2.
void MapMarkerOverlay::RefreshSlot(SpriteSlot* slot, bool force) {
    if (slot == nullptr || slot->content == nullptr)
        return;
    const MapPointData& point = *slot->content;
    SpriteWidget* widget = slot->widget.get();
    if (widget == nullptr)
        return;
    widget->SetPosition(eng::Vector3(point.position.x, point.position.y, 0.0f));
    // Every refresh resets the direction, so a caller that wants another one must set it
    // afterwards, as SetPlayerMarker and UpdateMarker do.
    widget->SetDirection(0, 0.0f);
    std::int32_t code = point.param;
    if (force) {
        widget->gameObject()->SetActive(true);
        code = point.flagA ? point.param : point.mode;
    } else {
        widget->gameObject()->SetActive(point.visible);
    }
    widget->SetSprite(iconSource != nullptr ? iconSource->GetIconSprite(code) : nullptr, kIconScale);
    // flagB turns off the image alone; the object stays as active as it was set above.
    widget->SetImageEnabled(!point.flagB);
}

void MapMarkerOverlay::SetPlayerMarker(const eng::Vector3& position, std::int32_t heading, float angle,
                                       bool visible) {
    // The player's point exists only between Setup and Release, so a call outside that span does
    // nothing.
    if (!playerPoint)
        return;
    playerPoint->position = eng::Vector2(position.x, position.y);
    playerPoint->visible = visible;
    playerPoint->param = kPlayerIcon;
    RefreshSlot(&playerSlot, false);
    if (playerSlot.widget) {
        playerSlot.widget->SetDirection(heading, angle);
        // The last sibling draws over the others, so the player is moved there again on each
        // update, past widgets made since.
        playerSlot.widget->transform()->SetAsLastSibling();
    }
}

void MapMarkerOverlay::BringPlayerToFront() {
    if (playerSlot.widget)
        playerSlot.widget->transform()->SetAsLastSibling();
}

void MapMarkerOverlay::AddMarker(std::int32_t id) {
    SpriteSlot slot = CreateSlot();
    slot.Release();
    auto point = std::make_unique<MapPointData>(kMarkerIcon);
    // This pointer stays good after the move below, which passes on ownership without relocating
    // the point.
    slot.content = point.get();
    // A replaced marker's widget stays in the scene, as the display expects.
    markers[id] = slot;
    // Stored after the slot, so when an id is replaced the old point is freed only once the map's
    // slot no longer refers to it.
    markerPoints[id] = std::move(point);
}

void MapMarkerOverlay::UpdateMarker(std::int32_t id, const eng::Vector3& position, bool visible) {
    auto it = markers.find(id);
    if (it == markers.end() || it->second.content == nullptr)
        return;
    MapPointData& point = *it->second.content;
    point.position = eng::Vector2(position.x, position.y);
    point.visible = visible;
    // Undoes an earlier HideMarker, so the image comes back on; whether the object is active still
    // depends on visible.
    point.flagB = false;
    RefreshSlot(&it->second, false);
    if (it->second.widget)
        it->second.widget->SetDirection(2, 0.0f);
}

void MapMarkerOverlay::HideMarker(std::int32_t id) {
    auto it = markers.find(id);
    if (it == markers.end() || it->second.content == nullptr)
        return;
    it->second.content->flagB = true;
    RefreshSlot(&it->second, false);
}

void MapMarkerOverlay::SetVisible(bool visible) {
    gameObject()->SetActive(visible);
}

void MapMarkerOverlay::SetSideImageActive(bool active) {
    if (sideImage)
        sideImage->gameObject()->SetActive(active);
}

void MapMarkerOverlay::HideBackground() {
    if (background)
        background->gameObject()->SetActive(false);
}

void MapMarkerOverlay::RequestBackground(AssetLoadRequest* request) {
    HideBackground();
    if (request == nullptr)
        return;
    if (request->group == backgroundGroup && request->name == backgroundName) {
        ShowBackground();
        return;
    }
    backgroundSprite = nullptr;
    // The callback holds a plain pointer to this overlay, which must therefore still exist when
    // the request completes.
    request->onLoaded = [this](const std::string& group, const std::string& name) {
        LoadBackground(group, name);
    };
}

void MapMarkerOverlay::LoadBackground(const std::string& group, const std::string& name) {
    backgroundSprite = AssetLoader::Instance()->GetByName<eng::Sprite>(group, name);
    // The names are recorded on arrival and not when requested, so RequestBackground compares with
    // the picture last fetched.
    backgroundGroup = group;
    backgroundName = name;
    ShowBackground();
}

void MapMarkerOverlay::ShowBackground() {
    if (!background)
        return;
    // Assigned even when null, so the image does not keep an earlier picture.
    if (background->backgroundImage)
        background->backgroundImage->set_sprite(backgroundSprite.get());
    if (backgroundSprite) {
        background->gameObject()->SetActive(true);
        return;
    }
    eng::Debug::LogError("MapMarkerOverlay: the area picture " + backgroundGroup + "/" + backgroundName +
                         " is not loaded; the background stays hidden");
}

// A step outside the table is ignored. The scale is found in two lookups, step to ZoomOrder to
// ZoomScales, so step 1 gives 1.5 with the initial tables. zoomIndex is not changed here, so
// NextZoom goes on from its own last step.
void MapMarkerOverlay::SetZoom(std::int32_t step) {
    if (step < 0 || step >= static_cast<std::int32_t>(ZoomOrder.size()))
        return;
    if (!background || !background->backgroundImage)
        throw eng::NullReferenceException("MapMarkerOverlay: no background image to zoom");
    const float scale = ZoomScales[static_cast<std::size_t>(ZoomOrder[static_cast<std::size_t>(step)])];
    background->backgroundImage->transform()->set_localScale(eng::Vector3(scale, scale, 1.0f));
}

void MapMarkerOverlay::NextZoom() {
    // Wraps after the last step: from 2, (2 + 1) % 3 gives 0.
    zoomIndex = (zoomIndex + 1) % static_cast<std::int32_t>(ZoomOrder.size());
    SetZoom(zoomIndex);
}

void MapMarkerOverlay::ApplyAnchorLayout(const eng::RectTransform& source) {
    CopyAnchors(transform(), source);
    if (background)
        CopyAnchors(background->transform(), source);
    // The mirrored rect gets the opposite corner: a source anchored at (0, 1) puts it at (1, 0).
    if (mirrorRect) {
        mirrorRect->set_anchorMin(Mirrored(source.anchorMin()));
        mirrorRect->set_anchorMax(Mirrored(source.anchorMax()));
        mirrorRect->set_pivot(Mirrored(source.pivot()));
    }
    // A negative x scale flips the image for a source anchored left of the middle: anchor x 0
    // gives -1, and anchor x 1 gives 1.
    if (sideImage)
        sideImage->transform()->set_localScale(
            eng::Vector3(eng::Mathf::Sign(source.anchorMin().x - 0.5f), 1, 1));
}

void MapMarkerOverlay::CopyAnchors(eng::Transform* target, const eng::RectTransform& source) {
    auto* rect = dynamic_cast<eng::RectTransform*>(target);
    // A null target fails the cast as well, so it ends in the same exception.
    if (rect == nullptr)
        throw eng::InvalidOperationException("MapMarkerOverlay: the anchors' target is not a rect transform");
    rect->set_anchorMin(source.anchorMin());
    rect->set_anchorMax(source.anchorMax());
    rect->set_pivot(source.pivot());
}

}  // namespace game
