#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

#include "game/field/actors/FieldActor.h"

namespace game {

class ActorRoutine;
class FieldActor;
class FieldMapServices;
class FieldMoveBehaviour;
class FieldObjectData;
class FieldObjectServices;
class RectObjectData;
class RouteData;
class RouteWalkBehaviour;

// Owns the movement behaviours of the actors of the current map: one per actor by its record's movement
// kind (0 stand, 1 mark time, 2 wander an area, 3 walk a route), staggered start delays for the movers, a
// stable order by object id, and the two stand-offs between behaviours (route walkers heading for each
// other's tile, walks back that block each other). Each behaviour runs guarded: one whose operation throws
// is logged once with its actor and deactivated, and the pass goes on with the others. A route walker that
// is removed or replaced leaves the route walkers at once. Main thread only.
class FieldMoveManager {
public:
    using EventCallback = FieldActor::Listener;
    // One scene object of the built map: its field actor (none for objects that are no actor) and its data.
    struct MapObject {
        FieldActor* actor = nullptr;
        std::shared_ptr<FieldObjectData> data;
    };

    FieldMoveManager();
    ~FieldMoveManager();
    FieldMoveManager(const FieldMoveManager&) = delete;
    FieldMoveManager& operator=(const FieldMoveManager&) = delete;

    void SetServices(FieldMapServices* mapServices, FieldObjectServices* objectServices);
    // Collects the map's areas and routes and makes a behaviour for every actor the objects hold.
    void Setup(const std::vector<MapObject>& objects, const EventCallback& callback);
    // The behaviour of the actor's movement kind; none without a walker record, for a missing area or
    // route (an error naming the id), for a record of another class (a warning) and for other kinds.
    std::unique_ptr<FieldMoveBehaviour> CreateBehaviour(FieldActor* actor);
    // Gives the actor the event callback and makes its behaviour; a failure is logged with the actor and
    // gives none.
    std::unique_ptr<FieldMoveBehaviour> BindBehaviour(FieldActor* actor, const EventCallback& callback);
    RectObjectData* FindArea(std::int32_t id) const;
    RouteData* FindRoute(std::int32_t id) const;

    void Update(FieldActor* player);
    void LateUpdate(FieldActor* player);
    void NotifyFieldState(std::int32_t state);
    // The field's view mode (0 flat, 1 tilted; the zoomed tilted mode 2 is passed as 0) to every mover.
    void SetViewMode(std::int32_t mode);
    void PauseAll();
    void ResumeAll();
    FieldMoveBehaviour* FindBehaviour(const FieldActor* actor) const;
    bool HasBehaviour(const FieldActor* actor) const { return FindBehaviour(actor) != nullptr; }
    void Add(FieldActor* actor, const EventCallback& callback);
    void Remove(const FieldActor* actor);
    // Replaces the actor's behaviour by one playing the routine; without a routine nothing happens (a
    // warning).
    void StartCommandSequence(FieldActor* actor, const ActorRoutine* routine, bool loops,
                              const EventCallback& callback);
    // Replaces the actor's behaviour by a route walk over a copy of the points (kept by the manager while
    // the walk lasts), looping or back and forth; it joins the route walkers. An actor without a walker
    // record keeps its behaviour (a warning); null changes nothing.
    void StartRoute(FieldActor* actor, const std::vector<eng::Vector3>& points, bool loops,
                    const EventCallback& callback);
    // Moves every actor but the party's off the tile the actor (the player) stands on, on its floor.
    void PushAwayFromTile(const FieldMapServices& mapServices, const FieldActor& actor);
    void RefreshRouteAnchors();
    void SetRoutesPaused(bool paused);
    void Clear();
    void Dispose();

    const std::vector<std::unique_ptr<FieldMoveBehaviour>>& GetBehaviours() const { return behaviours_; }
    const std::vector<RouteWalkBehaviour*>& GetRouteWalkers() const { return routeWalkers_; }

private:
    // Runs the operation on the behaviour; a throw is logged with the actor and deactivates it. False then.
    template <class Operation>
    bool Guarded(FieldMoveBehaviour& behaviour, const char* what, Operation&& operation);
    void EraseBehaviourAt(std::size_t index);
    // The start of a replacement behaviour: an actor without a walker record is refused (a warning ending
    // in `refusal`); otherwise its behaviour goes and it takes the callback.
    bool TakeOver(FieldActor& actor, const std::string& refusal, const EventCallback& callback);

    std::vector<std::unique_ptr<FieldMoveBehaviour>> behaviours_;
    std::vector<std::shared_ptr<RectObjectData>> areas_;
    std::vector<RouteWalkBehaviour*> routeWalkers_;
    // The point lists of the walks StartRoute began, by their behaviour.
    std::map<const FieldMoveBehaviour*, std::unique_ptr<std::vector<eng::Vector3>>> startedRoutes_;
    std::vector<std::shared_ptr<RouteData>> routes_;
    FieldMapServices* mapServices_ = nullptr;
    FieldObjectServices* objectServices_ = nullptr;
};

}  // namespace game
