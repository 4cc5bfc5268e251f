#include "game/event/manager/EventManager.h"

#include "engine/core/Errors.h"
#include "game/core/sprites/ScriptClipSeams.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/interpreter/EventScriptCommands.h"
#include "game/event/interpreter/EventScriptContext.h"
#include "game/event/interpreter/ScriptClipList.h"
#include "game/event/manager/ScriptContextSnapshot.h"
#include "game/field/view/FieldSceneSeams.h"
#include "game/state/save/SaveGameHooks.h"
#include "game/system/modes/SceneRootHooks.h"

namespace game {

EventManager::EventManager() : mainContext_(std::make_unique<EventScriptContext>()) {}

EventManager::~EventManager() = default;

void EventManager::SetCurrentProgram(std::shared_ptr<const std::vector<ScriptInstruction>> program) {
    currentProgram_ = std::move(program);
}

void EventManager::SetExtraHolder(std::shared_ptr<const ScriptClipList> extra) {
    extraHolder_ = std::move(extra);
}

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
    const std::unique_ptr<ScriptContextSnapshot> snapshot = std::move(suspendedEvent_);
    snapshot->Restore(*this, variables);
    return true;
}

void EventManager::Awake() {
    if (!RegisterInstance())
        return;
    SaveGameHooks::Current().beforeApply = [self = eng::Ref<EventManager>(this)] {
        if (!self)
            return;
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
    // Sprite animators fall back on the running event's own clips.
    ScriptClipSeams::Current().findClip = [self = eng::Ref<EventManager>(this)](const std::string& name) {
        const SpriteClip* none = nullptr;
        if (!self || self->extraHolder_ == nullptr)
            return none;
        return self->extraHolder_->FindClip(name);
    };
}

void EventManager::OnDestroy() {
    if (HasInstance() && Instance() == this)
        SceneRootHooks::Current().setMessageReady = nullptr;
    ClearInstance();
}

void EventManager::SetCommandTable() {
    EventScriptCommands::SetSharedTable(&EventCommands::Table());
}

eng::Ref<eng::Object> EventManager::SwapEventOwner(eng::Ref<eng::Object> owner) {
    eng::Ref<eng::Object> previous = eventOwner_;
    eventOwner_ = owner;
    return previous;
}

}  // namespace game
