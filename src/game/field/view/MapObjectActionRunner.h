#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "game/field/view/FieldMoveSequencer.h"
#include "game/system/tasks/ITask.h"

namespace game {

class FieldMapContext;
class FieldMapQueries;
class FieldSceneOwner;
class TaskRunner;

// The field event host's move sequencer: plays one scripted move at a time (a map action, a walk to a
// point, an actor brought to a place, the player brought to a map object, a move with an object) as a
// sequential task runner handed to the target (the scene owner's queue). The target's main state is 4
// while a move runs and 3 (walking) at its end; the moves that check the state refuse to start while it is
// 4. An actor brought to a place walks the tile route there over the field view's route grids as a path
// move (one step of its own when the view has no grids or no route is found; a refused step leaves it where
// it is); the wait ends after a bounded number of frames a route point. The approach turns the approaching
// actor to what it approaches: an actor brought to a place turns to it before it walks, the player brought
// to a map object faces the object once there, and the player's own step faces the way it went. The map
// action (refused without the map's record or when the game rule refuses it for the map's special flag)
// works on the player: kind 1 stops it on the centre of its tile, any other kind turns it to face down.
// Acting on a field object drops the field's held interaction (ResetInteraction(0)), hides the object's
// marker and, for an interactive map object (MapObjectInteraction), plays the player's interaction with
// it, waited for. The value the map controller stores is called at the end of every move. Main thread
// only.
class MapObjectActionRunner : public FieldMoveSequencer {
public:
    static constexpr int kBusyState = 4;
    static constexpr int kDoneState = 3;
    // A move's step that has not arrived after this many frames ends with an error line, the actor placed.
    static constexpr int kMaxMoveFrames = 600;
    // The map action's kind that stops the player on its tile (every other kind turns it to face down).
    static constexpr std::int32_t kStopActionKind = 1;

    MapObjectActionRunner(FieldSceneOwner* target, FieldMapQueries* owner, FieldMapContext* view,
                          std::function<void()> callback);
    ~MapObjectActionRunner() override;

    // The map action of the kind (refused without the map's record, or when MapActionRule refuses the map's
    // special flag, its record's mode value).
    void StartMove(std::int32_t mode) override;
    // The walk to a point in its two variants: the actor walks to the position, then the callback runs.
    void MoveToPoint(bool secondVariant, std::int32_t value, const eng::Vector3& position,
                     std::int32_t secondValue, FieldActor* actor, AltitudeSequence* data,
                     std::function<void()> callback) override;
    // ArgumentException for a missing actor.
    void MoveActor(std::int32_t number, FieldActor* actor, const eng::Vector3& position) override;
    void SetEntry(std::int32_t key, std::int32_t value) override { entries_[key] = value; }
    // The player is brought to the anchor (ArgumentException without one); refused while the player moves.
    void MoveByObject(const MoveRecordData& record, FieldActor* actor) override;
    // The player moves to the position.
    void MoveStep(std::int32_t number, std::int32_t value, const eng::Vector3& position) override;
    // The object's marker is hidden; an interactive map object then plays the player's interaction with it.
    void MoveWithObject(FieldActor* object, std::int32_t value) override;
    bool IsBusy() const override;
    void SetValue(std::function<void()> value) override { value_ = std::move(value); }
    // No named sequences are known: null.
    TaskPtr CreateSequenceTask(const std::string& name, std::int32_t value,
                               const eng::Vector3& position) override;
    void Dispose() override;

    // The table entry of the key; 0 when none was set.
    std::int32_t GetEntry(std::int32_t key) const;
    // The last map action's kind (0 before one).
    std::int32_t GetLastActionKind() const { return lastActionKind_; }

private:
    bool TargetBusy() const;
    void SetTargetState(int state);
    TaskPtr Finish();
    TaskPtr MoveActorTask(FieldActor* actor, const eng::Vector3& position);
    // The actor turns to the anchor (when given) or the point.
    static TaskPtr ApproachTask(FieldActor* actor, FieldActor* anchor, const eng::Vector3& point);
    void Run(std::shared_ptr<TaskRunner> runner);

    FieldSceneOwner* target_;
    FieldMapContext* view_;
    std::shared_ptr<bool> alive_;
    std::function<void()> value_;
    TaskPtr runnerTask_;
    std::map<std::int32_t, std::int32_t> entries_;
    std::int32_t lastActionKind_ = 0;
};

}  // namespace game
