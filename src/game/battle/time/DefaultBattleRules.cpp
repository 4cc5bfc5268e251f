/*
 * Picks the battle's time system from the configuration's rule number and answers which sprite
 * group and which command are current. The static queries look the answer up on each call: sprite
 * groups go through the variant selector to the registered rules object, the command id through
 * the battle manager's action queue. The adapter class hands the interface layer the same
 * sprite-group lookup, so the interface follows whichever rules object is registered.
 */
#include "game/battle/time/DefaultBattleRules.h"

#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/VariantSelectorD.h"
#include "game/battle/time/BattleTimeSystemA.h"
#include "game/battle/time/TurnOrderSystem.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/system/config/ConfigManager.h"
#include "game/ui/widgets/StatusSpriteGroupSource.h"

namespace game {

namespace {
// The battle-system rule (the configuration's battle-implementation rule) of the gauge time system.
constexpr std::int32_t kGaugeSystemRule = 0;
constexpr std::int32_t kTurnOrderRule = 1;
}  // namespace

std::shared_ptr<BattleSystemBase> DefaultBattleRules::CreateTimeSystem() const {
    const std::int32_t rule = ConfigManager::GetRuleMode3();
    if (rule == kGaugeSystemRule)
        return std::make_shared<BattleTimeSystemA>();
    if (rule == kTurnOrderRule)
        return std::make_shared<TurnOrderSystem>();
    // A rule other than 0 or 1 gives a null pointer instead of a fallback system, so the caller
    // has to test the result.
    return nullptr;
}

std::string DefaultBattleRules::GetSpriteGroupName(std::int32_t groupId, std::int32_t id) const {
    std::string name = BattleLoopSeams::AssetPathName(groupId, id);
    return name.empty() ? std::string(kDefaultSpriteGroup) : name;
}

std::string DefaultBattleRules::CurrentSpriteGroupName(std::int32_t groupId, std::int32_t id) {
    // The cast gives null both when no object is registered and when the registered one is of
    // another type; a temporary DefaultBattleRules then answers, which works because the class
    // holds no state.
    const auto* rules =
        dynamic_cast<const DefaultBattleRules*>(VariantSelectorD::InstanceD().FindBattleObject());
    return rules != nullptr ? rules->GetSpriteGroupName(groupId, id)
                            : DefaultBattleRules().GetSpriteGroupName(groupId, id);
}

namespace {

// The battle rules' group of a character's graphics keys, whatever its status.
class RulesStatusSpriteGroups final : public StatusSpriteGroupSource {
public:
    std::string GetGroupName(std::int32_t graphicsGroup, std::int32_t graphicsId,
                             std::int32_t /*statusCode*/) const override {
        // The rules object is looked up on each call, so one registered after the installation is
        // still used.
        return DefaultBattleRules::CurrentSpriteGroupName(graphicsGroup, graphicsId);
    }
};

}  // namespace

void DefaultBattleRules::InstallStatusSpriteGroups() {
    StatusSpriteGroupSource::Install(std::make_unique<RulesStatusSpriteGroups>());
}

std::int32_t DefaultBattleRules::CurrentCommandId() {
    const BattleAction* action = BattleManager::Instance().GetActionQueue().GetCurrentAction();
    if (action == nullptr)
        return 0;
    const MasterRecord* command = action->GetFirstCommand();
    return command == nullptr ? 0 : command->GetId();
}

std::int32_t DefaultBattleRulesProvider::VariantId() const {
    return ConfigManager::GetVariantId();
}

}  // namespace game
