/*
 * Drives one member row of the equip preview: a Preview method reads the article's ids from its
 * detail record, asks GearPreview for a result on the held member, and turns that into a sprite
 * animation and marks. SetCharacter comes first, because without a member the previews return
 * early. The looks build on SetMarks and ShowEquipped, which switch objects of the view, while the
 * sprite is driven separately, so a row lacking one of the two still updates the other.
 */
#include "game/menu/title/EquipPreviewRow.h"

#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/TableRecords.h"
#include "game/menu/title/EquipPreviewRowView.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/GearPreview.h"
#include "game/ui/widgets/SpriteAnimationRow.h"

namespace game::title {

namespace {
// The detail columns naming the equip-group and the slot-set records.
constexpr int kWeaponGroupColumn = 6;
constexpr int kWeaponSlotSetColumn = 7;
constexpr int kArmourGroupColumn = 3;
constexpr int kArmourSlotSetColumn = 4;
constexpr int kAbilityGroupColumn = 16;
}  // namespace

void EquipPreviewRow::Reset() {
    if (EquipPreviewRowView* parts = view.get())
        parts->Reset();
    if (SpriteAnimationRow* animation = sprite.get())
        animation->Reset();
}

// A null member is stored too, but the sprite is then left as it was; later previews return
// without touching the row.
void EquipPreviewRow::SetCharacter(std::shared_ptr<OwnedCharacter> character) {
    character_ = std::move(character);
    if (SpriteAnimationRow* animation = sprite.get(); animation != nullptr && character_ != nullptr)
        animation->SetFrame(character_->GetCharacterId(), character_->GetProgressId(),
                            SpriteAnimationRow::kDefaultKey, nullptr);
}

void EquipPreviewRow::SetMarks(bool better, bool worse) {
    if (EquipPreviewRowView* parts = view.get()) {
        UiExtensions::SetObjectActive(parts->betterMark.get(), better);
        UiExtensions::SetObjectActive(parts->worseMark.get(), worse);
    }
}

void EquipPreviewRow::ShowEquipped(bool shown) {
    if (EquipPreviewRowView* parts = view.get())
        UiExtensions::SetObjectActive(parts->equippedMark.get(), shown);
}

// Besides changing the animation this clears both comparison marks, whereas ShowReady leaves them
// alone. The equipped mark is not touched by either.
void EquipPreviewRow::ShowNeutral() {
    if (SpriteAnimationRow* animation = sprite.get())
        animation->PlayDefault();
    SetMarks(false, false);
}

void EquipPreviewRow::ShowReady() {
    if (SpriteAnimationRow* animation = sprite.get())
        animation->PlaySlowCycle();
}

void EquipPreviewRow::StartWalk() {
    SetMarks(false, false);
    ShowEquipped(false);
    if (SpriteAnimationRow* animation = sprite.get())
        animation->PlayFastCycle();
}

void EquipPreviewRow::ShowBetter() {
    SetMarks(true, false);
}

void EquipPreviewRow::ShowWorse() {
    SetMarks(false, true);
}

void EquipPreviewRow::ShowPlain() {
    SetMarks(false, false);
}

void EquipPreviewRow::ShowCleared() {
    ShowEquipped(false);
    ShowNeutral();
}

// Weapon and armour records keep the group and slot set ids in different columns, so each kind
// reads its own pair before sharing PreviewGear; the final argument tells GearPreview which kind
// it is.
void EquipPreviewRow::PreviewKind2(std::int32_t itemId, const EquipmentRecord* detail) {
    if (detail != nullptr)
        PreviewGear(itemId, detail->GetInt(kWeaponGroupColumn), detail->GetInt(kWeaponSlotSetColumn), true);
}

void EquipPreviewRow::PreviewKind3(std::int32_t itemId, const Table11Record* detail) {
    if (detail != nullptr)
        PreviewGear(itemId, detail->GetInt(kArmourGroupColumn), detail->GetInt(kArmourSlotSetColumn), false);
}

void EquipPreviewRow::PreviewGear(std::int32_t itemId, std::int32_t groupId, std::int32_t slotSetId,
                                  bool weapon) {
    const OwnedCharacter* member = character_.get();
    if (member == nullptr)
        return;
    const std::optional<GearPreview::Result> preview =
        GearPreview::Preview(*member, itemId, groupId, slotSetId, weapon);
    // No result means no change: the row keeps the look and marks of the preview before it.
    if (!preview)
        return;
    if (!preview->usable) {
        ShowNeutral();
    } else {
        // The animation is chosen before the mark, and the two are independent: a usable article
        // marked kDown plays the ready cycle with the worse mark lit.
        ShowReady();
        switch (preview->mark) {
            case GearPreview::Mark::kUp:
                ShowBetter();
                break;
            case GearPreview::Mark::kDown:
                ShowWorse();
                break;
            case GearPreview::Mark::kNone:
                ShowPlain();
                break;
            // Neither mark is switched here, so both stay as they were before this call.
            case GearPreview::Mark::kUnchanged:
                break;
        }
    }
    // This must follow the switch, because an equipped article overrides its outcome: with kUp the
    // better mark is lit first, then ShowPlain clears it and the equipped mark alone remains.
    ShowEquipped(preview->equipped);
    if (preview->equipped)
        ShowPlain();
}

void EquipPreviewRow::PreviewKind4(std::int32_t itemId, const AbilityRecord* detail) {
    const OwnedCharacter* member = character_.get();
    if (detail == nullptr || member == nullptr)
        return;
    // Abilities have a group but no slot set, and the result's mark is not read, so only usability
    // and the equipped state reach the row.
    const std::optional<GearPreview::Result> preview =
        GearPreview::PreviewAbility(*member, itemId, detail->GetInt(kAbilityGroupColumn));
    if (!preview)
        return;
    if (preview->usable)
        ShowReady();
    else
        ShowNeutral();
    ShowEquipped(preview->equipped);
}

void EquipPreviewRow::FitWidth(bool memberPart) {
    EquipPreviewRowView* parts = view.get();
    auto* own = dynamic_cast<eng::RectTransform*>(transform());
    // Both parts are required even though one is measured, so a half-filled view never resizes the
    // row.
    if (parts == nullptr || own == nullptr || !parts->memberPart || !parts->dividerPart)
        return;
    const eng::RectTransform* source = memberPart ? parts->memberPart.get() : parts->dividerPart.get();
    // Only the width is taken over: a row of 300 by 80 with a source 500 wide becomes 500 by 80.
    own->set_sizeDelta({source->sizeDelta().x, own->sizeDelta().y});
}

void EquipPreviewRow::ShowMemberPart(bool member) {
    if (EquipPreviewRowView* parts = view.get()) {
        if (parts->memberPart)
            UiExtensions::SetObjectActive(parts->memberPart->gameObject(), member);
        if (parts->dividerPart)
            UiExtensions::SetObjectActive(parts->dividerPart->gameObject(), !member);
    }
}

void EquipPreviewRow::Update() {
    if (SpriteAnimationRow* animation = sprite.get())
        animation->Tick(true);
}

}  // namespace game::title
