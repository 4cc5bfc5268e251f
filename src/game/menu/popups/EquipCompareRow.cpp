/*
 * Fills one member's row of the ability comparison and decides whether its slots can be chosen.
 * Clear wires the slot clicks first; Show then asks AbilitySlotOffer for the member's standing,
 * keeps the answer in canEquip_ and derives the status text, colours, interactability, figure
 * animation and slot icons from it. GetSelectableSlots reads the same flag afterwards, so it is
 * meaningful only after a Show.
 */
#include "game/menu/popups/EquipCompareRow.h"

#include <optional>
#include <utility>

#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/data/master/AbilityRecord.h"
#include "game/menu/popups/EquipSlotRow.h"
#include "game/menu/title/LabelPair.h"
#include "game/menu/title/MemberSlotGroup.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/AbilitySlotOffer.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/SpriteAnimationRow.h"

namespace game {

namespace {
// Gives an empty string for an empty key or while the message table does not exist, so callers can
// pass either on without checking.
std::string CompareRowText(const std::string& key) {
    return MessageTable::HasInstance() && !key.empty() ? MessageTable::Instance()->Get(key, true)
                                                       : std::string();
}
}  // namespace

// Each slot line gets its own copy of the callback. An empty callback is allowed: the click then
// ends in the inner check. Setup adds a listener per call, so a second Clear would make one click
// report twice.
void EquipCompareRow::Clear(SlotCallback onSlotClicked) {
    if (title::LabelPair* pair = labels.get())
        pair->ResetAndShow();
    if (SpriteAnimationRow* figure = sprite.get())
        figure->Reset();
    for (const eng::Ref<popups::EquipSlotRow>& slot : slotRows)
        if (popups::EquipSlotRow* row = slot.get())
            row->Setup([onSlotClicked](popups::EquipSlotRow& clicked) {
                if (onSlotClicked)
                    onSlotClicked(clicked);
            });
}

void EquipCompareRow::Show(const OwnedCharacter& member, std::int32_t itemId,
                           const AbilityRecord& itemRecord) {
    title::LabelPair* pair = labels.get();
    if (pair != nullptr)
        pair->SetFirstText(member.GetName());
    SpriteAnimationRow* figure = sprite.get();
    if (figure != nullptr)
        figure->SetFrame(member.GetCharacterId(), member.GetProgressId(), SpriteAnimationRow::kDefaultKey,
                         nullptr);
    // The name and the figure are already set at this point, so they follow the member even when
    // no standing is found.
    const std::optional<AbilitySlotOffer::Standing> standing =
        AbilitySlotOffer::StandingOf(member, itemId, itemRecord);
    if (!standing)
        return;
    // Must be set before FillSlots, which picks the empty-slot icon by it.
    canEquip_ = *standing == AbilitySlotOffer::Standing::kUsable;
    // A usable member gets an empty status, which also wipes the one left by an earlier Show. A
    // held ability gives the text at place 203, any other standing the one at 202.
    if (pair != nullptr)
        pair->SetSecondText(
            canEquip_
                ? std::string()
                : CompareRowText(MessageKeys::At(
                      *standing == AbilitySlotOffer::Standing::kHeld ? kEquippedPlace : kCannotEquipPlace)));
    SetColors(canEquip_);
    SetSlotsInteractable(canEquip_);
    if (figure != nullptr) {
        if (canEquip_)
            figure->PlaySlowCycle();
        else
            figure->PlayDefault();
    }
    FillSlots(member, itemRecord);
}

// Relies on Slots returning at least one entry per slot line, as the entries are read by the
// line's index; a null line is skipped without shifting the others.
void EquipCompareRow::FillSlots(const OwnedCharacter& member, const AbilityRecord& itemRecord) {
    const std::vector<AbilitySlotOffer::Slot> slots =
        AbilitySlotOffer::Slots(member, itemRecord, slotRows.size());
    for (std::size_t i = 0; i < slotRows.size(); ++i) {
        popups::EquipSlotRow* row = slotRows[i].get();
        if (row == nullptr)
            continue;
        const AbilitySlotOffer::Slot& slot = slots[i];
        // EquipTargetList finds a line again by member id and slot number, and treats a held id of
        // 0 as an empty slot.
        row->characterId = slot.memberId;
        row->equippedItemId = slot.recordId;
        row->slotNumber = slot.number;
        // The text goes in before the icon, because an icon tag in the text can set the icon too
        // and the cases below must have the last word.
        row->SetText(CompareRowText(slot.nameKey));
        switch (slot.icon) {
            case AbilitySlotOffer::Icon::kSameRecord:
                row->SetIcon(GetSameItemIcon());
                break;
            case AbilitySlotOffer::Icon::kEmptySlot:
                row->SetIcon(GetEmptySlotIcon(canEquip_));
                break;
            case AbilitySlotOffer::Icon::kNotUsable:
                row->SetIcon(GetNotUsableIcon());
                break;
            // Keeps whatever icon the line has after SetText.
            case AbilitySlotOffer::Icon::kUnchanged:
                break;
        }
    }
}

// An empty result is what keeps a member who cannot take the item out of the cursor's list. The
// refs point to the row's own lines, not to copies of them.
std::vector<eng::Ref<popups::EquipSlotRow>> EquipCompareRow::GetSelectableSlots() const {
    return canEquip_ ? slotRows : std::vector<eng::Ref<popups::EquipSlotRow>>();
}

void EquipCompareRow::SetColors(bool active) {
    const std::uint32_t colour =
        UiColorTable::Get(active ? UiColorTable::kNormalText : UiColorTable::kDimmed);
    if (title::LabelPair* pair = labels.get()) {
        pair->SetFirstColor(colour);
        pair->SetSecondColor(colour);
    }
    for (const eng::Ref<popups::EquipSlotRow>& slot : slotRows)
        if (popups::EquipSlotRow* row = slot.get())
            row->SetColor(colour);
}

void EquipCompareRow::SetSlotsInteractable(bool on) {
    for (const eng::Ref<popups::EquipSlotRow>& slot : slotRows)
        if (popups::EquipSlotRow* row = slot.get())
            row->SetInteractable(on);
}

eng::Sprite* EquipCompareRow::GetNotUsableIcon() {
    return title::MemberSlotGroup::GetNotUsableIcon();
}

eng::Sprite* EquipCompareRow::GetSameItemIcon() {
    return title::MemberSlotGroup::GetSameRecordIcon();
}

eng::Sprite* EquipCompareRow::GetEmptySlotIcon(bool canEquip) {
    return title::MemberSlotGroup::GetUsableIcon(canEquip);
}

// Runs once per frame to drive the figure's animation.
void EquipCompareRow::Update() {
    if (SpriteAnimationRow* figure = sprite.get())
        figure->Tick(true);
}

}  // namespace game
