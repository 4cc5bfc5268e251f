#pragma once

#include <cstdint>
#include <functional>

#include "game/core/Seam.h"
#include "game/state/script/ScriptException.h"

namespace game {

// The event manager's object and slot contexts as the main table's commands start and test them: an object
// script loaded into a context, the loaded ones started, whether any still runs, whether a prefixed event
// is active, the slot scripts reloaded and started, and whether a slot script still runs that may not be
// cut short. The event manager fills every member while it lives; without it nothing loads or starts (the
// starts answer their no-script warning), nothing runs, no prefixed event is active and there are no slot
// script assets.
struct ScriptRunSeams : Seam<ScriptRunSeams> {
    // EventManager::LoadObjectScript (slot number, object id, start position).
    std::function<void(std::int32_t, std::int32_t, std::int32_t)> loadObjectScript;
    // EventManager::StartLoadedObjectScripts: a ScriptWarningException when none was loaded.
    std::function<void()> startLoadedObjectScripts;
    std::function<bool()> isAnyObjectScriptRunnable;
    std::function<bool()> isPrefixedEventActive;
    // Whether a battle has registered slot script assets to load from.
    std::function<bool()> hasSlotScriptAssets;
    std::function<void()> loadSlotScripts;
    // The number started; a ScriptWarningException when none was loaded.
    std::function<std::int32_t()> startLoadedSlotScripts;
    // True while a slot script still runs that may not be cut short (EventManager::PollSlotHosts).
    std::function<bool()> areSlotScriptsBusy;

    // Without an event manager there is no context to load into: a ScriptException.
    void LoadObjectScript(std::int32_t slot, std::int32_t objectId, std::int32_t start) const {
        if (!loadObjectScript)
            throw ScriptException("No event manager holds object contexts to load an object script into");
        loadObjectScript(slot, objectId, start);
    }
    void StartLoadedObjectScripts() const {
        if (!startLoadedObjectScripts)
            throw ScriptWarningException("No object script was loaded to start");
        startLoadedObjectScripts();
    }
    bool IsAnyObjectScriptRunnable() const {
        return isAnyObjectScriptRunnable && isAnyObjectScriptRunnable();
    }
    bool IsPrefixedEventActive() const { return isPrefixedEventActive && isPrefixedEventActive(); }
    bool HasSlotScriptAssets() const { return hasSlotScriptAssets && hasSlotScriptAssets(); }
    void LoadSlotScripts() const {
        if (loadSlotScripts)
            loadSlotScripts();
    }
    std::int32_t StartLoadedSlotScripts() const {
        if (!startLoadedSlotScripts)
            throw ScriptWarningException("No slot script was loaded to start");
        return startLoadedSlotScripts();
    }
    bool AreSlotScriptsBusy() const { return areSlotScriptsBusy && areSlotScriptsBusy(); }
};

}  // namespace game
