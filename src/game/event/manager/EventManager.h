#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"
#include "game/event/interpreter/IScriptObjectBinder.h"
#include "game/event/manager/PartySlotAllocator.h"
#include "game/event/manager/ScriptTimer.h"
#include "game/field/events/IEventListener.h"
#include "game/field/events/IFieldEventManager.h"

namespace eng {
class GameObject;
}

namespace game {

class DebugEventRunner;
class EventScriptContext;
class FieldEventHost;
class IBattleScriptHost;
class IEventObjectProvider;
class IEventScriptProvider;
class FieldLoaderHost;
class ISlotScriptAssets;
class ISlotScriptHost;
class MapTransferHandler;
class ObjectScriptContext;
class ScriptContext;
class ScriptContextSnapshot;
class ScriptVariables;
class SlotScriptContext;
class SpareScriptContext;
struct ScriptClipList;
struct ScriptInstruction;
struct ScriptProgram;

// The component that owns the event scripts' 43 contexts and runs them: context 0 the main event, 1-32 the
// object scripts (slot numbers 0-31), 33 the spare context, 34-42 the battle slots 1-9. The field starts an
// event (StartEvent) and hears its end through the listener it passes; battles load and start slot
// scripts; commands load object scripts, call other events and set the end kind. Update runs every
// runnable context once a frame and fires the one-shot timers. A script error never freezes an event: a
// stopping error (or any error that is not a script error) stops it and the listener gets OnError; a main
// script left neither runnable nor ended stops the event the same way. Main thread only.
class EventManager : public MonoSingleton<EventManager>, public IFieldEventManager {
public:
    static constexpr std::int32_t kContextCount = 43;
    static constexpr std::int32_t kFirstObjectContext = 1;
    static constexpr std::int32_t kObjectContextCount = 32;
    static constexpr std::int32_t kSpareContext = 33;
    static constexpr std::int32_t kFirstSlotContext = 34;
    static constexpr std::int32_t kSlotCount = 9;
    // The actors of the object id convention (IEventObjectProvider).
    static constexpr std::int32_t kFirstPartyObjectId = -1001;
    static constexpr std::int32_t kPlayerObjectId = -1010;
    static constexpr std::int32_t kCompanionObjectId = -1020;
    // An event whose name starts with this (ASCII case folded) is a prefixed event.
    static constexpr std::string_view kEventNamePrefix = "sys_";
    // The game constants holding the six actors bound to the player during a party-managed event.
    static constexpr std::int32_t kHandOverActorCount = 6;

    EventManager();
    ~EventManager() override;

    // Registers the instance; a save restored at once drops the pending event and its owner through it. Also
    // hands the UI scene roots (SceneRootHooks) the setter of the message-ready flag.
    void Awake() override;
    void OnDestroy() override;
    // Timers, then the running event's contexts (see the class comment).
    void Update() override;

    // Hands the command handlers' table to the main context's commands. Called once at start-up.
    void SetCommandTable();

    // Events are only taken up while processing is on; off until the main scene is ready.
    void SetProcessingEnabled(bool enabled) { processingEnabled_ = enabled; }
    bool IsProcessingEnabled() const { return processingEnabled_; }

    // Set to 1 by the UI scene root once it has warmed the message window up; the message commands answer
    // "not ready" until then.
    std::uint8_t MessageReady = 0;
    // Set by the field when the current map is ready; a map change request clears it.
    bool MapReady = false;
    void SetMapReady(bool ready) override { MapReady = ready; }
    // The event timers and the field object commands' faded-out objects are dropped: they act on the
    // actors of the map that goes.
    void OnMapUnloading() override;

    // --- event start and end ---
    // Starts an event from its script text, or with no text the pending event by name from the script
    // provider. False, changing nothing, while an event runs, with nothing to start, or when the start
    // fails (an unknown name, a text that is not a script, no party leader to hand the party to): the
    // failure is logged. Never throws.
    bool StartEvent(const std::optional<std::string>& text, IEventListener* listener,
                    bool manageParty) override;
    // From a running event's command: the named event replaces the running one in the main context. With
    // suspendCaller the caller is kept and goes on after the calling instruction when the called event ends
    // (ScriptException when one is already kept). False for a name the provider does not know; a text
    // that is not a script throws its ArgumentException.
    bool CallEvent(const std::string& name, bool suspendCaller, bool keepContexts);

    // The name of the event waiting to start; empty when none. SetPendingEvent throws a ScriptException when
    // one is already waiting.
    const std::string& GetPendingEvent() const { return pendingEvent_; }
    void SetPendingEvent(std::string name) override;
    void ClearPendingEvent() override { pendingEvent_.clear(); }
    bool HasPendingEvent() const override { return !pendingEvent_.empty(); }

    // Replaces the object that owns the running event and answers the previous one (null for none).
    eng::Ref<eng::Object> SwapEventOwner(eng::Ref<eng::Object> owner);
    const eng::Ref<eng::Object>& GetEventOwner() const { return eventOwner_; }
    // A new owner object of the manager's own in place of the current owner; an owner it made before is
    // destroyed.
    void RenewEventOwner() override;
    void SetSoloMode(std::int32_t mode) override { soloMode_ = mode; }
    std::int32_t GetSoloMode() const { return soloMode_; }
    // The one-shot callback run when a party-managed event without option 0 starts; answers the previous.
    std::function<void()> SwapEventStartCallback(std::function<void()> callback);

    // Every context stopped, the program, clips and any kept caller dropped, no event running (no OnEnded).
    void StopAll();
    void StopIfRunning();
    void ResetAllContexts();
    void ResetMain();
    bool IsRunning() const { return running_; }
    bool IsEventRunning() const override { return running_; }

    // --- the running event ---
    EventScriptContext& GetMainContext() { return *mainContext_; }
    ScriptContext& GetContext(std::int32_t index);
    ObjectScriptContext& GetObjectContext(std::int32_t slotNumber);
    SlotScriptContext& GetSlotContext(std::int32_t slot);
    SpareScriptContext& GetSpareContext() { return *spareContext_; }
    bool IsMainRunnable() const;
    bool IsAnyObjectScriptRunnable() const;
    bool IsSlotRunnable(std::int32_t slot) const;

    const std::string& GetCurrentEventName() const { return currentEventName_; }
    // The name as the log shows it: a script started from its text has none.
    std::string LoggedEventName() const {
        return currentEventName_.empty() ? std::string("(from script text)") : "'" + currentEventName_ + "'";
    }
    // Also decides whether the name carries the prefix (false for an empty name).
    void SetCurrentEventName(std::string name) override;
    bool HasEventNamePrefix() const { return eventNameHasPrefix_; }
    // The script provider's flag and the running event's prefix.
    bool IsPrefixedEventActive() const;
    const std::shared_ptr<const std::vector<ScriptInstruction>>& GetCurrentProgram() const {
        return currentProgram_;
    }
    void SetCurrentProgram(std::shared_ptr<const std::vector<ScriptInstruction>> program);
    const std::shared_ptr<const ScriptClipList>& GetExtraHolder() const { return extraHolder_; }
    void SetExtraHolder(std::shared_ptr<const ScriptClipList> extra);
    std::int64_t StepCount = 0;
    std::int64_t FrameCount = 0;

    std::int32_t GetEndKind() const { return endKind_; }
    void SetEndKind(std::int32_t kind) { endKind_ = kind; }
    void SetEndKind(EventEndKind kind) { endKind_ = static_cast<std::int32_t>(kind); }
    bool GetManageParty() const { return manageParty_; }
    bool GetOption(int n) const { return options_.at(static_cast<std::size_t>(n)); }
    bool OptionFlag2() const { return options_[2]; }
    // Option 1 while the run's first setting is on, else true; option 3 unless that setting is on.
    bool Option1Gate() const;
    bool Option3Gate() const;
    std::int32_t GetLeaderObjectId() const override {
        return options_[2] ? kPlayerObjectId : leaderObjectId_;
    }
    IEventListener* GetListener() const { return listener_; }

    // Keeps the running main event as the one return point while another event runs in the main context.
    // InvalidOperationException when a return point is already held or no event is loaded.
    void SuspendCurrentEvent(const ScriptVariables& variables);
    bool HasSuspendedEvent() const { return suspendedEvent_ != nullptr; }
    // Puts the kept event back, to go on after the instruction that suspended it; false when none is kept.
    bool ResumeSuspendedEvent(ScriptVariables& variables);

    // --- object scripts (contexts 1-32, sections of the running program) ---
    // Loads the section from `start` to the next end command into object context slotNumber + 1 for the
    // object id (party ids are resolved and take party positions). ScriptException for a slot that is no
    // object context or one that is busy, or a section without an end command.
    void LoadObjectScript(std::int32_t slotNumber, std::int32_t objectId, std::int32_t start);
    // Starts every loaded object context and frees the party positions; ScriptWarningException when none
    // was loaded.
    void StartLoadedObjectScripts();
    // For each loaded object context i + 1: id 0 makes it idle, any other id takes its object there at the
    // player's depth and draw order.
    void PlaceObjectScripts(const std::vector<std::int32_t>& objectIds);
    void CopyDrawOrder(eng::GameObject& target, const eng::GameObject& source);
    // Map object 0 takes the actor's (default: the player's) layer and position.
    void SyncPositions(eng::GameObject* actor = nullptr);
    PartySlotAllocator& GetPartySlots() { return partySlots_; }
    // The party object id of the leader: -1001 - k for the leader's place k among the present members.
    // ScriptException when the party has no member.
    std::int32_t FindLeaderObjectId() const;
    // Hands the party actors to the event's script (start) or back to the player (end).
    void HandOverParty(bool start);

    // --- slot scripts (contexts 34-42, slots 1-9) ---
    // Loads the script of each slot the battle's assets give into its slot context when that is idle. A
    // script that is not a script is left out and the others load; then one ScriptException names each one
    // left out (as does one without assets to load from).
    void LoadSlotScripts();
    // Starts every loaded slot context and answers how many; ScriptWarningException when none was loaded.
    std::int32_t StartLoadedSlotScripts();
    bool StartSlotScript(std::int32_t slot);
    bool PollSlotHosts();
    void StopSlotScripts();
    void StopSlotScriptsIfRunning();
    // A battle's end: with its hosts set, its slot scripts and event stop and the hosts are forgotten.
    void EndBattleEvents();

    // --- timers (frame clock) ---
    void AddTimer(double seconds, std::function<void()> callback);
    std::size_t GetTimerCount() const { return timers_.size(); }

    // --- the test runner (only with the developer tools on) ---
    bool StartDebugEvent(const std::string& name);
    DebugEventRunner* GetDebugRunner() const { return debugRunner_.get(); }

    // --- providers ---
    IEventScriptProvider* GetScriptProvider() const { return scriptProvider_; }
    void SetScriptProvider(IEventScriptProvider* provider) override { scriptProvider_ = provider; }
    // Forgets the provider when it is the one held.
    void ClearScriptProvider(const IEventScriptProvider* provider) override;
    IEventObjectProvider* GetObjectProvider() const { return objectProvider_; }
    void SetObjectProvider(IEventObjectProvider* provider) override { objectProvider_ = provider; }
    void ClearObjectProvider(const IEventObjectProvider* provider) override;
    MapTransferHandler* GetMapTransferHandler() const { return mapTransferHandler_; }
    void SetMapTransferHandler(MapTransferHandler* handler) override { mapTransferHandler_ = handler; }
    void ClearMapTransferHandler(const MapTransferHandler* handler) override;
    FieldLoaderHost* GetLoaderHost() const { return loaderHost_; }
    void SetLoaderHost(FieldLoaderHost* host) override { loaderHost_ = host; }
    void ClearLoaderHost(const FieldLoaderHost* host) override {
        if (loaderHost_ == host)
            loaderHost_ = nullptr;
    }
    ISlotScriptAssets* GetSlotScriptAssets() const { return slotScriptAssets_; }
    void SetSlotScriptAssets(ISlotScriptAssets* assets) { slotScriptAssets_ = assets; }
    void ClearSlotScriptAssets(const ISlotScriptAssets* assets);
    ISlotScriptHost* GetSlotScriptHost() const { return slotScriptHost_; }
    void SetSlotScriptHost(ISlotScriptHost* host) { slotScriptHost_ = host; }
    void ClearSlotScriptHost(const ISlotScriptHost* host);
    IBattleScriptHost* GetBattleScriptHost() const { return battleScriptHost_; }
    void SetBattleScriptHost(IBattleScriptHost* host) { battleScriptHost_ = host; }
    void ClearBattleScriptHost(const IBattleScriptHost* host);
    // The field event host: held for the commands that call it.
    FieldEventHost* GetFieldHost() const { return fieldHost_; }
    void SetFieldHost(FieldEventHost* host) override { fieldHost_ = host; }

    // Error-text names: "main", "object 3", "slot 2", "spare"; a text in quotes.
    static std::string FormatContextName(const ScriptContext& context);
    static std::string FormatName(std::string_view text);
    // ASCII case folding (the same on every machine), as the prefix test uses.
    static std::string FoldCase(std::string_view text);

private:
    class ObjectBinder : public IScriptObjectBinder {
    public:
        explicit ObjectBinder(EventManager& owner) : owner_(owner) {}
        eng::Ref<eng::Object> BindAndShow(std::int32_t objectId) override;

    private:
        EventManager& owner_;
    };

    // What a start needs, all worked out before anything changes.
    struct PreparedEvent;
    PreparedEvent Prepare(std::string_view text, const std::string& name) const;
    void LoadPrepared(PreparedEvent& prepared);
    void RunContexts();
    // Handles what one context threw; false when the event was stopped.
    bool HandleScriptError(ScriptContext& context, const ScriptException& error);
    // A foe's slot script that fails stops alone (logged with its slot): the event and the other scripts of
    // the battle go on.
    void StopSlotScriptOnError(ScriptContext& context, const std::string& text);
    void EndFrame(bool errorReported);
    void TickTimers();
    void HandOverStart();
    void HideNow(std::int32_t id);
    void PlaceAtPlayer(eng::GameObject& object, bool keepOwnXY);
    std::array<std::int32_t, kHandOverActorCount> HandOverActors() const;

    std::unique_ptr<EventScriptContext> mainContext_;
    std::vector<std::unique_ptr<ObjectScriptContext>> objectContexts_;
    std::unique_ptr<SpareScriptContext> spareContext_;
    std::vector<std::unique_ptr<SlotScriptContext>> slotContexts_;
    std::array<ScriptContext*, kContextCount> contexts_{};
    ObjectBinder binder_{*this};

    bool running_ = false;
    bool manageParty_ = true;
    std::int32_t endKind_ = 0;
    std::array<bool, 4> options_{};
    std::int32_t leaderObjectId_ = 0;
    IEventListener* listener_ = nullptr;
    std::string currentEventName_;
    bool eventNameHasPrefix_ = false;
    std::shared_ptr<const std::vector<ScriptInstruction>> currentProgram_;
    std::shared_ptr<const ScriptClipList> extraHolder_;
    std::unique_ptr<ScriptContextSnapshot> suspendedEvent_;
    bool slotHostSuspended_ = false;
    // Set by CallEvent: the run that made the call must not hand its step count to the called event.
    bool countsRestarted_ = false;
    PartySlotAllocator partySlots_;
    // Oldest first: the newest is the list's head in the manager's terms.
    std::vector<ScriptTimer> timers_;
    std::unique_ptr<DebugEventRunner> debugRunner_;
    std::function<void()> eventStartCallback_;

    IEventScriptProvider* scriptProvider_ = nullptr;
    IEventObjectProvider* objectProvider_ = nullptr;
    MapTransferHandler* mapTransferHandler_ = nullptr;
    FieldLoaderHost* loaderHost_ = nullptr;
    ISlotScriptAssets* slotScriptAssets_ = nullptr;
    ISlotScriptHost* slotScriptHost_ = nullptr;
    IBattleScriptHost* battleScriptHost_ = nullptr;
    FieldEventHost* fieldHost_ = nullptr;

    bool processingEnabled_ = false;
    std::string pendingEvent_;
    eng::Ref<eng::Object> eventOwner_;
    std::int32_t soloMode_ = 0;
};

}  // namespace game
