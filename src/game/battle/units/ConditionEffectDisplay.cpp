/*
 * Keeps the one shared display in a function-local static that the static reset empties, so
 * callers ask Current again after either an Install or a reset instead of storing its pointer.
 */
#include "game/battle/units/ConditionEffectDisplay.h"

#include <utility>

#include "engine/core/StaticReset.h"

namespace game {

namespace {

std::shared_ptr<ConditionEffectDisplay>& Installed() {
    static std::shared_ptr<ConditionEffectDisplay> display;
    ENG_REGISTER_STATIC_RESET([] { display.reset(); });
    return display;
}

}  // namespace

void ConditionEffectDisplay::Install(std::shared_ptr<ConditionEffectDisplay> display) {
    Installed() = std::move(display);
}

ConditionEffectDisplay* ConditionEffectDisplay::Current() {
    return Installed().get();
}

}  // namespace game
