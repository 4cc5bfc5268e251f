#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/event/commands/BattleEventCommands.h"
#include "game/event/commands/EventChainCommands.h"
#include "game/event/commands/MessageScriptCommands.h"
#include "game/event/interpreter/EventScriptCommands.h"

namespace game {

namespace {

void Add(EventScriptCommands::CommandTable& table, std::string_view name, EventCommandFunc handler) {
    if (!table.emplace(std::string(name), handler).second)
        throw eng::InvalidOperationException(
            fmt::format("The main event command table already holds the command '{}'", name));
}

// The message-window family.
void AddMessageCommands(EventScriptCommands::CommandTable& table) {
    using M = MessageScriptCommands;
    Add(table, M::kShowMessageCommand, &M::ShowMessage);
    Add(table, M::kCloseMessageCommand, &M::CloseMessage);
    Add(table, M::kWaitMessageCallbackCommand, &M::WaitMessageCallback);
    Add(table, M::kWaitMessageFinishedCommand, &M::WaitMessageFinished);
    Add(table, M::kShowMessageWithJingleCommand, &M::ShowMessageWithJingle);
}

// The battle event family: the battle's staging by its event script.
void AddBattleEventCommands(EventScriptCommands::CommandTable& table) {
    using E = BattleEventCommands;
    Add(table, E::kFillPartyGauge, &E::FillPartyGauge);
    Add(table, E::kOrderUnitAction, &E::OrderUnitAction);
    Add(table, E::kRemoveEnemy, &E::RemoveEnemy);
    Add(table, E::kStartBattleSequence, &E::StartBattleSequence);
    Add(table, E::kSetPartyMotion, &E::SetPartyMotion);
    Add(table, E::kSetJudgeEnabled, &E::SetJudgeEnabled);
    Add(table, E::kChangeUnitCondition, &E::ChangeUnitCondition);
    Add(table, E::kForceOutcome6, &E::ForceOutcome6);
    Add(table, E::kForceOutcome4, &E::ForceOutcome4);
    Add(table, E::kCopyEnemyValueToLocal, &E::CopyEnemyValueToLocal);
    Add(table, E::kSetPartyActing, &E::SetPartyActing);
    Add(table, E::kSetBattleRunning, &E::SetBattleRunning);
    Add(table, E::kPlayUnitEffect, &E::PlayUnitEffect);
    Add(table, E::kSetEnemiesHeld, &E::SetEnemiesHeld);
    Add(table, E::kWaitWhileActionsRun, &E::WaitWhileActionsRun);
    Add(table, E::kWaitForEffects, &E::WaitForEffects);
    Add(table, E::kWaitForHostReady, &E::WaitForHostReady);
}

// The general event commands: event chaining, the call instruction of the large table, saving and the
// scene and end commands.
void AddGeneralCommands(EventScriptCommands::CommandTable& table) {
    using C = EventChainCommands;
    Add(table, C::kChangeEventByName, &C::ChangeEventByName);
    Add(table, C::kStartObjectEvent, &C::StartObjectEvent);
    Add(table, C::kRunSharedCommand, &EventScriptCommands::RunSharedCommand);
    Add(table, C::kSaveGameHere, &C::SaveGameHere);
    Add(table, C::kEnterMainSceneState14, &C::EnterMainSceneState14);
    Add(table, C::kEndEventWithKind6, &C::EndEventWithKind6);
}

EventScriptCommands::CommandTable Build() {
    EventScriptCommands::CommandTable table;
    // The families register in this fixed order; each new family takes its place in the sequence:
    // screen fades, sound and music, object-script control, slot-script reload, the message variable,
    // the message window, the choice window, items and field-object events, battle events, formations,
    // stored locations and field providers, pictures and field features, field objects, party members,
    // the rest of the stored-location family, field camera steps, and the general event commands.
    AddMessageCommands(table);
    AddBattleEventCommands(table);
    AddGeneralCommands(table);
    return table;
}

}  // namespace

EventScriptCommands::CommandTable& EventScriptCommands::Table() {
    static CommandTable table = Build();
    return table;
}

}  // namespace game
