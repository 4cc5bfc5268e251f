#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/field/events/IEventObjectProvider.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapQueries.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariables.h"
#include "game/system/timers/TimeLimit.h"
#include "game/system/timers/TimedEntry.h"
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

// The warning: its timer key, how long before the end it comes, the modes it counts in (the field and the
// menus over it), and the switch (flag kind 1) that arms it.
constexpr const char* kWarningTimerKey = "countdown.warning";
constexpr float kWarningLead = 5.0f;
constexpr std::int32_t kWarningSwitchIndex = 40;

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

void EventCommands::CountdownWarning() {
    if (ScriptVariables::Instance().Get(ScriptVariableKind::VFlagA1, kWarningSwitchIndex) != 1)
        return;
    const EventCommandSeams& seams = EventCommandSeams::Current();
    FieldEventHost* host = seams.FieldHost();
    IEventObjectProvider* objects = seams.ObjectProvider();
    eng::GameObject* player = objects == nullptr ? nullptr : objects->GetPlayerObject();
    // Without a field there is no tile to stand on and no event to start.
    if (host == nullptr || host->GetMapQueries() == nullptr || player == nullptr)
        return;
    const eng::Vector2 cell = host->GetMapQueries()->WorldToCell(player->transform()->position());
    const auto x = static_cast<std::int32_t>(cell.x);
    const auto y = static_cast<std::int32_t>(cell.y);
    for (const auto& tile : Data().TriggerTiles) {
        if (tile[0] == x && tile[1] == y)
            host->FireEvent(Data().CountdownWarningEvent);
    }
}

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

std::int32_t EventCommands::StartCountdownWarning(ScriptContext& /*context*/) {
    const std::shared_ptr<TimedEntry>& entry = TimerManager::Instance().GetMainEntry();
    if (entry == nullptr || entry->timer == nullptr)
        return 0;
    const float remaining = entry->timer->GetRemainingSeconds();
    if (remaining > kWarningLead)
        TimerManager::Instance().StartTimer(kWarningTimerKey, remaining - kWarningLead, {3, 13, 12, 11},
                                            &CountdownWarning, false);
    return 0;
}

std::int32_t EventCommands::StopCountdownWarning(ScriptContext& /*context*/) {
    TimerManager::Instance().StopTimer(kWarningTimerKey, false);
    return 0;
}

std::int32_t EventCommands::StartCountdownEndEvent(ScriptContext& /*context*/) {
    const std::shared_ptr<TimedEntry>& entry = TimerManager::Instance().GetMainEntry();
    if (entry == nullptr || entry->timer == nullptr || !entry->timer->IsExpired())
        return 0;
    const std::string name = entry->PickRandom();
    if (!EventCommandSeams::Current().CallEvent(name, false, false))
        throw ScriptException(fmt::format("The countdown's end event '{}' is not on this map", name));
    return 0;
}

void EventCommands::RegisterCountdownCommands(CommandTable& table) {
    Register(table, "SaveCountdownSeconds", &SaveCountdownSeconds);
    Register(table, "SaveAndClearCountdown", &SaveAndClearCountdown);
    Register(table, "RestoreCountdown", &RestoreCountdown);
    Register(table, "StartCountdownFromVariable", &StartCountdownFromVariable);
    Register(table, "PauseCountdown", &PauseCountdown);
    Register(table, "ResumeCountdown", &ResumeCountdown);
    Register(table, "StartCountdownWarning", &StartCountdownWarning);
    Register(table, "StopCountdownWarning", &StopCountdownWarning);
    Register(table, "StartCountdownEndEvent", &StartCountdownEndEvent);
}

}  // namespace game
