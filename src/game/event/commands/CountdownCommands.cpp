#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/log/Log.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/events/IEventObjectProvider.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapQueries.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariables.h"
#include "game/system/sound/SoundManager.h"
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

// The named timers that move field objects: the two group toggles and the cycle, and the four walkers with
// their repeat keys. All count in the field only.
constexpr const char* kToggleTimerKeyA = "gimmick.toggle.a";
constexpr const char* kToggleTimerKeyB = "gimmick.toggle.b";
constexpr const char* kCycleTimerKey = "gimmick.cycle";
constexpr std::array<const char*, 4> kWalkerKeys{"walker.1", "walker.2", "walker.3", "walker.4"};
constexpr std::array<const char*, 4> kWalkerRepeatKeys{"walker.1.repeat", "walker.2.repeat",
                                                       "walker.3.repeat", "walker.4.repeat"};
constexpr float kToggleSeconds = 3.0f;
constexpr float kCycleSeconds = 1.0f;
constexpr float kWalkerRepeatSeconds = 1.5f;
// The kind-10 integers of toggle A, and of toggle B (also the cycle's index).
constexpr std::int32_t kToggleStateIndexA = 2;
constexpr std::int32_t kToggleStateIndexB = 3;
// The sounds of a toggle and of a cycle step.
constexpr std::int32_t kToggleSound = 10;
constexpr std::int32_t kCycleSound = 9;
// How far a walker goes: this many tiles to the right of its start.
constexpr std::int32_t kWalkTiles = 3;

// One walker: its object, its first delay and the tile it starts from each time.
struct Walker {
    std::int32_t objectId;
    float delay;
    std::int32_t x, y;
};
constexpr std::array<Walker, 4> kWalkers{
    {{16, 1.0f, 11, 9}, {15, 1.25f, 14, 3}, {14, 1.5f, 10, 2}, {17, 1.75f, 16, 11}}};

void PlaySound(std::int32_t id) {
    if (SoundManager::HasInstance() && SoundManager::Instance())
        SoundManager::Instance()->PlaySe(id);
}

IEventObjectProvider& FieldObjects() {
    IEventObjectProvider* objects = EventCommandSeams::Current().ObjectProvider();
    if (objects == nullptr)
        throw ScriptException("The map view is not there to move field objects");
    return *objects;
}

// The field object of the id as an actor; a ScriptException names an id the map view does not hold.
FieldActor& RequireFieldObject(std::int32_t id) {
    eng::GameObject* object = FieldObjects().GetObject(id);
    FieldActor* actor = object == nullptr ? nullptr : object->GetComponent<FieldActor>();
    if (actor == nullptr)
        throw ScriptException(fmt::format("The map view holds no field object with the id {}", id));
    return *actor;
}

template <typename List>
void RequireFieldObjects(const List& ids) {
    for (const std::int32_t id : ids)
        RequireFieldObject(id);
}

// A timer callback runs in the field's frame, outside any script: a field object gone since the start stops
// the timer with a warning instead of leaving the frame.
std::function<void()> Guarded(std::string key, std::function<void()> callback) {
    return [key = std::move(key), callback = std::move(callback)] {
        try {
            callback();
        } catch (const ScriptException& error) {
            Log::Instance().WriteWarning(LogLevel::General,
                                         fmt::format("Timer '{}' stops: {}", key, error.what()));
            TimerManager::Instance().StopTimer(key, false);
        }
    };
}

}  // namespace

void EventCommands::SetGroupVisible(const std::vector<std::int32_t>& ids, bool visible) {
    IEventObjectProvider& objects = FieldObjects();
    for (const std::int32_t id : ids) {
        RequireFieldObject(id);
        if (visible)
            objects.Show(id, 0.0f);
        else
            objects.Hide(id, 0.0f);
    }
}

void EventCommands::SetGroupValue(const std::vector<std::int32_t>& ids, float value, bool flag) {
    for (const std::int32_t id : ids)
        RequireFieldObject(id).SetParameter(value, flag);
}

// One toggle: the state variable goes 1 -> 0 (the first state, A1 and A4 shown, value 0.5) or 0 -> 1 (the
// second state, A2 and A3 shown, value 1); answers the value.
float EventCommands::ToggleGroups(std::int32_t stateIndex, const std::array<std::string, 2>& states,
                                  const std::vector<std::int32_t>& one, const std::vector<std::int32_t>& two,
                                  const std::vector<std::int32_t>& three,
                                  const std::vector<std::int32_t>& four) {
    ScriptVariables& variables = ScriptVariables::Instance();
    IEventScriptProvider* view = EventCommandSeams::Current().ScriptProvider();
    if (variables.Get(ScriptVariableKind::VMapInt, stateIndex) != 0) {
        variables.Set(ScriptVariableKind::VMapInt, stateIndex, 0);
        if (view != nullptr)
            view->SetNamedState(states[0]);
        SetGroupVisible(one, true);
        SetGroupVisible(two, false);
        SetGroupVisible(four, true);
        SetGroupVisible(three, false);
        return 0.5f;
    }
    variables.Set(ScriptVariableKind::VMapInt, stateIndex, 1);
    if (view != nullptr)
        view->SetNamedState(states[1]);
    SetGroupVisible(two, true);
    SetGroupVisible(one, false);
    SetGroupVisible(three, true);
    SetGroupVisible(four, false);
    return 1.0f;
}

void EventCommands::ToggleGroupsA() {
    const EventCommandData& data = Data();
    const float value = ToggleGroups(kToggleStateIndexA, data.ToggleStatesA, data.ToggleGroupA1,
                                     data.ToggleGroupA2, data.ToggleGroupA3, data.ToggleGroupA4);
    SetGroupValue(data.ToggleGroupA5, value, false);
    PlaySound(kToggleSound);
    FirePlayerTileEventWhenStill();
}

void EventCommands::ToggleGroupsB() {
    const EventCommandData& data = Data();
    const float value = ToggleGroups(kToggleStateIndexB, data.ToggleStatesB, data.ToggleGroupB1,
                                     data.ToggleGroupB2, data.ToggleGroupB3, data.ToggleGroupB4);
    SetGroupValue(data.ToggleGroupB5, value, false);
    SetGroupValue({ToggleGroupB6.begin(), ToggleGroupB6.end()}, 1.0f, false);
    PlaySound(kToggleSound);
    FirePlayerTileEventWhenStill();
}

void EventCommands::CycleGroups() {
    ScriptVariables& variables = ScriptVariables::Instance();
    const std::int32_t stored = variables.Get(ScriptVariableKind::VMapInt, kToggleStateIndexB);
    // The index picks from the pair tables: a value another command wrote outside them is an error naming it
    // (the timer then stops with a warning), never a read past the tables.
    if (stored < 0 || stored > 2)
        throw ScriptException(fmt::format("The group cycle's stored index {} is not 0, 1 or 2", stored));
    const auto at = static_cast<std::size_t>(stored);
    const std::size_t next = at == 2 ? 0 : at + 1;
    const EventCommandData& data = Data();
    IEventObjectProvider& objects = FieldObjects();
    RequireFieldObject(data.PairTableA[at]);
    objects.Show(data.PairTableA[at], 0.0f);
    RequireFieldObject(data.PairTableB[at]).SetParameter(0.0f, false);
    RequireFieldObject(data.PairTableA[next]);
    objects.Hide(data.PairTableA[next], 0.0f);
    RequireFieldObject(data.PairTableB[next]).SetParameter(1.0f, false);
    variables.Set(ScriptVariableKind::VMapInt, kToggleStateIndexB, static_cast<std::int32_t>(next));
    PlaySound(kCycleSound);
}

void EventCommands::FirePlayerTileEventWhenStill() {
    const auto fire = [] {
        const EventCommandSeams& seams = EventCommandSeams::Current();
        IEventScriptProvider* view = seams.ScriptProvider();
        FieldEventHost* host = seams.FieldHost();
        std::int32_t eventId = 0;
        if (view == nullptr || host == nullptr || !view->TryGetEventIdAtPlayer(eventId))
            return;
        // The field events are the rows of table 3.
        const Table3Record* record = RecordLookup::Find<Table3Record>(eventId);
        if (record == nullptr)
            throw ScriptException(fmt::format("No field event record has the id {}", eventId));
        host->FireEvent(record->GetString0());
    };
    const EventCommandSeams& seams = EventCommandSeams::Current();
    eng::GameObject* player = FieldObjects().GetPlayerObject();
    const FieldActor* actor = player == nullptr ? nullptr : player->GetComponent<FieldActor>();
    FieldEventHost* host = seams.FieldHost();
    if (actor != nullptr && actor->IsMoving() && host != nullptr && host->GetMapQueries() != nullptr) {
        // Run when the step ends, in the field's frame: a missing record is a warning there.
        const bool parked = host->GetMapQueries()->DeferUntilStepEnd([fire] {
            try {
                fire();
            } catch (const ScriptException& error) {
                Log::Instance().WriteWarning(LogLevel::General, error.what());
            }
        });
        if (parked)
            return;
    }
    fire();
}

void EventCommands::WalkActorFromTile(std::int32_t objectId, std::int32_t x, std::int32_t y) {
    FieldActor& actor = RequireFieldObject(objectId);
    IEventObjectProvider& objects = FieldObjects();
    objects.Show(objectId, 0.0f);
    actor.ResetMotion();
    actor.ClearPath(true);
    actor.gameObject()->transform()->set_localPosition(objects.TileToPosition(x, y));
    // The walk goes tile by tile to the third tile to the right.
    auto route = std::make_shared<FieldActor::Path>();
    for (std::int32_t step = 1; step <= kWalkTiles; ++step)
        route->push_back(objects.TileToPosition(x + step, y));
    actor.MoveAlongPath(route, std::nullopt, FieldActor::GetDefaultMotionName(), false);
}

void EventCommands::StartRepeatingWalkerTimer(const std::string& key, std::int32_t objectId, std::int32_t x,
                                              std::int32_t y) {
    TimerManager::Instance().StartTimer(key, kWalkerRepeatSeconds, {kFieldMode},
                                        Guarded(key, [objectId, x, y] { WalkActorFromTile(objectId, x, y); }),
                                        true);
}

void EventCommands::StartWalkerTimer(const std::string& key, const std::string& repeatKey,
                                     std::int32_t objectId, float seconds, std::int32_t x, std::int32_t y) {
    TimerManager::Instance().StartTimer(key, seconds, {kFieldMode},
                                        Guarded(key,
                                                [repeatKey, objectId, x, y] {
                                                    WalkActorFromTile(objectId, x, y);
                                                    StartRepeatingWalkerTimer(repeatKey, objectId, x, y);
                                                }),
                                        false);
}

std::int32_t EventCommands::StartGroupToggleTimerA(ScriptContext& /*context*/) {
    const EventCommandData& data = Data();
    for (const auto* list : {&data.ToggleGroupA1, &data.ToggleGroupA2, &data.ToggleGroupA3,
                             &data.ToggleGroupA4, &data.ToggleGroupA5})
        RequireFieldObjects(*list);
    TimerManager::Instance().StartTimer(kToggleTimerKeyA, kToggleSeconds, {kFieldMode},
                                        Guarded(kToggleTimerKeyA, &ToggleGroupsA), true);
    return 0;
}

std::int32_t EventCommands::StopGroupToggleTimerA(ScriptContext& /*context*/) {
    TimerManager::Instance().StopTimer(kToggleTimerKeyA, false);
    return 0;
}

std::int32_t EventCommands::StartGroupToggleTimerB(ScriptContext& /*context*/) {
    const EventCommandData& data = Data();
    for (const auto* list : {&data.ToggleGroupB1, &data.ToggleGroupB2, &data.ToggleGroupB3,
                             &data.ToggleGroupB4, &data.ToggleGroupB5})
        RequireFieldObjects(*list);
    RequireFieldObjects(ToggleGroupB6);
    TimerManager::Instance().StartTimer(kToggleTimerKeyB, kToggleSeconds, {kFieldMode},
                                        Guarded(kToggleTimerKeyB, &ToggleGroupsB), true);
    return 0;
}

std::int32_t EventCommands::StopGroupToggleTimerB(ScriptContext& /*context*/) {
    TimerManager::Instance().StopTimer(kToggleTimerKeyB, false);
    return 0;
}

std::int32_t EventCommands::StartGroupCycleTimer(ScriptContext& /*context*/) {
    RequireFieldObjects(Data().PairTableA);
    RequireFieldObjects(Data().PairTableB);
    TimerManager::Instance().StartTimer(kCycleTimerKey, kCycleSeconds, {kFieldMode},
                                        Guarded(kCycleTimerKey, &CycleGroups), true);
    return 0;
}

std::int32_t EventCommands::StopGroupCycleTimer(ScriptContext& /*context*/) {
    TimerManager::Instance().StopTimer(kCycleTimerKey, false);
    return 0;
}

std::int32_t EventCommands::StartWalkerTimers(ScriptContext& /*context*/) {
    for (const Walker& walker : kWalkers)
        RequireFieldObject(walker.objectId);
    for (std::size_t i = 0; i < kWalkers.size(); ++i)
        StartWalkerTimer(kWalkerKeys[i], kWalkerRepeatKeys[i], kWalkers[i].objectId, kWalkers[i].delay,
                         kWalkers[i].x, kWalkers[i].y);
    return 0;
}

std::int32_t EventCommands::StopWalkerTimers(ScriptContext& /*context*/) {
    for (const char* key : kWalkerKeys)
        TimerManager::Instance().StopTimer(key, false);
    for (const char* key : kWalkerRepeatKeys)
        TimerManager::Instance().StopTimer(key, false);
    return 0;
}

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
    Register(table, "StartGroupToggleTimerA", &StartGroupToggleTimerA);
    Register(table, "StopGroupToggleTimerA", &StopGroupToggleTimerA);
    Register(table, "StartGroupToggleTimerB", &StartGroupToggleTimerB);
    Register(table, "StopGroupToggleTimerB", &StopGroupToggleTimerB);
    Register(table, "StartGroupCycleTimer", &StartGroupCycleTimer);
    Register(table, "StopGroupCycleTimer", &StopGroupCycleTimer);
    Register(table, "StartWalkerTimers", &StartWalkerTimers);
    Register(table, "StopWalkerTimers", &StopWalkerTimers);
}

}  // namespace game
