#pragma once

#include <memory>

#include "game/battle/core/ActionResultHandler.h"
#include "game/data/rules/BasicActionResult.h"

namespace apply_test {

// Writes the main result an action worked out for the unit (no records, held to the damage cap) into the
// applier's shared table, replacing any.
inline void PutResult(game::ActionResultHandler& applier, game::BattleUnit* unit, int value, int status) {
    auto result = std::make_shared<game::BasicActionResult>();
    const game::ActionResult::Records none;
    result->Set(value, status, 0, &none, false);
    (*applier.GetResults())[unit] = result;
}

}  // namespace apply_test
