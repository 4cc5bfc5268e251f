#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace game {

class FieldActor;
class IFieldObject;

// The interactive map object an interaction acts on: a state byte, whether it holds data, and the notice it
// is given with the field view's blocking query when the interaction did something.
class IInteractiveMapObject {
public:
    virtual ~IInteractiveMapObject() = default;
    virtual std::uint8_t GetState() const = 0;
    virtual void SetState(std::uint8_t value) = 0;
    virtual bool HasData() const = 0;
    virtual void Notify(std::int32_t query) = 0;
};

// What an interaction's owner gives the routine that plays it: the field view's two blocking queries, the
// rule's answer for the current map, its trigger areas, the capped interaction counter and its limit, its
// begin and execute steps, its effect (finished, cancelled) and its pending list.
class IMapObjectInteractionOwner {
public:
    virtual ~IMapObjectInteractionOwner() = default;
    virtual IInteractiveMapObject* GetInteractiveTarget() = 0;
    virtual bool IsViewBlockedA() const = 0;
    virtual bool IsViewBlockedB() const = 0;
    // The field view's blocking query the target is notified with.
    virtual std::int32_t GetBlockingQuery() const { return 32; }
    // Whether the rule of the current map record allows the interaction.
    virtual bool IsInteractionAllowed() const = 0;
    virtual bool AnyTriggerAreaContains(const eng::Vector3& position) const = 0;
    virtual std::int32_t GetInteractionCount() const = 0;
    virtual void SetInteractionCount(std::int32_t value) = 0;
    virtual std::int32_t GetInteractionLimit() const = 0;
    virtual bool Begin(FieldActor& actor, bool& tried) = 0;
    virtual bool Execute(FieldActor& actor, bool& tried) = 0;
    virtual bool IsEffectFinished() const = 0;
    virtual void CancelEffect() = 0;
    virtual void ClearPending() = 0;
};

// The interaction a player starts on a map object, over frames: it waits while its condition is missing or
// holds, resets the target's state when the view blocks or a trigger area holds the actor, raises the capped
// counter when the rule allows it, begins (clearing the actor's queued path and waiting for the effect),
// executes, notifies the target and ends with the result. States: 0 at start, -1 while a step runs, 2 while
// it waits for the effect, 3 finishing. It cannot be reset (NotSupportedException).
class InteractRoutine final : public eng::IEnumerator {
public:
    // The effect's flash counts as finished at this counter.
    static constexpr std::int32_t kFlashFinishedCount = 180;

    InteractRoutine(std::function<bool()> waitCondition, IMapObjectInteractionOwner* owner, FieldActor* actor,
                    std::function<void(bool)> onDone);

    bool MoveNext() override;
    const eng::YieldValue& Current() const override { return current_; }
    std::int32_t GetState() const { return state_; }
    bool GetTried() const { return tried_; }

private:
    std::function<bool()> waitCondition_;
    IMapObjectInteractionOwner* owner_;
    eng::Ref<FieldActor> actor_;
    std::function<void(bool)> onDone_;
    IInteractiveMapObject* target_ = nullptr;
    bool tried_ = false;
    bool result_ = false;
    std::int32_t state_ = 0;
    eng::YieldValue current_;
};

// What an effect object gives the routine that shows it once: its animator (its game object is hidden at
// the end) and a stop flag that ends the routine early, the object left shown.
struct OnceEffect {
    eng::Ref<eng::Animator> animator;
    bool stop = false;
};

// Reads the animator's state of layer 0 and clears the stop flag; then each frame: a state whose normalised
// time reached 1 hides the animator's object and ends, a set stop flag ends with the object shown.
eng::Routine PlayOnceThenHide(std::shared_ptr<OnceEffect> effect);

// The field-object search predicates. The entity-id one: the object's actor's record must be of the field's
// record family; a record of the blocking subclass (a walker) with both blocking flags clear also needs its
// marker active (an object without a marker does not stop the search: it is not accepted); then the record's
// id list must hold the id. IsActiveOfType: the object is of the class and its game object is active.
struct FieldObjectPredicates {
    static bool HasEntityId(IFieldObject* object, std::int32_t id);
    static std::function<bool(IFieldObject*)> EntityIdPredicate(std::int32_t id);
    template <class T>
    static bool IsActiveOfType(const eng::Object* object) {
        const auto* typed = dynamic_cast<const T*>(object);
        return typed != nullptr && typed->gameObject() != nullptr && typed->gameObject()->activeInHierarchy();
    }
};

}  // namespace game
