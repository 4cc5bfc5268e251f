#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace eng {
class GameObject;
}

namespace game {

// The field as the event manager asks it for scripts: the script text of an event by name, and the flag
// that, together with the running event's name prefix, marks a prefixed event as active. The field map
// controller registers itself in the event manager; the event commands add the operations they call.
class IEventScriptProvider {
public:
    virtual ~IEventScriptProvider() = default;
    // None when the field knows no script of that name.
    virtual std::optional<std::string> GetScriptText(const std::string& eventName) = 0;
    virtual bool IsPrefixFlagSet() const = 0;
    // The party changed (a member joined, left or was healed): the field shows it again (force: at once).
    // Nothing until the field answers it.
    virtual void RefreshParty(bool /*force*/) {}
    // The event record id of the object's event; false (id untouched) for an object without an event, and
    // until the field answers it.
    virtual bool TryGetEventId(eng::GameObject* /*target*/, std::int32_t& /*id*/) { return false; }
};

}  // namespace game
