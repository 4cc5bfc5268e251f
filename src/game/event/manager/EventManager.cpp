#include "game/event/manager/EventManager.h"

#include "game/event/commands/EventCommands.h"
#include "game/event/interpreter/EventScriptCommands.h"
#include "game/field/view/FieldSceneSeams.h"
#include "game/state/save/SaveGameHooks.h"
#include "game/system/modes/SceneRootHooks.h"

namespace game {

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
