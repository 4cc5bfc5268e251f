/*
 * Runs the engine's world: object ownership and destruction, behaviour life-cycle calls, and the
 * frame that drives them. Objects live in a slot table, and a serial per row tells a live object
 * from an earlier occupant of the same row. Activation puts behaviours into per-call loop lists
 * and a start queue, which RunFrame walks phase by phase. Removal leaves nulls in those lists
 * rather than shifting entries, because user callbacks may enable, disable or destroy behaviours
 * in the middle of a pass. Destroyed objects leave the table at once, but their memory is kept
 * until the purge that ends the frame.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <random>
#include <typeinfo>

#include "engine/assets/AssetStore.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/BehaviourCast.h"
#include "engine/core/BehaviourSnapshot.h"
#include "engine/core/Console.h"
#include "engine/core/CoroutineScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadContext.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/StaticReset.h"
#include "engine/core/ThreadPool.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/math/RandomGenerator.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneSystem.h"

namespace eng {

namespace detail {
void BeginGuiPass();
}

namespace {
// Serials are unique for the whole process, so a reference kept from an earlier engine never matches.
std::atomic<std::uint64_t> g_nextSerial{0};

// create_directories answers true only when it made a new folder, so a name already in use counts
// as a failed attempt and another random name is tried, up to 100 times.
std::filesystem::path MakeTemporaryRoot() {
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / ("kestrel-" + std::to_string(rd()) + std::to_string(rd()));
        std::error_code ec;
        if (std::filesystem::create_directories(candidate, ec))
            return candidate;
    }
    throw IOException("Could not create a temporary folder under " + base.string());
}
}  // namespace

// Copies of the child lists RefreshActivation walks, one per depth of the walk: a life-cycle call may
// re-parent or destroy the children being walked, so each level walks the list as it was. Kept between walks,
// so that walking a large hierarchy again allocates nothing (a map's collision layer holds some 50,000
// children).
struct Engine::WalkLists {
    // A deque, because adding a level at its end leaves references to the existing levels valid.
    // Outer walks still hold theirs while a deeper one grows the container.
    std::deque<std::vector<Transform*>> byDepth;
    std::size_t depth = 0;
};

Engine::Engine(EngineConfig config) : config_(std::move(config)), walkLists_(std::make_unique<WalkLists>()) {
    // Checked before any global is touched. A throwing constructor runs no destructor, so the
    // engine already running keeps current_ and g_slots.
    if (current_ != nullptr)
        throw InvalidOperationException("An engine is already running");
    if (config_.persistentRoot.empty()) {
        persistentRoot_ = MakeTemporaryRoot();
        ownsPersistentRoot_ = true;
    } else {
        persistentRoot_ = config_.persistentRoot;
        std::filesystem::create_directories(persistentRoot_);
    }
    // Both globals are set before the services are built, so a service constructor can already
    // reach the engine. g_slots points at the vector itself, not at its rows, so it stays valid
    // when the table grows.
    current_ = this;
    detail::g_slots = &slots_;

    const bool echo = config_.echoLog || std::getenv("ENGINE_LOG") != nullptr;
    console_ = std::make_unique<Console>(echo);
    time_ = std::make_unique<TimeState>();
    random_ = std::make_unique<RandomGenerator>();
    random_->InitState(config_.randomSeed);
    mainThread_ = std::make_unique<MainThreadContext>();
    coroutines_ = std::make_unique<CoroutineScheduler>();
    application_ = std::make_unique<ApplicationState>();
    screen_ = std::make_unique<ScreenState>();
    scenes_ = std::make_unique<SceneSystem>();
    assets_ = std::make_unique<AssetStore>(config_.dataRoot);
    prefs_ = std::make_unique<PlayerPrefsStore>(persistentRoot_ / "prefs.json");
    prefs_->Load();
}

Engine::~Engine() {
    // Orderly shutdown: notifications first, while every service still exists.
    try {
        // The destructor must not let an exception escape, which would end the process, so a
        // failed save is only logged.
        prefs_->Save();
    } catch (const std::exception& e) {
        console_->Add(LogType::Error, std::string("Could not save player preferences: ") + e.what());
    }
    // Needs the scenes, coroutines and console, so it comes before any of them is reset. The dead
    // objects it leaves in tombstones_ are freed on the next line, while the services still exist.
    DestroyEverything();
    tombstones_.clear();
    // The cache holds raw pointers into services_, so it is emptied first.
    serviceCache_.clear();
    services_.clear();
    coroutines_.reset();
    assets_.reset();
    scenes_.reset();
    detail::g_slots = nullptr;
    current_ = nullptr;
    // Statics are reset once current_ is null, so a reset that calls Engine::Current() throws.
    StaticResetRegistry::ResetAll();
    // Only a folder made by MakeTemporaryRoot is removed; a configured root stays on disk. The
    // error_code form does not throw on a file system error.
    if (ownsPersistentRoot_) {
        std::error_code ec;
        std::filesystem::remove_all(persistentRoot_, ec);
    }
}

Engine& Engine::Current() {
    if (current_ == nullptr)
        throw InvalidOperationException("No engine is running");
    return *current_;
}

RandomGenerator& Random::Global() {
    return Engine::Current().random();
}

// --- objects -------------------------------------------------------------------------------------------

void Engine::Register(Object* obj) {
    obj->instanceId_ = ++nextInstanceId_;
    obj->serial_ = ++g_nextSerial;
    obj->state_ = Object::LifeState::Alive;
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
        owners_.emplace_back();
    }
    obj->slot_ = slot;
    slots_[slot] = detail::SlotEntry{obj, obj->serial_};
    owners_[slot].reset(obj);
    ++liveObjects_;
}

// The game object and its transform are two registered objects, each with its own row and instance
// id. The transform is linked directly and goes first in components_, without passing through
// ListBehaviour.
GameObject* Engine::CreateGameObject(std::string name, Transform* transform) {
    auto* go = new GameObject();
    Register(go);
    go->set_name(std::move(name));
    Register(transform);
    transform->gameObject_ = go;
    go->transform_ = transform;
    go->components_.push_back(transform);
    const int scene = scenes_->TargetSceneForNewObject();
    scenes_->AddRoot(scene, go);
    const SceneSystem::Data* data = scenes_->Find(scene);
    // Set directly rather than through RefreshActivation: the new object has no behaviours to
    // notify yet. An unknown or not yet activated scene leaves it inactive.
    go->activeInHierarchy_ = data != nullptr && data->activated;
    return go;
}

// Calling it twice is harmless, as the state check stops the second call. The row is emptied and
// can be reused at once, while ownership moves to tombstones_ so that callers up the stack and
// copied lists can still read the object's state.
void Engine::MarkDead(Object* obj) {
    if (obj->state_ == Object::LifeState::Dead)
        return;
    obj->state_ = Object::LifeState::Dead;
    const std::uint32_t slot = obj->slot_;
    slots_[slot] = detail::SlotEntry{};
    tombstones_.push_back(std::move(owners_[slot]));
    freeSlots_.push_back(slot);
    --liveObjects_;
}

// Neither branch runs a callback. A delayed object stays Alive and keeps working until it is due;
// an immediate one becomes DestroyPending, which makes a second Destroy do nothing. A negative
// delay counts as immediate.
void Engine::Destroy(Object* obj, float delay) {
    if (!Alive(obj) || obj->state_ != Object::LifeState::Alive)
        return;
    if (delay > 0.0f) {
        // Due times are on the scaled clock: a delay of 2.5 requested at time 10 falls due in the
        // first frame whose time reaches 12.5, and gets no nearer while timeScale is 0.
        delayedDestroys_.push_back({obj, obj->serial_, time_->time + static_cast<double>(delay)});
        return;
    }
    obj->state_ = Object::LifeState::DestroyPending;
    destroyQueue_.push_back({obj, obj->serial_, 0.0});
}

void Engine::DestroyImmediate(Object* obj) {
    if (!Alive(obj))
        return;
    // The order of these tests matters: a Transform is also a Component, so it must be caught
    // before the general component branch.
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        DestroyGameObjectTree(go);
    } else if (auto* t = dynamic_cast<Transform*>(obj)) {
        console_->Add(LogType::Error, "Destroying the transform component of '" + t->gameObject()->name() +
                                          "' is not permitted; destroy the game object instead");
        // Destroy may already have marked the transform as pending. Since it survives, it goes
        // back to Alive; otherwise ActivateBehaviour-style state checks and later Destroy calls
        // would treat it as on its way out.
        if (t->state_ == Object::LifeState::DestroyPending)
            t->state_ = Object::LifeState::Alive;
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        DestroyComponent(c, true);
    } else {
        MarkDead(obj);
    }
}

// Calls come in a fixed order: OnDisable if live, coroutines stopped, then OnDestroy, which goes
// only to a behaviour that had its Awake. Marking it pending first keeps ActivateBehaviour from
// enabling it again from within those callbacks. `detach` is false for a whole tree, where the
// caller clears the component lists itself.
void Engine::DestroyComponent(Component* c, bool detach) {
    c->state_ = Object::LifeState::DestroyPending;
    auto* b = detail::AsBehaviour(c);
    if (b != nullptr) {
        if (b->live_)
            Deactivate(b);
        coroutines_->StopAll(b);
        RemoveFromLoop(b);
        if (b->awoken_)
            Guard([b] { b->OnDestroy(); });
    }
    if (detach && c->gameObject_ != nullptr) {
        auto& list = c->gameObject_->components_;
        list.erase(std::remove(list.begin(), list.end(), c), list.end());
        if (b != nullptr) {
            auto& behaviours = c->gameObject_->behaviours_;
            behaviours.erase(std::remove(behaviours.begin(), behaviours.end(), b), behaviours.end());
        }
    }
    MarkDead(c);
}

// Collects the tree with an explicit stack, so a deep hierarchy does not deepen the call stack
// here. Children are pushed in reverse so they come out in order: a root with children A and B,
// where A has child A1, gives root, A, A1, B.
void Engine::DestroyGameObjectTree(GameObject* root) {
    std::vector<GameObject*> tree;
    std::vector<Transform*> stack{root->transform_};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        tree.push_back(t->gameObject());
        for (auto it = t->children_.rbegin(); it != t->children_.rend(); ++it)
            stack.push_back(*it);
    }
    for (GameObject* go : tree)
        go->state_ = Object::LifeState::DestroyPending;
    // Disable notifications for the whole tree first (parents before children), then destroy notifications.
    for (GameObject* go : tree) {
        go->activeInHierarchy_ = false;
        for (MonoBehaviour* b : detail::BehaviourSnapshot(go->behaviours_))
            if (b->live_)
                Deactivate(b);
    }
    // The component list is copied and each entry checked, because an OnDestroy may remove or
    // destroy its siblings.
    for (GameObject* go : tree)
        for (Component* c : std::vector<Component*>(go->components_))
            if (Alive(c))
                DestroyComponent(c, false);
    // Unlinked only after the notifications, so callbacks still find the root under its parent or
    // among its scene's roots.
    if (root->transform_->parent_ != nullptr)
        root->transform_->parent_->DetachChild(root->transform_);
    else
        scenes_->RemoveRoot(root->sceneHandle_, root);
    for (GameObject* go : tree) {
        go->components_.clear();
        go->behaviours_.clear();
        MarkDead(go);
    }
}

void Engine::DestroyEverything() {
    for (SceneSystem::Data* scene : scenes_->AllScenes())
        for (GameObject* root : std::vector<GameObject*>(scene->roots))
            if (Alive(root))
                DestroyGameObjectTree(root);
    // What is left belongs to no scene's tree and is marked dead without callbacks. The table is
    // copied because MarkDead empties rows during the walk.
    for (const detail::SlotEntry& e : std::vector<detail::SlotEntry>(slots_))
        if (e.serial != 0)
            MarkDead(e.object);
    // The queues hold raw pointers to objects whose memory is about to be freed.
    destroyQueue_.clear();
    delayedDestroys_.clear();
}

// --- life-cycle ------------------------------------------------------------------------------------------

void Engine::ReportException(const std::exception& e) {
    const auto* ours = dynamic_cast<const Exception*>(&e);
    const std::string kind = ours != nullptr ? ours->Kind() : detail::DemangledName(typeid(e));
    console_->Add(LogType::Exception, kind + ": " + e.what());
}

bool Engine::Guard(const std::function<void()>& fn) {
    return GuardCall(fn);
}

// Must run before the behaviour is activated, since AddToLoop chooses its lists from calls_. The
// object's behaviourCalls_ gathers the bits of every behaviour listed on it.
MonoBehaviour* Engine::ListBehaviour(Component* c, std::uint8_t calls) {
    MonoBehaviour* b = detail::AsBehaviour(c);
    if (b != nullptr) {
        b->calls_ = calls;
        c->gameObject_->behaviours_.push_back(b);
        c->gameObject_->behaviourCalls_ |= calls;
    }
    return b;
}

// On an inactive object nothing is delivered now; RefreshActivation calls Awake when the object
// first becomes active.
void Engine::BehaviourAttached(MonoBehaviour* b) {
    if (b->gameObject_->activeInHierarchy_)
        ActivateBehaviour(b);
}

// Awake runs once, even for a disabled behaviour, as enabled() is checked only afterwards. awoken_
// is set before the call so that a nested activation from inside Awake does not repeat it; such a
// nested call may also have made the behaviour live, hence the live_ test.
void Engine::ActivateBehaviour(MonoBehaviour* b) {
    if (!b->awoken_) {
        b->awoken_ = true;
        GuardCall([b] { b->Awake(); });
    }
    // Awake may have disabled, deactivated or destroyed it.
    if (b->state_ != Object::LifeState::Alive || !b->enabled() || b->live_ ||
        !b->gameObject_->activeInHierarchy_)
        return;
    // Live and listed before OnEnable, so a behaviour that disables itself there goes through
    // Deactivate and is taken out again.
    b->live_ = true;
    AddToLoop(b);
    GuardCall([b] { b->OnEnable(); });
}

// live_ is cleared before the callback, so disabling or destroying the behaviour from inside
// OnDisable does not deliver OnDisable a second time.
void Engine::Deactivate(MonoBehaviour* b) {
    b->live_ = false;
    RemoveFromLoop(b);
    GuardCall([b] { b->OnDisable(); });
}

// An object is active when its own flag is set and its parent is active, or its scene is activated
// if it is a root. The parent's stored value is trusted, so changes must be worked out from the
// top down.
void Engine::RefreshActivation(GameObject* go) {
    bool now = go->activeSelf_ && go->state_ != Object::LifeState::Dead;
    if (now) {
        if (Transform* parent = go->transform_->parent_) {
            now = parent->gameObject_->activeInHierarchy_;
        } else {
            const SceneSystem::Data* scene = scenes_->Find(go->sceneHandle_);
            now = scene != nullptr && scene->activated;
        }
    }
    // Everything below depends on this one value, so when it is unchanged the whole subtree can be
    // skipped. Switching on a child under an inactive parent ends here.
    if (now == go->activeInHierarchy_)
        return;
    go->activeInHierarchy_ = now;
    for (MonoBehaviour* b : detail::BehaviourSnapshot(go->behaviours_)) {
        if (!Alive(b))
            continue;
        if (now) {
            if (!go->activeInHierarchy_)
                break;  // an Awake deactivated the object again
            ActivateBehaviour(b);
        } else {
            // Deactivation stops the coroutines of every behaviour on the object, enabled or not.
            if (b->live_)
                Deactivate(b);
            coroutines_->StopAll(b);
        }
    }
    WalkLists& lists = *walkLists_;
    if (lists.depth == lists.byDepth.size())
        lists.byDepth.emplace_back();
    std::vector<Transform*>& children = lists.byDepth[lists.depth];
    children.assign(go->transform_->children_.begin(), go->transform_->children_.end());
    // Raises the depth for the walk over the children, so nested walks use another list than this
    // one. The destructor lowers it again even when a callback's exception is rethrown.
    struct Level {
        std::size_t& depth;
        explicit Level(std::size_t& d) : depth(d) { ++depth; }
        ~Level() { --depth; }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;
    } level(lists.depth);
    // Callbacks may have destroyed or moved a child since the copy. Dead ones are skipped, and a
    // moved one is worked out from its present parent.
    for (Transform* child : children)
        if (Alive(child))
            RefreshActivation(child->gameObject_);
}

// A behaviour not yet on an object, or on an inactive one, gets no call; its enabled flag is read
// when the object becomes active.
void Engine::BehaviourEnabledChanged(MonoBehaviour* b, bool nowEnabled) {
    if (b->gameObject_ == nullptr || !b->gameObject_->activeInHierarchy_ ||
        b->state_ == Object::LifeState::Dead)
        return;
    if (nowEnabled) {
        ActivateBehaviour(b);
    } else if (b->live_) {
        // Disabling stops updates but not coroutines.
        Deactivate(b);
    }
}

namespace {
// The call a behaviour must give a body of its own to be in a loop list (none for the list of all).
constexpr std::array<std::uint8_t, detail::kLoopLists> kListCall{
    0, detail::kCallsFixedUpdate, detail::kCallsUpdate, detail::kCallsLateUpdate, detail::kCallsOnGUI};
}  // namespace

void Engine::AddToLoop(MonoBehaviour* b) {
    for (std::size_t k = 0; k < detail::kLoopLists; ++k) {
        // The list of all has mask 0, so every behaviour passes for it. An index of 0 or more
        // means already listed, which prevents duplicates.
        if ((b->calls_ & kListCall[k]) != kListCall[k] || b->loopIndex_[k] >= 0)
            continue;
        std::vector<MonoBehaviour*>& list = loop_[k].behaviours;
        b->loopIndex_[k] = static_cast<std::int32_t>(list.size());
        list.push_back(b);
    }
    // Start is queued once at most. A behaviour disabled before its Start leaves the queue and
    // joins at the end when enabled again.
    if (!b->started_ && !b->startQueued_) {
        b->startQueued_ = true;
        b->startIndex_ = static_cast<std::int32_t>(startQueue_.size());
        startQueue_.push_back(b);
    }
}

// Entries are nulled, not erased, so a running pass and the places stored in other behaviours stay
// right. Removing B from [A, B, C] leaves [A, null, C], and C keeps index 2 until CompactLoop.
void Engine::RemoveFromLoop(MonoBehaviour* b) {
    for (std::size_t k = 0; k < detail::kLoopLists; ++k) {
        std::int32_t& at = b->loopIndex_[k];
        if (at < 0)
            continue;
        loop_[k].behaviours[static_cast<std::size_t>(at)] = nullptr;
        at = -1;
        ++loop_[k].holes;
    }
    if (b->startQueued_) {
        // Found by its place: a scan of the queue for each removal made removing many behaviours before
        // their Start (a map's objects built and released in one frame) quadratic.
        const auto at = static_cast<std::size_t>(b->startIndex_);
        if (at < startQueue_.size() && startQueue_[at] == b)
            startQueue_[at] = nullptr;
        else
            std::replace(startQueue_.begin(), startQueue_.end(), b, static_cast<MonoBehaviour*>(nullptr));
        b->startQueued_ = false;
        b->startIndex_ = -1;
    }
}

// Closes the holes in place and keeps the order: [A, null, C] becomes [A, C] and C's index goes
// from 2 to 1. Because entries move, RunUpdates calls it before and after its loop, not inside it.
void Engine::CompactLoop() {
    for (std::size_t k = 0; k < detail::kLoopLists; ++k) {
        LoopPass& pass = loop_[k];
        if (pass.holes == 0)
            continue;
        std::size_t out = 0;
        for (MonoBehaviour* b : pass.behaviours) {
            if (b == nullptr)
                continue;
            b->loopIndex_[k] = static_cast<std::int32_t>(out);
            pass.behaviours[out++] = b;
        }
        pass.behaviours.resize(out);
        pass.holes = 0;
    }
}

// With three queued and one Start enabling two more, `all` runs all five; without it three run,
// and the two move to places 0 and 1 for the next start point.
void Engine::RunStarts(bool all) {
    // Behaviours enabled while Starts run wait for the next start point unless `all` is set.
    std::size_t count = startQueue_.size();
    for (std::size_t i = 0; i < count || (all && i < startQueue_.size()); ++i) {
        MonoBehaviour* b = startQueue_[i];
        if (b == nullptr)
            continue;
        // Taken off the queue before Start runs, so a Start that disables or destroys its own
        // behaviour finds no queue entry to clear.
        startQueue_[i] = nullptr;
        b->startQueued_ = false;
        b->startIndex_ = -1;
        if (b->started_ || !b->live_ || b->state_ == Object::LifeState::Dead)
            continue;
        b->started_ = true;
        GuardCall([b] { b->Start(); });
    }
    // The queue closes up; the behaviours still waiting learn their new places.
    std::size_t out = 0;
    for (MonoBehaviour* b : startQueue_) {
        if (b == nullptr)
            continue;
        b->startIndex_ = static_cast<std::int32_t>(out);
        startQueue_[out++] = b;
    }
    startQueue_.resize(out);
}

void Engine::RunUpdates(UpdateKind kind) {
    CompactLoop();
    // Only the behaviours whose class gives the pass's call a body are in its list; the rest would call
    // MonoBehaviour's empty one.
    const detail::LoopList which = kind == UpdateKind::Fixed    ? detail::kLoopFixedUpdate
                                   : kind == UpdateKind::Update ? detail::kLoopUpdate
                                                                : detail::kLoopLateUpdate;
    const std::vector<MonoBehaviour*>& list = loop_[which].behaviours;
    // The count is fixed up front, so behaviours enabled during the pass are not reached. Access
    // is by index because adding them may reallocate the list.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        MonoBehaviour* b = list[i];
        // Behaviours whose Start has not run yet (made during this pass) wait for the next start point.
        if (b == nullptr || !b->started_)
            continue;
        switch (kind) {
            case UpdateKind::Fixed:
                GuardCall([b] { b->FixedUpdate(); });
                break;
            case UpdateKind::Update:
                GuardCall([b] { b->Update(); });
                break;
            case UpdateKind::Late:
                GuardCall([b] { b->LateUpdate(); });
                break;
        }
    }
    CompactLoop();
}

// Holes are not closed here; the null test passes over them. Unlike the update passes, a behaviour
// must also have usesGUI_ set.
void Engine::RunGuiPass() {
    detail::BeginGuiPass();
    const std::vector<MonoBehaviour*>& list = loop_[detail::kLoopOnGUI].behaviours;
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        MonoBehaviour* b = list[i];
        if (b != nullptr && b->usesGUI_ && b->started_)
            GuardCall([b] { b->OnGUI(); });
    }
}

void Engine::RunDestroyPass() {
    // Destroy callbacks may destroy more objects: repeat until nothing new was queued.
    while (!destroyQueue_.empty()) {
        // The queue is swapped out so callbacks can add to it while the batch is walked. If a
        // parent and its child were both queued, the parent's entry destroys the child too, and
        // the child's own entry is then skipped.
        std::vector<PendingDestroy> batch;
        batch.swap(destroyQueue_);
        for (const PendingDestroy& d : batch)
            if (detail::SlotAlive(d.object->slot_, d.serial))
                DestroyImmediate(d.object);
    }
}

// --- asynchronous completions ----------------------------------------------------------------------------

void Engine::ScheduleCompletion(std::shared_ptr<AsyncOperation> op, int latencyFrames,
                                std::function<void()> complete) {
    completions_.push_back(
        {std::move(op), time_->frameCount + std::max(0, latencyFrames), std::move(complete)});
}

// --- the frame -------------------------------------------------------------------------------------------

void Engine::AddPhaseHook(Phase phase, std::function<void()> fn) {
    hooks_.emplace_back(phase, std::move(fn));
}

void Engine::RunHooks(Phase p) {
    // The size is read again each turn, so a hook added for the same phase by a running hook still
    // runs in this pass. The function is copied because adding a hook may move the vector's
    // contents under it.
    for (std::size_t i = 0; i < hooks_.size(); ++i)
        if (hooks_[i].first == p) {
            auto fn = hooks_[i].second;
            GuardCall(fn);
        }
}

void Engine::RunFrame(double frameSeconds) {
    TimeState& t = *time_;

    phase_ = Phase::Clocks;
    ++t.frameCount;
    t.unscaledDeltaTime = frameSeconds;
    // The cap applies before the scale: a 0.5 second frame with a maximum of 0.1 and a timeScale
    // of 2 advances scaled time by 0.2, while unscaled time advances by the full 0.5.
    t.deltaTime = std::min(frameSeconds, t.maximumDeltaTime) * t.timeScale;
    t.time += t.deltaTime;
    t.unscaledTime += frameSeconds;
    t.realtimeSinceStartup += frameSeconds;
    // Due objects are only queued here; they still get this frame's updates and go in its destroy
    // phase.
    if (!delayedDestroys_.empty()) {
        std::vector<PendingDestroy> keep;
        for (const PendingDestroy& d : delayedDestroys_) {
            if (!detail::SlotAlive(d.object->slot_, d.serial))
                continue;
            if (d.dueTime <= t.time)
                Destroy(d.object, 0.0f);
            else
                keep.push_back(d);
        }
        delayedDestroys_.swap(keep);
    }
    Screen::ApplyPending();
    RunHooks(Phase::Clocks);

    phase_ = Phase::Input;
    RunHooks(Phase::Input);

    phase_ = Phase::Async;
    if (!completions_.empty()) {
        std::vector<PendingCompletion> due;
        std::vector<PendingCompletion> later;
        for (auto& c : completions_)
            (c.dueFrame <= t.frameCount ? due : later).push_back(std::move(c));
        // Swapped before any callback runs, so completions scheduled by a callback join the new
        // list and wait for a later frame.
        completions_.swap(later);
        for (auto& c : due) {
            if (c.complete)
                GuardCall(c.complete);
            // A completion function may finish the operation itself. If it did not, or threw and
            // was logged, the operation is completed here so that waiters are not left hanging.
            if (!c.op->isDone())
                c.op->Complete();
        }
    }
    RunHooks(Phase::Async);

    phase_ = Phase::Fixed;
    // Runs as many whole steps as fit, possibly none, and carries the rest over. With a step of
    // 0.02, going from 0 to 0.05 runs steps at 0.02 and 0.04 and leaves 0.01 for the next frame.
    while (t.fixedTime + t.fixedDeltaTime <= t.time) {
        t.fixedTime += t.fixedDeltaTime;
        t.fixedUnscaledTime += t.fixedDeltaTime;
        ++t.fixedSteps;
        t.inFixedStep = true;
        RunStarts(true);
        RunUpdates(UpdateKind::Fixed);
        Physics2D::StepTriggerContacts();
        RunHooks(Phase::Fixed);
        coroutines_->ResumeFixed();
        t.inFixedStep = false;
    }

    phase_ = Phase::Start;
    // Behaviours enabled by these Starts miss this frame's Update, but the late phase starts them
    // in time for LateUpdate. The same holds for those made during Update.
    RunStarts(false);

    phase_ = Phase::Update;
    RunUpdates(UpdateKind::Update);

    phase_ = Phase::Coroutines;
    coroutines_->ResumeFrame();
    // Jobs on worker threads complete before the frame hands their results on (a bounded wait).
    if (!detail::WaitForWorkers(ThreadPool::kFrameWaitSeconds))
        console_->Add(LogType::Warning,
                      "worker jobs still running after the frame's wait; the frame goes on");
    mainThread_->Drain();

    phase_ = Phase::Systems;
    RunHooks(Phase::Systems);

    phase_ = Phase::Late;
    RunStarts(true);
    RunUpdates(UpdateKind::Late);

    phase_ = Phase::PostLate;
    RunHooks(Phase::PostLate);
    RunGuiPass();

    phase_ = Phase::Destroy;
    // End-of-frame coroutines run after this pass, so whatever they pass to Destroy stays until
    // the next frame's pass.
    RunDestroyPass();

    phase_ = Phase::EndOfFrame;
    coroutines_->ResumeEndOfFrame();

    phase_ = Phase::Purge;
    // Frees the memory of objects destroyed during the frame. It comes last because earlier phases
    // may still hold raw pointers to them.
    tombstones_.clear();
    phase_ = Phase::Idle;
}

// Works on a copy of the list of all, so behaviours enabled by a callback are not told, while one
// disabled by an earlier callback still is. Start need not have run.
void Engine::SetPaused(bool paused) {
    CompactLoop();
    for (MonoBehaviour* b : std::vector<MonoBehaviour*>(loop_[detail::kLoopAll].behaviours))
        if (b != nullptr && Alive(b))
            GuardCall([b, paused] { b->OnApplicationPause(paused); });
}

void Engine::SetFocused(bool focused) {
    CompactLoop();
    for (MonoBehaviour* b : std::vector<MonoBehaviour*>(loop_[detail::kLoopAll].behaviours))
        if (b != nullptr && Alive(b))
            GuardCall([b, focused] { b->OnApplicationFocus(focused); });
}

// Only notifies and raises a flag; RunFrame does not look at it, so the owner of the loop must
// check quitRequested(). The flag is raised after the callbacks.
void Engine::Quit() {
    CompactLoop();
    for (MonoBehaviour* b : std::vector<MonoBehaviour*>(loop_[detail::kLoopAll].behaviours))
        if (b != nullptr && Alive(b))
            GuardCall([b] { b->OnApplicationQuit(); });
    application_->quitRequested = true;
}

bool Engine::quitRequested() const {
    return application_->quitRequested;
}

}  // namespace eng
