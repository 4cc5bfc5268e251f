/*
 * Turns picture layers of a tile map into scrolling planes and drives them each frame. The static
 * functions read a layer record into settings, a form and an overlay name, which are the inputs
 * Add needs to build a plane object under this one. Planes that were set up successfully are kept
 * in planes_, which the lookups, the log text and LateUpdate all walk, skipping empty references.
 * LateUpdate does nothing until a camera is available.
 */
#include "game/field/map/MapPlaneSet.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <string_view>

#include "engine/core/Errors.h"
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
#include "game/field/map/OverlayMapPlane.h"
#include "game/field/map/TwinMapPlane.h"

namespace game {

// The prefix alone decides, so a picture layer with just "plane.form" counts too, even though that
// names no field of the settings.
bool MapPlaneSet::IsPlaneLayer(const MapLayerRecord& layer) {
    return layer.IsImageLayer() &&
           std::any_of(layer.properties.begin(), layer.properties.end(),
                       [](const MapProperty& property) { return property.name.starts_with("plane."); });
}

MapPlaneLayer MapPlaneSet::PlaneLayerOf(const MapLayerRecord& layer, std::int32_t widthTiles,
                                        std::int32_t heightTiles) {
    // The layer's value and origin keep their defaults of 0 here; just the settings and the map
    // size are filled in.
    MapPlaneLayer plane;
    PropertyApplier::Apply(plane.settings, layer.properties, kSettingsFilter);
    plane.widthTiles = widthTiles;
    plane.heightTiles = heightTiles;
    return plane;
}

namespace {

const MapProperty* FindProperty(const MapLayerRecord& layer, std::string_view name) {
    const auto found = std::find_if(layer.properties.begin(), layer.properties.end(),
                                    [&](const MapProperty& property) { return property.name == name; });
    return found != layer.properties.end() ? &*found : nullptr;
}

}  // namespace

MapPlaneSet::Form MapPlaneSet::FormOf(const MapLayerRecord& layer) {
    const MapProperty* form = FindProperty(layer, kFormProperty);
    // An empty value counts as no form at all, while any other unknown text is an error. The
    // comparison is exact, so "Twin" is rejected.
    if (form == nullptr || form->value.empty())
        return Form::Plain;
    if (form->value == "twin")
        return Form::Twin;
    if (form->value == "overlay")
        return Form::Overlay;
    throw eng::FormatException(fmt::format(
        "the picture plane '{}' has the unknown form '{}' (twin or overlay)", layer.name, form->value));
}

std::string MapPlaneSet::OverlayNameOf(const MapLayerRecord& layer) {
    const MapProperty* overlay = FindProperty(layer, kOverlayProperty);
    return overlay != nullptr ? overlay->value : std::string();
}

MapPlane* MapPlaneSet::Add(const std::string& name, eng::Texture2D* picture, const MapPlaneLayer& layer,
                           std::int32_t engineLayer, const eng::Material* material, Form form,
                           eng::Sprite* overlay) {
    // The object is made and parented before anything that can fail, which is why the rest of the
    // construction sits in the try block.
    eng::GameObject* object = eng::GameObject::Create(name);
    object->transform()->SetParent(transform(), false);
    MapPlane* plane = nullptr;
    try {
        const eng::Vector2 size = ScreenManager::Instance().GetLayerSize(1);
        if (form == Form::Plain) {
            plane = object->AddComponent<MapPlane>();
            MapPlane::CreateParts(*plane);
            plane->Setup(picture, layer, layer.value, layer.settings.id, size, engineLayer, 0, material);
        } else {
            // Both choices are held as a TwinMapPlane pointer, because an overlay plane is a twin
            // plane as well. The shared steps below can then treat them alike.
            auto* twin = form == Form::Overlay ? object->AddComponent<OverlayMapPlane>()
                                               : object->AddComponent<TwinMapPlane>();
            plane = twin;
            // The parts are created before Setup is called, and a twin needs its second set as
            // well.
            MapPlane::CreateParts(*twin);
            TwinMapPlane::CreateSecondParts(*twin);
            // The overlay's Setup takes the extra sprite, so it has to be called through the
            // overlay type. The two material arguments pass the same material for both sets of
            // parts.
            if (auto* overlaid = dynamic_cast<OverlayMapPlane*>(twin))
                overlaid->Setup(picture, layer, layer.value, layer.settings.id, size, engineLayer, 0,
                                material, material, overlay);
            else
                twin->Setup(picture, layer, layer.value, layer.settings.id, size, engineLayer, 0, material,
                            material);
        }
    } catch (...) {
        // A failure at any point in the block destroys the half-built object with its components,
        // then passes the same exception on. The list is untouched, since the plane is added to it
        // after the block.
        eng::Object::Destroy(object);
        throw;
    }
    planes_.emplace_back(plane);
    return plane;
}

bool MapPlaneSet::TweenOverlayScale(std::int32_t layerIndex, std::optional<float> from, float to,
                                    float seconds) {
    // The cast gives null both when no plane has the index and when the plane found is of another
    // form, so one test covers the two cases.
    auto* overlay = dynamic_cast<OverlayMapPlane*>(FindByLayer(layerIndex));
    if (overlay == nullptr)
        return false;
    if (from)
        overlay->TweenScale(*from, to, seconds);
    else
        overlay->TweenScaleTo(to, seconds);
    return true;
}

MapPlane* MapPlaneSet::FindByLayer(std::int32_t layerIndex) const {
    // The first match in the order of adding wins when several planes share an index.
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
        std::string form;
        // The overlay test must come before the twin test, because an overlay would pass the twin
        // test too and lose its scale from the text.
        if (const auto* overlay = dynamic_cast<const OverlayMapPlane*>(plane.get()))
            form = fmt::format("overlay at scale {:.2f}, ", overlay->scale);
        else if (dynamic_cast<const TwinMapPlane*>(plane.get()) != nullptr)
            form = "twin, ";
        // A plane without a texture is reported as 0x0 rather than read through a null pointer.
        text += fmt::format("{} ({}picture {}x{}, scrolls {}, repeat {}/{}, offset u {:.3f})",
                            plane->gameObject()->name(), form, plane->texture ? plane->texture->width() : 0,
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
    // The position is read once, so all planes follow the same view this frame; the camera's z is
    // not passed on.
    const eng::Vector3 view = camera->transform()->position();
    for (const eng::Ref<MapPlane>& plane : planes_) {
        if (!plane)
            continue;
        plane->UpdateScroll();
        plane->FollowView({view.x, view.y});
    }
}

void MapPlaneSet::OnDestroy() {
    // This drops the references and leaves the plane objects themselves alone.
    planes_.clear();
}

}  // namespace game
