/*
 * Turns a pointer's press, hold and release into a walk across a tile map that ends at a bare tile
 * or in an interaction with a field object. A press looks for an object, falls back to the tile
 * and plans route_; a hold may plan again; the release hands route_ to the actor. destination_,
 * route_, target_ and arrival_ carry the state between these calls, and Cancel returns all four to
 * idle. Arrivals are noticed by polling, so Update has to run for arrival actions to fire. Tile y
 * grows downwards, while world y, used for route points and object positions, grows upwards.
 */
#include "game/field/view/TapMoveHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldActorMarker.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/actors/FieldTouchMarker.h"
#include "game/field/actors/IFieldObject.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/actors/SortingLayerUtil.h"
#include "game/field/map/RouteLineMesh.h"
#include "game/field/movement/FieldMapServices.h"
#include "game/field/movement/TileRouteBuilder.h"
#include "game/field/util/FieldConstants.h"
#include "game/field/util/MapKindUtil.h"
#include "game/field/view/FieldControlGate.h"
#include "game/field/view/FieldEventRunner.h"
#include "game/field/view/FieldMapContext.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldTrigger.h"
#include "game/system/input/GroupMember.h"
#include "game/system/input/ObjectGroupRegistry.h"
#include "game/system/input/PrimaryPointer.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"

namespace game {

namespace {

// Floors are counted from this object layer: layer 9 is floor 0, layer 10 is floor 1 and layer 11
// is floor 2. The floor number serves both as the z of a tile and as an index into the grid lists.
constexpr std::int32_t kTapFirstFloorLayer = 9;

std::int32_t FloorOf(const eng::Component& component) {
    return component.gameObject()->layer() - kTapFirstFloorLayer;
}

// Does nothing for an unset part or one without a GroupMember, so SetActor can pass its parts
// unchecked.
void RegisterMember(eng::Component* component) {
    if (component == nullptr)
        return;
    if (auto* member = component->gameObject()->GetComponent<GroupMember>())
        ObjectGroupRegistry::Instance().Register(member);
}

// A target without an IFieldObject or without a marker stays as it is, so callers need not check
// first.
void SetHighlighted(FieldActor& target, bool on) {
    IFieldObject* object = target.gameObject()->GetComponent<IFieldObject>();
    FieldActorMarker* marker = object != nullptr ? object->GetMarker() : nullptr;
    if (marker == nullptr)
        return;
    if (on)
        marker->PlayHighlighted();
    else
        marker->PlayDimmed();
}

// Exact float comparison works because WorldToTile floors tile coordinates to whole numbers. The
// floor in z is left out, and the caller compares it separately.
bool SameTile(const eng::Vector3& a, const eng::Vector3& b) {
    return a.x == b.x && a.y == b.y;
}

}  // namespace

// An object of another type fails the cast and changes nothing. Each part may also be missing on
// its own, hence the null checks on the parts throughout the handler.
void TapMoveHandler::Setup(eng::Object* configuration) {
    auto* parts = dynamic_cast<TapMoveParts*>(configuration);
    if (parts == nullptr)
        return;
    routeLine_ = parts->routeLine.get();
    effectObject_ = parts->effect.get();
    effectAnimator_ = effectObject_ ? effectObject_->gameObject()->GetComponent<eng::Animator>() : nullptr;
    destMarker_ = parts->marker.get();
    if (effectObject_)
        effectObject_->gameObject()->SetActive(false);
    if (destMarker_)
        destMarker_->HideAll();
    if (routeLine_) {
        // The callback captures its own reference to the marker instead of this, so it does not
        // depend on destMarker_, which Release clears.
        eng::Ref<FieldTouchMarker> marker = destMarker_;
        routeLine_->Init([marker] {
            if (marker)
                marker->Dismiss();
        });
    }
}

void TapMoveHandler::SetActor(FieldActor* actor) {
    // The pending action belongs to the previous actor's walk; if it were kept, CheckArrival would
    // test it against the new actor.
    arrival_ = nullptr;
    TouchHandlerBase::SetActor(actor);
    if (effectObject_)
        effectObject_->gameObject()->SetActive(false);
    HideGuides();
    RegisterMember(routeLine_.get());
    RegisterMember(effectObject_.get());
    RegisterMember(destMarker_.get());
    ResetDestination();
    route_.clear();
}

void TapMoveHandler::Release() {
    // Has to run while target_ is still set: it dims the object, shows its renderer again and
    // unhooks the listener.
    LetGoTarget();
    if (destMarker_)
        destMarker_->HideAll();
    if (routeLine_)
        routeLine_->ClearMeshes();
    destMarker_ = nullptr;
    routeLine_ = nullptr;
    route_.clear();
    route_.shrink_to_fit();
    effectObject_ = nullptr;
    effectAnimator_ = nullptr;
    target_ = nullptr;
    SetArrival(nullptr);
    TouchHandlerBase::Release();
}

void TapMoveHandler::SetActive(bool value) {
    TouchHandlerBase::SetActive(value);
    if (!value)
        Cancel(false);
}

void TapMoveHandler::OnMove(const eng::Vector2& input) {
    if (input.x == 0.0f && input.y == 0.0f)
        return;
    // Cancel hides the guides too, but also drops the route, target and destination. With no
    // queued path only the line and the marker go.
    if (actor_ != nullptr && actor_->HasQueuedPath())
        Cancel(false);
    else
        HideGuides();
    TouchHandlerBase::OnMove(input);
}

void TapMoveHandler::OnInputFrame() {
    const PrimaryPointer pointer = PrimaryPointer::Read();
    const eng::Vector2 position = pointer.position;
    const bool down = pointer.down;
    const bool held = pointer.held;
    const bool up = pointer.up;
    // A press on the user interface is the interface's.
    if (down && !eng::EventSystem::IsPointOverGraphic(position)) {
        // Set only for a press that began off the interface, so holds and releases are followed up
        // just for those. A drag that later passes over the interface still counts.
        pointerDown_ = true;
        OnPointerDown(position);
    } else if (held && pointerDown_) {
        OnPointerHeld(position);
    } else if (up && pointerDown_) {
        pointerDown_ = false;
        OnPointerUp();
    }
}

void TapMoveHandler::Update() {
    // Comes before the early return below, because an arrival must be noticed whether or not an
    // effect is playing.
    CheckArrival();
    if (!effectPlaying_ || !effectAnimator_)
        return;
    effectAnimator_->Update(eng::Time::deltaTime());
    if (effectAnimator_->GetCurrentAnimatorStateInfo(0).normalizedTime < 1.0f)
        return;
    effectPlaying_ = false;
    if (effectObject_)
        effectObject_->gameObject()->SetActive(false);
}

// --- the pointer ---

void TapMoveHandler::OnPointerDown(const eng::Vector2& screen) {
    pointerOrigin_ = screen;
    if (actor_ == nullptr)
        return;
    // A press during a walk only stops it. Cancel empties route_ and sets destination_ to kNone,
    // so the hold and release of the same press find nothing to do.
    if (actor_->HasQueuedPath()) {
        Cancel(false);
        return;
    }
    // A step with no path queued behind it is left to finish. Emptying the route and destination
    // makes the rest of this press do nothing.
    if (actor_->IsStepping()) {
        route_.clear();
        ResetDestination();
        return;
    }
    const eng::Vector2 w = ToWorldPoint(screen);
    const eng::Vector3 tile = WorldToTile({w.x, w.y, 0.0f});
    destination_ = {tile.x, tile.y, 0.0f};
    Search(screen, true);
    repeatTimer_ = kRepeatSeconds;
}

void TapMoveHandler::OnPointerHeld(const eng::Vector2& screen) {
    // kNone means the press is already used up, by stopping a walk or by starting an interaction
    // at once.
    if (destination_.x == kNone || actor_ == nullptr)
        return;
    repeatTimer_ -= eng::Time::deltaTime();
    if (repeatTimer_ > 0.0f)
        return;
    const eng::Vector2 w = ToWorldPoint(screen);
    const eng::Vector3 t = WorldToTile({w.x, w.y, 0.0f});
    // The timer is not restarted here, so once it has run out, moving onto another tile is planned
    // in that same frame. A rejected tile stays in destination_, so resting on it does not repeat
    // the error sound.
    if (t.x == destination_.x && t.y == destination_.y)
        return;
    Search(screen, false);
    repeatTimer_ = kRepeatSeconds;
}

void TapMoveHandler::OnPointerUp() {
    // A rejected or used-up press has left route_ empty, and its release is ignored.
    if (route_.empty())
        return;
    if (target_) {
        StartRouteTo(*target_);
        return;
    }
    StartPointRoute();
}

void TapMoveHandler::StartPointRoute() {
    if (destMarker_)
        destMarker_->Dismiss();
    if (routeLine_)
        routeLine_->ClearMeshes();
    if (!ControlAllowed() || actor_ == nullptr)
        return;
    // A bare tile has nothing to interact with, so arriving there just resets the handler.
    SetArrival([this] { Cancel(false); });
    Walk(route_);
    ResetDestination();
}

void TapMoveHandler::Search(const eng::Vector2& screen, bool fromPress) {
    const eng::Vector2 w = ToWorldPoint(screen);
    FieldActor* found = FindTargetAt(w, [this](FieldActor& candidate) { return OnCurrentLevel(candidate); });
    // This tile is not wrapped, which lets SelectTarget tell which copy of a looping map was
    // pointed at.
    const eng::Vector3 tile = WorldToTile({w.x, w.y, 0.0f});
    if (found != nullptr)
        SelectTarget(*found, {tile.x, tile.y}, fromPress);
    else
        SelectPoint(screen);
}

bool TapMoveHandler::OnCurrentLevel(FieldActor& candidate) const {
    const MapStateRecord* record = mapContext_ != nullptr ? mapContext_->GetMapStateRecord() : nullptr;
    // Without a map state record the level is taken to be 1.
    const std::int32_t level = record != nullptr ? record->levelValue : 1;
    const std::shared_ptr<FieldObjectData>& data = candidate.GetEntityData();
    // An object's id list holds the levels it stands on (none: every level).
    return data == nullptr || data->AcceptsId(level);
}

// --- tiles ---

eng::Vector2Int TapMoveHandler::MapSize() const {
    const FieldMapServices* map = MapServices();
    // A size of 0 by 0 makes IsValidTile refuse every tile, so a missing map ends in a rejection.
    return map != nullptr ? map->GetMapSize() : eng::Vector2Int{0, 0};
}

eng::Rect TapMoveHandler::LoopTiles() const {
    const FieldMapServices* map = MapServices();
    const eng::Rect r = map != nullptr ? map->GetLoopRect() : eng::Rect{};
    // Only width and height are converted from world units to tiles; x and y pass through
    // unchanged. A width or height of 0 means no looping along that axis.
    return eng::Rect(r.x, r.y, r.width / kTileSize, r.height / kTileSize);
}

eng::Vector3 TapMoveHandler::WorldToTile(const eng::Vector3& world) const {
    // 0.0625 is 1 / 16, and the world origin lies at the middle of the map. On a 40 by 30 map the
    // world point (24, -40) gives x = floor(20 + 1.5) = 21 and y = floor(15 + 2.5) = 17. Flooring
    // instead of truncating puts a point just left of the map at -1 and not in column 0.
    const eng::Vector2Int size = MapSize();
    return {static_cast<float>(eng::Mathf::FloorToInt(static_cast<float>(size.x) * 0.5f + world.x * 0.0625f)),
            static_cast<float>(eng::Mathf::FloorToInt(static_cast<float>(size.y) * 0.5f - world.y * 0.0625f)),
            0.0f};
}

eng::Vector3 TapMoveHandler::ActorTile() const {
    eng::Vector3 start = WorldToTile(actor_->transform()->localPosition());
    start.z = static_cast<float>(FloorOf(*actor_));
    return start;
}

// Needs actor_ to be set. destination_ is written before any test, so RejectDestination can use it
// even when the answer is false. It keeps the unwrapped tile; only the local x and y are wrapped
// for the tests.
bool TapMoveHandler::IsValidTile(const eng::Vector2& screen) {
    const eng::Vector2 w = ToWorldPoint(screen);
    destination_ = WorldToTile({w.x, w.y, 0.0f});
    const eng::Rect r = LoopTiles();
    float x = destination_.x;
    float y = destination_.y;
    // Wraps by one lap only: with a width of 40, -1 becomes 39 and 41 becomes 1, while 85 becomes
    // 45 and fails the bounds test on a map 40 tiles wide.
    if (r.width > 0.0f && (x < 0.0f || x >= r.width))
        x -= eng::Mathf::Sign(x) * r.width;
    if (r.height > 0.0f && (y < 0.0f || y >= r.height))
        y -= eng::Mathf::Sign(y) * r.height;
    const eng::Vector2Int size = MapSize();
    if (x < 0.0f || y < 0.0f || x >= static_cast<float>(size.x) || y >= static_cast<float>(size.y))
        return false;
    if (actor_->routeFlag) {
        const std::vector<RouteGrid> grids = FloorGrids({x, y, destination_.z});
        // With routeFlag set, fewer than two floor grids means a refusal, even where the single
        // grid is open.
        if (grids.size() < 2)
            return false;
        // Only the floors the map has are tested, the highest first.
        const auto cx = static_cast<std::int32_t>(x);
        const auto cy = static_cast<std::int32_t>(y);
        // With two grids this starts at index 1, with three or more at index 2. The first open
        // floor becomes destination_.z.
        for (auto i = static_cast<std::int32_t>(std::min<std::size_t>(grids.size(), 3)) - 1; i >= 0; --i) {
            const RouteGrid& grid = grids[static_cast<std::size_t>(i)];
            if (grid.Contains(cx, cy) && grid.At(cx, cy) > 0) {
                destination_.z = static_cast<float>(i);
                return true;
            }
        }
        return false;
    }
    // Whether the tile is open is not tested on this path; an empty result from PlanRoute rejects
    // it later.
    destination_.z = static_cast<float>(FloorOf(*actor_));
    return true;
}

std::vector<eng::Vector3> TapMoveHandler::PlanRoute(const eng::Vector3& start, const eng::Vector3& goal) {
    const FieldMapServices* map = MapServices();
    if (map == nullptr)
        return {};
    // Counts searches that find no route as well, but not calls made without a map.
    ++planCount_;
    return TileRouteBuilder::BuildRoute(*map, start, goal, actor_->routeFlag);
}

// --- selections ---

void TapMoveHandler::SelectPoint(const eng::Vector2& screen) {
    // Let go before the tile is tested, so even a rejected tile ends the earlier selection.
    if (target_) {
        LetGoTarget();
        target_ = nullptr;
    }
    if (!IsValidTile(screen)) {
        RejectDestination();
        return;
    }
    HideGuides();
    std::vector<eng::Vector3> route = PlanRoute(ActorTile(), destination_);
    if (route.empty()) {
        RejectDestination();
        return;
    }
    // The z of a route point is a sorting order, not a floor. Converted to a layer and reduced by
    // 9, it gives the floor on which the route ends: layer 11 becomes floor 2.
    destination_.z = static_cast<float>(
        SortingLayerUtil::BaseOrderToLayer(static_cast<std::int32_t>(route.back().z)) - kTapFirstFloorLayer);
    facing_ = route.size() < 3 ? eng::Vector2{0.0f, 0.0f}
                               : eng::Vector2{route.back().x - route[route.size() - 2].x,
                                              route.back().y - route[route.size() - 2].y};
    SetRoute(route);
    if (const FieldMapServices* map = MapServices())
        ShowMarker(map->TileToWorld(destination_), true);
}

// Builds a route whose last point stands for the object itself; StartRouteTo removes that point
// before walking. Three cases are told apart: the actor shares the object's tile, the object's own
// tile is routed to, or an approach tile near it is sought. The earlier selection is kept until a
// route has been found or refused. actor_ must be set.
void TapMoveHandler::SelectTarget(FieldActor& target, const eng::Vector2& pointerTile, bool fromPress) {
    eng::Ref<FieldActor> held = target_;
    // A stepping object is aimed at where its step will end, not at where it is now.
    eng::Vector3 p = target.IsStepping() ? target.GetStepTo() : target.transform()->position();
    // On a looping map the copy of the object next to the pointer is the one walked to.
    const eng::Rect r = LoopTiles();
    // With a loop 40 tiles wide and the pointer at tile -1, p.x moves by -640 world units. The
    // shift in y has the opposite sign because tile y grows downwards.
    if (r.width > 0.0f && (pointerTile.x < 0.0f || pointerTile.x >= r.width))
        p.x += eng::Mathf::Sign(pointerTile.x) * r.width * kTileSize;
    if (r.height > 0.0f && (pointerTile.y < 0.0f || pointerTile.y >= r.height))
        p.y -= eng::Mathf::Sign(pointerTile.y) * r.height * kTileSize;
    destination_ = WorldToTile(p);
    destination_.z = static_cast<float>(FloorOf(target));
    HideGuides();
    const eng::Vector3 start = ActorTile();

    const std::shared_ptr<FieldObjectData>& data = target.GetEntityData();
    const std::vector<std::int32_t>& notDirect = FieldConstants::KindList2();
    const bool direct =
        data != nullptr && std::find(notDirect.begin(), notDirect.end(), data->kind) == notDirect.end();

    std::vector<eng::Vector3> route;
    bool found = false;
    const eng::Vector3 gap = start - destination_;
    // Tile coordinates are whole, so any real difference gives at least 1 and this amounts to an
    // equality test on tile and floor.
    if (gap.x * gap.x + gap.y * gap.y + gap.z * gap.z < 9.9999994e-11f) {
        route = {p};
        found = true;
    } else if (direct) {
        route = PlanRoute(start, destination_);
        if (!route.empty()) {
            // Taken before the route may be cut to a single point, since it needs the last two.
            facing_ = {route.back().x - route[route.size() - 2].x,
                       route.back().y - route[route.size() - 2].y};
            // Start and goal with nothing between them: cutting the route to one point leaves
            // nothing to walk, so a press interacts at once.
            if (route.size() == 2)
                route = {p};
            found = true;
        }
    } else {
        // Null data lands in this branch as well and takes the default reach.
        const std::array<std::int32_t, 4> counts =
            data != nullptr && MapKindUtil::IsSpecialKind(data->kind) ? GetReachCounts(p) : kDefaultReach;
        const FieldMapServices* map = MapServices();
        const std::vector<RouteGrid> grids =
            map != nullptr ? map->GetRouteGrids(start, destination_) : std::vector<RouteGrid>{};
        // Clamped at 0, since a layer below 9 would otherwise turn into a huge unsigned index.
        const auto targetFloor = static_cast<std::size_t>(std::max(0, FloorOf(target)));
        const IFieldObject* object = target.gameObject()->GetComponent<IFieldObject>();
        const bool exact = object != nullptr && object->IsExactApproach();
        std::vector<eng::Vector3> best;
        bool haveBest = false;
        for (const eng::Vector3& d : approachDirections_) {
            // The direction is taken as a tile offset (tile y grows downwards): the approach tile lies
            // (d.x, -d.y) from the object in the world, and that direction's reach counts.
            if (object != nullptr && !object->AcceptsApproachFrom({d.x, -d.y}))
                continue;
            // Stays 1 when no entry matches. The counts are ordered like kDirections, whose y runs
            // opposite to the tile offset, hence the negation.
            std::int32_t n = 1;
            for (std::size_t k = 0; k < kDirections.size(); ++k)
                if (kDirections[k].x == d.x && kDirections[k].y == -d.y)
                    n = counts[k];
            if (n < 1)
                continue;
            // Works outwards and stops at the first tile with a usable route, so a farther tile is
            // tried only when the nearer one is closed or unreachable. With the object at x = 10,
            // an offset of 1 and n = 2, tile 11 is tried before tile 12.
            for (std::int32_t j = 1; j <= n; ++j) {
                const eng::Vector3 c{destination_.x + d.x * static_cast<float>(j),
                                     destination_.y + d.y * static_cast<float>(j), destination_.z};
                if ((c.z == start.z || exact) && SameTile(c, start)) {
                    // The actor already stands where it would walk to.
                    best.clear();
                    // haveBest together with an empty best marks an actor already in place. It
                    // ends both loops and leaves p as the only route point.
                    haveBest = true;
                    facing_ = {0.0f, 0.0f};
                    break;
                }
                if (!IsApproachCellOpen(grids, targetFloor, c, exact))
                    continue;
                std::vector<eng::Vector3> candidate = PlanRoute(start, c);
                if (candidate.empty() || (!exact && candidate.back().z != p.z))
                    continue;
                // Fewer points win, and on a tie the earlier direction stays, so the order of
                // approachDirections_ matters.
                if (!haveBest || candidate.size() < best.size()) {
                    best = std::move(candidate);
                    haveBest = true;
                    facing_ = {p.x - best.back().x, p.y - best.back().y};
                }
                break;
            }
            // Standing on an approach tile already: no later route replaces it.
            if (haveBest && best.empty())
                break;
        }
        if (haveBest) {
            route = std::move(best);
            // A best route of 5 points becomes 6 here. StartRouteTo drops p again, so the walk
            // ends on the approach tile and not on the object.
            route.push_back(p);
            found = true;
        }
    }

    if (!found) {
        if (target_) {
            LetGoTarget();
            target_ = nullptr;
        }
        RejectDestination();
        return;
    }
    ShowMarker(p, false);
    SetRoute(route);
    // held and target may be the same object, so letting go must come before the new highlight or
    // it would dim it again. LetGoTarget works on target_, which is therefore replaced only
    // afterwards.
    if (held)
        LetGoTarget();
    target_ = &target;
    SetHighlighted(target, true);
    if (IsReachedFromAbove(target)) {
        // Walked to from the floor above: the object is not drawn over the walker, and the marker shows its
        // tile with the arrow.
        target.SetRendererEnabled(false);
        if (const FieldMapServices* map = MapServices())
            ShowMarker(map->TileToWorld(destination_), true);
    }
    // Only a press interacts at once. When a held pointer slides onto an object with nothing to
    // walk, the interaction waits for the release.
    if (fromPress && route_.size() <= 1)
        StartRouteTo(target);
}

bool TapMoveHandler::IsApproachCellOpen(const std::vector<RouteGrid>& grids, std::size_t floor,
                                        const eng::Vector3& cell, bool exact) {
    const auto x = static_cast<std::int32_t>(cell.x);
    const auto y = static_cast<std::int32_t>(cell.y);
    if (floor >= grids.size() || !grids[floor].Contains(x, y))
        return false;
    // On the object's own floor any value but 0 counts as open, while the lower floors must show a
    // value above 0.
    if (grids[floor].At(x, y) != 0)
        return true;
    if (!exact)
        return false;
    // An exact-approach object's closed cell counts when a floor below opens it.
    for (std::size_t lower = 0; lower < floor; ++lower)
        if (grids[lower].Contains(x, y) && grids[lower].At(x, y) > 0)
            return true;
    return false;
}

bool TapMoveHandler::IsReachedFromAbove(const FieldActor& target) const {
    return ServiceHub::Instance().GetVariantRules().VariantId() == kFromAboveRuleMode && actor_ != nullptr &&
           actor_->gameObject()->layer() == kUpperFloorLayer &&
           target.gameObject()->layer() == kTapFirstFloorLayer;
}

void TapMoveHandler::SetRoute(const std::vector<eng::Vector3>& points) {
    route_ = points;
    if (routeLine_)
        routeLine_->Build(route_);
    // Turns the actor towards the first step as soon as the route is shown, before it walks.
    if (route_.size() >= 2 && actor_ != nullptr)
        actor_->SetFacing({route_[1].x - route_[0].x, route_[1].y - route_[0].y}, true);
}

void TapMoveHandler::StartRouteTo(FieldActor& target) {
    eng::Ref<FieldActor> kept = &target;
    // Interact returns early for a moving object, so a listener on the object calls it again
    // later. Any former listener is removed first, so this object does not carry two.
    if (target.IsMoving()) {
        if (targetListener_ != nullptr)
            target.RemoveListener(targetListener_);
        targetListener_ = std::make_shared<std::function<void(FieldActor&)>>([this, kept](FieldActor&) {
            if (kept)
                Interact(*kept);
        });
        target.AddListener(targetListener_);
    }
    // Drops the point that stands for the object. Of start, middle and object the first two are
    // walked; a route of one point becomes empty and goes straight to Interact.
    if (!route_.empty())
        route_.pop_back();
    if (!route_.empty()) {
        if (destMarker_)
            destMarker_->Dismiss();
        if (routeLine_)
            routeLine_->ClearMeshes();
        if (IsReachedFromAbove(target))
            SetArrival([this] { InteractCurrent(); });
        else
            SetArrival([this] { OnArrived(); });
        Walk(route_);
    } else {
        Interact(target);
    }
    // From here on OnPointerHeld returns at once, so a pointer still held down does not plan over
    // the running walk.
    ResetDestination();
}

// Needs actor_ to be set. Callers store the arrival action first; if the actor does not start
// moving, CheckArrival runs that action on the next Update.
void TapMoveHandler::Walk(const std::vector<eng::Vector3>& points) {
    if (!RunBlocked())
        FieldActor::SetDrawState(*actor_, 1);
    actor_->MoveAlongPath(std::make_shared<FieldActor::Path>(points), std::nullopt, std::string(), false);
}

void TapMoveHandler::SetArrival(std::function<void()> action) {
    arrival_ = std::move(action);
}

void TapMoveHandler::CheckArrival() {
    // The walk has ended once no step runs and none is queued (a floor change on the way may have dropped
    // the actor's step listeners, so the handler watches for itself).
    if (!arrival_ || actor_ == nullptr || actor_->IsMoving())
        return;
    // Moved out before the call because the action changes arrival_ itself: Cancel clears it,
    // which would destroy the function while it runs.
    const std::function<void()> action = std::move(arrival_);
    arrival_ = nullptr;
    action();
}

// Reached on arrival, from the target's listener or directly from StartRouteTo. Cancel comes last
// because it lets go of target_ and clears the path, leaving the handler ready for the next press.
void TapMoveHandler::Interact(FieldActor& target) {
    if (target.IsMoving())
        return;
    if (targetListener_ != nullptr)
        target.RemoveListener(targetListener_);
    if (eventRunner_ != nullptr) {
        FieldTrigger* trigger = eventRunner_->StartObjectInteraction(&target);
        // Only a trigger of the first kind in KindList turns the actor to the object here.
        if (trigger != nullptr && trigger->Matches(FieldTrigger::KindList()[0]) && actor_ != nullptr)
            actor_->FaceTowards(*target.gameObject());
    }
    if (mapContext_ != nullptr)
        mapContext_->NotifyInteraction(&target);
    Cancel(false);
}

void TapMoveHandler::OnArrived() {
    if (actor_ == nullptr || actor_->IsMoving() || !target_)
        return;
    // Copied because Interact ends in Cancel, which sets target_ to null.
    eng::Ref<FieldActor> target = target_;
    // While the target still moves, its listener stays in place and Interact returns early, so the
    // interaction follows when the listener is called.
    if (!target->IsMoving() && targetListener_ != nullptr)
        target->RemoveListener(targetListener_);
    Interact(*target);
}

void TapMoveHandler::InteractCurrent() {
    if (target_) {
        eng::Ref<FieldActor> target = target_;
        Interact(*target);
    }
}

// target_ itself stays set, and the caller has to clear or replace it. The arrival action goes as
// well because it was meant for this object.
void TapMoveHandler::LetGoTarget() {
    if (!target_)
        return;
    SetHighlighted(*target_, false);
    target_->SetRendererEnabled(true);
    if (targetListener_ != nullptr)
        target_->RemoveListener(targetListener_);
    SetArrival(nullptr);
}

// --- effects and endings ---

void TapMoveHandler::RejectDestination() {
    if (const FieldMapServices* map = MapServices())
        PlayTapEffect(map->TileToWorld(destination_), facing_, kRejectMotion);
    route_.clear();
    if (SoundManager::HasInstance() && SoundManager::Instance() != nullptr)
        SoundManager::Instance()->PlaySe(CommonSe::Error);
    HideGuides();
}

void TapMoveHandler::PlayTapEffect(const eng::Vector3& position, const eng::Vector2& direction,
                                   const std::string& motion) {
    if (!effectObject_)
        return;
    effectObject_->transform()->set_position({position.x, position.y, kEffectZ});
    // Only the accept motion brings up the destination marker as well; a rejection plays the
    // effect alone.
    if (motion == kAcceptMotion) {
        eng::Vector3 at = position;
        if (destMarker_)
            destMarker_->ShowAt(at, direction, true);
    }
    effectPlaying_ = true;
    effectObject_->gameObject()->SetActive(true);
    if (effectAnimator_) {
        effectAnimator_->Play(motion, 0, 0.0f);
        effectAnimator_->Update(0.0f);
    }
}

void TapMoveHandler::ShowMarker(const eng::Vector3& position, bool arrow) {
    if (!destMarker_)
        return;
    eng::Vector3 at = position;
    destMarker_->ShowAt(at, facing_, arrow);
}

void TapMoveHandler::CancelAt(const eng::Vector2& tile) {
    // Tested before Cancel clears the path. With no walk queued, no effect is shown.
    if (actor_ != nullptr && actor_->HasQueuedPath())
        if (const FieldMapServices* map = MapServices())
            PlayTapEffect(map->TileToWorld({tile.x, tile.y, 0.0f}), facing_, kRejectMotion);
    Cancel(false);
}

// Can be called in any state, since each step copes with nothing being set. pointerDown_ is not
// touched, but the empty route and kNone make the rest of a running press do nothing.
void TapMoveHandler::Cancel(bool keepPosition) {
    HideGuides();
    if (target_) {
        LetGoTarget();
        target_ = nullptr;
    }
    // Needed besides LetGoTarget, which runs only with a target: a walk to a bare tile has an
    // arrival action too.
    SetArrival(nullptr);
    if (actor_ != nullptr)
        actor_->ClearPath(keepPosition);
    route_.clear();
    ResetDestination();
}

void TapMoveHandler::HideGuides() {
    if (routeLine_)
        routeLine_->ClearMeshes();
    if (destMarker_)
        destMarker_->HideAll();
}

void TapMoveHandler::WatchControlGate() {
    if (controlGate_ == nullptr)
        return;
    // A walk the gate stops allowing ends where it is.
    controlGate_->AddChangeListener([this] {
        // A last step with nothing queued behind it is left to finish.
        if (!ControlAllowed() && actor_ != nullptr && actor_->HasQueuedPath())
            Cancel(false);
    });
}

// --- the map ---

const FieldMapServices* TapMoveHandler::MapServices() const {
    // Despite its name, the inherited camera_ is what supplies the map here.
    return camera_;
}

std::vector<RouteGrid> TapMoveHandler::FloorGrids(const eng::Vector3& tile) const {
    return camera_ != nullptr ? camera_->GetFloorGrids(tile) : std::vector<RouteGrid>{};
}

// Without the managers or the camera the screen point comes back unchanged and is then used as a
// world position.
eng::Vector2 TapMoveHandler::ToWorldPoint(const eng::Vector2& screen) const {
    if (!ScreenManager::HasInstance() || !CameraManager::HasInstance())
        return screen;
    const eng::Ref<CameraManager>& cameras = CameraManager::Instance();
    if (cameras == nullptr || cameras->cameras.empty() || !cameras->GetCamera00())
        return screen;
    const eng::Vector2 layer = ScreenManager::Instance().ToLayerPosition(screen, 1);
    const eng::Vector3 world = cameras->GetCamera00()->ScreenToWorldPoint({layer.x, layer.y, 0.0f});
    return {world.x, world.y};
}

}  // namespace game
