#include "game/battle/core/BattlePresentationRules.h"

#include <fmt/format.h>

#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace game {
namespace {

constexpr int kCommandKindColumn = 4;
constexpr int kCommandEffectColumn = 25;
constexpr int kAttackEffectColumn = 35;
constexpr int kItemUseEffectColumn = 19;
constexpr int kItemDetailEffectColumn = 25;
constexpr std::int32_t kAttackKind = 4;
constexpr std::int32_t kSecondAttackKind = 608;
constexpr std::int32_t kFoeEffectRecord = 1;

std::int32_t Column(const MasterRecord* record, int column) {
    return MasterRecord::IntOrZero(record, column);
}

MenuWindowHost* BattlePresentationRulesHost() {
    return MenuWindowHost::HasInstance() ? MenuWindowHost::Instance().get() : nullptr;
}

std::int32_t WeaponEffect(const BattleUnit& actor, bool firstHand) {
    const OwnedCharacter* character = actor.GetCharacter();
    if (character == nullptr)
        return 0;
    const auto& slots = character->Equipment();
    const auto found = slots.find(firstHand ? 1 : 2);
    if (found == slots.end() || found->second == nullptr)
        return 0;
    return Column(found->second->GetKindTwoDetail(), kAttackEffectColumn);
}

std::int32_t AttackEffect(const BattleAction& action, bool firstHand) {
    if (action.actor == nullptr)
        return 0;
    if (BattleUtility::IsNotPartyUnit(action.actor))
        return Column(RecordLookup::Find<Table44Record>(kFoeEffectRecord), kAttackEffectColumn);
    return WeaponEffect(*action.actor, firstHand);
}

std::int32_t DefaultWeaponEffect() {
    // A missing constant reads as 0.
    const std::int32_t value = GameConstants::GetInt(BattlePresentationRules::kDefaultWeaponEffectKey);
    return value != 0 ? value : BattlePresentationRules::kFallbackEffectId;
}

std::int32_t ItemEffect(const OwnedItem& item) {
    switch (item.GetKind()) {
        case 1:
            return Column(item.GetKindOneDetail(), kItemUseEffectColumn);
        case 2:
            return Column(item.GetKindTwoDetail(), kItemDetailEffectColumn);
        case 3:
            return Column(item.GetKindThreeDetail(), kItemDetailEffectColumn);
        default:
            return 0;
    }
}

}  // namespace

std::string BattlePresentationRules::CaptionKey(std::int32_t recordId, bool party) {
    return fmt::format("{}{}{}", kCaptionKeyPrefix, recordId, party ? kPartyCaptionSuffix : "");
}

bool BattlePresentationRules::ShowRecordCaption(const MasterRecord* record, const BattleUnit* unit) {
    MenuWindowHost* host = BattlePresentationRulesHost();
    if (record == nullptr || host == nullptr || !MessageTable::HasInstance())
        return false;
    const MessageTable& messages = *MessageTable::Instance();
    std::string key = CaptionKey(record->GetId(), false);
    if (!messages.HasMessage(key)) {
        if (unit == nullptr || BattleUtility::IsNotPartyUnit(unit))
            return false;
        key = CaptionKey(record->GetId(), true);
        if (!messages.HasMessage(key))
            return false;
    }
    host->ShowMessageText(messages.Get(key));
    host->SetPanelActive(true);
    return true;
}

void BattlePresentationRules::HideActionCaption() {
    if (MenuWindowHost* host = BattlePresentationRulesHost())
        host->SetPanelActive(false);
}

std::int32_t BattlePresentationRules::GetActionEffectId(const BattleAction& action, std::int32_t& id,
                                                        bool firstHand) {
    const std::int32_t own = action.GetEffectId();
    id = own;
    if (own != 0)
        return own;
    if (const MasterRecord* command = action.GetFirstCommand()) {
        const std::int32_t kind = Column(command, kCommandKindColumn);
        if (kind != kAttackKind && kind != kSecondAttackKind)
            return action.effectId != 0 ? action.effectId : Column(command, kCommandEffectColumn);
        id = AttackEffect(action, firstHand);
        return id != 0 ? id : DefaultWeaponEffect();
    }
    const OwnedItem* item = action.GetFirstItem();
    id = item == nullptr ? 0 : ItemEffect(*item);
    return id != 0 ? id : kFallbackEffectId;
}

}  // namespace game
