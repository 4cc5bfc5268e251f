#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/field/messages/IFieldMessageTarget.h"

namespace game {

// Sends messages to the field's objects: to an addressed target's two receivers, to every registered member
// of the object group registry that takes messages, or both. Main thread only.
class FieldMessage {
public:
    // Builds the message and, with toReceivers, hands it to the target's receivers (none without a target),
    // then, with broadcast, to the registered members that take messages, in registration order. Answers
    // how many receivers it reached.
    static std::int32_t Send(IFieldMessageTarget* target, std::string name, std::string data,
                             std::int32_t number, bool toReceivers, bool broadcast,
                             std::vector<std::string> list = {});
};

}  // namespace game
