#include "engine/core/CoroutineScheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
using Wait = CoroutineState::Wait;

TimeState& Clock() {
    return Engine::Current().time();
}

// Float comparison of a double clock: absorbs the rounding of summed frame times, so a one-second wait at
// 60 frames per second ends on frame 60, not 61.
bool Reached(double now, double target) {
    return static_cast<float>(now) >= static_cast<float>(target);
}
}  // namespace

Coroutine CoroutineScheduler::Start(MonoBehaviour* owner, EnumeratorPtr enumerator) {
    if (!enumerator) {
        Debug::LogError("Coroutine couldn't be started: the routine is null");
        return {};
    }
    if (owner != nullptr && (!Alive(owner) || !owner->gameObject()->activeInHierarchy())) {
        Debug::LogError("Coroutine couldn't be started because the game object '" +
                        (Alive(owner) ? owner->gameObject()->name() : std::string("(destroyed)")) +
                        "' is inactive");
        return {};
    }
    auto co = std::make_shared<CoroutineState>();
    co->owner = owner;
    co->ownerRef = owner;
    co->enumerator = std::move(enumerator);
    all_.push_back(co);
    Step(co);
    return Coroutine(co);
}

void CoroutineScheduler::Stop(const std::shared_ptr<CoroutineState>& co) {
    if (!co || co->finished || co->stopped)
        return;
    co->stopped = true;
    // Stopping a routine also stops the nested routine it waits on.
    if (auto child = std::exchange(co->waitingOn, nullptr))
        Stop(child);
    // A routine that waited on this one resumes on the next frame rather than waiting for ever.
    for (const auto& w : ReleaseWaiters(co)) {
        w->wait = Wait::NextFrame;
        w->parkedFrame = Clock().frameCount;
    }
}

void CoroutineScheduler::StopEnumerator(MonoBehaviour* owner, const IEnumerator* enumerator) {
    for (const auto& co : std::vector<std::shared_ptr<CoroutineState>>(all_))
        if (co->owner == owner && co->enumerator.get() == enumerator)
            Stop(co);
}

void CoroutineScheduler::StopAll(MonoBehaviour* owner) {
    // Deactivating a large hierarchy asks this of every behaviour, and most own no routine: only one that
    // does pays for the copy that stopping (which may change the list) needs.
    if (std::none_of(all_.begin(), all_.end(), [owner](const auto& co) { return co->owner == owner; }))
        return;
    for (const auto& co : std::vector<std::shared_ptr<CoroutineState>>(all_))
        if (co->owner == owner)
            Stop(co);
}

void CoroutineScheduler::Step(const std::shared_ptr<CoroutineState>& co) {
    if (co->running) {
        // Resumed from inside its own step (a nested routine finished at once): continue there.
        co->resumeRequested = true;
        return;
    }
    co->running = true;
    Engine& engine = Engine::Current();
    for (;;) {
        co->resumeRequested = false;
        if (co->finished || co->stopped)
            break;
        if (co->owner != nullptr && !co->ownerRef) {
            Stop(co);
            break;
        }
        bool more = false;
        bool continueNow = false;
        try {
            more = co->enumerator->MoveNext();
            if (more && !co->stopped)
                continueNow = Park(co);
        } catch (const std::exception& e) {
            co->running = false;
            Fail(co);
            if (engine.config().rethrowExceptions)
                throw;
            engine.ReportException(e);
            return;
        }
        if (!more) {
            co->running = false;
            Finish(co);
            return;
        }
        if (co->stopped)
            break;
        if (continueNow || co->resumeRequested)
            continue;
        break;
    }
    co->running = false;
}

bool CoroutineScheduler::Park(const std::shared_ptr<CoroutineState>& co) {
    const YieldValue& value = co->enumerator->Current();
    const TimeState& clock = Clock();
    co->parkedFrame = clock.frameCount;
    co->predicate = nullptr;
    co->custom = nullptr;
    co->async = nullptr;
    co->waitingOn = nullptr;

    struct Visitor {
        CoroutineScheduler* self;
        const std::shared_ptr<CoroutineState>& co;
        const TimeState& clock;

        bool operator()(const std::monostate&) const { return Next(); }
        bool operator()(const std::any&) const { return Next(); }
        bool operator()(const WaitForSeconds& w) const {
            co->wait = Wait::Seconds;
            co->target = clock.time + static_cast<double>(w.seconds);
            return false;
        }
        bool operator()(const WaitForSecondsRealtime& w) const {
            co->wait = Wait::Realtime;
            co->target = clock.realtimeSinceStartup + static_cast<double>(w.seconds);
            return false;
        }
        bool operator()(const WaitForEndOfFrame&) const {
            co->wait = Wait::EndOfFrame;
            self->endOfFrame_.push_back(co);
            return false;
        }
        bool operator()(const WaitForFixedUpdate&) const {
            co->wait = Wait::FixedUpdate;
            co->target = static_cast<double>(clock.fixedSteps);
            return false;
        }
        // Conditions already met let the routine go on in the same step, as a nested routine that ends at
        // once would.
        bool operator()(const WaitUntil& w) const {
            if (!w.predicate || w.predicate())
                return true;
            co->wait = Wait::Until;
            co->predicate = w.predicate;
            return false;
        }
        bool operator()(const WaitWhile& w) const {
            if (!w.predicate || !w.predicate())
                return true;
            co->wait = Wait::While;
            co->predicate = w.predicate;
            return false;
        }
        bool operator()(const CustomYieldPtr& c) const {
            if (!c || !c->keepWaiting())
                return true;
            co->wait = Wait::Custom;
            co->custom = c;
            return false;
        }
        bool operator()(const EnumeratorPtr& e) const {
            if (!e)
                return Next();
            auto child = std::make_shared<CoroutineState>();
            child->owner = co->owner;
            child->ownerRef = co->ownerRef;
            child->enumerator = e;
            child->waiters.push_back(co);
            co->wait = Wait::Other;
            co->waitingOn = child;
            self->all_.push_back(child);
            self->Step(child);
            return false;  // a child that finished at once has asked this routine to resume
        }
        bool operator()(const Coroutine& handle) const {
            const auto& other = handle.state();
            if (!other || other->finished || other->stopped)
                return Next();
            other->waiters.push_back(co);
            co->wait = Wait::Other;
            co->waitingOn = other;
            return false;
        }
        bool operator()(const std::shared_ptr<AsyncOperation>& op) const {
            if (!op)
                return Next();
            co->wait = Wait::Async;
            co->async = op;
            return false;
        }
        bool Next() const {
            co->wait = Wait::NextFrame;
            return false;
        }
    };
    return std::visit(Visitor{this, co, clock}, value);
}

std::vector<std::shared_ptr<CoroutineState>> CoroutineScheduler::ReleaseWaiters(
    const std::shared_ptr<CoroutineState>& co) {
    co->wait = Wait::None;
    std::vector<std::shared_ptr<CoroutineState>> released;
    for (auto& weak : co->waiters)
        if (auto w = weak.lock(); w && !w->finished && !w->stopped && w->waitingOn == co) {
            w->waitingOn = nullptr;
            released.push_back(std::move(w));
        }
    co->waiters.clear();
    return released;
}

void CoroutineScheduler::Finish(const std::shared_ptr<CoroutineState>& co) {
    co->finished = true;
    for (const auto& w : ReleaseWaiters(co)) {
        w->wait = Wait::None;
        Step(w);  // the waiter resumes in the same frame
    }
}

void CoroutineScheduler::Fail(const std::shared_ptr<CoroutineState>& co) {
    // An exception ends the routine and the chain of routines waiting on it (logged once by the caller).
    co->finished = true;
    for (const auto& w : ReleaseWaiters(co))
        Fail(w);
}

bool CoroutineScheduler::Ready(CoroutineState& co, std::int64_t frame) {
    if (co.finished || co.stopped || co.running)
        return false;
    if (frame <= co.parkedFrame)
        return false;
    const TimeState& clock = Clock();
    switch (co.wait) {
        case Wait::NextFrame:
            return true;
        case Wait::Seconds:
            return Reached(clock.time, co.target);
        case Wait::Realtime:
            return Reached(clock.realtimeSinceStartup, co.target);
        case Wait::Until:
            return co.predicate();
        case Wait::While:
            return !co.predicate();
        case Wait::Custom:
            return !co.custom->keepWaiting();
        case Wait::Async:
            return co.async->isDone();
        default:
            return false;
    }
}

void CoroutineScheduler::ResumeFrame() {
    Engine& engine = Engine::Current();
    const std::int64_t frame = Clock().frameCount;
    // Routines started during this pass took their first step already and wait for the next frame.
    const std::size_t count = all_.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<CoroutineState> co = all_[i];
        bool ready = false;
        try {
            ready = Ready(*co, frame);
        } catch (const std::exception& e) {
            Fail(co);
            if (engine.config().rethrowExceptions)
                throw;
            engine.ReportException(e);
            continue;
        }
        if (ready)
            Step(co);
    }
    Compact();
}

void CoroutineScheduler::ResumeFixed() {
    const std::int64_t steps = Clock().fixedSteps;
    const std::size_t count = all_.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<CoroutineState> co = all_[i];
        if (co->wait == Wait::FixedUpdate && !co->running && !co->finished && !co->stopped &&
            static_cast<double>(steps) > co->target)
            Step(co);
    }
}

void CoroutineScheduler::ResumeEndOfFrame() {
    std::vector<std::shared_ptr<CoroutineState>> batch;
    batch.swap(endOfFrame_);
    for (const auto& co : batch)
        if (co->wait == Wait::EndOfFrame && !co->finished && !co->stopped)
            Step(co);
    Compact();
}

void CoroutineScheduler::Compact() {
    all_.erase(
        std::remove_if(all_.begin(), all_.end(),
                       [](const std::shared_ptr<CoroutineState>& co) { return co->finished || co->stopped; }),
        all_.end());
}

std::size_t CoroutineScheduler::runningCount() const {
    return static_cast<std::size_t>(std::count_if(
        all_.begin(), all_.end(), [](const auto& co) { return !co->finished && !co->stopped; }));
}

}  // namespace eng
