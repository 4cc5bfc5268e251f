#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/field/view/FieldStepHandler.h"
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

// The object touches of the end-of-step pipeline as the step controller asks them; the base touches
// nothing (the map's touch handler overrides it).
class FieldObjectTouchHandler {
public:
    virtual ~FieldObjectTouchHandler() = default;
    // An enabled object of an enabled kind stands exactly where the actor stands.
    virtual bool IsObjectAtActor(const FieldActor& /*actor*/, const std::array<std::int32_t, 31>& /*kinds*/) {
        return false;
    }
    // Touches what lies at the cell; true when nothing was set off.
    virtual bool CheckTouch(PartyEffectSink& /*sink*/, FieldActor& /*actor*/, std::int32_t /*cellX*/,
                            std::int32_t /*cellY*/, const std::array<std::int32_t, 31>& /*kinds*/) {
        return true;
    }
    // The object touched most recently, or null.
    virtual eng::Component* GetLatestTouched() const { return nullptr; }
    virtual void Clear() { onTouched = nullptr; }

    // The object passes a map set-up runs over the registered objects with the player
    // (FieldObjectTouchHandler.cpp). Mode 1, the hide pass: the active map objects with settings that stand
    // exactly where the actor stands are hidden, and the animated objects their link ids name (1 or more)
    // have their motion reset (map links are never hidden). Every other mode does nothing; nothing for a
    // missing or destroyed actor.
    static constexpr std::int32_t kNoPass = 2;
    static constexpr std::int32_t kHidePass = 1;
    static void RunObjectPass(FieldObjectTouchHandler* handler, std::int32_t mode, FieldActor* actor,
                              PartyEffectSink* sink);

    std::function<void(eng::Component*)> onTouched;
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
    void AddHandler(FieldStepHandler* handler);
    void AddPlainHandler(FieldStepHandler* handler) { AddHandler(handler); }
    // Stores it and gives it a touched callback into OnObjectTouched.
    void SetObjectTouchHandler(FieldObjectTouchHandler* handler);
    FieldObjectTouchHandler* GetObjectTouchHandler() const { return touchHandler_; }
    // Initializes every handler in order.
    void Initialize();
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
    void TickFlash() {}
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
};

}  // namespace game
