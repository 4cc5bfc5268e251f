#pragma once

#include <string>

namespace eng {
class GameObject;
}  // namespace eng

namespace game {

class FieldActor;
class IEventObjectProvider;
class IEventScriptProvider;

// The field as the field commands reach it through the command seams: its map view, its objects and a field
// actor among them, each a checked access naming the command.
class FieldCommandAccess {
public:
    // ScriptException naming the command when no field holds a map view, or objects.
    static IEventScriptProvider& RequireView(const char* command);
    static IEventObjectProvider& RequireObjects(const char* command);
    // The object's field actor: NullReferenceException naming `what` for no object, InvalidCastException for
    // an object that is no field actor.
    static FieldActor& RequireActor(const char* command, eng::GameObject* object, const std::string& what);
};

}  // namespace game
