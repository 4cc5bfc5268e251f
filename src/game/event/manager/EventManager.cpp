/*
 * Runs event scripts frame by frame over a fixed set of contexts: the main script, the object
 * scripts, a spare one and the battle slot scripts. StartEvent parses a text, resets the contexts,
 * loads the main one and deals with the party. Update then ticks the timers and gives the runnable
 * contexts their turns, and EndFrame closes the event once the main script has ended, or brings
 * back the caller that CallEvent kept. StopAll cuts an event short without telling the listener.
 * Awake publishes the manager to the rest of the game through shared hooks, and OnDestroy takes
 * back the command and script-run ones.
 */
#include "game/event/manager/EventManager.h"

#include <exception>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "game/core/log/Log.h"
#include "game/core/sprites/ScriptClipSeams.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/commands/FieldObjectCommands.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/event/interpreter/EventScriptCommands.h"
#include "game/event/interpreter/EventScriptContext.h"
#include "game/event/interpreter/ObjectScriptContext.h"
#include "game/event/interpreter/ScriptClipList.h"
#include "game/event/interpreter/ScriptProgram.h"
#include "game/event/interpreter/ScriptRunSeams.h"
#include "game/event/interpreter/SlotScriptContext.h"
#include "game/event/manager/DebugEventRunner.h"
#include "game/event/manager/ScriptContextSnapshot.h"
#include "game/event/visual/SequenceEndFade.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/field/view/FieldSceneSeams.h"
#include "game/state/save/SaveGameHooks.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariables.h"
#include "game/system/debug/DeveloperSettings.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/modes/SceneRootHooks.h"

namespace game {

// What is worked out about an event while the manager is still unchanged. StartEvent fills all
// three fields, CallEvent only the program, since a called event takes over no party.
struct EventManager::PreparedEvent {
    ScriptProgram program;
    std::int32_t leaderObjectId = 0;
    bool handsOverParty = false;
};

// Builds the contexts once; later code only loads, resets or clears them. The unique_ptr members
// own them, while contexts_ holds plain pointers to the same objects in running order, with the
// main script at index 0. RunContexts and EndFrame rely on that place.
EventManager::EventManager() : mainContext_(std::make_unique<EventScriptContext>()) {
    contexts_[0] = mainContext_.get();
    objectContexts_.reserve(kObjectContextCount);
    for (std::int32_t i = 0; i < kObjectContextCount; ++i) {
        objectContexts_.push_back(std::make_unique<ObjectScriptContext>(i));
        // The object contexts share the manager's one binder by address, so it has to live as long
        // as they do.
        objectContexts_.back()->SetBinder(&binder_);
        contexts_[static_cast<std::size_t>(kFirstObjectContext + i)] = objectContexts_.back().get();
    }
    spareContext_ = std::make_unique<SpareScriptContext>();
    contexts_[kSpareContext] = spareContext_.get();
    slotContexts_.reserve(kSlotCount);
    for (std::int32_t i = 0; i < kSlotCount; ++i) {
        // The context's own index counts from 0 while battle slots are numbered from 1: index 0 is
        // slot 1, as GetSlotContext and FormatContextName have it.
        slotContexts_.push_back(std::make_unique<SlotScriptContext>(i));
        contexts_[static_cast<std::size_t>(kFirstSlotContext + i)] = slotContexts_.back().get();
    }
}

// Defaulted here, where the includes above make the types complete that the unique_ptr members
// have to delete.
EventManager::~EventManager() = default;

// Installs the hooks by which commands, saves, scenes and sprites reach the manager. Most lambdas
// hold a Ref and test it on each call, so a hook that outlives the manager does nothing, gives an
// empty answer or throws a script exception.
void EventManager::Awake() {
    // A manager that does not become the instance installs nothing and so leaves the hooks of the
    // registered one in place.
    if (!RegisterInstance())
        return;
    SaveGameHooks::Current().beforeApply = [self = eng::Ref<EventManager>(this)] {
        if (!self)
            return;
        // Before a save is applied, the waiting event and the present owner are dropped, so
        // neither carries over into the loaded state.
        self->ClearPendingEvent();
        self->SwapEventOwner(nullptr);
    };
    // The field clears the pending event before an arrival runs its own script.
    FieldSceneSeams::Current().clearPendingEvent = [self = eng::Ref<EventManager>(this)] {
        if (self)
            self->ClearPendingEvent();
    };
    SceneRootHooks::Current().setMessageReady = [](bool ready) {
        if (HasInstance())
            Instance()->MessageReady = ready ? 1 : 0;
    };
    // The title sequence's end fade waits for the main event script.
    SequenceEndFade::MainScriptRuns() = [] {
        return HasInstance() && Instance() && Instance()->IsMainRunnable();
    };
    SequenceEndFade::StopScripts() = [] {
        if (HasInstance() && Instance())
            Instance()->StopIfRunning();
    };
    // A plain pointer, unlike the Refs in the lambdas around it: it cannot tell that the manager
    // is gone, which is why OnDestroy has to set it back to null.
    FieldEventSeams::Current().manager = this;
    EventCommandSeams& commands = EventCommandSeams::Current();
    commands.isMessageReady = [self = eng::Ref<EventManager>(this)] {
        return self && self->MessageReady != 0;
    };
    commands.isPartyManaged = [self = eng::Ref<EventManager>(this)] {
        return self && self->GetManageParty();
    };
    commands.scriptProvider = [self = eng::Ref<EventManager>(this)] {
        return self ? self->GetScriptProvider() : nullptr;
    };
    commands.objectProvider = [self = eng::Ref<EventManager>(this)] {
        return self ? self->GetObjectProvider() : nullptr;
    };
    commands.callEvent = [self = eng::Ref<EventManager>(this)](const std::string& name, bool suspend,
                                                               bool keep) {
        return self && self->CallEvent(name, suspend, keep);
    };
    commands.setEndKind = [self = eng::Ref<EventManager>(this)](std::int32_t kind) {
        if (self)
            self->SetEndKind(kind);
    };
    commands.placeObjectScripts = [self =
                                       eng::Ref<EventManager>(this)](const std::vector<std::int32_t>& ids) {
        if (self)
            self->PlaceObjectScripts(ids);
    };
    commands.fieldHost = [self = eng::Ref<EventManager>(this)]() -> FieldEventHost* {
        return self ? self->GetFieldHost() : nullptr;
    };
    commands.loaderHost = [self = eng::Ref<EventManager>(this)]() -> FieldLoaderHost* {
        return self ? self->GetLoaderHost() : nullptr;
    };
    commands.addTimer = [self = eng::Ref<EventManager>(this)](double seconds, std::function<void()> action) {
        if (self)
            self->AddTimer(seconds, std::move(action));
    };
    commands.battleHost = [self = eng::Ref<EventManager>(this)]() -> IBattleScriptHost* {
        return self ? self->GetBattleScriptHost() : nullptr;
    };
    commands.screenRoot = [self = eng::Ref<EventManager>(this)]() -> eng::GameObject* {
        return self ? self->gameObject() : nullptr;
    };
    // The map transfer and field object event commands.
    commands.isMapReady = [self = eng::Ref<EventManager>(this)] { return self && self->MapReady; };
    commands.mapTransferHandler = [self = eng::Ref<EventManager>(this)]() -> MapTransferHandler* {
        return self ? self->GetMapTransferHandler() : nullptr;
    };
    commands.leaderObjectId = [self = eng::Ref<EventManager>(this)] {
        if (!self)
            return kFirstPartyObjectId;
        // Option 2 of the started event picks the player object outright; otherwise the leader is
        // looked up at each call, so a change of leader shows at once.
        return self->OptionFlag2() ? kPlayerObjectId : self->FindLeaderObjectId();
    };
    // The object and slot contexts, as the object-script and slot-script reload commands start them.
    ScriptRunSeams& runs = ScriptRunSeams::Current();
    runs.loadObjectScript = [self = eng::Ref<EventManager>(this)](std::int32_t slot, std::int32_t id,
                                                                  std::int32_t start) {
        if (!self)
            throw ScriptException("The event manager is gone: no object script can be loaded");
        self->LoadObjectScript(slot, id, start);
    };
    runs.startLoadedObjectScripts = [self = eng::Ref<EventManager>(this)] {
        if (!self)
            throw ScriptWarningException("No object script was loaded to start");
        self->StartLoadedObjectScripts();
    };
    runs.isAnyObjectScriptRunnable = [self = eng::Ref<EventManager>(this)] {
        return self && self->IsAnyObjectScriptRunnable();
    };
    runs.isPrefixedEventActive = [self = eng::Ref<EventManager>(this)] {
        return self && self->IsPrefixedEventActive();
    };
    runs.hasSlotScriptAssets = [self = eng::Ref<EventManager>(this)] {
        return self && self->GetSlotScriptAssets() != nullptr;
    };
    runs.loadSlotScripts = [self = eng::Ref<EventManager>(this)] {
        if (self)
            self->LoadSlotScripts();
    };
    runs.startLoadedSlotScripts = [self = eng::Ref<EventManager>(this)]() -> std::int32_t {
        if (!self)
            throw ScriptWarningException("No slot script was loaded to start");
        return self->StartLoadedSlotScripts();
    };
    runs.areSlotScriptsBusy = [self = eng::Ref<EventManager>(this)] { return self && self->PollSlotHosts(); };
    // Sprite animators fall back on the running event's own clips.
    ScriptClipSeams::Current().findClip = [self = eng::Ref<EventManager>(this)](const std::string& name) {
        // A typed null, because the lambda's return type is deduced: a bare nullptr here would not
        // agree with the pointer returned below.
        const SpriteClip* none = nullptr;
        if (!self || self->extraHolder_ == nullptr)
            return none;
        return self->extraHolder_->FindClip(name);
    };
}

// Takes the hooks down only where they belong to this manager, so that destroying a second one
// leaves the registered manager's hooks alone. ClearInstance comes last because the checks before
// it compare against the instance.
void EventManager::OnDestroy() {
    if (HasInstance() && Instance() == this)
        SceneRootHooks::Current().setMessageReady = nullptr;
    if (FieldEventSeams::Current().manager == this)
        FieldEventSeams::Current().manager = nullptr;
    if (HasInstance() && Instance() == this)
        EventCommandSeams::Current() = EventCommandSeams{};
    if (HasInstance() && Instance() == this)
        ScriptRunSeams::Current() = ScriptRunSeams{};
    ClearInstance();
}

void EventManager::SetCommandTable() {
    // The table is handed over by address, not copied, so it must outlive every script that looks
    // commands up in it.
    EventScriptCommands::SetSharedTable(&EventCommands::Table());
}

// --- names -------------------------------------------------------------------------------------------

std::string EventManager::FoldCase(std::string_view text) {
    // Folds the ASCII letters A to Z only, whatever the locale; digits, signs and the bytes of
    // multi-byte characters stay as they are. "Ev_01" becomes "ev_01".
    std::string folded(text);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

void EventManager::SetCurrentEventName(std::string name) {
    currentEventName_ = std::move(name);
    // The prefix test is made once here and kept, so the name must be changed through this method
    // or the flag goes stale. Only the name is folded: kEventNamePrefix itself has to be in lower
    // case to match at all.
    eventNameHasPrefix_ =
        !currentEventName_.empty() && FoldCase(currentEventName_).starts_with(kEventNamePrefix);
}

bool EventManager::IsPrefixedEventActive() const {
    // Both sides must agree: the provider's flag and the prefix of the current name. Without a
    // provider the answer is false.
    return scriptProvider_ != nullptr && scriptProvider_->IsPrefixFlagSet() && eventNameHasPrefix_;
}

std::string EventManager::FormatContextName(const ScriptContext& context) {
    switch (context.Kind) {
        case ScriptContext::kMainKind:
            return "main";
        case ScriptContext::kObjectKind:
            return fmt::format("object {}", context.Index);
        case ScriptContext::kSlotKind:
            // Index 0 is shown as "slot 1", the number GetSlotContext takes; object contexts are
            // shown with their index unchanged.
            return fmt::format("slot {}", context.Index + 1);
        default:
            return "spare";
    }
}

std::string EventManager::FormatName(std::string_view text) {
    return fmt::format("'{}'", text);
}

// --- pending event, owner, options ---------------------------------------------------------------------

void EventManager::SetPendingEvent(std::string name) {
    // Only one event can wait. A second request throws and leaves the first in place; the name is
    // freed when StartEvent succeeds with it or when ClearPendingEvent is called.
    if (!pendingEvent_.empty())
        throw ScriptException(fmt::format("The event {} cannot wait to start: {} is already waiting",
                                          FormatName(name), FormatName(pendingEvent_)));
    pendingEvent_ = std::move(name);
}

eng::Ref<eng::Object> EventManager::SwapEventOwner(eng::Ref<eng::Object> owner) {
    eng::Ref<eng::Object> previous = eventOwner_;
    eventOwner_ = owner;
    return previous;
}

namespace {

// The owner object the manager makes itself when the events change hands (the solo battle's hand-over).
class EventOwnerObject final : public eng::Object {
public:
    static EventOwnerObject* Create() {
        auto* owner = new EventOwnerObject();
        eng::Engine::Current().Register(owner);
        owner->set_name("EventOwner");
        return owner;
    }
    std::string TypeName() const override { return "EventOwner"; }

private:
    EventOwnerObject() = default;
};

}  // namespace

void EventManager::RenewEventOwner() {
    // The new owner is put in place before the old one is destroyed, so eventOwner_ does not point
    // at a destroyed object in between.
    const eng::Ref<eng::Object> previous = SwapEventOwner(EventOwnerObject::Create());
    // Only an owner made by RenewEventOwner is destroyed. For one set from outside, or for none,
    // the cast gives null and the object is left to whoever set it.
    if (auto* made = dynamic_cast<EventOwnerObject*>(previous.get()))
        eng::Object::Destroy(made);
}

// Returns the earlier callback, so that a caller can put it back later. An empty function removes
// the callback.
std::function<void()> EventManager::SwapEventStartCallback(std::function<void()> callback) {
    std::function<void()> previous = std::move(eventStartCallback_);
    eventStartCallback_ = std::move(callback);
    return previous;
}

namespace {

// Gives the kind that RunContexts adds in brackets to the text of an exception that is not a
// script error; one from outside the engine's own family is just "exception".
const char* ExceptionKindOf(const std::exception& error) {
    if (const auto* known = dynamic_cast<const eng::Exception*>(&error))
        return known->Kind();
    return "exception";
}

bool RunFirstFlag() {
    // With no current run the flag counts as false, so Option1Gate answers true and Option3Gate
    // follows option 3.
    const RunContext* run = SharedContext::GetCurrent();
    return run != nullptr && run->fadeRoute;
}

}  // namespace

bool EventManager::Option1Gate() const {
    // The option counts only while the run's flag is set; without it the gate is open. Option3Gate
    // works the other way round: the flag closes it, and without the flag the option decides.
    return RunFirstFlag() ? options_[1] : true;
}

bool EventManager::Option3Gate() const {
    return RunFirstFlag() ? false : options_[3];
}

// --- program and return point ----------------------------------------------------------------------------

void EventManager::SetCurrentProgram(std::shared_ptr<const std::vector<ScriptInstruction>> program) {
    currentProgram_ = std::move(program);
}

void EventManager::SetExtraHolder(std::shared_ptr<const ScriptClipList> extra) {
    extraHolder_ = std::move(extra);
}

// Keeps one caller at most. The snapshot reads the manager as it stands, so this must run before
// the name, contexts, program or counts are changed for the called event.
void EventManager::SuspendCurrentEvent(const ScriptVariables& variables) {
    if (suspendedEvent_)
        throw eng::InvalidOperationException(
            "An event is already waiting for a called event to end; only one can wait at a time");
    suspendedEvent_ =
        std::make_unique<ScriptContextSnapshot>(ScriptContextSnapshot::Capture(*this, variables));
}

bool EventManager::ResumeSuspendedEvent(ScriptVariables& variables) {
    if (!suspendedEvent_)
        return false;
    // Moved out first, so the place for a waiting caller is already empty while the state is
    // restored, and the event that comes back can keep itself for another call.
    const std::unique_ptr<ScriptContextSnapshot> snapshot = std::move(suspendedEvent_);
    snapshot->Restore(*this, variables);
    return true;
}

// --- contexts ------------------------------------------------------------------------------------------

ScriptContext& EventManager::GetContext(std::int32_t index) {
    if (index < 0 || index >= kContextCount)
        throw eng::IndexOutOfRangeException(fmt::format("There is no script context {}", index));
    return *contexts_[static_cast<std::size_t>(index)];
}

ObjectScriptContext& EventManager::GetObjectContext(std::int32_t slotNumber) {
    if (slotNumber < 0 || slotNumber >= kObjectContextCount)
        throw eng::IndexOutOfRangeException(fmt::format("There is no object script slot {}", slotNumber));
    return *objectContexts_[static_cast<std::size_t>(slotNumber)];
}

SlotScriptContext& EventManager::GetSlotContext(std::int32_t slot) {
    if (slot < 1 || slot > kSlotCount)
        throw eng::IndexOutOfRangeException(fmt::format("There is no battle slot {}", slot));
    return *slotContexts_[static_cast<std::size_t>(slot - 1)];
}

bool EventManager::IsMainRunnable() const {
    return mainContext_->IsRunnable();
}

bool EventManager::IsAnyObjectScriptRunnable() const {
    for (const auto& context : objectContexts_) {
        if (context->IsRunnable())
            return true;
    }
    return false;
}

bool EventManager::IsSlotRunnable(std::int32_t slot) const {
    // A slot number out of range gives false here, where GetSlotContext would throw. The range
    // test must come first, as it guards the index.
    return slot >= 1 && slot <= kSlotCount && slotContexts_[static_cast<std::size_t>(slot - 1)]->IsRunnable();
}

// Drops the whole event at once, including a caller that was waiting. It calls no listener and
// hands no party back; a caller of this method that needs either must see to it. The event name
// stays, so messages written afterwards can still use it.
void EventManager::StopAll() {
    for (ScriptContext* context : contexts_)
        context->Clear(true);
    currentProgram_.reset();
    extraHolder_.reset();
    // A caller kept by the stopped event must not come back at the end of the next one.
    suspendedEvent_.reset();
    running_ = false;
}

void EventManager::StopIfRunning() {
    if (running_)
        StopAll();
}

void EventManager::ResetAllContexts() {
    for (ScriptContext* context : contexts_)
        context->ResetRuntime();
}

void EventManager::ResetMain() {
    mainContext_->ResetRuntime();
}

// --- start ---------------------------------------------------------------------------------------------

EventManager::PreparedEvent EventManager::Prepare(std::string_view text, const std::string& name) const {
    PreparedEvent prepared;
    prepared.program = ScriptProgram::Parse(text, name);
    return prepared;
}

void EventManager::LoadPrepared(PreparedEvent& prepared) {
    const ScriptProgram& program = prepared.program;
    currentProgram_ = program.Instructions;
    extraHolder_ = std::make_shared<const ScriptClipList>(program.Extra);
    program.LoadLocalsInto(ScriptVariables::Instance());
    // The last argument is the index of the last instruction: 5 instructions give 4. Casting
    // before the subtraction makes an empty program give -1 instead of wrapping round. Both
    // callers reset the main context before they come here.
    mainContext_->Load(currentProgram_, 0, 0, static_cast<std::int32_t>(currentProgram_->size()) - 1);
}

// With a text, that text runs under the current event name and the pending event stays untouched.
// Without one, the pending event's script is looked up. Every false return comes before the
// listener, the contexts or the options change, so a refused start leaves the manager as it was.
bool EventManager::StartEvent(const std::optional<std::string>& text, IEventListener* listener,
                              bool manageParty) {
    if (running_) {
        eng::Debug::LogWarning("An event is already running; another cannot start");
        return false;
    }
    std::string scriptText;
    std::optional<std::string> pendingName;
    // It is the presence of a text that counts, not its length: an empty string still goes to the
    // parser and not to the pending event.
    if (!text) {
        if (pendingEvent_.empty())
            return false;
        std::optional<std::string> found =
            scriptProvider_ != nullptr ? scriptProvider_->GetScriptText(pendingEvent_) : std::nullopt;
        if (!found) {
            Log::Instance().Write(LogLevel::General, fmt::format("There is no script for the event {}",
                                                                 FormatName(pendingEvent_)));
            // The pending name is kept here, as after a failed parse below, so a later call can
            // try the same event again.
            return false;
        }
        scriptText = std::move(*found);
        pendingName = pendingEvent_;
    }
    const std::string& scriptName = pendingName ? *pendingName : currentEventName_;

    // Everything that can fail is worked out before the manager changes.
    PreparedEvent prepared;
    try {
        prepared = Prepare(text ? std::string_view(*text) : std::string_view(scriptText),
                           scriptName.empty() ? std::string("event") : scriptName);
        prepared.handsOverParty = manageParty && prepared.program.Options.Option0 == 0;
        if (prepared.handsOverParty)
            prepared.leaderObjectId = FindLeaderObjectId();
    } catch (const std::exception& e) {
        Log::Instance().Write(LogLevel::General, fmt::format("The event {} was not started: {}",
                                                             FormatName(scriptName), e.what()));
        return false;
    }

    if (pendingName) {
        SetCurrentEventName(*pendingName);
        pendingEvent_.clear();
    }
    // Must come before LoadPrepared, since the reset covers the main context too and would
    // otherwise undo the load.
    ResetAllContexts();
    // The options are the started event's; an event it calls runs under them too.
    const ScriptOptions& options = prepared.program.Options;
    options_ = {options.Option0 != 0, options.Option1 != 0, options.Option2 != 0, options.Option3 != 0};
    LoadPrepared(prepared);
    listener_ = listener;
    StepCount = 0;
    FrameCount = 0;
    running_ = true;
    mainContext_->Resume();
    // Back to 0 so that a script that sets no end kind does not report that of the event before
    // it.
    endKind_ = 0;
    manageParty_ = manageParty;
    Log::Instance().Write(LogLevel::General, fmt::format("Event {} started", LoggedEventName()));
    // The event has started: a failure of the party's hand-over is logged and the event runs on.
    try {
        // There are three cases. A managed party with option 0 unset is handed over; an unmanaged
        // one only has its positions synced; a managed one with option 0 set gets neither.
        // EndFrame tests the same condition before it hands the party back.
        if (prepared.handsOverParty) {
            if (eventStartCallback_) {
                // Taken out and emptied before the call, so it runs once, and a new callback that
                // it installs itself is not wiped afterwards.
                const std::function<void()> callback = std::move(eventStartCallback_);
                eventStartCallback_ = nullptr;
                callback();
            }
            leaderObjectId_ = prepared.leaderObjectId;
            HandOverStart();
        } else if (!manageParty) {
            SyncPositions(nullptr);
        }
    } catch (const std::exception& e) {
        eng::Debug::LogError(fmt::format("The party could not be handed to the event: {}", e.what()));
    }
    return true;
}

// Replaces the running main script with another one. Listener, options, end kind and party
// handling stay those of the started event. A name without a script gives false and changes
// nothing; a text that cannot be parsed throws.
bool EventManager::CallEvent(const std::string& name, bool suspendCaller, bool keepContexts) {
    std::optional<std::string> text =
        scriptProvider_ != nullptr ? scriptProvider_->GetScriptText(name) : std::nullopt;
    if (!text)
        return false;
    // A text that is not a script is refused before the caller is kept or any context changes.
    PreparedEvent prepared = Prepare(*text, name);
    if (suspendCaller) {
        // Checked before the counts below are touched. The ScriptException lets HandleScriptError
        // treat the refusal as an ordinary script error, where SuspendCurrentEvent would throw one
        // of the engine's own.
        if (suspendedEvent_)
            throw ScriptException(fmt::format(
                "The event {} cannot keep its caller: an event is already waiting for a called one",
                FormatName(name)));
        if (mainContext_->IsRunning()) {
            // Called from the caller's command: its counts take in the steps of this frame up to the call
            // and this frame itself, which the frame's own bookkeeping would otherwise give the callee.
            StepCount = mainContext_->Timing.Step;
            FrameCount += 1;
        }
        // The snapshot is taken after the counts were brought up to date and before anything is
        // changed for the called event; taken any later, it would hold the called event's state.
        SuspendCurrentEvent(ScriptVariables::Instance());
    }
    // Tells RunContexts that the counts were restarted during a context's turn. Without it, the
    // step count returned by that turn, say 40, would overwrite the 0 set below.
    countsRestarted_ = true;
    // With keepContexts the object, spare and slot scripts run on beside the called event;
    // otherwise they are reset along with the main one.
    if (keepContexts)
        ResetMain();
    else
        ResetAllContexts();
    SetCurrentEventName(name);
    LoadPrepared(prepared);
    StepCount = 0;
    FrameCount = 0;
    return true;
}

// --- the frame -----------------------------------------------------------------------------------------

void EventManager::Update() {
    TickTimers();
    if (!running_) {
        if (debugRunner_) {
            if (std::optional<std::string> text = debugRunner_->Tick()) {
                if (!StartEvent(text, debugRunner_.get(), true))
                    debugRunner_->Finish();
            }
            if (debugRunner_->HasEnded())
                debugRunner_.reset();
        }
        return;
    }
    RunContexts();
}

void EventManager::TickTimers() {
    if (timers_.empty())
        return;
    const double now = eng::Time::timeAsDouble();
    // Oldest first; a timer added by a callback lands past `count` and waits for the next frame.
    const std::size_t count = timers_.size();
    std::vector<bool> fired(count, false);
    for (std::size_t i = 0; i < count; ++i) {
        // Worked on as a copy, because the callback may add a timer, and the push_back can move
        // the vector's storage while the callback is still running.
        ScriptTimer timer = timers_[i];
        try {
            fired[i] = timer.Tick(now);
        } catch (const std::exception& e) {
            // A failing callback fires once: it is logged and its timer is dropped.
            eng::Debug::LogError(fmt::format("An event timer's callback failed: {}", e.what()));
            fired[i] = true;
        }
    }
    std::vector<ScriptTimer> kept;
    kept.reserve(timers_.size());
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        // Keeps the timers that did not fire and those added during the loop, in their old order.
        // If the second of 3 timers fires and adds one, count is 3 and the size 4, and indices 0,
        // 2 and 3 remain.
        if (i >= count || !fired[i])
            kept.push_back(std::move(timers_[i]));
    }
    timers_ = std::move(kept);
}

void EventManager::OnMapUnloading() {
    // Waiting callbacks are dropped without being called, so none of them fires on the next map.
    timers_.clear();
    FieldObjectCommands::ForgetHiddenObjects();
}

void EventManager::AddTimer(double seconds, std::function<void()> callback) {
    timers_.push_back(ScriptTimer{eng::Time::timeAsDouble(), seconds, std::move(callback), true});
}

// Logs the error, stops what it has to stop and tells the listener. The result says whether the
// event still runs; on false RunContexts leaves the frame at once and skips EndFrame, since the
// listener has already heard.
bool EventManager::HandleScriptError(ScriptContext& context, const ScriptException& error) {
    Log::Instance().WriteWarning(LogLevel::General,
                                 fmt::format("{} -- in the {} context of the event {}", error.what(),
                                             FormatContextName(context), FormatName(currentEventName_)));
    // A warning is itself a ScriptException, so it has to be singled out first. If it asks for a
    // stop, it ends the whole event only when it comes from the main script; elsewhere just that
    // context is cleared.
    if (const auto* warning = dynamic_cast<const ScriptWarningException*>(&error)) {
        if (warning->StopScript) {
            if (context.IsMain())
                StopAll();
            else
                context.Clear(true);
        }
        if (listener_ != nullptr)
            listener_->OnWarning(*warning);
        if (!running_) {
            // A warning that stopped the main script ends the event: the listener must hear of it.
            if (listener_ != nullptr)
                listener_->OnError(
                    ScriptException(fmt::format("The event {} was stopped by a warning: {}",
                                                FormatName(currentEventName_), warning->what())));
            return false;
        }
        return true;
    }
    if (error.StopScript) {
        StopAll();
        suspendedEvent_.reset();
    }
    if (listener_ != nullptr)
        listener_->OnError(error);
    return running_;
}

void EventManager::StopSlotScriptOnError(ScriptContext& context, const std::string& text) {
    eng::Debug::LogError(fmt::format("{} -- the slot script of slot {} is stopped; the battle goes on", text,
                                     context.Index + 1));
    // Only this slot's context is cleared, and the listener is not told, so a broken slot script
    // does not end the event.
    context.Clear(true);
}

void EventManager::RunContexts() {
    bool errorReported = false;
    // The main script decides whether the frame runs at all. It also has the first turn, so the
    // other contexts still get theirs in the frame in which it ends.
    if (mainContext_->IsRunnable()) {
        for (ScriptContext* context : contexts_) {
            // Asked at each context's own turn, because a script that ran earlier in the frame may
            // have started or stopped this one.
            if (!context->IsRunnable())
                continue;
            try {
                countsRestarted_ = false;
                // The count is chained through the frame: what one context returns is handed to
                // the next.
                StepCount = context->Run(StepCount);
                if (countsRestarted_) {
                    // An event called from this context starts its counts afresh.
                    StepCount = 0;
                    countsRestarted_ = false;
                }
                // Other contexts are cleared as soon as they end. The main one keeps its ended
                // state, because EndFrame needs it to tell a proper end from a stop.
                if (context->IsEnded() && !context->IsMain())
                    context->Clear(false);
            } catch (const ScriptException& error) {
                const bool isWarning = dynamic_cast<const ScriptWarningException*>(&error) != nullptr;
                // A slot script's errors stay within its slot, but its warnings take the common
                // path below and reach the listener.
                if (!isWarning && context->Kind == ScriptContext::kSlotKind) {
                    StopSlotScriptOnError(*context, error.what());
                    continue;
                }
                if (!HandleScriptError(*context, error))
                    return;
                // Remembered for EndFrame: if this error froze the main script, the listener has
                // been told and must not get a second error for the same stop.
                errorReported = errorReported || !isWarning;
            } catch (const std::exception& error) {
                const std::string text = fmt::format("{} ({})", error.what(), ExceptionKindOf(error));
                if (context->Kind == ScriptContext::kSlotKind) {
                    StopSlotScriptOnError(*context, text);
                    continue;
                }
                // Not a script error: it stops the event like a stopping script error instead of leaving its
                // context frozen.
                HandleScriptError(*context, ScriptException(text));
                return;
            }
        }
        ++FrameCount;
    }
    EndFrame(errorReported);
}

// Does nothing while the main script can go on. If it stopped without ending, the event is broken
// off with an error; if it ended, the leftover contexts are cleared and then either the waiting
// caller resumes or the event closes.
void EventManager::EndFrame(bool errorReported) {
    // Stopped during the frame (StopAll from a command or a listener): whoever stopped it has taken over.
    if (!running_ || mainContext_->IsRunnable())
        return;
    if (!mainContext_->IsEnded()) {
        // The main script was cleared from outside or frozen by an error that did not stop it: the event
        // cannot end by itself, so it is stopped and the field gets control back.
        for (std::int32_t i = 1; i < kContextCount; ++i) {
            ScriptContext& context = *contexts_[static_cast<std::size_t>(i)];
            if (!context.IsRunnable())
                continue;
            eng::Debug::LogError(fmt::format("Script context {} is stopped: the main script stopped", i));
            context.Clear(true);
        }
        const std::string name = currentEventName_;
        StopAll();
        suspendedEvent_.reset();
        if (!errorReported && listener_ != nullptr)
            listener_->OnError(ScriptException(
                fmt::format("The main script of the event {} stopped without ending", FormatName(name))));
        return;
    }
    // Starts at 1 to leave out the main context. This also runs at the end of a called event,
    // before its caller is restored, so contexts kept by keepContexts are cleared here too if they
    // still run.
    for (std::int32_t i = 1; i < kContextCount; ++i) {
        ScriptContext& context = *contexts_[static_cast<std::size_t>(i)];
        if (!context.IsRunnable())
            continue;
        const std::string text =
            fmt::format("Script context {} was still running when the main script ended", i);
        eng::Debug::LogWarning(text);
        if (listener_ != nullptr)
            listener_->OnWarning(ScriptWarningException(text));
        context.Clear(true);
    }
    mainContext_->Clear(false);
    // The end of a called event is not the end of the whole one: running_ stays true, the party is
    // not handed back and OnEnded is not called. The restored caller gets its turn in a later
    // frame.
    if (suspendedEvent_) {
        ResumeSuspendedEvent(ScriptVariables::Instance());
        return;
    }
    if (manageParty_ && !options_[0]) {
        try {
            HandOverParty(false);
        } catch (const std::exception& e) {
            // A failed hand-back is only logged, so the event still closes and the listener still
            // hears of its end.
            eng::Debug::LogError(fmt::format("The party could not be handed back: {}", e.what()));
        }
    }
    // Idle before the listener hears of the end, so that it may start the next event at once.
    running_ = false;
    // Logged before the listener is called: an event started from OnEnded sets the name, end kind
    // and counts anew.
    Log::Instance().Write(LogLevel::General, fmt::format("Event {} ended: end kind {}, {} frames, {} steps",
                                                         LoggedEventName(), endKind_, FrameCount, StepCount));
    if (listener_ != nullptr)
        listener_->OnEnded(endKind_, FrameCount, StepCount);
}

// --- providers -------------------------------------------------------------------------------------------

void EventManager::ClearScriptProvider(const IEventScriptProvider* provider) {
    if (scriptProvider_ == provider)
        scriptProvider_ = nullptr;
}
void EventManager::ClearObjectProvider(const IEventObjectProvider* provider) {
    if (objectProvider_ == provider)
        objectProvider_ = nullptr;
}
void EventManager::ClearMapTransferHandler(const MapTransferHandler* handler) {
    if (mapTransferHandler_ == handler)
        mapTransferHandler_ = nullptr;
}
void EventManager::ClearSlotScriptAssets(const ISlotScriptAssets* assets) {
    if (slotScriptAssets_ == assets)
        slotScriptAssets_ = nullptr;
}
void EventManager::ClearSlotScriptHost(const ISlotScriptHost* host) {
    if (slotScriptHost_ == host)
        slotScriptHost_ = nullptr;
}
void EventManager::ClearBattleScriptHost(const IBattleScriptHost* host) {
    if (battleScriptHost_ == host)
        battleScriptHost_ = nullptr;
}

// --- the test runner -------------------------------------------------------------------------------------

bool EventManager::StartDebugEvent(const std::string& name) {
    if (!DeveloperSettings::IsEnabled() || debugRunner_)
        return false;
    auto runner = std::make_unique<DebugEventRunner>();
    if (name.empty()) {
        if (!runner->BeginLoad())
            return false;
        debugRunner_ = std::move(runner);
        return true;
    }
    const std::string previous = pendingEvent_;
    // Set directly, because SetPendingEvent would throw if an event were already waiting. A
    // refused start leaves this name in place, so the earlier one is put back below.
    pendingEvent_ = name;
    if (!StartEvent(std::nullopt, runner.get(), true)) {
        pendingEvent_ = previous;
        return false;
    }
    // Moving the unique_ptr does not move the runner, so the listener pointer that StartEvent
    // stored still points to it.
    debugRunner_ = std::move(runner);
    return true;
}

}  // namespace game
