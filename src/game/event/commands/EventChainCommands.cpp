#include "game/event/commands/EventChainCommands.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/log/Log.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/event/interpreter/PartyScriptHelper.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/event/interpreter/ScriptErrorGuard.h"
#include "game/field/actors/FieldActorVisual.h"
#include "game/field/events/IEventObjectProvider.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/state/save/SaveManager.h"
#include "game/state/script/ScriptException.h"
#include "game/system/scenes/MainSceneOwner.h"

namespace game {

namespace {

// The record of a field event: its text 0 is the event's script name.
using FieldEventRecord = Table3Record;

void CallOrThrow(const std::string& name, bool remember) {
    if (!EventCommandSeams::Current().CallEvent(name, remember, false))
        throw ScriptException(fmt::format("The field knows no event named '{}'", name));
}

// A called event normally starts from the next frame at its instruction 0. These commands go on with it at
// once instead: the loaded context counts as running, so the interpreter's step past this command lands on
// the new program's instruction 1 in this frame (the scripts written for these commands rely on it).
void ContinueInThisFrame(ScriptContext& context) {
    if (context.IsLoaded())
        context.State.SetValue(ScriptRunStateValue::kRunning);
}

void TakePlace(eng::GameObject& target, const eng::GameObject& source) {
    target.transform()->set_localPosition(source.transform()->localPosition());
}

// The saved game shows the player as the leader looks now: the target takes the source's appearance, keeping
// the motion it runs (or showing its facing's pose). Nothing when either is not drawn with motions.
void TakeAppearance(eng::GameObject& target, const eng::GameObject& source) {
    const auto* from = source.GetComponent<FieldActorVisual>();
    auto* to = target.GetComponent<FieldActorVisual>();
    if (from == nullptr || to == nullptr || from->appearance == nullptr || from->appearance == to->appearance)
        return;
    to->ReplaceAppearance(from->appearance);
}

}  // namespace

std::int32_t EventChainCommands::ChangeEventByName(ScriptContext& context) {
    const auto [name, remember] = GuardScriptCommand(context, "ChangeEventByName", [&context] {
        const ScriptOperands& operands = context.GetInstructionOperands();
        return std::pair(operands.Text(0), operands.Int(0) != 0);
    });
    CallOrThrow(name, remember);
    ContinueInThisFrame(context);
    return 0;
}

std::int32_t EventChainCommands::StartObjectEvent(ScriptContext& context) {
    const auto [remember, objectId] = GuardScriptCommand(context, "StartObjectEvent", [&context] {
        const ScriptOperands& operands = context.GetInstructionOperands();
        return std::pair(operands.Int(0) != 0, operands.Int(1));
    });
    const EventCommandSeams& seams = EventCommandSeams::Current();
    IEventObjectProvider* objects = seams.ObjectProvider();
    IEventScriptProvider* scripts = seams.ScriptProvider();
    if (objects == nullptr || scripts == nullptr)
        throw ScriptException("StartObjectEvent: the field has no objects or scripts to start an event from");
    eng::GameObject* target = objectId != 0 ? objects->GetObject(objectId) : objects->GetDefaultObject();
    std::int32_t eventId = 0;
    if (!scripts->TryGetEventId(target, eventId))
        return 0;
    const FieldEventRecord* record = RecordLookup::Find<FieldEventRecord>(eventId);
    if (record == nullptr)
        throw ScriptException(fmt::format("No field event record has the id {}", eventId));
    CallOrThrow(record->GetString0(), remember);
    ContinueInThisFrame(context);
    return 0;
}

std::int32_t EventChainCommands::SaveGameHere(ScriptContext& context) {
    if (context.IsFirstFrame()) {
        const EventCommandSeams& seams = EventCommandSeams::Current();
        if (IEventObjectProvider* objects = seams.ObjectProvider()) {
            eng::GameObject* leader = objects->GetObject(seams.LeaderObjectId());
            // A leader's object that is not shown (a party member's actor parked off the map while only the
            // player's actor walks) has no standing of its own: taking its place would carry the player off
            // the map and into the save.
            if (leader != nullptr && !leader->activeInHierarchy())
                leader = nullptr;
            eng::GameObject* shown = objects->GetDefaultObject();
            if (leader != nullptr && shown != nullptr && leader != shown) {
                PartyScriptHelper::TakeStanding(*shown, *leader);
                TakeAppearance(*shown, *leader);
            }
            if (eng::GameObject* anchor = objects->GetObject(0); anchor != nullptr && leader != nullptr)
                TakePlace(*anchor, *leader);
        }
        return 1;
    }
    const int result = SaveManager::Instance().SaveToSlot(SaveManager::kSpecialSlotA, nullptr, false);
    if (result != 1)
        Log::Instance().Write(
            LogLevel::General,
            fmt::format("SaveGameHere: the save into slot {} failed with code {}; the event goes on",
                        SaveManager::kSpecialSlotA, result));
    return 0;
}

std::int32_t EventChainCommands::EnterMainSceneState14(ScriptContext& /*context*/) {
    if (MainSceneOwner* owner = MainSceneOwner::Current())
        owner->ChangeMainSceneState(kSceneState, nullptr);
    else
        Log::Instance().WriteWarning(LogLevel::General,
                                     "EnterMainSceneState14: no main scene runs; the event ends where it is");
    return 2;
}

std::int32_t EventChainCommands::EndEventWithKind6(ScriptContext& /*context*/) {
    EventCommandSeams::Current().SetEndKind(kEndKind);
    return 2;
}

}  // namespace game
