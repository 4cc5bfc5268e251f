/*
 * Creates, runs and removes the movement behaviours of a field's actors. SetServices has to come
 * before Setup or the later additions, because the service pointers are handed to each behaviour
 * when it is made. Setup gathers the map's areas and routes, picks a behaviour by each walker
 * record and starts it; Update and LateUpdate then drive the active ones. The behaviour list owns
 * the objects, while the list of route walkers holds bare pointers into it, so both must change
 * together. An exception in a guarded call stops only the behaviour concerned.
 */
#include "game/field/movement/FieldMoveManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "game/core/log/Log.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/SortingLayerUtil.h"
#include "game/field/movement/ActorRoutine.h"
#include "game/field/movement/AreaWanderBehaviour.h"
#include "game/field/movement/CommandSequenceBehaviour.h"
#include "game/field/movement/FieldMapServices.h"
#include "game/field/movement/FieldMoveBehaviour.h"
#include "game/field/movement/FieldObjectServices.h"
#include "game/field/movement/FlybyBehaviour.h"
#include "game/field/movement/RouteWalkBehaviour.h"
#include "game/field/movement/StandBehaviour.h"
#include "game/field/movement/TrailFollowBehaviour.h"
#include "game/field/render/RectObjectData.h"
#include "game/field/render/RouteData.h"
#include "game/field/render/WalkerData.h"

namespace game {

namespace {

std::string NameOf(const FieldActor* actor) {
    if (actor == nullptr)
        return "(no actor)";
    return "'" + actor->gameObject()->name() + "'";
}

// A behaviour without a record counts as id 0, which gives the sort in Setup a key for it.
std::int32_t ObjectIdOf(const FieldMoveBehaviour& behaviour) {
    const WalkerData* record = behaviour.Record();
    return record != nullptr ? record->id : 0;
}

}  // namespace

FieldMoveManager::FieldMoveManager() = default;

// The behaviours go without their Dispose: the owner calls Clear or Dispose while the field runs.
FieldMoveManager::~FieldMoveManager() = default;

// Behaviours that already exist keep the pointers they received in their Init.
void FieldMoveManager::SetServices(FieldMapServices* mapServices, FieldObjectServices* objectServices) {
    mapServices_ = mapServices;
    objectServices_ = objectServices;
}

// Runs one call into a behaviour and turns a std::exception into a log entry, so the loop over the
// others goes on. The failed behaviour stays in the list but inactive, and a later Resume can
// activate it again. The result tells the caller whether the operation ran to its end.
template <class Operation>
bool FieldMoveManager::Guarded(FieldMoveBehaviour& behaviour, const char* what, Operation&& operation) {
    try {
        operation();
        return true;
    } catch (const std::exception& e) {
        Log::Instance().Write(LogLevel::General, std::string("The movement of the actor ") +
                                                     NameOf(behaviour.GetActor()) + " failed in " + what +
                                                     " and is stopped: " + e.what());
        behaviour.SetActive(false);
        return false;
    }
}

namespace {

// The record with the id among the map's records of one kind; a missing one is logged and gives null.
template <class Record>
Record* FindById(const std::vector<std::shared_ptr<Record>>& records, std::int32_t id, const char* what) {
    // The first match wins when ids repeat. The records must not be null, which holds for the
    // lists that Setup fills.
    for (const std::shared_ptr<Record>& record : records)
        if (record->id == id)
            return record.get();
    Log::Instance().Write(LogLevel::General, std::string("No ") + what + " has the id " + std::to_string(id));
    return nullptr;
}

}  // namespace

std::unique_ptr<FieldMoveBehaviour> FieldMoveManager::BindBehaviour(FieldActor* actor,
                                                                    const EventCallback& callback) {
    // The actor is used without a check, so callers must rule out null first. An exception while
    // the behaviour is made costs only this actor its movement.
    actor->eventCallback = callback;
    try {
        return CreateBehaviour(actor);
    } catch (const std::exception& e) {
        Log::Instance().Write(LogLevel::General,
                              "The actor " + NameOf(actor) + " gets no movement: " + e.what());
        return nullptr;
    }
}

RectObjectData* FieldMoveManager::FindArea(std::int32_t id) const {
    return FindById(areas_, id, "wander area");
}

RouteData* FieldMoveManager::FindRoute(std::int32_t id) const {
    return FindById(routes_, id, "route");
}

std::unique_ptr<FieldMoveBehaviour> FieldMoveManager::CreateBehaviour(FieldActor* actor) {
    // Missing data is passed over silently; data of another kind is logged below.
    if (actor == nullptr || actor->GetEntityData() == nullptr)
        return nullptr;
    WalkerData* record = dynamic_cast<WalkerData*>(actor->GetEntityData().get());
    if (record == nullptr) {
        Log::Instance().WriteWarning(LogLevel::General, "The actor " + NameOf(actor) +
                                                            " carries no walker record and gets no movement");
        return nullptr;
    }
    switch (record->movementKind) {
        case 0: {
            auto behaviour = std::make_unique<StandBehaviour>();
            behaviour->Init(actor, mapServices_, objectServices_);
            return behaviour;
        }
        case 1: {
            auto behaviour = std::make_unique<StepInPlaceBehaviour>();
            behaviour->Init(actor, mapServices_, objectServices_);
            return behaviour;
        }
        case 2: {
            const RectObjectData* area = FindArea(record->areaOrRouteId);
            if (area == nullptr)
                return nullptr;
            // The area's rectangle keeps its bottom edge in y; the wanderer takes the top edge.
            const eng::Rect& r = area->area;
            auto behaviour = std::make_unique<AreaWanderBehaviour>();
            // A rectangle with y = 32 and height 48 is passed on with y = 80.
            behaviour->Init(actor, mapServices_, objectServices_,
                            eng::Rect{r.x, r.y + r.height, r.width, r.height});
            return behaviour;
        }
        case 3: {
            RouteData* route = FindRoute(record->areaOrRouteId);
            if (route == nullptr)
                return nullptr;
            auto behaviour = std::make_unique<RouteWalkBehaviour>();
            // The walker is given the address of the route's points. The shared pointer in routes_
            // keeps that address valid until Clear, which destroys the walkers first.
            behaviour->Init(actor, mapServices_, objectServices_, route->isClosed, &route->points);
            return behaviour;
        }
        case 100: {
            auto behaviour = std::make_unique<TrailFollowBehaviour>();
            behaviour->Init(actor, mapServices_, objectServices_);
            return behaviour;
        }
        case 101: {
            auto behaviour = std::make_unique<FlybyBehaviour>();
            behaviour->Init(actor, mapServices_, objectServices_);
            return behaviour;
        }
        // An unlisted kind leaves the actor without movement and logs nothing.
        default:
            return nullptr;
    }
}

void FieldMoveManager::Setup(const std::vector<MapObject>& objects, const EventCallback& callback) {
    std::vector<FieldActor*> actors;
    // All areas and routes are collected before the first behaviour is made, so an actor may refer
    // to one that comes later in the list.
    for (const MapObject& object : objects) {
        if (object.actor != nullptr)
            actors.push_back(object.actor);
        if (auto area = std::dynamic_pointer_cast<RectObjectData>(object.data); area != nullptr)
            areas_.push_back(std::move(area));
        else if (auto route = std::dynamic_pointer_cast<RouteData>(object.data); route != nullptr)
            routes_.push_back(std::move(route));
    }

    std::vector<FieldMoveBehaviour*> delayed;
    for (FieldActor* actor : actors) {
        std::unique_ptr<FieldMoveBehaviour> behaviour = BindBehaviour(actor, callback);
        if (behaviour == nullptr)
            continue;
        const WalkerData* record = behaviour->Record();
        if (behaviour->IsMover() && (record == nullptr || record->randomStart))
            delayed.push_back(behaviour.get());
        if (auto* walker = dynamic_cast<RouteWalkBehaviour*>(behaviour.get()); walker != nullptr)
            routeWalkers_.push_back(walker);
        // The reference is taken before the unique_ptr is moved away. It stays valid, like the
        // pointers in delayed and routeWalkers_, because growing or sorting the list moves the
        // owners and not the behaviours.
        FieldMoveBehaviour& started = *behaviour;
        behaviours_.push_back(std::move(behaviour));
        Guarded(started, "Start", [&] { started.Start(); });
    }

    // Updates run in list order, so this makes them follow the record ids; equal ids keep the
    // order in which they were made.
    std::stable_sort(
        behaviours_.begin(), behaviours_.end(),
        [](const std::unique_ptr<FieldMoveBehaviour>& a, const std::unique_ptr<FieldMoveBehaviour>& b) {
            return ObjectIdOf(*a) < ObjectIdOf(*b);
        });

    // Every third mover starts at once, the others about 0.7 or 1.4 s later, in a random order.
    std::vector<float> delays(delayed.size());
    // Five movers get j % 3 = 0, 1, 2, 0, 1, so their delays are 0, 0.56 to 0.84, 1.12 to 1.68, 0
    // and 0.56 to 0.84 s. The loop after this one shuffles the values among them.
    for (std::size_t j = 0; j < delays.size(); ++j)
        delays[j] = static_cast<float>(j % 3) * 0.7f * eng::Random::Range(0.8f, 1.2f);
    for (std::size_t i = delays.size(); i > 1; --i)
        std::swap(delays[i - 1],
                  delays[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(i)))]);
    // Set after Start, so the delay replaces a wait that Start may have set.
    for (std::size_t j = 0; j < delayed.size(); ++j)
        delayed[j]->waitTimer = delays[j];
}

void FieldMoveManager::Update(FieldActor* player) {
    // Collects the actors whose walk back is blocked, for the last loop. If A and B block each
    // other, both are listed and each then passes through the other. The list must be complete
    // before that loop, because rerouting A clears its blocker and B still has to find A listed.
    std::vector<FieldActor*> blocked;
    for (const std::unique_ptr<FieldMoveBehaviour>& behaviour : behaviours_) {
        if (!behaviour->IsActive())
            continue;
        if (Guarded(*behaviour, "Update", [&] { behaviour->Update(player); }) && behaviour->HasBlocker())
            blocked.push_back(behaviour->GetActor());
    }

    // Two route walkers heading for each other's tile: the first of the pair turns back when it stands
    // and its record allows it.
    for (std::size_t g = 0; g < routeWalkers_.size(); ++g) {
        RouteWalkBehaviour* first = routeWalkers_[g];
        const FieldActor* firstActor = first->GetActor();
        const WalkerData* record = first->Record();
        if (firstActor == nullptr || record == nullptr || firstActor->IsMoving() || !record->turnBack)
            continue;
        const eng::Vector3 firstAt = firstActor->transform()->position();
        // Starting at g + 1 visits each pair once, and only its first member is asked to turn, so
        // the second can keep its direction. A walker at x = 0 heading for 16 and another at 16
        // heading for 0, on the same y, form such a pair.
        for (std::size_t i = g + 1; i < routeWalkers_.size(); ++i) {
            const RouteWalkBehaviour* second = routeWalkers_[i];
            if (second->GetActor() == nullptr)
                continue;
            const eng::Vector3 secondAt = second->GetActor()->transform()->position();
            if (FieldMoveBehaviour::SameXY(first->stretchEnd, secondAt) &&
                FieldMoveBehaviour::SameXY(second->stretchEnd, firstAt))
                first->RequestReverse();
        }
    }

    // Walks back that block each other pass through each other.
    for (const std::unique_ptr<FieldMoveBehaviour>& behaviour : behaviours_)
        for (const FieldActor* actor : blocked)
            Guarded(*behaviour, "RerouteIfBlockedBy", [&] { behaviour->RerouteIfBlockedBy(actor); });
}

// A behaviour that failed in Update is inactive by now and is passed over here.
void FieldMoveManager::LateUpdate(FieldActor* player) {
    for (const std::unique_ptr<FieldMoveBehaviour>& behaviour : behaviours_)
        if (behaviour->IsActive())
            Guarded(*behaviour, "LateUpdate", [&] { behaviour->LateUpdate(player); });
}

// Inactive behaviours are told as well, unlike in Update.
void FieldMoveManager::NotifyFieldState(std::int32_t state) {
    for (const std::unique_ptr<FieldMoveBehaviour>& behaviour : behaviours_)
        Guarded(*behaviour, "OnFieldState", [&] { behaviour->OnFieldState(state); });
}

void FieldMoveManager::SetViewMode(std::int32_t mode) {
    // Behaviours never see mode 2 from here: it reaches them as 0, and other values pass
    // unchanged.
    const std::int32_t passed = mode == 2 ? 0 : mode;
    for (const std::unique_ptr<FieldMoveBehaviour>& behaviour : behaviours_)
        behaviour->SetViewMode(passed);
}

void FieldMoveManager::PauseAll() {
    for (const std::unique_ptr<FieldMoveBehaviour>& behaviour : behaviours_)
        Guarded(*behaviour, "Pause", [&] { behaviour->Pause(); });
}

// The base Resume sets the active flag without a condition, so this also restarts behaviours that
// Guarded had stopped.
void FieldMoveManager::ResumeAll() {
    for (const std::unique_ptr<FieldMoveBehaviour>& behaviour : behaviours_)
        Guarded(*behaviour, "Resume", [&] { behaviour->Resume(); });
}

FieldMoveBehaviour* FieldMoveManager::FindBehaviour(const FieldActor* actor) const {
    for (const std::unique_ptr<FieldMoveBehaviour>& behaviour : behaviours_)
        if (behaviour->GetActor() == actor)
            return behaviour.get();
    return nullptr;
}

// The new behaviour starts without a random delay and goes to the end of the list, whatever its
// id. An earlier behaviour of the same actor is not looked for, so the caller has to remove it
// first.
void FieldMoveManager::Add(FieldActor* actor, const EventCallback& callback) {
    if (actor == nullptr)
        return;
    std::unique_ptr<FieldMoveBehaviour> behaviour = BindBehaviour(actor, callback);
    if (behaviour == nullptr)
        return;
    FieldMoveBehaviour& started = *behaviour;
    behaviours_.push_back(std::move(behaviour));
    Guarded(started, "Start", [&] { started.Start(); });
}

void FieldMoveManager::EraseBehaviourAt(std::size_t index) {
    FieldMoveBehaviour* behaviour = behaviours_[index].get();
    // The bare pointer leaves the walker list while its object still exists. A started route's
    // points go last, after the walker that was given their address; by then the pointer serves
    // only as a key and is not followed.
    std::erase(routeWalkers_, behaviour);
    behaviour->Dispose();
    behaviours_.erase(behaviours_.begin() + static_cast<std::ptrdiff_t>(index));
    startedRoutes_.erase(behaviour);
}

void FieldMoveManager::Remove(const FieldActor* actor) {
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        if (behaviours_[i]->GetActor() == actor) {
            // Erasing shifts the later entries, so the loop ends here instead of going on with its
            // index.
            EraseBehaviourAt(i);
            return;
        }
    }
}

bool FieldMoveManager::TakeOver(FieldActor& actor, const std::string& refusal,
                                const EventCallback& callback) {
    // The record is checked before anything changes, so a refused actor keeps its present
    // behaviour and callback. The refusal text completes the log sentence.
    if (dynamic_cast<WalkerData*>(actor.GetEntityData().get()) == nullptr) {
        Log::Instance().WriteWarning(
            LogLevel::General, "The actor " + NameOf(&actor) + " carries no walker record and " + refusal);
        return false;
    }
    Remove(&actor);
    // Set after Remove, so that releasing the old behaviour cannot undo it.
    actor.eventCallback = callback;
    return true;
}

void FieldMoveManager::StartCommandSequence(FieldActor* actor, const ActorRoutine* routine, bool loops,
                                            const EventCallback& callback) {
    if (actor == nullptr)
        return;
    // Returning before TakeOver leaves the actor's present movement running.
    if (routine == nullptr) {
        Log::Instance().WriteWarning(LogLevel::General,
                                     "The actor " + NameOf(actor) + " was given no routine to play");
        return;
    }
    if (!TakeOver(*actor, "plays no routine", callback))
        return;
    auto behaviour = std::make_unique<CommandSequenceBehaviour>();
    behaviour->Init(actor, mapServices_, objectServices_, routine->steps, loops);
    FieldMoveBehaviour& started = *behaviour;
    behaviours_.push_back(std::move(behaviour));
    Guarded(started, "Start", [&] { started.Start(); });
}

void FieldMoveManager::StartRoute(FieldActor* actor, const std::vector<eng::Vector3>& points, bool loops,
                                  const EventCallback& callback) {
    if (actor == nullptr)
        return;
    if (!TakeOver(*actor, "walks no route", callback))
        return;
    // The caller's points may go away after this call, so the manager keeps a copy. The vector
    // lives on the heap, and its address stays the same when ownership moves into startedRoutes_.
    auto ownPoints = std::make_unique<std::vector<eng::Vector3>>(points);
    auto behaviour = std::make_unique<RouteWalkBehaviour>();
    behaviour->Init(actor, mapServices_, objectServices_, loops, ownPoints.get());
    RouteWalkBehaviour& started = *behaviour;
    // The raw pointers are taken for both containers before the move below, after which
    // behaviour.get() would give null.
    startedRoutes_.emplace(behaviour.get(), std::move(ownPoints));
    routeWalkers_.push_back(behaviour.get());
    behaviours_.push_back(std::move(behaviour));
    Guarded(started, "Start", [&] { started.Start(); });
}

void FieldMoveManager::PushAwayFromTile(const FieldMapServices& mapServices, const FieldActor& actor) {
    const eng::Vector3 at = actor.transform()->position();
    const eng::Vector3 tile = mapServices.WorldToTile(at);
    // Tile and layer must both match: with the actor at z 349, another on the same tile at z 249
    // stands on a different floor and stays where it is.
    const std::int32_t layer = SortingLayerUtil::BaseOrderToLayer(static_cast<std::int32_t>(at.z));
    for (const std::unique_ptr<FieldMoveBehaviour>& behaviour : behaviours_) {
        FieldActor* own = behaviour->GetActor();
        if (own == nullptr || own->IsPartyActor())
            continue;
        const eng::Vector3 position = own->transform()->position();
        if (mapServices.WorldToTile(position) == tile &&
            SortingLayerUtil::BaseOrderToLayer(static_cast<std::int32_t>(position.z)) == layer)
            Guarded(*behaviour, "RelocateFrom", [&] { behaviour->RelocateFrom(tile); });
    }
}

void FieldMoveManager::RefreshRouteAnchors() {
    for (RouteWalkBehaviour* walker : routeWalkers_) {
        const WalkerData* record = walker->Record();
        // Only record kind 3 names a map route in areaOrRouteId; for kind 2 the same field holds
        // an area id.
        if (record == nullptr || record->movementKind != 3 || objectServices_ == nullptr)
            continue;
        RouteData* route = FindRoute(record->areaOrRouteId);
        if (route == nullptr)
            continue;
        // When the anchor object is not found, the route keeps its present points.
        if (const eng::Component* anchor = objectServices_->FindObjectById(route->anchorId);
            anchor != nullptr)
            route->Rebuild(anchor->transform()->position());
    }
}

void FieldMoveManager::SetRoutesPaused(bool paused) {
    for (RouteWalkBehaviour* walker : routeWalkers_)
        walker->SetPaused(paused);
}

void FieldMoveManager::Clear() {
    // Every behaviour is disposed while the areas, routes and points still exist, and the
    // behaviours are destroyed before those. The services stay set, so Setup can follow for
    // another map.
    for (const std::unique_ptr<FieldMoveBehaviour>& behaviour : behaviours_)
        behaviour->Dispose();
    behaviours_.clear();
    areas_.clear();
    routeWalkers_.clear();
    routes_.clear();
    startedRoutes_.clear();
}

void FieldMoveManager::Dispose() {
    // The behaviours hold service pointers of their own, so clearing these first takes nothing
    // from their Dispose. SetServices is needed before the manager is used again.
    mapServices_ = nullptr;
    objectServices_ = nullptr;
    Clear();
}

}  // namespace game
