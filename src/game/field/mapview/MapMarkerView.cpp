/*
 * Makes marker views from a template and writes a marker's position, icon and facing to the scene.
 * The static setters take the view as an argument and do nothing when it is null, so MapMarker and
 * MapViewWidget can call them without checking first.
 */
#include "game/field/mapview/MapMarkerView.h"

#include <cmath>
#include <numbers>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace game {

MapMarkerView* MapMarkerView::Create(eng::GameObject* prefab, eng::Transform* parent) {
    if (prefab == nullptr)
        throw eng::InvalidOperationException("MapMarkerView: no marker template to copy");
    eng::GameObject* copy = eng::Instantiate(prefab, parent);
    // The copy is switched on even when the template itself is inactive; MapMarker::Reset hides it
    // again until data is applied.
    copy->SetActive(true);
    auto* view = copy->GetComponent<MapMarkerView>();
    return view != nullptr ? view : copy->AddComponent<MapMarkerView>();
}

void MapMarkerView::SetLocalPosition(MapMarkerView* view, const eng::Vector2& position) {
    if (view != nullptr)
        view->transform()->set_localPosition({position.x, -position.y, 0.0f});
}

void MapMarkerView::SetIcon(MapMarkerView* view, eng::Sprite* sprite, float sizeFactor) {
    if (view == nullptr || !view->icon)
        return;
    view->icon->set_sprite(sprite);
    view->icon->gameObject()->SetActive(sprite != nullptr);
    if (sprite == nullptr)
        return;
    if (auto* rect = dynamic_cast<eng::RectTransform*>(view->icon->transform()))
        rect->set_sizeDelta({sprite->rect().width * sizeFactor, sprite->rect().height * sizeFactor});
}

void MapMarkerView::SetDirection(MapMarkerView* view, const eng::Vector2& direction) {
    if (view == nullptr || !view->arrow || (direction.x == 0.0f && direction.y == 0.0f))
        return;
    // Euler takes degrees, counted from the positive x axis: (0, 1) gives 90 and (-1, 0) gives
    // 180.
    const float degrees = std::atan2(direction.y, direction.x) * 180.0f / std::numbers::pi_v<float>;
    view->arrow->set_localRotation(eng::Quaternion::Euler(0.0f, 0.0f, degrees));
}

}  // namespace game
