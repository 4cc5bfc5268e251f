#include "game/menu/title/MemberSlotGroup.h"

#include <iterator>
#include <memory>

#include "engine/core/Errors.h"
#include "engine/ui/Sprite.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/PairSlotTable.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TypeFlagsRecord.h"
#include "game/menu/title/LabelPair.h"
#include "game/menu/title/SlotEntryView.h"
#include "game/state/owned/EquipRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/SpriteAnimationRow.h"

namespace game::title {

namespace {
eng::Sprite* SlotIcon(const char* key) {
    if (!AssetLoader::HasInstance())
        return nullptr;
    const std::string name = NameMapTable::Instance().GetName<eng::Sprite>(MemberSlotGroup::kIconGroup, key);
    if (name.empty() || !ObjectRegistry::Instance().HasStore() ||
        !ObjectRegistry::Instance().Contains(MemberSlotGroup::kIconGroup, name))
        return nullptr;
    return AssetLoader::Instance()->GetByName<eng::Sprite>(MemberSlotGroup::kIconGroup, name);
}

std::string SlotGroupText(const std::string& key) {
    return MessageTable::HasInstance() && !key.empty() ? MessageTable::Instance()->Get(key, true)
                                                       : std::string();
}

std::string SlotGroupPlaceText(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(MessageKeys::At(place), true)
                                       : std::string();
}

const PairSlotTable* SlotTableOfKind(const OwnedCharacter& member, std::int32_t kind) {
    for (const auto& table : member.SlotTables())
        if (table != nullptr && table->GetKey() == kind)
            return table.get();
    return nullptr;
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
    const TypeFlagsRecord* usability = RecordLookup::Find<TypeFlagsRecord>(target->GetInt(kUsabilityColumn));
    if (usability == nullptr)
        return;
    if (member == nullptr)
        throw eng::NullReferenceException("MemberSlotGroup: no member to fill the block with");
    if (EquipRules::HasLearnedFrom(*member, holderRecordId)) {
        if (pair != nullptr)
            pair->SetSecondText(SlotGroupPlaceText(kHeldPlace));
    } else if (EquipRules::IsAllowed(usability, member->GetProgressId())) {
        if (pair != nullptr)
            pair->SetSecondText("");
        SetAvailableLook(true);
        if (figure != nullptr)
            figure->PlaySlowCycle();
        available_ = true;
        FillEntries(member, holderRecordId, target, usability);
        return;
    } else if (pair != nullptr) {
        pair->SetSecondText(SlotGroupPlaceText(kNotUsablePlace));
    }
    SetAvailableLook(false);
    if (figure != nullptr)
        figure->PlayDefault();
    available_ = false;
    FillEntries(member, holderRecordId, target, usability);
}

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
                                  const AbilityRecord* target, const TypeFlagsRecord* usability) {
    if (member == nullptr)
        throw eng::NullReferenceException("MemberSlotGroup: no member to fill the entries with");
    if (target == nullptr)
        throw eng::NullReferenceException("MemberSlotGroup: no ability to fill the entries for");
    // A member without a table of the ability's kind shows every entry as an empty slot numbered 0.
    const PairSlotTable* table = SlotTableOfKind(*member, target->GetInt(kSlotKindColumn));
    const bool usable = EquipRules::IsAllowed(usability, member->GetProgressId());
    auto slot = table != nullptr ? table->GetSlots().begin() : PairSlotTable::Slots::const_iterator();
    const auto end = table != nullptr ? table->GetSlots().end() : PairSlotTable::Slots::const_iterator();
    for (const eng::Ref<SlotEntryView>& ref : entries) {
        std::int32_t number = 0;
        std::shared_ptr<IdPairRecord> content;
        if (table != nullptr && slot != end) {
            number = slot->first;
            content = slot->second;
            ++slot;
        }
        SlotEntryView* entry = ref.get();
        if (entry == nullptr)
            continue;
        const MasterRecord* item = content != nullptr ? content->GetSecond() : nullptr;
        entry->memberId = member->GetId();
        entry->recordId = item != nullptr ? item->GetId() : 0;
        entry->quantity = number;
        const std::string name = content != nullptr ? content->GetSecondNameKey() : std::string();
        if (!name.empty()) {
            entry->SetText(SlotGroupText(name));
            const MasterRecord* ability = content->GetFirst();
            if (ability != nullptr && ability->GetId() == target->GetId())
                entry->SetIcon(GetSameRecordIcon());
        } else {
            entry->SetText("");
            entry->SetIcon(usable ? GetUsableIcon(available_) : GetNotUsableIcon());
        }
    }
}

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
