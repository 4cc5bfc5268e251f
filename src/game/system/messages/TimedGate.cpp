/*
 * Holds a single gate that records a preset and an entry time, and accepts changes only while the
 * message table is loaded.
 */
#include "game/system/messages/TimedGate.h"

#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "game/system/messages/MessageTable.h"

namespace game {

namespace {

TimedGate& Slot() {
    static TimedGate gate;
    ENG_REGISTER_STATIC_RESET([] { gate = TimedGate{}; });
    return gate;
}

bool TablesExist() {
    return MessageTable::HasInstance() && MessageTable::Instance()->IsLoaded();
}

}  // namespace

TimedGate& TimedGate::Instance() {
    return Slot();
}

void TimedGate::Reset() {
    if (!TablesExist())
        return;
    entered_ = false;
    preset_ = 0;
    ++resets_;
}

// Entering again without a reset overwrites the preset and the time; a refused entry changes
// nothing, and the reset count is not touched either way.
bool TimedGate::TryEnter(std::int32_t preset) {
    if (!TablesExist())
        return false;
    preset_ = preset;
    enteredTime_ = eng::Time::unscaledTime();
    entered_ = true;
    return true;
}

}  // namespace game
