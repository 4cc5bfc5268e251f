#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "game/field/map/FieldMapBuilder.h"
#include "game/system/tasks/ITask.h"

namespace game {

class FieldEntity;
class MapLoadRequest;
class TaskRunner;
struct MapObjectDef;

// A map builder that loads a batch of maps in the background while the field scene goes on: it shares the
// scene builder's tables, caches and held maps (a map it builds is one the scene can enter at once), takes
// queued map load requests one at a time and builds each map without making it current. Its per-frame update
// runs as a task of the scene (CreateUpdateTask) until Dispose disables it.
//
// A request runs as a sequential task list: the builder's request step; for a map the builder does not hold
// yet, its preparation, the loader's five asset steps with the first once more and the staged build of its
// map; last the completion step, which clears the current request. A map the builder holds already runs only
// the request and completion steps. While the staged build makes a map's objects it registers the assets of
// the entities of kinds 5, 6, 10 and 17 and waits a frame after each of them. Main thread only.
class MapPreloadBuilder final : public FieldMapBuilder {
public:
    // The entity kinds whose assets the staged build registers before it builds them.
    static constexpr std::int32_t kKindFormA = 5;
    static constexpr std::int32_t kKindFormB = 6;
    static constexpr std::int32_t kKindAlternate = 10;
    static constexpr std::int32_t kKindFormBSecond = 17;

    // Shares the other builder's state; an empty queue, no current request, enabled, no runner.
    explicit MapPreloadBuilder(const FieldMapBuilder& other);
    ~MapPreloadBuilder() override;

    void Enqueue(std::shared_ptr<const MapLoadRequest> request);
    // False for the map being loaded and for a map already queued; true for a map the builder holds.
    bool CanEnqueue(const MapLoadRequest& request) const;
    // One frame of the preload, then the base builder's update; true (and nothing done) once disabled.
    bool Update();
    // Drops the queue and the current request, disables the builder, ends the running load, then runs the
    // base builder's disposal, which releases the tables it shares (the scene's held maps with them): the
    // preloader is disposed with its field scene. Dropped without Dispose, it leaves them to their owner.
    void Dispose();
    void ClearCurrent() { currentRequest_ = nullptr; }
    // Whether the entity kind's assets are registered here (kinds 5, 6, 10 and 17).
    bool RegisterEntityAsset(const MapObjectDef& record);
    // The built map of the name the builder's map data holds; null when none.
    FieldEntity* Find(const std::string& mapName) const { return GetHeldMap(mapName); }
    // A task that runs the builder's update every frame (it never finishes on its own).
    static TaskPtr CreateUpdateTask(std::shared_ptr<MapPreloadBuilder> builder);

    bool IsEnabled() const { return enabled_; }
    const std::shared_ptr<const MapLoadRequest>& GetCurrentRequest() const { return currentRequest_; }
    std::size_t GetQueuedCount() const { return requestQueue_.size(); }
    // The steps of the running load still to finish; 0 without one.
    std::size_t GetPendingStepCount() const;
    // The entities whose assets the staged builds registered.
    std::int32_t GetRegisteredEntityCount() const { return registeredEntities_; }

protected:
    bool WaitsBeforeRecord(const MapObjectDef& record) override { return RegisterEntityAsset(record); }

private:
    void StartNext();
    void Start(std::shared_ptr<const MapLoadRequest> request);
    void AddStep(bool (FieldMapBuilder::*step)(Args&), const std::shared_ptr<const MapLoadRequest>& request);

    std::deque<std::shared_ptr<const MapLoadRequest>> requestQueue_;
    std::shared_ptr<const MapLoadRequest> currentRequest_;
    bool enabled_ = true;
    std::unique_ptr<TaskRunner> loadRunner_;
    std::int32_t registeredEntities_ = 0;
};

}  // namespace game
