#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/BehaviourCalls.h"
#include "engine/core/Coroutine.h"
#include "engine/core/EngineConfig.h"
#include "engine/core/Object.h"

namespace eng {

class Component;
class GameObject;
class MonoBehaviour;
class Transform;
class Console;
class RandomGenerator;
class MainThreadContext;
class AssetStore;
class PlayerPrefsStore;
class SceneSystem;
class CoroutineScheduler;
class AsyncOperation;
struct TimeState;
struct ApplicationState;
struct ScreenState;

// The one context that holds the whole engine world: objects, scenes, clocks, the console and every engine
// service. There is at most one at a time; Engine::Current() reaches it. Destroying it destroys every object
// (running their destroy notifications) and resets every registered static, so each test starts clean.
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine; throws InvalidOperationException when there is none.
    static Engine& Current();
    static Engine* CurrentOrNull() { return current_; }

    const EngineConfig& config() const { return config_; }
    const std::filesystem::path& persistentRoot() const { return persistentRoot_; }

    Console& console() { return *console_; }
    TimeState& time() { return *time_; }
    RandomGenerator& random() { return *random_; }
    MainThreadContext& mainThread() { return *mainThread_; }
    SceneSystem& scenes() { return *scenes_; }
    CoroutineScheduler& coroutines() { return *coroutines_; }
    AssetStore& assets() { return *assets_; }
    PlayerPrefsStore& prefs() { return *prefs_; }
    ApplicationState& application() { return *application_; }
    ScreenState& screen() { return *screen_; }

    // A per-engine service of an engine module (render state, input state, fakes): created on first use,
    // destroyed with the engine, so it never leaks from one test into the next.
    // A service once made is found again by its type's number, without hashing the type.
    template <class T>
    T& Service() {
        const std::size_t id = ServiceNumber<T>();
        if (id < serviceCache_.size() && serviceCache_[id] != nullptr)
            return *static_cast<T*>(serviceCache_[id]);
        std::shared_ptr<void>& slot = services_[std::type_index(typeid(T))];
        if (!slot)
            slot = std::make_shared<T>();
        auto* service = static_cast<T*>(slot.get());
        if (id >= serviceCache_.size())
            serviceCache_.resize(id + 1, nullptr);
        serviceCache_[id] = service;
        return *service;
    }

    // --- objects -------------------------------------------------------------------------------------
    // Takes ownership of a newly constructed object and gives it an instance id.
    void Register(Object* obj);
    // Creates a game object around `transform` at the root of the scene new objects go into.
    GameObject* CreateGameObject(std::string name, Transform* transform);
    void Destroy(Object* obj, float delay);
    void DestroyImmediate(Object* obj);
    std::size_t liveObjectCount() const { return liveObjects_; }
    // All live objects, in creation order of their table rows (for find-object-of-type).
    template <class F>
    void ForEachLiveObject(F&& fn) const {
        for (const detail::SlotEntry& e : slots_)
            if (e.serial != 0)
                fn(e.object);
    }

    // --- life-cycle, called by game objects and behaviours -------------------------------------------
    // Lists a component just put on its game object among the object's behaviours when it is one, and answers
    // it as that behaviour (null for a component without a life-cycle). `calls` are the calls its class gives
    // a body of its own (detail::BehaviourCall bits).
    MonoBehaviour* ListBehaviour(Component* c, std::uint8_t calls = detail::kCallsAll);
    // Delivers Awake and OnEnable to a behaviour just attached, when its object is active in the hierarchy.
    void BehaviourAttached(MonoBehaviour* b);
    // Recomputes activeInHierarchy below `go` and delivers Awake/OnEnable or OnDisable as it changes.
    void RefreshActivation(GameObject* go);
    void BehaviourEnabledChanged(MonoBehaviour* b, bool nowEnabled);

    // Runs fn, logging an exception that escapes it (or rethrowing when so configured). Answers false
    // when fn threw.
    bool Guard(const std::function<void()>& fn);
    template <class F>
    bool GuardCall(F&& fn) {
        try {
            fn();
            return true;
        } catch (const std::exception& e) {
            if (config_.rethrowExceptions)
                throw;
            ReportException(e);
            return false;
        }
    }
    void ReportException(const std::exception& e);

    // --- asynchronous completions --------------------------------------------------------------------
    // Completes `op` by running `complete` in the async phase of the frame `latencyFrames` from now.
    void ScheduleCompletion(std::shared_ptr<AsyncOperation> op, int latencyFrames,
                            std::function<void()> complete);

    // --- the frame -----------------------------------------------------------------------------------
    void RunFrame(double frameSeconds);
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    void Quit();
    bool quitRequested() const;
    // The phase the frame loop is in (for rules such as "no Update for objects made during Update").
    enum class Phase {
        Idle,
        Clocks,
        Input,
        Async,
        Fixed,
        Start,
        Update,
        Coroutines,
        Systems,
        Late,
        PostLate,
        Destroy,
        EndOfFrame,
        Purge
    };
    Phase phase() const { return phase_; }

    // Hooks engine modules add to the frame (input, engine systems). Each runs in its phase, in order.
    void AddPhaseHook(Phase phase, std::function<void()> fn);

private:
    friend class EngineHost;
    enum class UpdateKind { Fixed, Update, Late };
    void RunStarts(bool all);
    void RunUpdates(UpdateKind kind);
    void CompactLoop();
    void RunDestroyPass();
    void RunGuiPass();
    void MarkDead(Object* obj);
    void DestroyGameObjectTree(GameObject* go);
    void DestroyComponent(Component* c, bool detach);
    void Deactivate(MonoBehaviour* b);
    void ActivateBehaviour(MonoBehaviour* b);
    void AddToLoop(MonoBehaviour* b);
    void RemoveFromLoop(MonoBehaviour* b);
    void RunHooks(Phase p);
    void DestroyEverything();

    static inline Engine* current_ = nullptr;

    EngineConfig config_;
    std::filesystem::path persistentRoot_;
    bool ownsPersistentRoot_ = false;

    std::vector<detail::SlotEntry> slots_;
    std::vector<std::unique_ptr<Object>> owners_;  // parallel to slots_
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::unique_ptr<Object>> tombstones_;
    std::size_t liveObjects_ = 0;
    int nextInstanceId_ = 0;

    // The child lists an activation walk goes over (see Engine.cpp), kept from one walk to the next.
    struct WalkLists;
    std::unique_ptr<WalkLists> walkLists_;

    // The enabled behaviours in the order they became enabled, once in each list of detail::LoopList they
    // belong to; nulls where behaviours left, closed up around each pass.
    struct LoopPass {
        std::vector<MonoBehaviour*> behaviours;
        std::size_t holes = 0;
    };
    std::array<LoopPass, detail::kLoopLists> loop_;
    std::vector<MonoBehaviour*> startQueue_;

    struct PendingDestroy {
        Object* object;
        std::uint64_t serial;
        double dueTime;  // scaled time
    };
    std::vector<PendingDestroy> destroyQueue_;
    std::vector<PendingDestroy> delayedDestroys_;

    struct PendingCompletion {
        std::shared_ptr<AsyncOperation> op;
        std::int64_t dueFrame;
        std::function<void()> complete;
    };
    std::vector<PendingCompletion> completions_;

    std::vector<std::pair<Phase, std::function<void()>>> hooks_;
    Phase phase_ = Phase::Idle;

    // A number per service type, the same for every engine.
    template <class T>
    static std::size_t ServiceNumber() {
        static const std::size_t number = nextServiceNumber_.fetch_add(1);
        return number;
    }
    inline static std::atomic<std::size_t> nextServiceNumber_{0};

    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    // The made services by their type's number (null where none is made); emptied before they go.
    std::vector<void*> serviceCache_;
    std::unique_ptr<Console> console_;
    std::unique_ptr<TimeState> time_;
    std::unique_ptr<RandomGenerator> random_;
    std::unique_ptr<MainThreadContext> mainThread_;
    std::unique_ptr<SceneSystem> scenes_;
    std::unique_ptr<CoroutineScheduler> coroutines_;
    std::unique_ptr<AssetStore> assets_;
    std::unique_ptr<PlayerPrefsStore> prefs_;
    std::unique_ptr<ApplicationState> application_;
    std::unique_ptr<ScreenState> screen_;
};

}  // namespace eng
