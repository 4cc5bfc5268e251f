/*
 * Keeps one record per layer of the state playing and how far it has got, with states, parameters
 * and triggers looked up by hashed name. Update moves the times on, hands crossed events to the
 * object's receivers, then tries the bool transitions; trigger transitions are tried at once in
 * SetTrigger. Both kinds go through Play, which reads what DefineState stored, so a state must be
 * defined before it is played: defining it later leaves the running record unchanged.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include <zlib.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

AnimatorController* AnimatorController::Create(std::string name) {
    auto* controller = new AnimatorController();
    Engine::Current().Register(controller);
    controller->set_name(std::move(name));
    return controller;
}

Animator::Animator() : layers_(1) {}

void Animator::set_runtimeAnimatorController(AnimatorController* value) {
    controller_ = value;
    // The zero record has length 0, so Update passes over these layers until they get a state with
    // a length. Bools, floats and pending triggers are kept.
    for (AnimatorStateInfo& info : layers_)
        info = AnimatorStateInfo{};
}

void Animator::AddStateEvent(std::string_view stateName, AnimationEvent event) {
    events_[StringToHash(stateName)].push_back(std::move(event));
}

void Animator::Update(float dt) {
    ++updateCount_;
    // Each round reaches its layer afresh by index, since a receiver called from FireEvents may
    // add layers and move the vector's storage.
    for (std::size_t layer = 0; layer < layers_.size(); ++layer) {
        AnimatorStateInfo& info = layers_[layer];
        // Guards the division below; such a layer fires no events either.
        if (info.length <= 0.0f)
            continue;
        const float from = info.normalizedTime;
        // The time is not wrapped at 1: with dt 0.5, both speeds 1 and length 2, a time of 0.9
        // becomes 1.15.
        info.normalizedTime += dt * speed * info.speed / info.length;
        // A receiver may play another state; the crossed span is this state's.
        FireEvents(info.shortNameHash, from, layers_[layer].normalizedTime, info.loop);
    }
    // Runs after the events of all layers, so a bool set by a receiver counts in the same update.
    ApplyBoolTransitions();
}

void Animator::FireEvents(int stateHash, float from, float to, bool loop) {
    const auto found = events_.find(stateHash);
    if (found == events_.end() || to <= from || gameObject() == nullptr)
        return;
    // The events first, then the receivers: a receiver's call may add events or components.
    std::vector<AnimationEvent> crossed;
    // A looping state is tested once per pass touched: from 0.9 to 2.1 these are passes 0, 1 and
    // 2, so an event at 0.5 is tried at 0.5, 1.5 and 2.5 and fires once, at 1.5.
    const float firstPass = loop ? std::floor(from) : 0.0f;
    const float lastPass = loop ? std::floor(to) : 0.0f;
    for (float pass = firstPass; pass <= lastPass; pass += 1.0f)
        for (const AnimationEvent& event : found->second) {
            const float at = pass + event.time;
            // Open at the start and closed at the end, so an event exactly on the border of two
            // steps fires in the first and not again in the second.
            if (at > from && at <= to)
                crossed.push_back(event);
        }
    if (crossed.empty())
        return;
    std::vector<IAnimationEventReceiver*> receivers;
    for (Component* component : gameObject()->components())
        if (auto* receiver = dynamic_cast<IAnimationEventReceiver*>(component))
            receivers.push_back(receiver);
    for (const AnimationEvent& event : crossed)
        for (IAnimationEventReceiver* receiver : receivers)
            receiver->OnAnimationEvent(event);
}

void Animator::AddBoolTransition(std::string_view parameter, bool value, std::string_view from,
                                 std::string_view to, int layer) {
    boolTransitions_.push_back(
        {StringToHash(parameter), value, from.empty() ? 0 : StringToHash(from), StringToHash(to), layer});
}

void Animator::ApplyBoolTransitions() {
    // With A to B and B to C waiting on the same bool, this stops the layer at B until the next
    // update.
    std::vector<bool> taken(layers_.size(), false);
    for (const BoolTransition& transition : boolTransitions_) {
        if (transition.layer < 0 || transition.layer >= layerCount() ||
            taken[static_cast<std::size_t>(transition.layer)] ||
            GetBool(transition.parameter) != transition.value)
            continue;
        const int current = layers_[static_cast<std::size_t>(transition.layer)].shortNameHash;
        // Without the first test, a transition from any state would restart its target on each
        // update while the bool holds.
        if (current == transition.to || (transition.from != 0 && transition.from != current))
            continue;
        taken[static_cast<std::size_t>(transition.layer)] = true;
        Play(transition.to, transition.layer, 0.0f);
    }
}

int Animator::StringToHash(std::string_view name) {
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(name.data()), static_cast<uInt>(name.size()));
    // Going through 32 bits gives the same id whether uLong has 32 or 64 bits; checksums from
    // 0x80000000 up become negative ids.
    return static_cast<int>(static_cast<std::uint32_t>(crc));
}

void Animator::CopySetupFrom(const Animator& other) {
    // Layers restart from zero records, while this animator's own parameters, pending triggers and
    // counters stay as they are.
    layers_.assign(other.layers_.size(), AnimatorStateInfo{});
    loops_ = other.loops_;
    lengths_ = other.lengths_;
    events_ = other.events_;
    transitions_ = other.transitions_;
    boolTransitions_ = other.boolTransitions_;
    controller_ = other.controller_;
    speed = other.speed;
    keepAnimatorStateOnDisable = other.keepAnimatorStateOnDisable;
}

void Animator::set_layerCount(int count) {
    if (count > layerCount())
        layers_.resize(static_cast<std::size_t>(count));
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount())
        return {};
    return layers_[static_cast<std::size_t>(layer)];
}

void Animator::SetCurrentStateInfo(int layer, const AnimatorStateInfo& info) {
    // Setting layer 3 of a one-layer animator makes four layers; a negative layer adds none and is
    // ignored.
    set_layerCount(layer + 1);
    if (layer >= 0)
        layers_[static_cast<std::size_t>(layer)] = info;
}

void Animator::DefineState(std::string_view name, bool loop, float length) {
    loops_[StringToHash(name)] = loop;
    if (length > 0.0f)
        lengths_[StringToHash(name)] = length;
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    if (layer == -1)
        layer = 0;
    if (layer < 0 || layer >= layerCount())
        return;
    AnimatorStateInfo& info = layers_[static_cast<std::size_t>(layer)];
    const bool same = info.shortNameHash == stateHash;
    info.shortNameHash = stateHash;
    info.fullPathHash = stateHash;
    // An infinite time means none was given: the state already playing goes on from where it is,
    // another starts at 0.
    if (!std::isinf(normalizedTime))
        info.normalizedTime = normalizedTime;
    else if (!same)
        info.normalizedTime = 0.0f;
    auto loop = loops_.find(stateHash);
    info.loop = loop != loops_.end() && loop->second;
    if (auto length = lengths_.find(stateHash); length != lengths_.end())
        info.length = length->second;
    ++playCount_;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::SetTrigger(int id) {
    triggers_.insert(id);
    ++triggerCount_;
    ApplyTransitions();
}

void Animator::AddTransition(std::string_view trigger, std::string_view from, std::string_view to,
                             int layer) {
    transitions_.push_back(
        {StringToHash(trigger), from.empty() ? 0 : StringToHash(from), StringToHash(to), layer});
}

void Animator::ApplyTransitions() {
    // A trigger set while the animator is off stays pending until a later SetTrigger, of any id,
    // comes through here; Update does not retry it.
    if (!isActiveAndEnabled())
        return;
    for (const Transition& transition : transitions_) {
        if (!triggers_.contains(transition.trigger) || transition.layer >= layerCount())
            continue;
        const int current = layers_[static_cast<std::size_t>(transition.layer)].shortNameHash;
        if (transition.from != 0 && transition.from != current)
            continue;
        // Consumed with the first row that fits, so one trigger moves one layer once even when
        // several rows name it.
        triggers_.erase(transition.trigger);
        Play(transition.to, transition.layer, 0.0f);
    }
}

bool Animator::GetBool(int id) const {
    auto it = bools_.find(id);
    return it != bools_.end() && it->second;
}

}  // namespace eng
