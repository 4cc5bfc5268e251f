/*
 * Gives callers the one shared holder, which the PlainSingleton template supplies.
 */
#include "game/battle/ai/ActionProviderHolder.h"

#include "game/core/PlainSingleton.h"

namespace game {

ActionProviderHolder& ActionProviderHolder::Instance() {
    return PlainSingleton<ActionProviderHolder>();
}

}  // namespace game
