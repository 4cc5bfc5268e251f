#include "game/field/map/MapPlaneSet.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "game/core/mapfile/MapLayerRecord.h"
#include "game/core/mapfile/PropertyApplier.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/map/MapPlane.h"
#include "game/field/map/MapPlaneLayer.h"

namespace game {

bool MapPlaneSet::IsPlaneLayer(const MapLayerRecord& layer) {
    return layer.IsImageLayer() &&
           std::any_of(layer.properties.begin(), layer.properties.end(),
                       [](const MapProperty& property) { return property.name.starts_with("plane."); });
}

MapPlaneLayer MapPlaneSet::PlaneLayerOf(const MapLayerRecord& layer, std::int32_t widthTiles,
                                        std::int32_t heightTiles) {
    MapPlaneLayer plane;
    PropertyApplier::Apply(plane.settings, layer.properties, kSettingsFilter);
    plane.widthTiles = widthTiles;
    plane.heightTiles = heightTiles;
    return plane;
}

MapPlane* MapPlaneSet::Add(const std::string& name, eng::Texture2D* picture, const MapPlaneLayer& layer,
                           std::int32_t engineLayer, const eng::Material* material) {
    eng::GameObject* object = eng::GameObject::Create(name);
    object->transform()->SetParent(transform(), false);
    auto* plane = object->AddComponent<MapPlane>();
    MapPlane::CreateParts(*plane);
    try {
        plane->Setup(picture, layer, layer.value, layer.settings.id,
                     ScreenManager::Instance().GetLayerSize(1), engineLayer, 0, material);
    } catch (...) {
        eng::Object::Destroy(object);
        throw;
    }
    planes_.emplace_back(plane);
    return plane;
}

MapPlane* MapPlaneSet::FindByLayer(std::int32_t layerIndex) const {
    for (const eng::Ref<MapPlane>& plane : planes_)
        if (plane && plane->layerIndex == layerIndex)
            return plane.get();
    return nullptr;
}

std::string MapPlaneSet::Describe() const {
    std::string text;
    for (const eng::Ref<MapPlane>& plane : planes_) {
        if (!plane)
            continue;
        const char* axes =
            plane->scrollsX ? (plane->scrollsY ? "x and y" : "x") : (plane->scrollsY ? "y" : "-");
        if (!text.empty())
            text += ", ";
        text += fmt::format("{} (picture {}x{}, scrolls {}, repeat {}/{}, offset u {:.3f})",
                            plane->gameObject()->name(), plane->texture ? plane->texture->width() : 0,
                            plane->texture ? plane->texture->height() : 0, axes, plane->repeatX,
                            plane->repeatY, plane->scroll.x);
    }
    return text;
}

void MapPlaneSet::LateUpdate() {
    if (!CameraManager::HasInstance())
        return;
    const eng::Ref<eng::Camera>& camera = CameraManager::Instance()->GetCamera00();
    if (!camera)
        return;
    const eng::Vector3 view = camera->transform()->position();
    for (const eng::Ref<MapPlane>& plane : planes_) {
        if (!plane)
            continue;
        plane->UpdateScroll();
        plane->FollowView({view.x, view.y});
    }
}

void MapPlaneSet::OnDestroy() {
    planes_.clear();
}

}  // namespace game
