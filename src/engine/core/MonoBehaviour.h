#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/BehaviourCalls.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

namespace eng {

class Collider2D;

// The base of game behaviours: life-cycle calls from the frame loop, and coroutines that belong to it.
// The frame loop calls these on the main thread; an exception escaping one of them is logged and the loop
// goes on.
class MonoBehaviour : public Behaviour {
public:
    ~MonoBehaviour() override;

    // Runs the routine's first step now, then resumes it from the frame loop. Answers a null handle (and
    // logs an error) when the behaviour's game object is not active.
    Coroutine StartCoroutine(EnumeratorPtr routine);
    Coroutine StartCoroutine(Routine&& routine);
    void StopCoroutine(const Coroutine& handle);
    void StopCoroutine(const IEnumerator* routine);
    void StopAllCoroutines();

    // Life-cycle queries for the frame loop and for tests.
    bool awakeCalled() const { return awoken_; }
    bool startCalled() const { return started_; }
    // The calls (detail::BehaviourCall bits) its class gives a body of its own, as its game object learnt
    // when it was added; the frame loop and the trigger contacts make no other.
    std::uint8_t calls() const { return calls_; }

    // The life-cycle calls. Public so engine services and tests may drive a behaviour directly.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    // The immediate-mode GUI pass (see engine/ui/Gui.h); called only when usesGUI() is set.
    virtual void OnGUI() {}
    bool usesGUI() const { return usesGUI_; }
    void set_usesGUI(bool value) { usesGUI_ = value; }
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}

protected:
    MonoBehaviour() = default;

private:
    friend class Engine;
    void EnabledChanged(bool nowEnabled) override;

    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;         // OnEnable delivered and no OnDisable since
    bool startQueued_ = false;  // waiting in the start queue
    bool usesGUI_ = false;
    std::uint8_t calls_ = detail::kCallsAll;
    // Positions in the engine's loop lists (detail::LoopList), -1 when not in one.
    std::array<std::int32_t, detail::kLoopLists> loopIndex_{-1, -1, -1, -1, -1};
    std::int32_t startIndex_ = -1;  // position in the engine's start queue while startQueued_
};

}  // namespace eng
