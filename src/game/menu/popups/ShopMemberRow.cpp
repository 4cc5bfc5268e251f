/*
 * Shows on one member's row how a goods entry suits that member. The ShowKind methods read the
 * group (and, for gear, slot-set) ids from the entry's record and ask GearPreview for a result,
 * which they turn into sprite animations and marks. SetCharacter must come first, since the
 * previews work on the stored character. Later calls build on what earlier ones left showing, so
 * the order of the mark calls matters.
 */
#include "game/menu/popups/ShopMemberRow.h"

#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/TableRecords.h"
#include "game/menu/popups/ShopMemberRowView.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/GearPreview.h"
#include "game/ui/widgets/SpriteAnimationRow.h"

namespace game {

namespace {
// The detail columns naming the permission and the slot-group records.
constexpr int kMemberWeaponGroupColumn = 6;
constexpr int kMemberWeaponSlotSetColumn = 7;
constexpr int kMemberArmourGroupColumn = 3;
constexpr int kMemberArmourSlotSetColumn = 4;
// Abilities are previewed by group alone, so there is no slot-set column to go with this one.
constexpr int kMemberAbilityGroupColumn = 16;
}  // namespace

void ShopMemberRow::Clear() {
    if (ShopMemberRowView* parts = view.get())
        parts->Clear();
    if (SpriteAnimationRow* animation = sprite.get())
        animation->Reset();
}

// A null character is stored too: the sprite then keeps its last frame, and the fit methods return
// without touching the marks.
void ShopMemberRow::SetCharacter(std::shared_ptr<OwnedCharacter> character) {
    character_ = std::move(character);
    if (SpriteAnimationRow* animation = sprite.get(); animation != nullptr && character_ != nullptr)
        animation->SetFrame(character_->GetCharacterId(), character_->GetProgressId(),
                            SpriteAnimationRow::kDefaultKey, nullptr);
}

void ShopMemberRow::PlayCheer() {
    if (SpriteAnimationRow* animation = sprite.get())
        animation->PlaySlowCycle();
}

void ShopMemberRow::PlayLeave() {
    if (SpriteAnimationRow* animation = sprite.get())
        animation->PlayFastCycle();
}

void ShopMemberRow::HideMarks() {
    if (SpriteAnimationRow* animation = sprite.get())
        animation->PlayDefault();
    ClearCompareMarks();
}

void ShopMemberRow::ResetMarks() {
    SetEquippedMark(false);
    HideMarks();
}

void ShopMemberRow::ShowUpMark() {
    if (ShopMemberRowView* parts = view.get()) {
        UiExtensions::SetObjectActive(parts->upMark.get(), true);
        UiExtensions::SetObjectActive(parts->downMark.get(), false);
    }
}

void ShopMemberRow::ShowDownMark() {
    if (ShopMemberRowView* parts = view.get()) {
        UiExtensions::SetObjectActive(parts->upMark.get(), false);
        UiExtensions::SetObjectActive(parts->downMark.get(), true);
    }
}

void ShopMemberRow::ClearCompareMarks() {
    if (ShopMemberRowView* parts = view.get()) {
        UiExtensions::SetObjectActive(parts->upMark.get(), false);
        UiExtensions::SetObjectActive(parts->downMark.get(), false);
    }
}

void ShopMemberRow::SetEquippedMark(bool shown) {
    if (ShopMemberRowView* parts = view.get())
        UiExtensions::SetObjectActive(parts->equippedMark.get(), shown);
}

void ShopMemberRow::ShowKindTwoFit(std::int32_t goodsId, const EquipmentRecord* record) {
    if (record != nullptr)
        ShowGearFit(goodsId, record->GetInt(kMemberWeaponGroupColumn),
                    record->GetInt(kMemberWeaponSlotSetColumn), true);
}

void ShopMemberRow::ShowKindThreeFit(std::int32_t goodsId, const Table11Record* record) {
    if (record != nullptr)
        ShowGearFit(goodsId, record->GetInt(kMemberArmourGroupColumn),
                    record->GetInt(kMemberArmourSlotSetColumn), false);
}

// Shared by weapons and armour, which differ in the record columns read and in the weapon flag.
// Without a character or a preview result, the row stays as it was.
void ShopMemberRow::ShowGearFit(std::int32_t goodsId, std::int32_t groupId, std::int32_t slotSetId,
                                bool weapon) {
    if (character_ == nullptr)
        return;
    const std::optional<GearPreview::Result> preview =
        GearPreview::Preview(*character_, goodsId, groupId, slotSetId, weapon);
    if (!preview)
        return;
    if (!preview->usable) {
        HideMarks();
    } else {
        PlayCheer();
        switch (preview->mark) {
            case GearPreview::Mark::kUp:
                ShowUpMark();
                break;
            case GearPreview::Mark::kDown:
                ShowDownMark();
                break;
            case GearPreview::Mark::kNone:
                ClearCompareMarks();
                break;
            // The up and down marks are left as an earlier call set them, unlike kNone, which
            // hides both.
            case GearPreview::Mark::kUnchanged:
                break;
        }
    }
    // Runs after the switch because being equipped overrides the comparison. For a usable entry
    // with kUp and equipped true, the up mark is switched on, then the equipped mark, and then the
    // up mark is hidden again. The equipped mark is set for unusable entries as well.
    SetEquippedMark(preview->equipped);
    if (preview->equipped)
        ClearCompareMarks();
}

void ShopMemberRow::ShowKindFourFit(std::int32_t goodsId, const AbilityRecord* record) {
    if (record == nullptr || character_ == nullptr)
        return;
    const std::optional<GearPreview::Result> preview =
        GearPreview::PreviewAbility(*character_, goodsId, record->GetInt(kMemberAbilityGroupColumn));
    if (!preview)
        return;
    // Abilities have no better-or-worse comparison: a usable one starts the cheer and leaves the
    // up and down marks alone, while an unusable one hides both.
    if (preview->usable)
        PlayCheer();
    else
        HideMarks();
    SetEquippedMark(preview->equipped);
}

void ShopMemberRow::Update() {
    if (SpriteAnimationRow* animation = sprite.get())
        animation->Tick(true);
}

}  // namespace game
