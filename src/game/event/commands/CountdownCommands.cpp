#include <memory>
#include <optional>
#include <vector>

#include "game/event/commands/EventCommands.h"
#include "game/state/script/ScriptVariables.h"
#include "game/system/timers/TimerManager.h"

namespace game {

namespace {

// The shared integer that carries the countdown's seconds across a scene change, and the seconds a restore
// accepts.
constexpr std::int32_t kSavedSecondsIndex = 2;
constexpr std::int32_t kRestoreLeast = 30;
constexpr std::int32_t kRestoreMost = 255;
// The field's mode: the countdowns of these commands run only there.
constexpr std::int32_t kFieldMode = 3;

// The held countdown while it runs (not expired); null otherwise.
std::shared_ptr<TimeLimit> RunningCountdown() {
    const std::shared_ptr<TimedEntry>& entry = TimerManager::Instance().GetMainEntry();
    if (entry == nullptr || entry->timer == nullptr || entry->timer->IsExpired())
        return nullptr;
    return entry->timer;
}

std::int32_t SavedSeconds() {
    return ScriptVariables::Instance().Get(ScriptVariableKind::VInt, kSavedSecondsIndex);
}

// A field countdown of the seconds: no texts to pick from when it runs out, and no overlay value.
void StartFieldCountdown(std::int32_t seconds) {
    TimerManager::Instance().SetMainTimer(static_cast<float>(seconds), {kFieldMode}, std::nullopt, 0);
}

}  // namespace

bool EventCommands::SaveCountdown() {
    const std::shared_ptr<TimeLimit> countdown = RunningCountdown();
    // The whole seconds left, truncated towards zero; 0 with no countdown or an expired one.
    const std::int32_t seconds =
        countdown == nullptr ? 0 : static_cast<std::int32_t>(countdown->GetRemainingSeconds());
    ScriptVariables::Instance().Set(ScriptVariableKind::VInt, kSavedSecondsIndex, seconds);
    return countdown != nullptr;
}

std::int32_t EventCommands::SaveCountdownSeconds(ScriptContext& /*context*/) {
    SaveCountdown();
    return 0;
}

std::int32_t EventCommands::SaveAndClearCountdown(ScriptContext& /*context*/) {
    if (SaveCountdown())
        TimerManager::Instance().ClearMainTimer();
    return 0;
}

std::int32_t EventCommands::RestoreCountdown(ScriptContext& /*context*/) {
    const std::int32_t seconds = SavedSeconds();
    if (seconds < kRestoreLeast || seconds > kRestoreMost)
        TimerManager::Instance().ClearMainTimer();
    else
        StartFieldCountdown(seconds);
    return 0;
}

std::int32_t EventCommands::StartCountdownFromVariable(ScriptContext& /*context*/) {
    if (const std::int32_t seconds = SavedSeconds(); seconds != 0)
        StartFieldCountdown(seconds);
    return 0;
}

std::int32_t EventCommands::PauseCountdown(ScriptContext& /*context*/) {
    TimerManager::Instance().PauseMainTimer();
    return 0;
}

std::int32_t EventCommands::ResumeCountdown(ScriptContext& /*context*/) {
    TimerManager::Instance().ResumeMainTimer();
    return 0;
}

void EventCommands::RegisterCountdownCommands(CommandTable& table) {
    Register(table, "SaveCountdownSeconds", &SaveCountdownSeconds);
    Register(table, "SaveAndClearCountdown", &SaveAndClearCountdown);
    Register(table, "RestoreCountdown", &RestoreCountdown);
    Register(table, "StartCountdownFromVariable", &StartCountdownFromVariable);
    Register(table, "PauseCountdown", &PauseCountdown);
    Register(table, "ResumeCountdown", &ResumeCountdown);
}

}  // namespace game
