#pragma once

#include <array>

#include "game/field/messages/IFieldMessageReceiver.h"

namespace game {

// An object a field message can be addressed to: it names its two receivers, either of which may be none.
// Main thread only.
class IFieldMessageTarget {
public:
    virtual ~IFieldMessageTarget() = default;
    virtual std::array<IFieldMessageReceiver*, 2> GetMessageReceivers() = 0;
};

}  // namespace game
