#include "game/battle/core/BattleManager.h"

#include <memory>

#include <algorithm>

#include "engine/core/StaticReset.h"
#include "game/core/log/Log.h"
#include "game/system/config/ConfigManager.h"

namespace game {

BattleManager& BattleManager::Instance() {
    static std::unique_ptr<BattleManager> instance;
    ENG_REGISTER_STATIC_RESET([] { instance.reset(); });
    if (!instance)
        instance = std::make_unique<BattleManager>();
    return *instance;
}

bool BattleManager::HasBattleFlag(std::int32_t id) const {
    return std::find(battleFlags_.begin(), battleFlags_.end(), id) != battleFlags_.end();
}

bool BattleManager::IsVariant6Flagged() const {
    constexpr std::int32_t kFlaggedVariant = 6;
    return variantFlag_ && ConfigManager::GetVariantId() == kFlaggedVariant;
}

void BattleManager::AddLogLine(std::string_view line) {
    if (logLines_.size() == kLogCapacity)
        logLines_.pop_front();
    logLines_.emplace_back(line);
    Log::Instance().Write(LogLevel::Battle, line);
}

}  // namespace game
