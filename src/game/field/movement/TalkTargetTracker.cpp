/*
 * Decides on each Update which actors pay attention to the player and which single one is the talk
 * target. Setup and AddActors fill the lists, RebuildActive filters them by state into
 * activeActors_, and Update collects reacting_ from these before choosing target_. A forced target
 * fills in when nobody reacts. Rules about records come from rules_, so the tracker itself does
 * not know which records are gated or front-only.
 */
#include "game/field/movement/TalkTargetTracker.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Errors.h"
#include "game/field/actors/FieldActorMarker.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/actors/LoopMapUtil.h"
#include "game/field/render/ActorObjectData.h"
#include "game/field/render/MapGraphics.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"

namespace game {

namespace {

constexpr float kTile = 16.0f;
constexpr float kPointTolerance = 0.00001f;

// Compares x and y only; callers that care about height check z themselves.
bool SamePoint(const eng::Vector3& a, const eng::Vector3& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy < kPointTolerance * kPointTolerance;
}

bool SameTile(const eng::Vector3& a, const eng::Vector3& b) {
    // floor keeps tiles apart below zero: -8 lies in tile -1 and 8 in tile 0, where truncation
    // would put both in 0.
    return std::floor(a.x / kTile) == std::floor(b.x / kTile) &&
           std::floor(a.y / kTile) == std::floor(b.y / kTile);
}

float Sign(float value) {
    return value > 0.0f ? 1.0f : (value < 0.0f ? -1.0f : 0.0f);
}

// The component moved by one loop size when that brings it nearer to zero.
float Nearest(float d, float size) {
    // A size of zero or less means the map does not loop on this axis. With size 256, a distance
    // of 240 becomes -16, the short way over the seam.
    if (size <= 0.0f)
        return d;
    if (std::fabs(d - size) < std::fabs(d))
        return d - size;
    if (std::fabs(d + size) < std::fabs(d))
        return d + size;
    return d;
}

bool Holds(const std::vector<std::int32_t>& values, std::int32_t value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

// Rules for maps without special records: an actor without a state list is active in every state,
// and no record is gated or front-only. The returned list pointer points into the record and is
// valid only as long as the record is.
TalkRecordRules TalkRecordRules::Defaults() {
    TalkRecordRules rules;
    rules.stateValues = [](const FieldObjectData& record) -> const std::vector<std::int32_t>* {
        const auto* actor = dynamic_cast<const ActorObjectData*>(&record);
        return actor != nullptr && !actor->stateList.empty() ? &actor->stateList : nullptr;
    };
    rules.isPathGated = [](const FieldObjectData&) { return false; };
    rules.isFrontOnly = [](const FieldObjectData&) { return false; };
    return rules;
}

// Up, right, down, left. reach_ uses the same indices, so the order of the two must stay matched.
TalkTargetTracker::TalkTargetTracker()
    : directions_{eng::Vector3{0.0f, 1.0f, 0.0f}, eng::Vector3{1.0f, 0.0f, 0.0f},
                  eng::Vector3{0.0f, -1.0f, 0.0f}, eng::Vector3{-1.0f, 0.0f, 0.0f}} {}

// activeActors_ is not rebuilt here, so new actors are not considered until RebuildActive,
// AddActors or PromoteActor has run. A forced target stays in place.
void TalkTargetTracker::Setup(FieldActor* player, const std::vector<TalkTargetActorPtr>& newActors,
                              const std::vector<CounterArea>& newCounters, bool enable,
                              const eng::Rect& newWrapArea) {
    player_ = player;
    actors_.assign(newActors.begin(), newActors.end());
    counters_.assign(newCounters.begin(), newCounters.end());
    enabled_ = enable;
    wrapArea_ = newWrapArea;
    target_ = nullptr;
}

void TalkTargetTracker::AddActors(const std::vector<TalkTargetActorPtr>& newActors,
                                  const std::vector<CounterArea>& newCounters, std::int32_t stateValue) {
    actors_.insert(actors_.end(), newActors.begin(), newActors.end());
    counters_.insert(counters_.end(), newCounters.begin(), newCounters.end());
    RebuildActive(stateValue);
}

// Keeps the order of actors_, which matters because Update prefers earlier actors. With a state
// list of 2 and 3, an actor is left out in state 1.
void TalkTargetTracker::RebuildActive(std::int32_t stateValue) {
    activeActors_.clear();
    for (const TalkTargetActorPtr& actor : actors_) {
        const std::vector<std::int32_t>* states = rules_.stateValues(RecordOf(*actor));
        if (states != nullptr && !Holds(*states, stateValue))
            continue;
        activeActors_.push_back(actor);
    }
}

void TalkTargetTracker::PromoteActor(const TalkTargetActorPtr& actor, std::int32_t stateValue) {
    const auto gated = std::find_if(actors_.begin(), actors_.end(), [this](const TalkTargetActorPtr& a) {
        return rules_.isPathGated(RecordOf(*a));
    });
    // The actor takes the place of the first gated one: with B promoted in A, G, B and G gated,
    // the order becomes A, B, G. Without a gated actor the order stays, and an unlisted actor is
    // not added.
    if (gated != actors_.end()) {
        const auto index = gated - actors_.begin();
        const auto own = std::find(actors_.begin(), actors_.end(), actor);
        if (own != actors_.end())
            actors_.erase(own);
        actors_.insert(
            actors_.begin() + std::min<std::ptrdiff_t>(index, static_cast<std::ptrdiff_t>(actors_.size())),
            actor);
    }
    RebuildActive(stateValue);
}

void TalkTargetTracker::SetForcedTarget(const TalkTargetActorPtr& actor, std::int32_t mode, Callback callback,
                                        std::int32_t callbackMode) {
    if (actor != nullptr) {
        // Fetched first, so a missing marker throws before any forced state has changed.
        FieldActorMarker& marker = MarkerOf(*actor);
        if (!marker.IsActive())
            marker.Show();
        if (marker.GetKind() != 5)
            actor->SetMode(mode);
        marker.PlayHighlighted();
        forcedTarget_ = actor;
        if (callbackMode == kConfirmCallbackMode) {
            // In this mode the caller's callback runs first and its answer is dropped; the result
            // is whether the confirmation sound was requested.
            if (callback)
                forcedCallback_ = [first = std::move(callback)] {
                    first();
                    return PlayConfirmation();
                };
            else
                forcedCallback_ = &TalkTargetTracker::PlayConfirmation;
        } else {
            forcedCallback_ = std::move(callback);
        }
        target_ = nullptr;
        // Run at once so that the target is current when this call returns, not only after the
        // next frame.
        Update();
        return;
    }
    // A null actor ends the forcing: the mode goes to the actor that was forced until now.
    if (forcedTarget_ != nullptr) {
        forcedTarget_->SetMode(mode);
        forcedTarget_ = nullptr;
        forcedCallback_ = nullptr;
    }
    target_ = nullptr;
}

// Unlike forcing a null actor, this leaves the actor's mode alone, and target_ keeps its value
// until the next Update.
void TalkTargetTracker::ClearForcedTarget() {
    if (forcedTarget_ == nullptr)
        return;
    forcedTarget_ = nullptr;
    forcedCallback_ = nullptr;
}

// With no player left, a later Update returns at its first check.
void TalkTargetTracker::Dispose() {
    player_ = nullptr;
    context_ = nullptr;
    actors_.clear();
    reacting_.clear();
    activeActors_.clear();
    target_ = nullptr;
    forcedTarget_ = nullptr;
    forcedCallback_ = nullptr;
}

// Answers true only when the sound was requested, which needs the map graphics in panel mode and a
// sound manager.
bool TalkTargetTracker::PlayConfirmation() {
    if (!MapGraphics::HasInstance() || MapGraphics::Instance() == nullptr ||
        !MapGraphics::Instance()->IsPanelMode())
        return false;
    if (!SoundManager::HasInstance())
        return false;
    SoundManager::Instance()->PlaySe(CommonSe::Confirm);
    return true;
}

void TalkTargetTracker::Update() {
    FieldActor* player = player_.get();
    // Returning here leaves target_ and reacting_ as the last full pass set them.
    if (!enabled_ || player == nullptr || actors_.empty())
        return;

    target_ = nullptr;
    const eng::Vector3 p = player->transform()->localPosition();
    reacting_.clear();
    // While one actor reacts, no other may newly join; this looks at the whole list, including
    // actors that the state filter left out.
    const bool anyReacting = std::any_of(actors_.begin(), actors_.end(),
                                         [](const TalkTargetActorPtr& a) { return a->IsReacting(); });
    // A copy of the pointer, so the forced actor stays alive and the same for the whole pass,
    // whatever the calls below do.
    const TalkTargetActorPtr forced = forcedTarget_;

    // A counter next to the player stretches the reach across it in that direction.
    reach_.fill(1);
    // Only the adjacent tile is tested. Facing right from x 8, a counter one tile wide centred on
    // x 24 raises the reach to 2, so a person at x 40 can be addressed.
    for (const CounterArea& counter : counters_)
        for (std::size_t d = 0; d < directions_.size(); ++d)
            if (counter.Contains(p + directions_[d] * kTile))
                reach_[d] += directions_[d].x != 0.0f ? counter.widthTiles : counter.heightTiles;

    const eng::Vector3 facing = player->GetFacing();
    const eng::Vector3 front = p + facing * kTile;

    for (const TalkTargetActorPtr& actor : activeActors_) {
        if (!actor->IsViewActive())
            continue;
        if (!actor->CanReact()) {
            actor->Release();
            continue;
        }
        const eng::Vector3 q = actor->GetLocalPosition();
        const FieldObjectData& record = RecordOf(*actor);
        // An actor that already reacts skips these tests and keeps its attention even if the
        // player has turned away.
        if (!actor->IsReacting()) {
            // The order matters: TurnTowards has a visible effect and comes last, so an actor that
            // fails an earlier test is not turned.
            const bool qualifies = !anyReacting && (p.z == q.z || actor->IgnoresHeight()) &&
                                   IsInReach(*actor, record, p, facing) &&
                                   (!rules_.isFrontOnly(record) || q == front) && HasClearWay(record, p, q) &&
                                   TurnTowards(*actor, p);
            if (!qualifies) {
                actor->Release();
                continue;
            }
        }
        actor->FaceTowards(eng::Vector2{p.x - q.x, p.y - q.y});
        reacting_.push_back(actor);
    }

    // The forced actor becomes the target only when nobody reacts; a single reacting actor is
    // enough to rule it out for this pass.
    if (reacting_.empty()) {
        if (forced != nullptr) {
            target_ = forced;
            MarkerOf(*forced).PlayHighlighted();
        }
        return;
    }

    const std::int32_t reach = ReachOf(facing);
    for (const TalkTargetActorPtr& actor : reacting_) {
        const eng::Vector3 q = actor->GetLocalPosition();
        // An actor on the player's own tile wins outright, even over one already found ahead.
        // Among those ahead, the first in list order is kept, not the nearest.
        if (SameTile(q, p) && (q.z == p.z || actor->IgnoresHeight())) {
            target_ = actor;
            break;
        }
        if (target_ != nullptr)
            continue;
        for (std::int32_t j = 1; j <= reach; ++j)
            if (SamePoint(q, Wrap(p + facing * (kTile * static_cast<float>(j))))) {
                target_ = actor;
                break;
            }
    }

    for (const TalkTargetActorPtr& actor : reacting_) {
        FieldActorMarker& marker = MarkerOf(*actor);
        if (actor == target_ || actor->IsReacting())
            marker.PlayHighlighted();
        else
            marker.PlayDimmed();
    }
}

// Sharing the player's tile always counts. Otherwise the actor must stand exactly a whole number
// of tiles ahead, and only kinds listed in acrossCounterKinds gain from a counter. Height is left
// to the caller.
bool TalkTargetTracker::IsInReach(const TalkTargetActor& actor, const FieldObjectData& record,
                                  const eng::Vector3& p, const eng::Vector3& facing) const {
    const eng::Vector3 q = actor.GetLocalPosition();
    if (SameTile(q, p))
        return true;
    const std::int32_t reach = Holds(rules_.acrossCounterKinds, record.kind) ? ReachOf(facing) : 1;
    for (std::int32_t j = 1; j <= reach; ++j)
        if (SamePoint(q, Wrap(p + facing * (kTile * static_cast<float>(j)))))
            return true;
    return false;
}

// For a gated record the player's own step logic decides: the way is clear only if a step from p
// towards q really arrives at q. Ids in ungatedIds are exempt. It needs a player, which Update has
// checked.
bool TalkTargetTracker::HasClearWay(const FieldObjectData& record, const eng::Vector3& p,
                                    const eng::Vector3& q) const {
    if (!rules_.isPathGated(record) || Holds(rules_.ungatedIds, record.id))
        return true;
    const eng::Vector3 reached = player_->ResolveStepTarget(p, q);
    return SamePoint(reached, q);
}

// The answer decides whether the actor qualifies, so one that refuses to turn gets no attention. A
// player to the right and below gives the signs 1 and -1.
bool TalkTargetTracker::TurnTowards(TalkTargetActor& actor, const eng::Vector3& p) const {
    if (actor.GetKind() == TalkTargetActor::kNoTurnKind)
        return true;
    const eng::Vector3 q = actor.GetWorldPosition();
    const float dx = Nearest(p.x - q.x, wrapArea_.width);
    const float dy = Nearest(p.y - q.y, wrapArea_.height);
    return actor.TurnToDirection(eng::Vector2{Sign(dx), Sign(dy)});
}

eng::Vector3 TalkTargetTracker::Wrap(const eng::Vector3& point) const {
    return LoopMapUtil::WrapPosition(point, wrapArea_);
}

std::int32_t TalkTargetTracker::ReachOf(const eng::Vector3& facing) const {
    for (std::size_t d = 0; d < directions_.size(); ++d)
        if (directions_[d] == facing)
            return reach_[d];
    // A facing that is none of the four directions, such as a diagonal, gets no counter bonus.
    return 1;
}

// Throws instead of skipping the actor, so callers can use the reference without a check.
const FieldObjectData& TalkTargetTracker::RecordOf(const TalkTargetActor& actor) {
    const FieldObjectData* record = actor.GetRecord();
    if (record == nullptr)
        throw eng::NullReferenceException("a talk candidate's view carries no map record");
    return *record;
}

FieldActorMarker& TalkTargetTracker::MarkerOf(const TalkTargetActor& actor) {
    FieldActorMarker* marker = actor.GetMarker();
    if (marker == nullptr)
        throw eng::NullReferenceException("a talk candidate has no marker");
    return *marker;
}

}  // namespace game
