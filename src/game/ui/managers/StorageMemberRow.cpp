#include "game/ui/managers/StorageMemberRow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/data/master/TypeFlagsRecord.h"
#include "game/state/owned/EquipRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/messages/FixedText.h"

namespace game {

namespace {
// The attachment record's column that names its permission record, as the equipment rules read it.
constexpr int kAttachmentPermissionColumn = 3;
}  // namespace

void StorageMemberRow::Prepare() {
    UiExtensions::SetTextSafe(nameLabel.get(), "");
    UiExtensions::SetColorSafe(nameLabel.get(), UiColorTable::GetColor(UiColorTable::kNormalText));
    ClearDetail();
}

void StorageMemberRow::SetMember(std::shared_ptr<OwnedCharacter> member) {
    member_ = std::move(member);
    UiExtensions::SetObjectActive(root ? root.get() : gameObject(), member_ != nullptr);
    UiExtensions::SetTextSafe(nameLabel.get(), member_ != nullptr ? member_->GetName() : std::string());
}

bool StorageMemberRow::IsFitShown() const {
    return fitMark && fitMark->gameObject()->activeSelf();
}

bool StorageMemberRow::IsEquippedShown() const {
    return equippedPart && equippedPart->activeSelf();
}

void StorageMemberRow::ShowEquipmentDetail(std::int32_t itemId, const EquipmentRecord* detail) {
    const TypeFlagsRecord* permissions =
        detail != nullptr ? RecordLookup::Find<TypeFlagsRecord>(detail->GetTypeFlagsId()) : nullptr;
    ShowComparison(member_ != nullptr && EquipRules::IsAllowed(permissions, member_->GetClassKind()),
                   EquipRules::IsEquipped(member_.get(), itemId));
}

void StorageMemberRow::ShowAttachmentDetail(std::int32_t itemId, const Table11Record* detail) {
    const TypeFlagsRecord* permissions =
        detail != nullptr ? RecordLookup::Find<TypeFlagsRecord>(detail->GetInt(kAttachmentPermissionColumn))
                          : nullptr;
    ShowComparison(member_ != nullptr && EquipRules::IsAllowed(permissions, member_->GetClassKind()),
                   EquipRules::IsEquipped(member_.get(), itemId));
}

void StorageMemberRow::ShowAbilityDetail(std::int32_t, const AbilityRecord* detail) {
    // An ability is learnt, not worn: every member may take it and none has it equipped.
    ShowComparison(detail != nullptr && member_ != nullptr, false);
}

void StorageMemberRow::ClearDetail() {
    if (fitMark)
        UiExtensions::SetObjectActive(fitMark->gameObject(), false);
    UiExtensions::SetObjectActive(equippedPart.get(), false);
}

void StorageMemberRow::ShowComparison(bool fits, bool equipped) {
    if (fitMark) {
        UiExtensions::SetTextSafe(fitMark.get(), FixedText::Get(MessageKeys::EquipFlagMark));
        UiExtensions::SetColorSafe(
            fitMark.get(), UiColorTable::GetColor(fits ? UiColorTable::kIncrease : UiColorTable::kDimmed));
        UiExtensions::SetObjectActive(fitMark->gameObject(), member_ != nullptr);
    }
    UiExtensions::SetObjectActive(equippedPart.get(), member_ != nullptr && equipped);
}

}  // namespace game
