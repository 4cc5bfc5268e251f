#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/battle/core/BattleRules.h"
#include "game/battle/core/VariantSelectorD.h"

namespace game {

// The battle rules object with the neutral answers: every question no, zero or none and every hook without
// effect, but for the few that do work: it makes the battle's time system by the configuration's
// battle-system rule, names a unit's sprite group, passes an action through the battle's adjustment and asks
// its two command questions with the id of the command the action queue is executing. Stateless.
class DefaultBattleRules : public BattleRules {
public:
    // The sprite group of a pair the asset path table does not name.
    static constexpr const char* kDefaultSpriteGroup = "unit_common";

    // Battle-system rule 0: the gauge time system of the first kind; rule 1: the turn-order system; any other
    // rule: none.
    std::shared_ptr<BattleSystemBase> CreateTimeSystem() const override;
    // The asset path table's group name for the pair; the default group when it names none, so never empty.
    virtual std::string GetSpriteGroupName(std::int32_t groupId, std::int32_t id) const;
    // The sprite group the build's battle rules object names for the pair: the registered one when it is a
    // DefaultBattleRules, else these default rules'.
    static std::string CurrentSpriteGroupName(std::int32_t groupId, std::int32_t id);
    // Installs the current rules' sprite groups as the interface's status sprite groups.
    static void InstallStatusSpriteGroups();
    // The battle's adjustment of an action: the action itself.
    virtual BattleAction& AdjustAction(BattleAction& action) const { return action; }
    // The two command questions, asked with the id of the executing command (0 while the queue is idle).
    bool AskForCurrentCommandA() const { return CommandQuestionA(CurrentCommandId()); }
    bool AskForCurrentCommandB() const { return CommandQuestionB(CurrentCommandId()); }
    virtual bool CommandQuestionA(std::int32_t /*commandId*/) const { return false; }
    virtual bool CommandQuestionB(std::int32_t /*commandId*/) const { return false; }

    // The id (int 0) of the first command of the action the action queue is executing; 0 when it executes
    // none or the action has no command.
    static std::int32_t CurrentCommandId();
};

// Offers DefaultBattleRules to the battle-side variant selector in whichever variant the build runs, so a
// variant's own rules object, registered after it, replaces it.
class DefaultBattleRulesProvider final : public BattleObjectProvider, public BattleRulesSource {
public:
    std::int32_t VariantId() const override;
    BattleRules& GetBattleRules() override { return rules_; }

private:
    DefaultBattleRules rules_;
};

}  // namespace game
