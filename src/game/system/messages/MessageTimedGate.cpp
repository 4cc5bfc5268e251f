/*
 * Keeps one gate whose changes are let through only while the message table has an instance that
 * reports itself loaded. Entering and resetting both ask that first and otherwise leave the state
 * untouched.
 */
#include "game/system/messages/MessageTimedGate.h"

#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "game/system/messages/MessageTable.h"

namespace game {

namespace {

MessageTimedGate& Slot() {
    static MessageTimedGate gate;
    // Assigns a fresh gate to the same object, so references from Instance stay valid.
    ENG_REGISTER_STATIC_RESET([] { gate = MessageTimedGate{}; });
    return gate;
}

bool TablesExist() {
    return MessageTable::HasInstance() && MessageTable::Instance()->IsLoaded();
}

}  // namespace

MessageTimedGate& MessageTimedGate::Instance() {
    return Slot();
}

void MessageTimedGate::Reset() {
    if (!TablesExist())
        return;
    // The entered time is kept, so it means something only while entered_ is true.
    entered_ = false;
    preset_ = 0;
    ++resets_;
}

bool MessageTimedGate::TryEnter(std::int32_t preset) {
    if (!TablesExist())
        return false;
    preset_ = preset;
    enteredTime_ = eng::Time::unscaledTime();
    entered_ = true;
    return true;
}

}  // namespace game
