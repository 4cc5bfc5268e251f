#pragma once

#include <cstdint>
#include <string_view>

namespace game {

class ScriptContext;

// The main table's commands that hand one map object action to the field's move sequencer and wait for its
// end: the player's map action, an actor brought to a tile, the player acting on an object. An action the
// field refuses (another one runs, no map record, the game rule) is one warning line and ends the command
// at once; a script id with no actor behind it is a ScriptException naming the command.
class MapObjectActionCommands {
public:
    static constexpr std::string_view kPlayMapAction = "PlayMapAction";
    static constexpr std::string_view kApproachActor = "ApproachActor";
    static constexpr std::string_view kActOnActor = "ActOnActor";

    // Ints 0 the kind (1 stops the player on its tile, any other turns it to face down). 1 while it runs.
    static std::int32_t PlayMapAction(ScriptContext& context);
    // Ints 0 the actor's script id, 1 and 2 the tile, 3 the kind (none: 0). 1 while it runs.
    static std::int32_t ApproachActor(ScriptContext& context);
    // Ints 0 the object's script id, 1 the value. 1 while it runs.
    static std::int32_t ActOnActor(ScriptContext& context);
};

}  // namespace game
