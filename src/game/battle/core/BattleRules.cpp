/*
 * Supplies the plain answers of the rules that need more than a constant, and finds the rules
 * object in force. Battle code reaches that object through Current, whose virtual calls then land
 * in the variant's overrides or in the defaults here. The asset preloader is served separately, by
 * callbacks that InstallPreloadNaming puts into its shared naming hooks.
 */
#include "game/battle/core/BattleRules.h"

#include <string>

#include "engine/core/Errors.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleSystemBase.h"
#include "game/battle/core/VariantSelectorD.h"
#include "game/data/master/AssetPathTable.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/rules/AssetNames.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/assets/AssetPreloader.h"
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
    // An installed seam wins outright: the selector is not asked, and a null from the seam throws
    // instead of falling back to the defaults.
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
    // The weapon sprite looks the id up in the equipment table: the held item's equipment record, not its
    // content id (the two differ, and a content id would fall through to the fallback weapon).
    const EquipmentRecord* weapon =
        it != equipment.end() && it->second != nullptr ? it->second->GetKindTwoDetail() : nullptr;
    // An empty slot, a null item and an item without a kind-two detail all end here as 0.
    return weapon != nullptr ? weapon->GetId() : 0;
}

}  // namespace game

namespace game {

std::string BattleRules::GetConditionAssetGroup(std::int32_t groupId, std::int32_t id,
                                                std::int32_t conditionId) const {
    const std::string look = AssetPathTable::GetName(groupId, id, 0);
    // A look named "abc" in condition 3 gives "abc_cond3"; the empty test keeps a nameless look
    // from becoming a bare "_cond3".
    return look.empty() ? std::string() : look + "_cond" + std::to_string(conditionId);
}

void BattleRules::InstallPreloadNaming() {
    AssetPreloader::ConditionGroupNaming& naming = AssetPreloader::ConditionNaming();
    naming.conditionGroup = [](std::int32_t groupId, std::int32_t id, std::int32_t conditionId) {
        // Looked up at each call, not at installation, so the hooks follow whatever object the
        // selector gives at that time. Unlike Current, this uses neither the seam nor the
        // defaults.
        const BattleRules* rules = VariantSelectorD::InstanceD().FindBattleObject();
        if (rules == nullptr)
            throw eng::NullReferenceException(
                "AssetPreloader::BuildList: the build variant gives no battle object to name condition "
                "groups");
        return AssetNames::ApplyIdVariant(rules->GetConditionAssetGroup(groupId, id, conditionId),
                                          conditionId, false);
    };
    // Needs no rules object, so a variant without one can still name this group; the condition id
    // is fixed rather than passed in.
    naming.detailedGroup601 = [](const std::string& fixedName) {
        return AssetNames::ApplyIdVariant(fixedName, AssetPreloader::kSpecialConditionId, true);
    };
}

}  // namespace game
