#pragma once

#include <cstdint>
#include <string_view>

namespace game {

class ScriptContext;

// The main table's commands that chain events, save from inside an event and leave for another scene state:
// one event replaced by another (by name, or the event of a field object), a save into the first special
// slot, the main scene's state 14, and an end with end kind 6. The call instruction of the large table
// (EventScriptCommands::RunSharedCommand) sits with them in the main table. They reach the event manager
// through EventCommandSeams.
class EventChainCommands {
public:
    static constexpr std::string_view kChangeEventByName = "ChangeEventByName";
    static constexpr std::string_view kStartObjectEvent = "StartObjectEvent";
    static constexpr std::string_view kRunSharedCommand = "RunSharedCommand";
    static constexpr std::string_view kSaveGameHere = "SaveGameHere";
    static constexpr std::string_view kEnterMainSceneState14 = "EnterMainSceneState14";
    static constexpr std::string_view kEndEventWithKind6 = "EndEventWithKind6";
    // The main scene state the scene command enters, and the end kind of the ending command.
    static constexpr int kSceneState = 14;
    static constexpr std::int32_t kEndKind = 6;

    // Texts 0 the event's script name; ints 0 non-zero to come back to this event when it ends. The new
    // event goes on in the same frame from its second instruction. ScriptException naming an event the
    // field does not know.
    static std::int32_t ChangeEventByName(ScriptContext& context);
    // Ints 0 the remember flag, 1 the object id (0: the default object). The object's event (a table03 row,
    // its text 0 the script name) replaces the running one; an object without an event changes nothing.
    static std::int32_t StartObjectEvent(ScriptContext& context);
    // First frame: the default object and map object 0 take the leader's place (and the default object its
    // layer and facing); next frame: the game is saved into slot 21. A failed save is logged with its code
    // and the event goes on.
    static std::int32_t SaveGameHere(ScriptContext& context);
    static std::int32_t EnterMainSceneState14(ScriptContext& context);
    static std::int32_t EndEventWithKind6(ScriptContext& context);
};

}  // namespace game
