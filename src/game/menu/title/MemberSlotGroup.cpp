/*
 * Fills a member's block in an ability screen: name, caption, animated figure and slot entries.
 * Fill asks AbilitySlotOffer how the member stands towards the ability and stores the result in
 * available_, which then steers the colours, the animation, the empty-slot icon and
 * GetAvailableEntries. Reset prepares the parts and links the entries to the group; Fill does
 * neither, so Reset belongs before it.
 */
#include "game/menu/title/MemberSlotGroup.h"

#include <vector>

#include "engine/core/Errors.h"
#include "engine/ui/Sprite.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TypeFlagsRecord.h"
#include "game/menu/title/LabelPair.h"
#include "game/menu/title/SlotEntryView.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/AbilitySlotOffer.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/SpriteAnimationRow.h"

namespace game::title {

namespace {
// Goes from icon key to asset name to loaded sprite. A missing loader, name, store or registered
// asset gives null, so the load is attempted only for a name the registry knows.
eng::Sprite* SlotIcon(const char* key) {
    if (!AssetLoader::HasInstance())
        return nullptr;
    const std::string name = NameMapTable::Instance().GetName<eng::Sprite>(MemberSlotGroup::kIconGroup, key);
    if (name.empty() || !ObjectRegistry::Instance().HasStore() ||
        !ObjectRegistry::Instance().Contains(MemberSlotGroup::kIconGroup, name))
        return nullptr;
    return AssetLoader::Instance()->GetByName<eng::Sprite>(MemberSlotGroup::kIconGroup, name);
}

// An empty key gives an empty text without asking the table, so a slot with no name clears its
// entry's label.
std::string SlotGroupText(const std::string& key) {
    return MessageTable::HasInstance() && !key.empty() ? MessageTable::Instance()->Get(key, true)
                                                       : std::string();
}

// Takes a place in MessageKeys, not a key; At turns it into the key to look up.
std::string SlotGroupPlaceText(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(MessageKeys::At(place), true)
                                       : std::string();
}

}  // namespace

void MemberSlotGroup::Reset() {
    if (LabelPair* pair = labels.get())
        pair->ResetAndShow();
    if (SpriteAnimationRow* figure = sprite.get())
        figure->Reset();
    for (const eng::Ref<SlotEntryView>& entry : entries)
        if (SlotEntryView* view = entry.get())
            view->SetOwner(this);
}

// The name and figure are set before any check, so they change even when the call then throws or
// returns early. A null member clears the name and leaves the figure's frame as it was, and is an
// error only once the ability's usability record has been found.
void MemberSlotGroup::Fill(const OwnedCharacter* member, std::int32_t holderRecordId,
                           const AbilityRecord* target) {
    LabelPair* pair = labels.get();
    if (pair != nullptr)
        pair->SetFirstText(member != nullptr ? member->GetName() : std::string());
    SpriteAnimationRow* figure = sprite.get();
    if (figure != nullptr && member != nullptr)
        figure->SetFrame(member->GetCharacterId(), member->GetProgressId(), SpriteAnimationRow::kDefaultKey,
                         nullptr);
    if (target == nullptr)
        throw eng::NullReferenceException("MemberSlotGroup: no ability to fill the member block for");
    // Without a usability record the second caption, colours, entries and available_ keep what an
    // earlier call gave them.
    if (RecordLookup::Find<TypeFlagsRecord>(target->GetInt(kUsabilityColumn)) == nullptr)
        return;
    if (member == nullptr)
        throw eng::NullReferenceException("MemberSlotGroup: no member to fill the block with");
    const AbilitySlotOffer::Standing standing =
        *AbilitySlotOffer::StandingOf(*member, holderRecordId, *target);
    // Held and not usable each get a caption; usable gets an empty one, which also clears the text
    // left by the previous member.
    if (pair != nullptr)
        pair->SetSecondText(standing == AbilitySlotOffer::Standing::kHeld ? SlotGroupPlaceText(kHeldPlace)
                            : standing == AbilitySlotOffer::Standing::kUsable
                                ? std::string()
                                : SlotGroupPlaceText(kNotUsablePlace));
    // Only kUsable counts as available, so a member who already holds the ability is dimmed too.
    // This must be set before FillEntries, which reads it for the empty-slot icon.
    available_ = standing == AbilitySlotOffer::Standing::kUsable;
    SetAvailableLook(available_);
    if (figure != nullptr) {
        if (available_)
            figure->PlaySlowCycle();
        else
            figure->PlayDefault();
    }
    FillEntries(member, holderRecordId, target, nullptr);
}

// Names, caption and entries share one colour so the whole block reads as available or dimmed. It
// does not change available_ itself.
void MemberSlotGroup::SetAvailableLook(bool available) {
    const std::uint32_t colour =
        UiColorTable::Get(available ? UiColorTable::kNormalText : UiColorTable::kDimmed);
    if (LabelPair* pair = labels.get()) {
        pair->SetFirstColor(colour);
        pair->SetSecondColor(colour);
    }
    for (const eng::Ref<SlotEntryView>& entry : entries)
        if (SlotEntryView* view = entry.get())
            view->SetColor(colour);
}

// The holder's record is the block's concern (its caption); an entry compares its slot with the ability.
void MemberSlotGroup::FillEntries(const OwnedCharacter* member, std::int32_t /*holderRecordId*/,
                                  const AbilityRecord* target, const TypeFlagsRecord* /*usability*/) {
    if (member == nullptr)
        throw eng::NullReferenceException("MemberSlotGroup: no member to fill the entries with");
    if (target == nullptr)
        throw eng::NullReferenceException("MemberSlotGroup: no ability to fill the entries for");
    // Asks for as many slots as there are entries, because the loop pairs slots[i] with
    // entries[i].
    const std::vector<AbilitySlotOffer::Slot> slots =
        AbilitySlotOffer::Slots(*member, *target, entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SlotEntryView* entry = entries[i].get();
        // A missing entry leaves its slot undrawn; later entries keep their own positions.
        if (entry == nullptr)
            continue;
        const AbilitySlotOffer::Slot& slot = slots[i];
        // The entry carries these ids and the quantity along with its look, so they have to be
        // replaced together with the text and icon on each fill.
        entry->memberId = slot.memberId;
        entry->recordId = slot.recordId;
        entry->quantity = slot.number;
        entry->SetText(SlotGroupText(slot.nameKey));
        switch (slot.icon) {
            case AbilitySlotOffer::Icon::kSameRecord:
                entry->SetIcon(GetSameRecordIcon());
                break;
            case AbilitySlotOffer::Icon::kEmptySlot:
                // An empty slot's icon depends on the whole block: the usable icon when the member
                // can take the ability, the unavailable one otherwise.
                entry->SetIcon(GetUsableIcon(available_));
                break;
            case AbilitySlotOffer::Icon::kNotUsable:
                entry->SetIcon(GetNotUsableIcon());
                break;
            // The entry keeps the icon it already had, although its text and ids are new.
            case AbilitySlotOffer::Icon::kUnchanged:
                break;
        }
    }
}

// Returns a copy of the list, so changing it does not alter the group, though the references still
// lead to the same entries. Missing entries are not filtered out, and an unavailable block gives
// an empty list.
std::vector<eng::Ref<SlotEntryView>> MemberSlotGroup::GetAvailableEntries() const {
    return available_ ? entries : std::vector<eng::Ref<SlotEntryView>>();
}

void MemberSlotGroup::TickSprite() {
    if (SpriteAnimationRow* figure = sprite.get())
        figure->Tick(true);
}

eng::Sprite* MemberSlotGroup::GetSameRecordIcon() {
    return SlotIcon(kSameRecordIconKey);
}

eng::Sprite* MemberSlotGroup::GetNotUsableIcon() {
    return SlotIcon(kNotUsableIconKey);
}

eng::Sprite* MemberSlotGroup::GetUsableIcon(bool available) {
    return SlotIcon(available ? kUsableIconKey : kUnavailableIconKey);
}

}  // namespace game::title
