// The field map controller's frame end (scroll, camera rig, step listeners, field requests) and the map
// geometry every field feature uses.

#include <algorithm>
#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/LoopMapUtil.h"
#include "game/field/actors/PerspectiveFieldCamera.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/MapCellLayer.h"
#include "game/field/render/AltitudeSequence.h"
#include "game/field/view/BackgroundColorController.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldStepController.h"
#include "game/field/view/LiftTravelSequencer.h"
#include "game/field/view/MapCameraRig.h"
#include "game/field/view/MapViewLayer.h"
#include "game/field/view/ViewMotionTasks.h"
#include "game/system/tasks/TaskQueue.h"

namespace game {

// The offset is added to the present position, so a call during a running scroll counts from where
// the view is now and not from that scroll's target.
void FieldMapController::ScrollBy(const eng::Vector2& offset, float duration,
                                  std::function<eng::Vector2(float)> curve) {
    ScrollTo(scrollPosition_ + offset, duration, std::move(curve));
}

// Jumps when the duration is zero or negative; otherwise stores the data that StepScroll advances
// each frame. The target is wrapped into the loop rectangle first, so the scroll runs toward the
// wrapped point.
void FieldMapController::ScrollTo(const eng::Vector2& target, float duration,
                                  std::function<eng::Vector2(float)> curve) {
    const eng::Vector2 wrapped = LoopMapUtil::WrappedPosition(GetLoopRect(), target);
    if (duration <= 0.0f) {
        scrollPosition_ = wrapped;
        return;
    }
    // Starting from the current position lets a new scroll replace a running one without a jump.
    scrollFrom_ = scrollPosition_;
    scrollTo_ = wrapped;
    scrollElapsed_ = 0.0f;
    scrollDuration_ = duration;
    // StepScroll calls the curve unchecked, so an empty one has to be replaced here.
    scrollCurve_ = curve ? std::move(curve) : std::function<eng::Vector2(float)>(LinearScrollCurve);
}

// Advances the scroll by one frame and returns the new x, or 0 when none is running. With a
// duration of 0.5 and 0.125 elapsed the curve gets 0.25; if it returns 0.25, a scroll from x = 0
// to 64 stands at 16.
float FieldMapController::StepScroll() {
    if (scrollDuration_ <= 0.0f)
        return 0.0f;
    scrollElapsed_ += eng::Time::deltaTime();
    const float t = scrollCurve_(scrollElapsed_ / scrollDuration_).x;
    scrollPosition_ = eng::Vector2::Lerp(scrollFrom_, scrollTo_, t);
    scrollPosition_ = LoopMapUtil::WrappedPosition(GetLoopRect(), scrollPosition_);
    // The curve's x value ends the scroll, not the elapsed time: a curve that stays below 1 keeps
    // it running, and one that reaches 1 early ends it early.
    if (t >= 1.0f) {
        scrollDuration_ = 0.0f;
        scrollElapsed_ = 0.0f;
    }
    return scrollPosition_.x;
}

void FieldMapController::ApplyScrollToCamera() {
    if (MapCameraRig* rig = cameraFollow_.get())
        rig->Follow(eng::Vector3{scrollPosition_.x, scrollPosition_.y, 0.0f});
}

// The frame end, in a fixed order: the scroll moves before the cameras and layers that use it, the
// step listeners run before bound actors copy the player's position, and the projection is updated
// after ClampToMap. Optional parts are tested for null one by one.
void FieldMapController::UpdateView() {
    if (liftTravel_ != nullptr)
        liftTravel_->Update();
    if (backgroundColor_ != nullptr)
        backgroundColor_->Update();
    StepScroll();
    FollowScroll();
    if (perspectiveRig_ != nullptr)
        perspectiveRig_->Update();
    if (PerspectiveFieldCamera* camera = perspectiveCamera_.get())
        camera->Tick();
    if (areaEffectDriver_ != nullptr)
        areaEffectDriver_->Update();
    if (auto* flat = dynamic_cast<FlatMapView*>(flatMapView_.get()))
        flat->UpdateLayerAnimators();
    for (const eng::Ref<MapViewLayer>& view : {flatMapView_, tiltMapView_})
        if (MapViewLayer* layer = view.get())
            layer->UpdateLayerRenderer();
    if (stepController_ != nullptr)
        stepController_->UpdateFlash();
    // A copy is walked because a listener may add or remove listeners, which would invalidate the
    // iterators of the member vector.
    for (const auto& listener : std::vector<std::function<void(FieldActor*)>>(stepListeners_))
        listener(player_.get());
    // Actors an event bound to the player go where it goes.
    if (const FieldActor* player = player_.get())
        for (const eng::Ref<FieldActor>& bound : boundToPlayer_)
            if (FieldActor* actor = bound.get())
                actor->CopyPositionFrom(*player);
    ClampToMap();
    // The camera is fetched again instead of reusing the earlier pointer, since listeners have run
    // in between.
    if (PerspectiveFieldCamera* camera = perspectiveCamera_.get())
        camera->UpdateProjection(eng::Vector3{scrollPosition_.x, scrollPosition_.y, 0.0f});
    UpdateRequests();
    UpdateTextSequence();
}

// Takes at most one request from the queue per call, so waiting requests start on successive
// frames. Start runs before the request joins the active list.
void FieldMapController::StartNextRequest() {
    if (Request request = TaskQueue::Instance().TakeNext()) {
        request->Start();
        activeRequests_.push_back(std::move(request));
    }
}

// Starts the next request, updates all active ones and then retires those that are done. A request
// started here gets its first Update in the same frame.
void FieldMapController::UpdateRequests() {
    StartNextRequest();
    if (activeRequests_.empty())
        return;
    // The copy holds its own list of requests, so an Update that changes activeRequests_ does not
    // disturb this walk. Removal waits until all have been updated.
    for (const Request& request : std::vector<Request>(activeRequests_)) {
        request->Update();
        if (request->IsDone())
            finishedRequests_.push_back(request);
    }
    if (finishedRequests_.empty())
        return;
    for (const Request& request : finishedRequests_) {
        TaskQueue::Instance().Finish(request);
        // Looked up anew after Finish, as the list may have changed; a request no longer in it is
        // skipped.
        const auto it = std::find(activeRequests_.begin(), activeRequests_.end(), request);
        if (it != activeRequests_.end())
            activeRequests_.erase(it);
    }
    finishedRequests_.clear();
}

FieldEntity* FieldMapController::GetCurrentMap() const {
    return builder_ != nullptr ? builder_->GetCurrentMap() : nullptr;
}

namespace {

// Throws when there is no map or no map view, so the size and loop queries need a current map.
// IsTileBlocked and IsCellBlocked test for that themselves before asking for the size.
const MapRect& MapArea(const FieldEntity* map) {
    if (map == nullptr || map->GetMapView() == nullptr)
        throw eng::NullReferenceException("FieldMapController: no current map to measure");
    return map->GetMapView()->area;
}

}  // namespace

std::int32_t FieldMapController::GetMapWidth() const {
    return MapArea(GetCurrentMap()).width;
}

std::int32_t FieldMapController::GetMapHeight() const {
    return MapArea(GetCurrentMap()).height;
}

eng::Vector2Int FieldMapController::GetMapSize() const {
    const MapRect& area = MapArea(GetCurrentMap());
    return eng::Vector2Int{area.width, area.height};
}

// Gives the rectangle, in pixels of 16 per tile, within which positions wrap. An axis that does
// not loop gets origin and size 0. A 20 by 15 map looping on x alone yields (-160, 0, 320, 0);
// looping on both it yields (-160, 120, 320, 240).
eng::Rect FieldMapController::GetLoopRect() const {
    const FieldEntity* map = GetCurrentMap();
    const MapRect& area = MapArea(map);
    bool loopX = false;
    bool loopY = false;
    map->GetFlip(loopX, loopY);
    const std::int32_t lx = loopX ? 1 : 0;
    const std::int32_t ly = loopY ? 1 : 0;
    const std::int32_t widthPx = area.width * 16;
    const std::int32_t heightPx = area.height * 16;
    return eng::Rect{static_cast<float>(-(widthPx / 2) * lx), static_cast<float>((heightPx / 2) * ly),
                     static_cast<float>(widthPx * lx), static_cast<float>(heightPx * ly)};
}

bool FieldMapController::IsTileInMap(const eng::Vector2& tile) const {
    const eng::Vector2Int size = GetMapSize();
    return tile.x < static_cast<float>(size.x) && tile.y < static_cast<float>(size.y);
}

bool FieldMapController::IsMapFlagSet() const {
    const FieldEntity* map = GetCurrentMap();
    return map != nullptr && map->IsLinkedValueZero();
}

// Without a map nothing is blocked. With one, the world position is turned into a tile and judged
// by IsCellBlocked.
bool FieldMapController::IsTileBlocked(const eng::Vector3& position) const {
    const FieldEntity* map = GetCurrentMap();
    if (map == nullptr || map->GetMapView() == nullptr)
        return false;
    const eng::Vector3 tile = WorldToTile(position);
    return IsCellBlocked(static_cast<std::int32_t>(tile.x), static_cast<std::int32_t>(tile.y));
}

bool FieldMapController::IsCellBlocked(std::int32_t x, std::int32_t y) const {
    const FieldEntity* map = GetCurrentMap();
    if (map == nullptr || map->GetMapView() == nullptr)
        return false;
    // Adjusts x and y in place, and has to precede the range test so that the test sees the
    // normalized tile.
    NormalizeTile(x, y);
    const eng::Vector2Int size = GetMapSize();
    // What is still outside after normalizing is blocked, which also keeps the index for the cell
    // layer in range.
    if (x < 0 || y < 0 || x >= size.x || y >= size.y)
        return true;
    const MapCellLayer* cells = map->collisionCells.get();
    // A map without collision cells is open everywhere inside its bounds; otherwise any value but
    // 0 blocks.
    return cells != nullptr && cells->At(x, y) != 0;
}

// The collision of the target tile alone decides; other actors standing there are not considered.
bool FieldMapController::IsStepAllowed(const FieldActor& /*actor*/, const eng::Vector3& target) const {
    return !IsTileBlocked(target);
}

bool FieldMapController::IsAreaEffectActive() const {
    return areaEffectDriver_ != nullptr && !areaEffectDriver_->IsIdle();
}

float FieldMapController::GetPerspectiveRoll() const {
    // The flat view has no roll, so the camera is asked in modes 1 and 2 alone.
    return viewMode_ == 0 ? 0.0f : GetCamera11Roll();
}

}  // namespace game
