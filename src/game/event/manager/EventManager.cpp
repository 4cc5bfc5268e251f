#include "game/event/manager/EventManager.h"

#include "game/event/commands/EventCommands.h"
#include "game/event/interpreter/EventScriptCommands.h"
#include "game/state/save/SaveGameHooks.h"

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
