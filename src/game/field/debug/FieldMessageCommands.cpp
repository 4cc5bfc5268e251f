/*
 * Sends a number as a field message, either to one target or as a broadcast, then logs and returns
 * the count that FieldMessage::Send gives.
 */
#include "game/field/debug/FieldMessageCommands.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/field/messages/FieldMessage.h"
#include "game/field/messages/IFieldMessageTarget.h"
#include "game/ui/debug/DebugOverlay.h"

namespace game {

namespace {

std::int32_t LogReached(const char* name, std::int32_t number, const char* to, std::int32_t reached) {
    eng::Debug::Log(
        fmt::format("Field message \"{}\" with {} {}: {} receivers reached", name, number, to, reached));
    return reached;
}

}  // namespace

std::int32_t FieldMessageCommands::SendToField(std::int32_t number) {
    // A missing overlay, an empty slot and an object of another type all end as a null target. The
    // send still runs, with broadcast off, and the log line then says that there was no field.
    IFieldMessageTarget* target =
        DebugOverlay::HasInstance()
            ? dynamic_cast<IFieldMessageTarget*>(DebugOverlay::Instance()->fieldDebugTarget.get())
            : nullptr;
    return LogReached(kTargetMessage, number, target != nullptr ? "to the field" : "with no field to send to",
                      FieldMessage::Send(target, kTargetMessage, kMessageData, number, true, false));
}

std::int32_t FieldMessageCommands::Broadcast(std::int32_t number) {
    return LogReached(kBroadcastMessage, number, "to every member",
                      FieldMessage::Send(nullptr, kBroadcastMessage, kMessageData, number, false, true));
}

}  // namespace game
