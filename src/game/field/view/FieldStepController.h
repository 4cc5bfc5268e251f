#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/field/view/ColorFlash.h"
#include "game/field/view/ConditionStepHandler.h"
#include "game/field/view/FieldMapInfoSource.h"
#include "game/field/view/FieldStepHandler.h"
#include "game/field/view/ShareStepHandler.h"
#include "game/system/tasks/ITask.h"

namespace eng {
class Component;
}

namespace game {

class EncounterChecker;
class FieldStepListener;
class FieldMapContext;
class FieldMapQueries;
class FieldObjectData;
struct MapStateRecord;

// The object touches at the end of the player's steps: the registered map objects (the object group
// registry's members with a map-object component) that the player stands on are set off (their event
// started through the sink's event runner, the map told, the step controller told); objects of kind 21 the
// player stands on are kept as occupied, by id in the order they were entered, until the player leaves them;
// an armed object of kind 30 fires wherever the player stands, once per arming. Kind 4 is never touched,
// nor a kind the map kind's table switches off. The field map controller makes one per map and hands it to
// the step controller. Main thread only.
class FieldObjectTouchHandler {
public:
    using KindTable = std::array<std::int32_t, 31>;
    static constexpr std::int32_t kOccupiedKind = 21;
    static constexpr std::int32_t kArmedKind = 30;
    static constexpr std::int32_t kBoardingKind = 9;
    static constexpr std::int32_t kNeverTouchedKind = 4;

    virtual ~FieldObjectTouchHandler() = default;
    // Creates the empty occupied set.
    void Initialize() { occupied_.clear(); }
    // World position ↔ cell and the object-touched notification; borrowed.
    void SetMapQueries(FieldMapQueries* queries) { mapQueries_ = queries; }

    // By the object's data id; adding an id held, or removing one not held, does nothing.
    void AddOccupied(eng::Component* object);
    void RemoveOccupied(eng::Component* object);
    const std::vector<std::pair<std::int32_t, eng::Ref<eng::Component>>>& GetOccupied() const {
        return occupied_;
    }

    // A touchable registered object of an enabled kind stands exactly where the actor stands.
    virtual bool IsObjectAtActor(const FieldActor& actor, const KindTable& kinds);
    // Sets off what lies at the actor's cell; true when nothing was set off.
    virtual bool CheckTouch(PartyEffectSink& sink, FieldActor& actor, std::int32_t cellX, std::int32_t cellY,
                            const KindTable& kinds);
    // The occupied object added most recently, or null.
    virtual eng::Component* GetLatestTouched() const;
    // Drops the touched callback and empties the occupied set.
    virtual void Clear();

    // The object counts as touched by the actor: it joins the move context's contacts (once), the map and
    // the touched callback are told, and the object itself.
    void ActivateObject(eng::Component* object, FieldActor& actor, PartyEffectSink* sink);
    // Gives a guarded actor the current arming counter of an armed kind-30 object (nothing otherwise).
    static void ArmKind30Guard(FieldActor& target, eng::Component* object);

    // The object passes a map set-up runs over the registered objects with the player. Mode 1, the hide
    // pass: the active still map objects (a MapObjectActor with its MovingActorData) that stand exactly
    // where the actor stands are hidden, and the objects their link ids name (1 or more) have their motion
    // reset (map links and the map's walker actors, such as a save point, are never hidden). Mode 3, the
    // touch pass: boarding objects (kind 9) at the actor's cell are set off (and made touchable when their
    // second flag says so), occupied objects there are kept and those elsewhere dropped.
    // Every other mode does nothing; nothing for a missing or destroyed actor.
    static constexpr std::int32_t kNoPass = 2;
    static constexpr std::int32_t kHidePass = 1;
    static constexpr std::int32_t kTouchPass = 3;
    static void RunObjectPass(FieldObjectTouchHandler* handler, std::int32_t mode, FieldActor* actor,
                              PartyEffectSink* sink);

    std::function<void(eng::Component*)> onTouched;

private:
    eng::Vector3 CellTarget(const FieldActor& actor) const;
    void StartEvent(eng::Component* object, FieldActor& actor, PartyEffectSink* sink);
    void RunTouchPass(FieldActor& actor, PartyEffectSink* sink);
    void KeepOccupied(eng::Component* object);

    FieldMapQueries* mapQueries_ = nullptr;
    std::vector<std::pair<std::int32_t, eng::Ref<eng::Component>>> occupied_;
};

// What happens when the player's actor steps on the map: when a step begins the encounter checker counts
// it (CheckEncounter); when it ends the end-of-step task runs the floor and condition handlers, then the
// object touches and the encounter commit. It is the handlers' PartyEffectSink: they act on the party and
// play sounds through it. The field map controller owns one, wires it to itself for each map and clears
// its handlers when the map is left. Main thread only.
class FieldStepController final : public PartyEffectSink {
public:
    using Party = std::vector<std::shared_ptr<OwnedCharacter>>;

    FieldStepController() = default;
    ~FieldStepController() override;
    FieldStepController(const FieldStepController&) = delete;
    FieldStepController& operator=(const FieldStepController&) = delete;

    // --- set-up (per map: the collaborators, the map's handlers, Initialize, the touch handler) ---
    void SetMapQueries(FieldMapQueries* value) { mapQueries_ = value; }
    void SetMapContext(FieldMapContext* value) { mapContext_ = value; }
    void SetEventRunner(FieldEventRunner* value) { eventRunner_ = value; }
    void SetEncounterChecker(EncounterChecker* value) { encounterChecker_ = value; }
    EncounterChecker* GetEncounterChecker() const { return encounterChecker_; }
    // Handlers are borrowed; checks walk them from the last added to the first, applies the other way.
    // AddHandler gives the handler the controller's flash player; AddPlainHandler does not.
    void AddHandler(FieldStepHandler* handler);
    void AddPlainHandler(FieldStepHandler* handler);
    // Takes a handler out of the list (nothing when it is not in it).
    void RemoveHandler(FieldStepHandler* handler);
    // Stores it and gives it a touched callback into OnObjectTouched.
    void SetObjectTouchHandler(FieldObjectTouchHandler* handler);
    FieldObjectTouchHandler* GetObjectTouchHandler() const { return touchHandler_; }
    // Appends the controller's own condition and share handlers (once; the condition handler gets the flash
    // player), then initializes every handler in order.
    void Initialize();
    // The current map's record (its kind and whether it allows encounters); borrowed, dropped with the
    // handlers.
    void SetMapInfoSource(FieldMapInfoSource* value) { mapInfoSource_ = value; }
    FieldMapInfoSource* GetMapInfoSource() const { return mapInfoSource_; }
    ColorFlashPlayer& GetFlashPlayer() { return flashPlayer_; }
    ConditionStepHandler& GetConditionHandler() { return conditionHandler_; }
    ShareStepHandler& GetShareHandler() { return shareHandler_; }
    const std::vector<FieldStepHandler*>& GetHandlers() const { return handlers_; }
    // The step zones (replaced by the list): a step that ends inside one meets no random encounter.
    void SetStepZones(std::vector<eng::Ref<FieldStepListener>> zones) { stepZones_ = std::move(zones); }
    const std::vector<eng::Ref<FieldStepListener>>& GetStepZones() const { return stepZones_; }

    std::function<void(const FieldObjectData&)> onTouched;
    std::function<void(std::int32_t)> onKind21Touched;
    std::function<void()> onNoObjectTouched;

    // --- per step ---
    // A step begins: the checker is enabled unless the event runner is blocking, takes the area and, on a
    // map that allows encounters and with nothing pending, counts the step. Always false.
    bool CheckEncounter(FieldActor& actor);
    // The player's step count in the user data goes up by one, never past the StepCountCap constant.
    static void CountStep();
    // The end-of-step task: ends at once when the guard is absent or answers yes; otherwise, unless the
    // event runner blocks, counts the step, runs the floor handlers and, unless they stop the player, the
    // touches and the encounter; onDone gets the answer.
    static TaskPtr CreateStepTask(FieldStepController* controller, FieldActor* actor,
                                  std::function<bool()> guard, std::function<void(bool)> onDone);
    // On a map of kind 1: every handler's check from the last to the first (a kind-1 handler that fired
    // skips the kind-4 handlers below it and all after them), then every apply from the first until one
    // answers false. True when some handler fired and an enabled object stands at the actor's place or an
    // encounter is pending (flag: the floor effect as the field rules answer it).
    bool RunFloorHandlers(FieldActor& actor, bool& flag);
    // The touches at the actor's cell, then (when allowed and nothing was set off on a map that allows
    // encounters) the encounter commit; the pending encounter is cleared either way. False when something
    // happened.
    bool RunTouchAndEncounter(FieldActor& actor, bool allow);
    void NotifyTouchedObject();
    void OnObjectTouched(eng::Component* object);
    // The party from the user data's formation (emptied first unless the list given is empty).
    void RefreshParty(const Party& list);
    // Advances the flash player by one frame (the field map controller calls it once a frame).
    void UpdateFlash() { flashPlayer_.Update(); }
    eng::Component* GetTouchedObject() const;

    // --- PartyEffectSink ---
    void ApplyMemberRecord(std::int32_t memberId, std::int32_t recordId) override;
    void ApplyMemberLoss(std::int32_t memberId, std::int32_t amount) override;
    void ApplyMemberValue(std::int32_t memberId, std::int32_t amount) override;
    // An id the sound manager cannot play gives one warning naming it.
    void PlaySound(std::int32_t soundId) override;
    FieldEventRunner* GetEventRunner() const override { return eventRunner_; }
    const Party& GetParty() override;

    void ClearHandlers();
    void Dispose();

private:
    bool IsRunnerBlocking() const;
    const MapStateRecord* CurrentRecord() const;
    std::optional<MapStepInfo> CurrentMapInfo() const;
    bool CellOf(const FieldActor& actor, std::int32_t& cellX, std::int32_t& cellY) const;

    FieldMapQueries* mapQueries_ = nullptr;
    FieldMapContext* mapContext_ = nullptr;
    FieldEventRunner* eventRunner_ = nullptr;
    std::vector<FieldStepHandler*> handlers_;
    std::vector<eng::Ref<FieldStepListener>> stepZones_;
    // Each step zone holding the actor's position turns the encounter checker off for this step.
    void ApplyStepZones(const FieldActor& actor);
    FieldObjectTouchHandler* touchHandler_ = nullptr;
    EncounterChecker* encounterChecker_ = nullptr;
    Party party_;
    ConditionStepHandler conditionHandler_;
    ShareStepHandler shareHandler_;
    ColorFlashPlayer flashPlayer_;
    FieldMapInfoSource* mapInfoSource_ = nullptr;
};

}  // namespace game
