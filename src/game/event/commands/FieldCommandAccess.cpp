/*
 * Turns the lookups a field command depends on into references, so the caller needs no null test
 * of its own. RequireView and RequireObjects ask the current EventCommandSeams on each call and
 * store nothing, so a change of provider is seen by the next call. An object fetched from the
 * provider then goes to RequireActor, and every failure leaves as an exception whose text starts
 * with the command's name.
 */
#include "game/event/commands/FieldCommandAccess.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/events/IEventObjectProvider.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/state/script/ScriptException.h"

namespace game {

IEventScriptProvider& FieldCommandAccess::RequireView(const char* command) {
    IEventScriptProvider* view = EventCommandSeams::Current().ScriptProvider();
    if (view == nullptr)
        throw ScriptException(std::string(command) +
                              ": the command needs the field's map view, and there is none");
    return *view;
}

IEventObjectProvider& FieldCommandAccess::RequireObjects(const char* command) {
    IEventObjectProvider* objects = EventCommandSeams::Current().ObjectProvider();
    if (objects == nullptr)
        throw ScriptException(std::string(command) +
                              ": the command needs the field's objects, and there are none");
    return *objects;
}

// `object` may be null, so a lookup's result can be passed in untested; the null test has to stay
// ahead of GetComponent, which is called through that pointer.
FieldActor& FieldCommandAccess::RequireActor(const char* command, eng::GameObject* object,
                                             const std::string& what) {
    if (object == nullptr)
        throw eng::NullReferenceException(fmt::format("{}: {} is not on the map", command, what));
    auto* actor = object->GetComponent<FieldActor>();
    if (actor == nullptr)
        throw eng::InvalidCastException(fmt::format("{}: {} is no field actor", command, what));
    return *actor;
}

}  // namespace game
