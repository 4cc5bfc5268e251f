#include "game/field/view/MapObjectActionRunner.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/hooks/MapActionRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldActorMarker.h"
#include "game/field/actors/IFieldObject.h"
#include "game/field/movement/FieldMapServices.h"
#include "game/field/movement/TileRouteBuilder.h"
#include "game/field/render/FieldNpcActor.h"
#include "game/field/render/MapObjectInteraction.h"
#include "game/field/render/MoveRecordData.h"
#include "game/field/view/FieldMapContext.h"
#include "game/field/view/FieldSceneOwner.h"
#include "game/field/view/MapObjectActionRoutines.h"
#include "game/system/tasks/ActionTask.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/tasks/RunnerTask.h"
#include "game/system/tasks/TaskRunner.h"

namespace game {

namespace {

// The tile route from where the actor stands to the place over the map's route grids (its own floor); empty
// without grids, when it stands there already, or when no route is found (a start or goal outside the
// search is told as a warning).
std::vector<eng::Vector3> RouteTo(const FieldMapServices* map, const FieldActor& actor,
                                  const eng::Vector3& position) {
    if (map == nullptr)
        return {};
    const auto floor = static_cast<float>(actor.gameObject()->layer() - 9);
    eng::Vector3 from = map->WorldToTile(actor.transform()->position());
    eng::Vector3 goal = map->WorldToTile(position);
    from.z = floor;
    goal.z = floor;
    try {
        return TileRouteBuilder::BuildRoute(*map, from, goal, true);
    } catch (const eng::Exception& error) {
        eng::Debug::LogWarning(fmt::format("MapObjectActionRunner: no route to ({}, {}): {}", position.x,
                                           position.y, error.what()));
        return {};
    }
}

// The runner as the path move's owner and trigger: the moved actor is the action's source, and the trigger's
// state and mode are the scene owner's main state (a mode it is in already is not entered again). Once the
// runner is disposed it answers state 0 and changes nothing.
class RunnerMoveParts : public MapActionHost, public MapTrigger {
public:
    RunnerMoveParts(FieldSceneOwner* target, std::weak_ptr<bool> alive, FieldActor* actor)
        : target_(target), alive_(std::move(alive)), actor_(actor) {}

    FieldActor* GetSourceActor() override { return actor_.get(); }
    FieldActor* GetTargetActor() override { return nullptr; }
    // The runner's finishing step ends the move.
    void OnActionDone(bool /*done*/) override {}
    const MapActionObjectEntry* GetObjectEntry(std::int32_t /*index*/) override { return nullptr; }
    eng::GameObject* GetLinkedObject() override { return nullptr; }

    std::int32_t GetState() const override {
        return Target() != nullptr ? Target()->GetMainSceneStateTyped() : 0;
    }
    void SetMode(std::int32_t mode, eng::Object* /*argument*/) override {
        if (FieldSceneOwner* target = Target(); target != nullptr && target->GetMainSceneStateTyped() != mode)
            target->ChangeMainSceneState(mode, nullptr);
    }

private:
    FieldSceneOwner* Target() const { return alive_.expired() ? nullptr : target_; }

    FieldSceneOwner* target_;
    std::weak_ptr<bool> alive_;
    eng::Ref<FieldActor> actor_;
};

// The actor walks the route to the place as a path move (one step of its own when there is no route),
// waited for; a walk that has not arrived after kMaxMoveFrames frames a route point ends with the actor put
// there, so a move cannot hold the field for ever.
eng::Routine MoveRoutine(eng::Ref<FieldActor> actor, eng::Vector3 position, const FieldMapServices* map,
                         FieldSceneOwner* target, std::weak_ptr<bool> alive) {
    if (actor == nullptr)
        co_return;
    auto route = std::make_shared<FieldActor::Path>(RouteTo(map, *actor, position));
    const auto points = static_cast<int>(route->size());
    const int limit = MapObjectActionRunner::kMaxMoveFrames * std::max(1, points);
    const auto putThere = [&actor, &position, limit] {
        eng::Debug::LogError(
            fmt::format("MapObjectActionRunner: the move to ({}, {}) did not arrive within "
                        "{} frames; the actor is put there",
                        position.x, position.y, limit));
        actor->ClearPath(true);
        actor->transform()->set_position(position);
    };
    if (route->empty()) {
        eng::Vector3 to = position;
        actor->MoveTo(to, std::nullopt, std::string(), false, std::nullopt, 0.0f);
        for (int frame = 0; actor != nullptr && actor->IsMoving(); ++frame) {
            if (frame >= limit) {
                putThere();
                co_return;
            }
            co_yield nullptr;
        }
        co_return;
    }
    RunnerMoveParts parts(target, std::move(alive), actor.get());
    MapActionContext context;
    context.host = &parts;
    context.trigger = &parts;
    eng::Routine walk = MapObjectActionRoutines::PathMove(context, actor, route);
    for (int frame = 0; walk.MoveNext(); ++frame) {
        if (frame >= limit) {
            if (actor != nullptr)
                putThere();
            co_return;
        }
        co_yield nullptr;
    }
}

// The walk's opening and closing phases, which have nothing to play of their own.
TaskPtr EmptyPhase() {
    return ActionTask::Create([] { return true; });
}

// The approach: the actor turns to what it approaches (the anchor while it lives, else the point) and shows
// the turn for a frame. Nothing for a missing actor or a point it stands on.
eng::Routine ApproachRoutine(eng::Ref<FieldActor> actor, eng::Ref<FieldActor> anchor, eng::Vector3 point) {
    if (actor == nullptr)
        co_return;
    if (anchor != nullptr) {
        actor->FaceTowards(*anchor->gameObject());
    } else {
        const eng::Vector3 from = actor->transform()->position();
        actor->SetFacing({point.x - from.x, point.y - from.y}, true);
    }
    co_yield nullptr;
}

// The map action on the player: kind 1 stops the player where it stands (its path emptied, the running step
// ended) and puts it on the centre of its tile, when the map gives its tiles; every other kind turns the
// player to face down, towards the viewer. The action is shown for a frame.
eng::Routine MapActionRoutine(std::int32_t kind, eng::Ref<FieldActor> player, const FieldMapServices* map) {
    if (player == nullptr)
        co_return;
    if (kind == MapObjectActionRunner::kStopActionKind) {
        player->ClearPath(true);
        if (map != nullptr) {
            const eng::Vector3 at = player->transform()->position();
            const eng::Vector3 centre = map->TileToWorld(map->WorldToTile(at));
            player->transform()->set_position({centre.x, centre.y, at.z});
        }
    } else {
        player->SetFacing({0.0f, -1.0f}, true);
    }
    co_yield nullptr;
}

// Acting on a map object: an interactive one (MapObjectInteraction, given its view) plays the player's
// interaction with it, waited for; one that has not ended after kMaxMoveFrames frames is let go with an
// error line. Any other object has nothing more to play.
eng::Routine ActRoutine(eng::Ref<FieldActor> object, eng::Ref<FieldActor> player) {
    auto* interaction =
        object != nullptr ? object->gameObject()->GetComponent<MapObjectInteraction>() : nullptr;
    if (interaction == nullptr || interaction->view == nullptr || player == nullptr)
        co_return;
    auto ended = std::make_shared<bool>(false);
    if (!interaction->Interact(*player, [ended](bool) { *ended = true; }))
        co_return;
    for (int frame = 0; !*ended; ++frame) {
        if (frame >= MapObjectActionRunner::kMaxMoveFrames) {
            eng::Debug::LogError(
                fmt::format("MapObjectActionRunner: the interaction with '{}' did not end within "
                            "{} frames; the move goes on",
                            object != nullptr ? object->gameObject()->name() : std::string("?"),
                            MapObjectActionRunner::kMaxMoveFrames));
            co_return;
        }
        co_yield nullptr;
    }
}

}  // namespace

// The map queries and the host's callback are for the phases' own bodies; the least forms need neither.
MapObjectActionRunner::MapObjectActionRunner(FieldSceneOwner* target, FieldMapQueries* /*owner*/,
                                             FieldMapContext* view, std::function<void()> /*callback*/)
    : target_(target), view_(view), alive_(std::make_shared<bool>(true)) {}

MapObjectActionRunner::~MapObjectActionRunner() {
    Dispose();
}

bool MapObjectActionRunner::TargetBusy() const {
    return target_ != nullptr && target_->GetMainSceneStateTyped() == kBusyState;
}

void MapObjectActionRunner::SetTargetState(int state) {
    if (target_ != nullptr)
        target_->ChangeMainSceneState(state, nullptr);
}

TaskPtr MapObjectActionRunner::Finish() {
    return ActionTask::Create([this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.expired())
            return true;
        SetTargetState(kDoneState);
        if (value_)
            value_();
        return true;
    });
}

TaskPtr MapObjectActionRunner::MoveActorTask(FieldActor* actor, const eng::Vector3& position) {
    return CoroutineTask::Create(MoveRoutine(eng::Ref<FieldActor>(actor), position,
                                             dynamic_cast<const FieldMapServices*>(view_), target_, alive_));
}

TaskPtr MapObjectActionRunner::ApproachTask(FieldActor* actor, FieldActor* anchor,
                                            const eng::Vector3& point) {
    return CoroutineTask::Create(
        ApproachRoutine(eng::Ref<FieldActor>(actor), eng::Ref<FieldActor>(anchor), point));
}

void MapObjectActionRunner::Run(std::shared_ptr<TaskRunner> runner) {
    runnerTask_ = RunnerTask::Create(std::move(runner));
    if (target_ != nullptr)
        target_->EnqueueTask(runnerTask_);
}

void MapObjectActionRunner::StartMove(std::int32_t mode) {
    const MapStateRecord* record = view_ != nullptr ? view_->GetMapStateRecord() : nullptr;
    if (record == nullptr || !ServiceHub::Instance().GetSideHook<MapActionRule>().Allows(record->modeValue))
        return;
    SetTargetState(kBusyState);
    lastActionKind_ = mode;
    auto runner = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    runner->Add(CoroutineTask::Create(MapActionRoutine(mode, eng::Ref<FieldActor>(view_->GetPlayer()),
                                                       dynamic_cast<const FieldMapServices*>(view_))));
    runner->Add(Finish());
    Run(std::move(runner));
}

void MapObjectActionRunner::MoveToPoint(bool /*secondVariant*/, std::int32_t /*value*/,
                                        const eng::Vector3& position, std::int32_t /*secondValue*/,
                                        FieldActor* actor, AltitudeSequence* /*data*/,
                                        std::function<void()> callback) {
    if (TargetBusy())
        return;
    SetTargetState(kBusyState);
    auto runner = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    runner->Add(EmptyPhase());
    runner->Add(MoveActorTask(actor, position));
    runner->Add(
        ActionTask::Create([this, alive = std::weak_ptr<bool>(alive_), callback = std::move(callback)] {
            if (alive.expired())
                return true;
            if (callback)
                callback();
            if (value_)
                value_();
            return true;
        }));
    runner->Add(EmptyPhase());
    Run(std::move(runner));
}

void MapObjectActionRunner::MoveActor(std::int32_t /*number*/, FieldActor* actor,
                                      const eng::Vector3& position) {
    if (actor == nullptr)
        throw eng::ArgumentException("MapObjectActionRunner: no actor to move");
    SetTargetState(kBusyState);
    auto runner = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    runner->Add(ApproachTask(actor, nullptr, position));
    runner->Add(MoveActorTask(actor, position));
    runner->Add(Finish());
    Run(std::move(runner));
}

void MapObjectActionRunner::MoveByObject(const MoveRecordData& /*record*/, FieldActor* actor) {
    if (actor == nullptr)
        throw eng::ArgumentException("MapObjectActionRunner: no map object to move the player to");
    FieldActor* player = view_ != nullptr ? view_->GetPlayer() : nullptr;
    if (player == nullptr || player->IsMoving())
        return;
    SetTargetState(kBusyState);
    const eng::Vector3 target = actor->transform()->localPosition() - player->transform()->localPosition() +
                                player->transform()->position();
    auto runner = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    runner->Add(MoveActorTask(player, target));
    runner->Add(ApproachTask(player, actor, {}));
    runner->Add(Finish());
    Run(std::move(runner));
}

void MapObjectActionRunner::MoveStep(std::int32_t /*number*/, std::int32_t /*value*/,
                                     const eng::Vector3& position) {
    if (TargetBusy())
        return;
    SetTargetState(kBusyState);
    FieldActor* player = view_ != nullptr ? view_->GetPlayer() : nullptr;
    // After the walk the player faces the way it went, from where it set out.
    const eng::Vector3 start = player != nullptr ? player->transform()->position() : position;
    auto runner = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    runner->Add(MoveActorTask(player, position));
    runner->Add(ApproachTask(player, nullptr, position + (position - start)));
    runner->Add(Finish());
    Run(std::move(runner));
}

void MapObjectActionRunner::MoveWithObject(FieldActor* object, std::int32_t /*value*/) {
    if (view_ != nullptr)
        view_->ResetInteraction(0);
    if (auto* character = dynamic_cast<FieldNpcActor*>(object))
        character->HideMarker();
    else if (auto* fieldObject = dynamic_cast<IFieldObject*>(object); fieldObject != nullptr)
        if (FieldActorMarker* marker = fieldObject->GetMarker())
            marker->Hide();
    auto runner = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    runner->Add(CoroutineTask::Create(
        ActRoutine(eng::Ref<FieldActor>(object),
                   eng::Ref<FieldActor>(view_ != nullptr ? view_->GetPlayer() : nullptr))));
    runner->Add(Finish());
    Run(std::move(runner));
}

bool MapObjectActionRunner::IsBusy() const {
    return runnerTask_ != nullptr && !runnerTask_->IsDone();
}

TaskPtr MapObjectActionRunner::CreateSequenceTask(const std::string& name, std::int32_t /*value*/,
                                                  const eng::Vector3& /*position*/) {
    eng::Debug::LogWarning(fmt::format("MapObjectActionRunner: no move sequence is named \"{}\"", name));
    return nullptr;
}

std::int32_t MapObjectActionRunner::GetEntry(std::int32_t key) const {
    const auto found = entries_.find(key);
    return found != entries_.end() ? found->second : 0;
}

// A move still in the owner's queue goes on without its finishing steps (they hold only a weak token).
void MapObjectActionRunner::Dispose() {
    alive_.reset();
    runnerTask_ = nullptr;
    target_ = nullptr;
    view_ = nullptr;
    value_ = nullptr;
}

}  // namespace game
