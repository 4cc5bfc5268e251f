#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace game {

class FieldActor;
class ScriptContext;

// The main table's commands on the current map's field objects: an object placed on a cell, every other map
// object faded out and back in, a named field operation, the player's actor hidden and shown. The objects
// faded out are held as engine references: one destroyed since is passed over, and the list is dropped when
// the map goes (ForgetHiddenObjects, called by the event manager).
class FieldObjectCommands {
public:
    static constexpr std::string_view kPlaceObject = "PlaceObject";
    static constexpr std::string_view kFadeOutOtherObjects = "FadeOutOtherObjects";
    static constexpr std::string_view kFadeInHiddenObjects = "FadeInHiddenObjects";
    static constexpr std::string_view kStartNamedFieldOperation = "StartNamedFieldOperation";
    static constexpr std::string_view kHidePlayerActor = "HidePlayerActor";
    static constexpr std::string_view kShowPlayerActor = "ShowPlayerActor";

    // The ids FadeOutOtherObjects never fades: map object 0 (the leader's stand-in), the player's actor
    // and the companion actor.
    static constexpr std::array<std::int32_t, 3> kKeptObjectIds{0, -1010, -1020};

    // Ints 0 the object id (0: the default object), 1 and 2 the cell, 3 the force flag: without it the
    // object is placed only when it already stands on that cell. A ScriptException names an id the field
    // does not know.
    static std::int32_t PlaceObject(ScriptContext& context);
    // Ints 0 to 4 more ids to keep (0: none), floats 0 the seconds. The list of the earlier call is
    // forgotten; every active map object not kept is faded out and listed.
    static std::int32_t FadeOutOtherObjects(ScriptContext& context);
    // Floats 0 the seconds; the listed objects that still exist fade in; the list stays.
    static std::int32_t FadeInHiddenObjects(ScriptContext& context);
    // Texts 0 the operation's name.
    static std::int32_t StartNamedFieldOperation(ScriptContext& context);
    // The default object hidden or shown at once.
    static std::int32_t HidePlayerActor(ScriptContext& context);
    static std::int32_t ShowPlayerActor(ScriptContext& context);

    // The objects faded out by the last FadeOutOtherObjects (one list per running engine).
    static std::vector<eng::Ref<FieldActor>>& HiddenObjects();
    static void ForgetHiddenObjects() { HiddenObjects().clear(); }
};

}  // namespace game
