#pragma once

#include "game/field/messages/FieldMessageRecord.h"

namespace game {

// An object of the field that takes field messages; what it does with one is its own. Main thread only.
class IFieldMessageReceiver {
public:
    virtual ~IFieldMessageReceiver() = default;
    virtual void ReceiveFieldMessage(const FieldMessageRecord& message) = 0;
};

}  // namespace game
