#pragma once

#include <cstdint>

namespace game {

// The developer commands that send field messages with a typed number: one to the receivers of the field
// the overlay's field-view slot holds, one to every registered member that takes messages. Each logs how
// many receivers it reached and answers that count. Main thread only.
class FieldMessageCommands {
public:
    static constexpr const char* kTargetMessage = "DebugNumber";
    static constexpr const char* kBroadcastMessage = "DebugBroadcast";
    static constexpr const char* kMessageData = "debug";

    // To the field's two receivers, without broadcast; with no field in the slot none is reached.
    static std::int32_t SendToField(std::int32_t number);
    // Only as a broadcast.
    static std::int32_t Broadcast(std::int32_t number);
};

}  // namespace game
