// The field map controller's calls on its map views: the entry list's values and positions, the vector
// passed to every view, the shown view's limits and the view objects by id.

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/field/render/MapLayerRenderer.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/MapViewLayer.h"

namespace game {

namespace {

// The view's object of the id; an InvalidOperationException naming the view and the id when it has none.
MapViewObject& RequiredViewObject(MapViewLayer& view, std::int32_t id, const char* operation) {
    // Callers get a reference and need no null test; the operation name they pass serves only the
    // error text.
    MapViewObject* object = view.FindViewObject(id);
    if (object == nullptr)
        throw eng::InvalidOperationException(fmt::format(
            "FieldMapController::{}: the {} has no view object {}", operation, view.TypeName(), id));
    return *object;
}

}  // namespace

// Views that are not set are skipped, so the call also works while only some of the three exist.
// The same index goes to each of them.
void FieldMapController::SetMapEntryValues(std::int32_t index, std::int32_t a, std::int32_t b) {
    for (const eng::Ref<MapViewLayer>& view : {flatMapView_, tiltMapView_, fixedMapView_})
        if (MapViewLayer* layer = view.get())
            layer->SetEntryValues(index, a, b);
}

void FieldMapController::SetMapEntryOffset(std::int32_t index, std::int32_t x, std::int32_t y) {
    const eng::Vector3 position{static_cast<float>(x), static_cast<float>(y), 0.0f};
    for (const eng::Ref<MapViewLayer>& view : {flatMapView_, tiltMapView_, fixedMapView_})
        if (MapViewLayer* layer = view.get())
            layer->SetEntryOffset(index, position);
}

void FieldMapController::PassToMapViews(const eng::Vector2& vector, float value) {
    for (const eng::Ref<MapViewLayer>& view : {flatMapView_, tiltMapView_, fixedMapView_})
        if (MapViewLayer* layer = view.get())
            layer->PassVector(vector, value);
}

void FieldMapController::FadeLayerColors(const eng::Color& colour, float seconds) {
    // A view without a layer renderer is passed over, and the remaining views still get the fade.
    for (const eng::Ref<MapViewLayer>& view : {flatMapView_, tiltMapView_, fixedMapView_})
        if (MapViewLayer* layer = view.get())
            if (MapLayerRenderer* renderer = layer->GetLayerRenderer())
                renderer->FadeColor(colour, seconds);
}

std::int32_t FieldMapController::GetShownViewWidthLimit() const {
    // Any mode other than 0 counts as tilted, so 1 and 2 both read the tilted view. There is no
    // fallback: in mode 1 without a tilted view the limit is 0, even if the flat view exists. The
    // fixed view is not consulted.
    const MapViewLayer* shown = viewMode_ != 0 ? tiltMapView_.get() : flatMapView_.get();
    return shown != nullptr ? shown->GetWidthLimit() : 0;
}

std::int32_t FieldMapController::GetShownViewHeightLimit() const {
    const MapViewLayer* shown = viewMode_ != 0 ? tiltMapView_.get() : flatMapView_.get();
    return shown != nullptr ? shown->GetHeightLimit() : 0;
}

// The flat view is written first, then the tilted one, and each view that is set must know the id.
// If only the tilted view lacks it, the exception leaves the flat view already changed. The fixed
// view takes no part in the view object calls.
void FieldMapController::SetViewObjectValueA(std::int32_t id, std::int32_t value, float amount) {
    for (const eng::Ref<MapViewLayer>& view : {flatMapView_, tiltMapView_})
        if (MapViewLayer* layer = view.get()) {
            MapViewObject& object = RequiredViewObject(*layer, id, "SetViewObjectValueA");
            object.valueA = value;
            object.amountA = amount;
        }
}

void FieldMapController::SetViewObjectValueB(std::int32_t id, std::int32_t value, float amount) {
    for (const eng::Ref<MapViewLayer>& view : {flatMapView_, tiltMapView_})
        if (MapViewLayer* layer = view.get()) {
            MapViewObject& object = RequiredViewObject(*layer, id, "SetViewObjectValueB");
            object.valueB = value;
            object.amountB = amount;
        }
}

// The flag becomes the third number of the state: 7, 2 and true are stored as 7, 2, 1.
void FieldMapController::SetViewObjectState(std::int32_t id, std::int32_t a, std::int32_t b, bool flag) {
    for (const eng::Ref<MapViewLayer>& view : {flatMapView_, tiltMapView_})
        if (MapViewLayer* layer = view.get())
            RequiredViewObject(*layer, id, "SetViewObjectState").state = {a, b, flag ? 1 : 0};
}

void FieldMapController::SetViewObjectMotion(std::int32_t id, float x, float y,
                                             const std::function<void()>& done) {
    // The short form is the long one with a value of 0, so both share the same lookup and error
    // text.
    SetViewObjectMotionEx(id, x, y, 0, done);
}

// Each view that is set moves its own object and is handed the same callback, so with both views
// present two moves carry it.
void FieldMapController::SetViewObjectMotionEx(std::int32_t id, float x, float y, std::int32_t value,
                                               const std::function<void()>& done) {
    for (const eng::Ref<MapViewLayer>& view : {flatMapView_, tiltMapView_})
        if (MapViewLayer* layer = view.get())
            layer->MoveViewObject(RequiredViewObject(*layer, id, "SetViewObjectMotion"), {x, y}, value, done);
}

}  // namespace game
