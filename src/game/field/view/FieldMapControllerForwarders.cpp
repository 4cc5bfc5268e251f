// The field camera's rendering forwarders: the two halves of the map view's layers and materials, shader
// values on map and object materials, the view texture's captures, the map panel's modes and the map's
// switchable objects, and the layer objects by list.

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/field/actors/PerspectiveFieldCamera.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/render/MapGraphics.h"
#include "game/field/render/MapObjectLayerRenderer.h"
#include "game/field/render/TransportEntry.h"
#include "game/field/render/TransportManager.h"
#include "game/field/view/FieldFilterManager.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/MapViewLayer.h"
#include "game/field/view/ShaderColourRequest.h"
#include "game/field/view/ShaderFloatRequest.h"
#include "game/field/view/ShaderKeywordRequest.h"
#include "game/system/input/GroupMember.h"
#include "game/system/input/ObjectGroupRegistry.h"

namespace game {

namespace {
// Both a null view and a view whose layer renderer is of some other type come out as null, since
// dynamic_cast yields null for either a null pointer or a mismatched type. Callers therefore need
// one null test, not two.
MapObjectLayerRenderer* ObjectLayerRendererOf(const MapViewLayer* view) {
    return view != nullptr ? dynamic_cast<MapObjectLayerRenderer*>(view->GetLayerRenderer()) : nullptr;
}
}  // namespace

// May be null, and so may its counterpart for the tilted view; the two are looked up afresh on
// each call. The methods below go through them as a pair and test each one separately, so a
// missing half does not keep the other from being updated.
MapObjectLayerRenderer* FieldMapController::GetLayerRendererA() const {
    return ObjectLayerRendererOf(flatMapView_.get());
}

MapObjectLayerRenderer* FieldMapController::GetLayerRendererB() const {
    return ObjectLayerRendererOf(tiltMapView_.get());
}

void FieldMapController::SetLayerEntryValues(std::int32_t a, std::int32_t b, bool flag, float x, float y) {
    for (MapObjectLayerRenderer* half : {GetLayerRendererA(), GetLayerRendererB()})
        if (half != nullptr)
            half->SetObjectLayerScroll(a, b, flag, x, y);
}

// Makes one call per id and per half, in ascending id order because the map is sorted. With ids 2
// and 5 and both halves present that is four calls; an empty map changes nothing.
void FieldMapController::ApplyLayerFloats(const std::string& shaderName,
                                          const std::map<std::int32_t, float>& floats) {
    for (MapObjectLayerRenderer* half : {GetLayerRendererA(), GetLayerRendererB()})
        if (half != nullptr)
            for (const auto& [id, value] : floats)
                half->SetObjectLayerFloat(shaderName, id, value);
}

void FieldMapController::ApplyLayerColours(const std::string& shaderName,
                                           const std::map<std::int32_t, eng::Color>& colours) {
    for (MapObjectLayerRenderer* half : {GetLayerRendererA(), GetLayerRendererB()})
        if (half != nullptr)
            for (const auto& [id, colour] : colours)
                half->SetObjectLayerColor(shaderName, id, colour);
}

void FieldMapController::ApplyLayerTint(const eng::Color& tint) {
    for (MapObjectLayerRenderer* half : {GetLayerRendererA(), GetLayerRendererB()})
        if (half != nullptr)
            half->SetSecondColor(tint);
}

// The plain number turns into a filled optional here, so even 0 counts as a given number. Passing
// no number at all is possible only through SetMaterialEntriesFiltered.
void FieldMapController::SetMaterialEntries(const std::string& key, std::int32_t number, float value) {
    SetMaterialEntriesFiltered(key, number, value);
}

// SetEntries takes the value before the number, the reverse of this signature. Both material sets
// must exist before this is called, as neither pointer is tested.
void FieldMapController::SetMaterialEntriesFiltered(const std::string& key,
                                                    std::optional<std::int32_t> number, float value) {
    layerMaterialsA_->SetEntries(key, value, number);
    layerMaterialsB_->SetEntries(key, value, number);
}

bool FieldMapController::TestMaterialEntries(const std::string& key, std::int32_t number) {
    // Both are asked, even when the first answers true.
    const bool first = layerMaterialsA_->TestEntries(key, number);
    const bool second = layerMaterialsB_->TestEntries(key, number);
    return first || second;
}

// The callback runs at once, on the caller's stack, and is not kept. It works on shared materials,
// so two renderers using the same material hand it over twice; a callback should give the same
// result when repeated.
void FieldMapController::ApplyMaterialCallback(
    const std::function<void(eng::Material&, std::int32_t layer)>& callback) {
    for (const eng::Ref<GroupMember>& member : ObjectGroupRegistry::Instance().GetAll()) {
        GroupMember* live = member.get();
        // A reference can be non-null while the engine object behind it is already destroyed, so
        // both tests are needed before gameObject() is used.
        if (live == nullptr || !eng::Alive(live))
            continue;
        // The layer is that of the member's own object and goes with every renderer found below
        // it, so a child on another layer is still reported with the member's layer.
        const std::int32_t layer = live->gameObject()->layer();
        for (eng::Renderer* renderer : live->gameObject()->GetComponentsInChildren<eng::Renderer>(true))
            if (eng::Material* material = renderer->sharedMaterial())
                callback(*material, layer);
    }
}

// Map chunks get the colours directly from each half, while object materials get them through the
// request, which carries the same filter, shader name and colours. Both routes must be given the
// same values or map and objects would differ.
void FieldMapController::SetShaderColours(const std::string& shaderName,
                                          const std::map<std::int32_t, eng::Color>& colours,
                                          const LayerFilter& layerFilter) {
    const ShaderColourRequest request{layerFilter, shaderName, colours};
    for (MapObjectLayerRenderer* half : {GetLayerRendererA(), GetLayerRendererB()})
        if (half != nullptr)
            half->SetChunkColors(shaderName, colours, layerFilter);
    // Capturing the request by reference holds only because ApplyMaterialCallback finishes with
    // the callback before it returns.
    ApplyMaterialCallback(
        [&request](eng::Material& material, std::int32_t layer) { request.Apply(material, layer); });
}

void FieldMapController::SetShaderFloats(const std::string& shaderName,
                                         const std::map<std::int32_t, float>& floats,
                                         const LayerFilter& layerFilter) {
    const ShaderFloatRequest request{layerFilter, shaderName, floats};
    for (MapObjectLayerRenderer* half : {GetLayerRendererA(), GetLayerRendererB()})
        if (half != nullptr)
            half->SetChunkFloats(shaderName, floats, layerFilter);
    ApplyMaterialCallback(
        [&request](eng::Material& material, std::int32_t layer) { request.Apply(material, layer); });
}

// The two switches are independent: with both false nothing is changed, with both true the layers
// are handled before the objects.
void FieldMapController::SetShaderKeyword(const std::string& shaderName, const std::string& keyword,
                                          bool enabled, bool toLayers, bool toObjects,
                                          const LayerFilter& layerFilter) {
    // The request is filled by position and takes enabled before keyword, whereas SetChunkKeyword
    // takes keyword before enabled.
    const ShaderKeywordRequest request{layerFilter, shaderName, enabled, keyword};
    if (toLayers) {
        for (MapObjectLayerRenderer* half : {GetLayerRendererA(), GetLayerRendererB()})
            if (half != nullptr)
                half->SetChunkKeyword(shaderName, keyword, enabled, layerFilter);
    }
    if (toObjects)
        ApplyMaterialCallback(
            [&request](eng::Material& material, std::int32_t layer) { request.Apply(material, layer); });
}

// Any nonzero secondMode counts as on, so 1 and 2 give the same capture. The mode is read at each
// call, not remembered from an earlier one.
bool FieldMapController::Capture(eng::Object* object) {
    return textureCapture_->CaptureObject(object, secondMode != 0);
}

bool FieldMapController::CaptureArea(eng::Object* start, eng::Object* end) {
    return textureCapture_->CaptureArea(start, end, secondMode != 0);
}

void FieldMapController::ResetCapture() {
    textureCapture_->Reset();
}

void FieldMapController::DrawCapture(eng::Object* object, float x, float y, std::int32_t count,
                                     eng::Object* extra) {
    textureCapture_->Draw(object, x, y, count, secondMode != 0, extra);
}

// HasInstance is asked first so that Instance() is not reached without one; false then also means
// that there was no map graphics to switch.
bool FieldMapController::SetPanelModeOff() {
    return MapGraphics::HasInstance() && MapGraphics::Instance()->SetPanelMode(0);
}

bool FieldMapController::SetPanelModeMap() {
    if (!MapGraphics::HasInstance())
        return false;
    MapGraphics& graphics = *MapGraphics::Instance();
    // The panel is set up and its visibility decided before the mode is switched, and only the
    // result of that last step is returned.
    graphics.SetUpPanel(this, areaState_.get(), panelObject.get());
    graphics.SetVisible(IsLinkedValueZero());
    return graphics.SetPanelMode(1);
}

bool FieldMapController::SetPanelModeAlternate() {
    return MapGraphics::HasInstance() && MapGraphics::Instance()->SetPanelMode(2);
}

// Touches only entries of the current map whose kind is not 1. On map 12, an entry of kind 0 with
// map id 12 is switched, while one of kind 1 or one with map id 13 keeps its state.
void FieldMapController::SwitchMapObjects(bool on) {
    const FieldEntity* map = GetCurrentMap();
    if (map == nullptr || areaState_ == nullptr)
        return;
    const std::int32_t mapId = map->GetId();
    // The callback supplies just the id; the entry is looked up again for its map id and actor,
    // and its own kind is used, not the one passed in.
    areaState_->ForEachEntry([this, mapId, on](std::int32_t id, std::int32_t /*kind*/) {
        TransportEntry* entry = areaState_->Find(id);
        if (entry == nullptr || entry->kind == 1 || entry->mapId != mapId)
            return;
        if (FieldActor* actor = entry->actor.get(); actor != nullptr && eng::Alive(actor))
            actor->gameObject()->SetActive(on);
    });
}

namespace {

// Turns a missing camera into an exception for calls that cannot do without one. The methods that
// test GetPerspectiveCamera() themselves skip the camera step quietly instead, so choosing between
// the two decides what a caller sees on a field without this camera.
PerspectiveFieldCamera& RequireCamera(PerspectiveFieldCamera* camera) {
    if (camera == nullptr)
        throw eng::NullReferenceException("FieldMapController: the field has no perspective camera");
    return *camera;
}

}  // namespace

void FieldMapController::SetPerspectiveTarget(const std::string& key, std::int32_t setting) {
    PerspectiveFieldCamera& camera = RequireCamera(GetPerspectiveCamera());
    // The setting is handed over before the bounds are applied for the same key, so the bounds
    // step already finds it in place.
    camera.SetTarget(key, setting);
    camera.ApplyTargetBounds(key);
}

void FieldMapController::SetPerspectiveValue(const std::string& key, float value) {
    RequireCamera(GetPerspectiveCamera()).SetValue(key, value);
}

void FieldMapController::SetPerspectiveFloat(float value) {
    if (PerspectiveFieldCamera* camera = GetPerspectiveCamera())
        camera->ApplyFloat(value);
}

// The view is rendered first and the camera scaled afterwards, with the same factor. Without a
// perspective camera the texture is still returned and only the scaling is left out.
eng::RenderTexture* FieldMapController::RenderViewScaled(eng::Object* target, float scale) {
    eng::RenderTexture* texture = RenderView(target, scale);
    if (PerspectiveFieldCamera* camera = GetPerspectiveCamera())
        camera->ScaleView(scale);
    return texture;
}

void FieldMapController::ApplyPerspectiveParameter(float value) {
    RequireCamera(GetPerspectiveCamera()).ApplyParameter(value);
}

void FieldMapController::SetPerspectiveBlend(float blend) {
    if (PerspectiveFieldCamera* camera = GetPerspectiveCamera())
        camera->SetBlend(blend);
}

void FieldMapController::SetPerspectiveFov(float fieldOfView) {
    RequireCamera(GetPerspectiveCamera()).SetFieldOfViewRaw(fieldOfView);
}

eng::Vector3 FieldMapController::SetPerspectiveCameraOffset(const eng::Vector3& position) {
    return RequireCamera(GetPerspectiveCamera()).SetCameraLocalPosition(position);
}

// Without a camera the answer is a zero vector, which a caller cannot tell from a real zero
// result. SetPerspectiveCameraOffset throws in that case.
eng::Vector3 FieldMapController::SetPerspectiveScaleX(float x) {
    PerspectiveFieldCamera* camera = GetPerspectiveCamera();
    return camera != nullptr ? camera->SetPlaneWidthScale(x) : eng::Vector3{};
}

// The area state is tested before the camera, so when both are missing the exception names the
// area state.
void FieldMapController::ShowCellAllowedState() {
    if (areaState_ == nullptr)
        throw eng::NullReferenceException("FieldMapController: the field has no area state");
    RequireCamera(GetPerspectiveCamera())
        .BeginZoomChange(IsCellAllowedForArea(areaState_->GetCurrentId()), 1.0f);
}

// Never returns null: a missing target holder and an unknown id both end in the same exception.
// The message names the id before the list, so list 2 and id 7 read as "layer object 7 in list 2".
FieldFilter* FieldMapController::GetLayerObject(std::int32_t list, std::int32_t id) const {
    FieldFilter* found = layerTargets_ != nullptr ? layerTargets_->FindFilter(list, id) : nullptr;
    if (found == nullptr)
        throw eng::KeyNotFoundException(fmt::format("The field has no layer object {} in list {}", id, list));
    return found;
}

}  // namespace game
