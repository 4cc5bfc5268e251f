// The sequence view commands: the cut-scene host opened, told which sequence to play, waited on and closed.
#include <any>
#include <string>

#include <fmt/format.h>

#include "engine/core/Object.h"
#include "game/core/log/Log.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/event/visual/CutsceneHost.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariables.h"

namespace game {

namespace {

// The open host; null while none is open (or it was destroyed under the script).
CutsceneHost* OpenPlayer() {
    const auto* held = std::any_cast<eng::Ref<CutsceneHost>>(&EventCommands::State().SequencePlayer);
    return held != nullptr ? held->get() : nullptr;
}

CutsceneHost& RequirePlayer(const char* command) {
    CutsceneHost* player = OpenPlayer();
    if (player == nullptr)
        throw ScriptException(std::string(command) + ": no sequence view is open");
    return *player;
}

std::int32_t StoryVariable() {
    return ScriptVariables::Instance().Get(ScriptVariableKind::VMapInt, EventCommands::kStoryVariableIndex);
}

// Starts the sequence. Its first stage carries the sequence's id; no command loads stages ahead yet, so
// the first stage is asked for here unless it is stored or on its way.
void PlaySequence(CutsceneHost& player, std::int32_t id) {
    const bool known = id == 100 || id == 101 || id == 200 || id == 301;
    if (known && !player.IsBusy() && !player.IsStageComing(id))
        player.LoadObject(id);
    player.Play(id);
}

}  // namespace

std::int32_t EventCommands::OpenSequenceView(ScriptContext&) {
    if (OpenPlayer() == nullptr)
        State().SequencePlayer = eng::Ref<CutsceneHost>(CutsceneHost::Create());
    return 0;
}

std::int32_t EventCommands::CloseSequenceView(ScriptContext&) {
    if (CutsceneHost* player = OpenPlayer())
        player->Terminate();
    State().SequencePlayer.reset();
    return 0;
}

std::int32_t EventCommands::StartSequenceFromVariable(ScriptContext&) {
    PlaySequence(RequirePlayer("StartSequenceFromVariable"), StoryVariable());
    return 0;
}

std::int32_t EventCommands::PlayFixedSequenceAndWait(ScriptContext& context) {
    CutsceneHost& player = RequirePlayer("PlayFixedSequenceAndWait");
    if (context.IsFirstFrame())
        PlaySequence(player, StoryVariable());
    if (player.IsBusy())
        return 1;
    const bool finished = player.IsFinished();
    Log::Instance().Write(
        LogLevel::General,
        fmt::format("Cut-scene {}: {}", StoryVariable(),
                    finished ? "played to its end on the cut-scene screen" : "did not play to its end"));
    ScriptVariables::Instance().Set(ScriptVariableKind::VMapInt, kStoryVariableIndex, finished ? 0 : 1);
    return 0;
}

void EventCommands::RegisterSequenceCommands(CommandTable& table) {
    Register(table, "OpenSequenceView", &OpenSequenceView);
    Register(table, "CloseSequenceView", &CloseSequenceView);
    Register(table, "StartSequenceFromVariable", &StartSequenceFromVariable);
    Register(table, "PlayFixedSequenceAndWait", &PlayFixedSequenceAndWait);
}

}  // namespace game
