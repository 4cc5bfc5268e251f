#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "game/core/StateMachine.h"

namespace eng {
class Object;
class Renderer;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace eng

namespace game {

class ActorStateMachineBase;
class BattleResourceSet;
class MasterRecord;
class SpriteFlight;

// What an actor needs of the view it moves: the view's local position, the width of its body sprite, its
// side, its body renderer and the idle request to its motion controller; and what the battle controller
// waits on, the view's ready test. The unit views implement it.
class ActorView {
public:
    virtual ~ActorView() = default;
    virtual eng::Vector3 GetActorLocalPosition() const = 0;
    virtual void SetActorLocalPosition(const eng::Vector3& position) = 0;
    // The width of the bounds of the body sprite, in world units (0 without a sprite).
    virtual float GetBodyWidth() const = 0;
    virtual bool IsEnemyView() const = 0;
    virtual eng::Renderer* GetBodyRenderer() const = 0;
    // Motion 0 on the view's motion controller: back to idle through its idle choice.
    virtual void RequestIdleMotion() = 0;
    // The unit's ready test: the battle's encounter message waits until every unit's view is ready, its
    // victory until every foe's is.
    virtual bool IsReady() const = 0;
    // The actor that moves the view (its motion controller's); none here.
    virtual ActorStateMachineBase* GetActorMachine() const { return nullptr; }
};

// The unit view a battle unit's view object carries (the object itself or one of its components); null for
// none.
const ActorView* FindActorView(const eng::Object* view);

// The base of the objects that move and animate a battle unit's picture (the party actors and the foes'
// actor); the battle-side variant selector hands them out and a unit's motion controller owns one. One keyed
// machine of 93 states, keys 0 to 92, each bound to up to three handlers (enter, update, exit) by the table
// in ActorStateMachineBase.cpp. Handlers are numbered 1 to 148 and run through RunHandler, which does
// nothing here but for handler 133 (state 85's enter, StartState85Routine); the weapon-block states 35 to 58
// and the hops of 65 and 66 call the named virtuals below. Main thread only.
class ActorStateMachineBase {
public:
    // The key GetCurrentState and GetPreviousState do not answer: the machine is always in a state.
    static constexpr std::int32_t kNoState = -1;
    static constexpr std::int32_t kStateCount = 93;
    static constexpr std::int32_t kHandlerCount = 148;
    // Commands whose step out of the ranks also rises.
    static constexpr std::int32_t kRisingStepCommands[] = {340, 1322};

    ActorStateMachineBase();
    virtual ~ActorStateMachineBase();
    ActorStateMachineBase(const ActorStateMachineBase&) = delete;
    ActorStateMachineBase& operator=(const ActorStateMachineBase&) = delete;

    // Binds the actor to the view it moves and the transform of the object that carries the view.
    virtual void Setup(ActorView* view, eng::Transform* holder) {
        view_ = view;
        holder_ = holder;
    }
    // Clears the pending value; builds the states (entering state 0) only when there is no machine yet.
    virtual void Initialize();
    // Creates the machine, registers the 93 states and enters state 0.
    virtual void SetupStates();
    // Nothing when the key is current; else the current state's exit, then the new state's enter.
    // NullReferenceException without a machine.
    virtual void ChangeState(std::int32_t key);
    // The current state's update. NullReferenceException without a machine.
    void UpdateStateMachine();
    std::int32_t GetCurrentState() const;
    std::int32_t GetPreviousState() const;
    bool HasStateMachine() const { return stateMachine_ != nullptr; }

    // --- what the motion controller calls ---------------------------------------------------------------
    // A state the controller shows: builds the machine first when it has none, then ChangeState. Counts the
    // requests that changed the state.
    void RequestState(std::int32_t key);
    std::int32_t GetChangeCount() const { return changeCount_; }
    // The per-frame update the controller forwards: UpdateStateMachine once a machine exists, then the
    // flights of thrown and scattered pieces.
    void Update() {
        if (stateMachine_ != nullptr)
            UpdateStateMachine();
        if (!flights_.empty())
            TickFlights();
    }

    // --- thrown and scattered pieces ---------------------------------------------------------------------
    // One piece's flight: the sprite object it moves, the sprite it flies with, the one it lands with and
    // what its arrival calls (may be empty).
    struct FlightPiece {
        eng::SpriteRenderer* moved = nullptr;
        eng::Sprite* startSprite = nullptr;
        eng::Sprite* arrivalSprite = nullptr;
        std::function<void()> onArrival;
    };
    // The pieces fly from start to end (local positions of their objects), each kFlightSpacing seconds after
    // the one before it, at once set running; Update ticks them every frame with the speed factor and lets a
    // finished flight go (its object stays, hidden).
    static constexpr float kFlightSpacing = 0.1f;
    void LaunchFlights(const std::vector<FlightPiece>& pieces, const eng::Vector3& start,
                       const eng::Vector3& end);
    std::size_t GetFlightCount() const { return flights_.size(); }
    float flightSpeedFactor = 1.0f;
    void ReceiveValue(std::int32_t value) { OnControllerValue(value); }

    // --- virtual slots the actors override --------------------------------------------------------------
    // Runs handler 1 to 148; nothing here but handler 133.
    virtual void RunHandler(std::int32_t handler);
    virtual void ResetTimer() { timer = 0.0f; }
    // Action tasks ask before they continue a step.
    virtual bool CanProceed() { return true; }
    virtual void OnHandlerSignal() {}
    virtual void OnControllerValue(std::int32_t /*value*/) {}
    // The record a party-look actor shows (build variant 6 shows foes with a party member's look): kept
    // here; the party actors show their look's parts while it is set.
    virtual void SetCharacterLookRecord(const MasterRecord* record) { characterLookRecord_ = record; }
    const MasterRecord* GetCharacterLookRecord() const { return characterLookRecord_; }
    virtual void Hop(std::int32_t /*count*/) {}
    // The weapon blocks (first hand when true): 35, 39, 43, 47, 51 and 55 by the block's first key.
    virtual void AttackUpdate35(bool /*firstHand*/) {}
    virtual void AttackUpdate39(bool /*firstHand*/) {}
    virtual void AttackInstant35(bool /*firstHand*/) {}
    virtual void AttackBegin39(bool /*firstHand*/) {}
    virtual void AttackInstant39(bool /*firstHand*/) {}
    virtual void AttackBegin35(bool /*firstHand*/) {}
    virtual void AttackBegin51(bool /*firstHand*/) {}
    virtual void AttackInstant51(bool /*firstHand*/) {}
    virtual void AttackBegin55(bool /*firstHand*/) {}
    virtual void AttackUpdate55(bool /*firstHand*/) {}
    virtual void AttackUpdate51(bool /*firstHand*/) {}
    virtual void AttackInstant55(bool /*firstHand*/) {}
    virtual void AttackBegin43(bool /*firstHand*/) {}
    virtual void AttackInstant43(bool /*firstHand*/) {}
    virtual void AttackBegin47(bool /*firstHand*/) {}
    virtual void AttackUpdate47(bool /*firstHand*/) {}
    virtual void AttackUpdate43(bool /*firstHand*/) {}
    virtual void AttackInstant47(bool /*firstHand*/) {}

    // --- movement ---------------------------------------------------------------------------------------
    // A step out of the ranks: from the view's local position to 1.5 x the half view width plus half the
    // body width (mirrored for a foe), raised by as much for the rising commands; then ResetTimer.
    void SetStepTarget(ActorView& view);
    // One frame of the straight move at the speed; on arrival the view goes back to idle.
    void MoveToTarget(ActorView& view, float speed);
    // The same move after one second's wait (delayTimer).
    void MoveToTargetAfterDelay(ActorView& view, float speed);
    // False while holdA or holdB is set; else whether the point differs from the reference position.
    bool IsAwayFrom(const eng::Vector3& point) const;
    // The renderer is the body of the current action's party actor and the action is mirrored (the
    // resource set's formation test, or formation kind 2). False without such an action.
    static bool IsMirroredActor(const eng::Renderer* renderer);

    // --- accessors --------------------------------------------------------------------------------------
    const eng::Vector3& GetReferencePosition() const { return referencePosition; }
    void SetReferencePosition(const eng::Vector3& value) { referencePosition = value; }
    void SetHomePosition(const eng::Vector3& value) { homePosition = value; }
    void SetAuxPosition(const eng::Vector3& value) { auxPosition = value; }
    bool GetHoldA() const { return holdA; }
    void SetHoldA(bool value) { holdA = value; }
    bool GetHoldB() const { return holdB; }
    void SetHoldB(bool value) { holdB = value; }
    void SetIntValue(std::int32_t value) { intValue = value; }
    StateMachine<std::int32_t>* GetStateMachine() const { return stateMachine_.get(); }
    void SetStateMachine(std::unique_ptr<StateMachine<std::int32_t>> machine) {
        stateMachine_ = std::move(machine);
    }
    BattleResourceSet& GetEffectTable() const { return *effectTable; }
    ActorView* GetView() const { return view_; }
    eng::Transform* GetHolder() const { return holder_; }

    // The shared data the handlers use.
    eng::Vector3 startPosition;
    eng::Vector3 homePosition;
    eng::Vector3 auxPosition;
    eng::Vector3 referencePosition;
    bool holdA = true;
    bool holdB = false;
    // Set once a party behaviour's character effect was played for the unit
    // (IdBehaviourBase::PlayPartyCharacterEffect).
    bool characterEffectPlayed = false;
    // The alternative-idle flag: set each frame for a party member whose character's first saved value is 1
    // (IdBehaviourBase::RefreshMotionRow); a foe has no saved data and never sets it. The motion controller's
    // idle goes by its counter and side flag alone.
    bool alternativeIdle = false;
    eng::Vector3 targetPosition;
    eng::Vector3 savedPosition;
    float valueA = 68.0f;
    float timer = 0.0f;
    float duration = 0.375f;
    float valueB = 150.0f;
    eng::Vector3 secondStart;
    eng::Vector3 secondTarget;
    float delayTimer = 0.0f;
    std::int32_t intValue = 0;
    std::unique_ptr<BattleResourceSet> effectTable;
    // Two objects free for the actors: what a state works on and what it aims at (BattleUnit::SetStateData
    // and SetStateTarget store them); none at construction. The target is a step a task hands to the
    // actor's animation (a std::function<void()>, the strike's hit), which RunStateTarget runs.
    std::shared_ptr<void> refA;
    std::shared_ptr<void> targetObject;
    // The stored target step, run once at the hit frame of the actor's animation: the slot is emptied before
    // the step runs (the step may store a new one). Nothing when none is stored.
    void RunStateTarget();
    std::int32_t valueC = 0;
    std::int32_t pendingValue = 0;

protected:
    // State 85's enter: the asynchronous routine of the base, which shows nothing here.
    virtual void StartState85Routine() {}

private:
    void TickFlights();
    std::vector<std::unique_ptr<SpriteFlight>> flights_;
    StateMachine<std::int32_t>& Machine(const char* operation) const;
    void AddWeaponBlock(std::int32_t firstKey);

    std::unique_ptr<StateMachine<std::int32_t>> stateMachine_;
    ActorView* view_ = nullptr;
    eng::Transform* holder_ = nullptr;
    const MasterRecord* characterLookRecord_ = nullptr;
    std::int32_t changeCount_ = 0;
};

}  // namespace game
