#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {

// The state machine asset an animator plays: here its name alone (its states are defined on the animator).
class AnimatorController final : public Object {
public:
    static AnimatorController* Create(std::string name);
    std::string TypeName() const override { return "AnimatorController"; }

private:
    AnimatorController() = default;
};

// The current state of one animator layer, as the engine reports it.
struct AnimatorStateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;
};

// The animator as a table: per-layer current states, bool parameters, triggers by parameter id, Play, and a
// table of trigger transitions. A trigger set while the animator is active and enabled takes the first
// transition of the table that leaves the layer's current state (or any state) at once, and is consumed; a
// trigger no transition takes stays set until one does or it is reset. A state's loop flag comes from
// DefineState, its time from Play or from SetCurrentStateInfo (which tests use). Main thread only.
class Animator final : public Behaviour {
public:
    // The engine's start time of Play when the caller gives none: the state's current time when it is the
    // state already playing, else its start.
    static constexpr float kDefaultStartTime = -std::numeric_limits<float>::infinity();

    Animator();

    // The engine's name-to-id hash of states and parameters (CRC-32 of the name).
    static int StringToHash(std::string_view name);

    int layerCount() const { return static_cast<int>(layers_.size()); }
    // Adds layers until there are `count`; layers are never removed.
    void set_layerCount(int count);

    // The zero record for a layer that does not exist.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    void SetCurrentStateInfo(int layer, const AnimatorStateInfo& info);
    // Whether the state of this name loops when played, and its length in seconds (0: no length, its time
    // stays where Play put it).
    void DefineState(std::string_view name, bool loop, float length = 0.0f);

    // Layer -1 is the default layer (0). A layer that does not exist is ignored.
    void Play(int stateHash, int layer = -1, float normalizedTime = kDefaultStartTime);
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kDefaultStartTime);

    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value) { bools_[id] = value; }
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    // Float parameters by name or id; an unset parameter reads 0.
    void SetFloat(std::string_view name, float value) { floats_[StringToHash(name)] = value; }
    float GetFloat(std::string_view name) const {
        const auto found = floats_.find(StringToHash(name));
        return found != floats_.end() ? found->second : 0.0f;
    }
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    // Adds a transition: the trigger leads from the state `from` (empty: from any state) to the state `to`
    // on the layer.
    void AddTransition(std::string_view trigger, std::string_view from, std::string_view to, int layer = 0);
    // Adds a transition taken by Update: while the bool parameter holds the value, the layer leaves the state
    // `from` (empty: any state but `to`) for the state `to`, started at time 0 (a show state that plays out
    // into its dismiss state once the dismiss flag is set).
    void AddBoolTransition(std::string_view parameter, bool value, std::string_view from, std::string_view to,
                           int layer = 0);
    // How many times SetTrigger was called (fired triggers, whether a transition took them or not).
    int triggerCount() const { return triggerCount_; }
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id) { triggers_.erase(id); }
    // Whether the trigger is set and not yet consumed or reset.
    bool IsTriggerSet(int id) const { return triggers_.contains(id); }

    // How many Play calls reached a layer.
    int playCount() const { return playCount_; }

    // The controller played. A new controller starts every layer at its default state (the zero record).
    AnimatorController* runtimeAnimatorController() const { return controller_.get(); }
    void set_runtimeAnimatorController(AnimatorController* value);
    // Keep the layers' states while disabled. Kept as set: this animator keeps its states while disabled in
    // any case (nothing of the game reads a state while its animator is off).
    bool keepAnimatorStateOnDisable = false;
    // The playback speed every layer's time advances by.
    float speed = 1.0f;
    // An event of the state of this name at the event's normalised time.
    void AddStateEvent(std::string_view stateName, AnimationEvent event);
    // Advances every layer's normalised time by dt x speed / the state's length (states of no length stay),
    // fires the events of each layer's state whose time the step crossed (after the old time, up to and
    // including the new one; a looping state's events by their place in each pass) to the
    // IAnimationEventReceiver components of the object, then takes the bool transitions whose condition
    // holds (at most one per layer).
    void Update(float dt);
    // Takes the other's set-up (layer count, states, transitions, controller, speed, keep flag), none of its
    // play state: the copier of live copies uses it.
    void CopySetupFrom(const Animator& other);
    // How many Update calls ran (an update of 0 seconds counts).
    int updateCount() const { return updateCount_; }

private:
    struct Transition {
        int trigger = 0;
        int from = 0;  // 0: any state
        int to = 0;
        int layer = 0;
    };
    struct BoolTransition {
        int parameter = 0;
        bool value = false;
        int from = 0;  // 0: any state
        int to = 0;
        int layer = 0;
    };
    // Takes the transitions of the set triggers that leave the current states.
    void ApplyTransitions();
    void ApplyBoolTransitions();
    void FireEvents(int stateHash, float from, float to, bool loop);

    std::vector<Transition> transitions_;
    std::vector<BoolTransition> boolTransitions_;
    int triggerCount_ = 0;
    std::vector<AnimatorStateInfo> layers_;
    std::unordered_map<int, bool> loops_;
    std::unordered_map<int, float> lengths_;
    std::unordered_map<int, std::vector<AnimationEvent>> events_;
    std::unordered_map<int, bool> bools_;
    std::unordered_map<int, float> floats_;
    std::unordered_set<int> triggers_;
    int playCount_ = 0;
    int updateCount_ = 0;
    Ref<AnimatorController> controller_;
};

}  // namespace eng
