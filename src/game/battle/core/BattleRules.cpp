#include "game/battle/core/BattleRules.h"

#include "engine/core/Errors.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleSystemBase.h"
#include "game/battle/core/VariantSelectorD.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/config/ConfigManager.h"

namespace game {

std::int32_t BattleRules::GetVariantNumber() const {
    return ConfigManager::GetVariantId();
}

std::shared_ptr<BattleSystemBase> BattleRules::CreateTimeSystem() const {
    return BattleLoopSeams::CreateTimeSystem();
}

const BattleRules& BattleRules::Current() {
    static const BattleRules defaults;
    const BattleSeams& seams = BattleSeams::Current();
    if (!seams.battleObject) {
        const BattleRules* registered = VariantSelectorD::InstanceD().FindBattleObject();
        return registered != nullptr ? *registered : defaults;
    }
    const BattleRules* rules = seams.battleObject();
    if (rules == nullptr)
        throw eng::NullReferenceException("BattleRules::Current: the variant gives no battle rules object");
    return *rules;
}

std::int32_t BattleRules::GetWeaponId(const OwnedCharacter& character, bool firstHand) const {
    const auto& equipment = character.Equipment();
    const auto it =
        equipment.find(firstHand ? OwnedCharacter::kFirstHandSlot : OwnedCharacter::kSecondHandSlot);
    return it != equipment.end() && it->second != nullptr ? it->second->GetId() : 0;
}

}  // namespace game
