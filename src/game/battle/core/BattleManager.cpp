#include "game/battle/core/BattleManager.h"

#include <memory>

#include "engine/core/StaticReset.h"
#include "game/core/log/Log.h"

namespace game {

BattleManager& BattleManager::Instance() {
    static std::unique_ptr<BattleManager> instance;
    ENG_REGISTER_STATIC_RESET([] { instance.reset(); });
    if (!instance)
        instance = std::make_unique<BattleManager>();
    return *instance;
}

void BattleManager::AddLogLine(std::string_view line) {
    if (logLines_.size() == kLogCapacity)
        logLines_.pop_front();
    logLines_.emplace_back(line);
    Log::Instance().Write(LogLevel::Battle, line);
}

}  // namespace game
