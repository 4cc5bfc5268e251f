/*
 * Passes enable changes and coroutine requests on to the current engine, mostly with this
 * behaviour as the owner; no coroutine state is kept here.
 */
#include "engine/core/MonoBehaviour.h"

#include "engine/core/CoroutineScheduler.h"
#include "engine/core/Engine.h"

namespace eng {

MonoBehaviour::~MonoBehaviour() = default;

void MonoBehaviour::EnabledChanged(bool nowEnabled) {
    Engine::Current().BehaviourEnabledChanged(this, nowEnabled);
}

Coroutine MonoBehaviour::StartCoroutine(EnumeratorPtr routine) {
    return Engine::Current().coroutines().Start(this, std::move(routine));
}

Coroutine MonoBehaviour::StartCoroutine(Routine&& routine) {
    return StartCoroutine(std::move(routine).Share());
}

// Identifies the coroutine by the handle's state alone, without passing the owner; a handle that
// tests false does nothing.
void MonoBehaviour::StopCoroutine(const Coroutine& handle) {
    if (handle)
        Engine::Current().coroutines().Stop(handle.state());
}

void MonoBehaviour::StopCoroutine(const IEnumerator* routine) {
    Engine::Current().coroutines().StopEnumerator(this, routine);
}

void MonoBehaviour::StopAllCoroutines() {
    Engine::Current().coroutines().StopAll(this);
}

}  // namespace eng
