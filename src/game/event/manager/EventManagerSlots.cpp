// The event manager's battle slot scripts (contexts 34-42, slots 1-9).
#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/core/log/Log.h"
#include "game/event/interpreter/BattleScriptRoles.h"
#include "game/event/interpreter/ScriptProgram.h"
#include "game/event/interpreter/SlotScriptContext.h"
#include "game/event/manager/EventManager.h"
#include "game/state/script/ScriptException.h"

namespace game {

namespace {

// Turns any engine error from parsing into a ScriptException with the script's name and slot.
// LoadSlotScripts relies on this, as it catches only that type; StartSlotScript lets it pass to
// its caller.
ScriptProgram ParseSlotScript(const SlotScriptAsset& asset, std::int32_t slot) {
    try {
        return ScriptProgram::Parse(asset.Text, asset.Name);
    } catch (const eng::Exception& e) {
        throw ScriptException(
            fmt::format("The slot script '{}' of slot {} is not a script: {}", asset.Name, slot, e.what()));
    }
}

}  // namespace

void EventManager::LoadSlotScripts() {
    if (slotScriptAssets_ == nullptr)
        throw ScriptException("No battle has registered slot scripts to load");
    // Each slot's script stands alone: one that is not a script does not keep the others of the battle
    // from loading, whichever slot it is on.
    std::string refused;
    for (std::int32_t slot = 1; slot <= kSlotCount; ++slot) {
        const std::optional<SlotScriptAsset> asset = slotScriptAssets_->GetSlotScript(slot);
        if (!asset)
            continue;
        try {
            const ScriptProgram program = ParseSlotScript(*asset, slot);
            SlotScriptContext& context = GetSlotContext(slot);
            // A busy context keeps its present script. The text is parsed before this test, so a
            // bad script is reported even for a busy slot.
            if (context.IsIdle())
                context.Load(program.Instructions);
        } catch (const ScriptException& e) {
            // Messages are joined with "; " and thrown after the loop. If slots 2 and 5 are
            // refused, the others are loaded by then and one error names both.
            refused += (refused.empty() ? "" : "; ") + std::string(e.what());
        }
    }
    if (!refused.empty())
        throw ScriptException(refused);
}

// The result is at least 1, since starting none throws.
std::int32_t EventManager::StartLoadedSlotScripts() {
    std::int32_t started = 0;
    for (const auto& context : slotContexts_) {
        if (!context->IsLoaded())
            continue;
        context->Resume();
        ++started;
    }
    if (started == 0)
        throw ScriptWarningException("No slot script was loaded to start");
    return started;
}

bool EventManager::StartSlotScript(std::int32_t slot) {
    SlotScriptContext& context = GetSlotContext(slot);
    // A busy context is reset before the new script is looked up, so the old script is gone even
    // when the slot has none to start or its text fails to parse. Slot 3 is logged as context 36
    // (34 + 3 - 1).
    if (!context.IsIdle()) {
        Log::Instance().WriteWarning(LogLevel::Battle,
                                     fmt::format("Script context {} of slot {} was busy and is reset",
                                                 kFirstSlotContext + slot - 1, slot));
        context.ResetRuntime();
    }
    const std::optional<SlotScriptAsset> asset =
        slotScriptAssets_ != nullptr ? slotScriptAssets_->GetSlotScript(slot) : std::nullopt;
    if (!asset) {
        Log::Instance().WriteWarning(LogLevel::Battle, fmt::format("Slot {} has no script to start", slot));
        return false;
    }
    const ScriptProgram program = ParseSlotScript(*asset, slot);
    context.Load(program.Instructions);
    context.Resume();
    return true;
}

// Answers true while a runnable slot script remains that could not be reset. A script is reset
// only when its slot has an active host that allows it; a runnable script without one also blocks.
bool EventManager::PollSlotHosts() {
    bool blocked = false;
    for (std::int32_t slot = 1; slot <= kSlotCount; ++slot) {
        SlotScriptContext& context = GetSlotContext(slot);
        if (!context.IsRunnable())
            continue;
        if (slotScriptHost_ != nullptr && slotScriptHost_->HasSlotHost(slot) &&
            slotScriptHost_->IsSlotHostActive(slot)) {
            if (slotScriptHost_->MaySlotScriptReset(slot))
                context.ResetRuntime();
            else
                blocked = true;
        } else {
            blocked = true;
        }
    }
    if (slotScriptHost_ != nullptr) {
        // The flag remembers the last outcome passed on, so the host is called only on a change.
        // Polls giving free, free, blocked from the initial state call it with false, not at all,
        // then with true.
        if (!blocked && !slotHostSuspended_) {
            slotScriptHost_->SetSlotScriptsSuspended(false);
            slotHostSuspended_ = true;
        } else if (blocked && slotHostSuspended_) {
            slotScriptHost_->SetSlotScriptsSuspended(true);
            slotHostSuspended_ = false;
        }
    }
    return blocked;
}

void EventManager::StopSlotScripts() {
    for (const auto& context : slotContexts_)
        context->Clear(true);
}

void EventManager::StopSlotScriptsIfRunning() {
    if (running_)
        StopSlotScripts();
}

void EventManager::EndBattleEvents() {
    // One registered pointer is enough to go on. With none set the running event is left alone, so
    // a second call in a row has no effect.
    if (slotScriptAssets_ == nullptr && slotScriptHost_ == nullptr && battleScriptHost_ == nullptr)
        return;
    StopSlotScripts();
    // The slot scripts' phases, counters and keys are the battle's: the next battle's foes start afresh.
    for (const auto& context : slotContexts_)
        context->ForgetBattle();
    StopIfRunning();
    // The pointers are dropped last, so they are still set while the scripts and the event are
    // being stopped.
    slotScriptAssets_ = nullptr;
    slotScriptHost_ = nullptr;
    battleScriptHost_ = nullptr;
}

}  // namespace game
