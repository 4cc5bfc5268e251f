/*
 * Keeps one shared hook set, built on first use.
 */
#include "game/app/BootSeams.h"

namespace game {

namespace {
BootSeams& Slot() {
    static BootSeams seams;
    return seams;
}
}  // namespace

BootSeams& BootSeams::Current() {
    return Slot();
}

void BootSeams::Reset() {
    // Assigns in place, so earlier references stay valid.
    Slot() = BootSeams{};
}

}  // namespace game
