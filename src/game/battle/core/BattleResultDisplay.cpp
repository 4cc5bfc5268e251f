/*
 * Keeps a single shared list of action results that grows through Add and registers its own
 * emptying with the engine's static reset.
 */
#include "game/battle/core/BattleResultDisplay.h"

#include "engine/core/StaticReset.h"

namespace game {

BattleResultDisplay& BattleResultDisplay::Instance() {
    static BattleResultDisplay instance;
    ENG_REGISTER_STATIC_RESET([] { instance.Clear(); });
    return instance;
}

void BattleResultDisplay::Add(std::int32_t commandId, std::shared_ptr<const ResultMap> results) {
    // Readers can walk a stored table without a null test.
    if (results == nullptr)
        results = std::make_shared<const ResultMap>();
    entries_.push_back({commandId, std::move(results)});
}

}  // namespace game
