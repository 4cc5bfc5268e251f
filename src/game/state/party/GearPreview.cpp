/*
 * Works out what a list of goods shows for an article and how the article would suit a member.
 * ShownRecord may swap an item that teaches an ability for the ability's own article. Preview
 * tries a piece of gear on copies of the member, slot by slot, and compares one parameter before
 * and after, while PreviewAbility tells only whether the ability may be used and is already set.
 * An empty result means that a flags record was not found, which differs from a result that is not
 * usable.
 */
#include "game/state/party/GearPreview.h"

#include <memory>

#include "game/data/hooks/EquipRuleHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/SlotFlagsRecord.h"
#include "game/data/master/TypeFlagsRecord.h"
#include "game/state/owned/EquipRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/ParamRules.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/party/CharacterEquipment.h"
#include "game/state/party/PartyRules.h"

namespace game {

namespace {
// A member of this class kind may take a weapon into either hand.
constexpr std::int32_t kPreviewEitherHandClassKind = 3;
// The article kinds, and the item effect that teaches an ability (with the ability in its column 3).
constexpr std::int32_t kPreviewedItemKind = 1;
constexpr std::int32_t kPreviewedAbilityKind = 4;
constexpr std::int32_t kPreviewTeachEffect = 47;
constexpr int kPreviewEffectTypeColumn = 1;
constexpr int kPreviewEffectTargetColumn = 3;
}  // namespace

// The id is both input and output: it changes only when the taught ability's article is returned,
// so id and record keep naming the same article. Null comes back when the master data is not there
// or has no record of the id.
const ContentRecord* GearPreview::ShownRecord(std::int32_t& itemId) {
    if (!MasterData::HasInstance())
        return nullptr;
    const MasterData& data = *MasterData::Instance();
    const ContentRecord* record = data.Get<ContentRecord>(itemId);
    if (record == nullptr || record->GetContentKind() != kPreviewedItemKind)
        return record;
    const ItemRecord* detail = data.Get<ItemRecord>(record->GetTargetId());
    const EffectSetRecord* effect =
        detail != nullptr ? data.Get<EffectSetRecord>(detail->GetEffectSetId()) : nullptr;
    // Items with no effect record, or with an effect of another type, are shown as they are.
    // Column 3 is read as an ability id only after this test.
    if (effect == nullptr || effect->GetInt(kPreviewEffectTypeColumn) != kPreviewTeachEffect)
        return record;
    const AbilityRecord* ability = data.Get<AbilityRecord>(effect->GetInt(kPreviewEffectTargetColumn));
    // No direct link leads from an ability to its article, so the content table is searched for
    // the first ability article that targets it.
    const RecordDictionary<ContentRecord>* all = data.GetAll<ContentRecord>();
    const ContentRecord* taught =
        ability == nullptr || all == nullptr ? nullptr : all->FindFirst([&](const ContentRecord& candidate) {
            return candidate.GetContentKind() == kPreviewedAbilityKind &&
                   candidate.GetTargetId() == ability->GetId();
        });
    // An article no goods record sells keeps the item.
    if (taught == nullptr)
        return record;
    itemId = taught->GetId();
    return taught;
}

std::optional<GearPreview::Result> GearPreview::Preview(const OwnedCharacter& member, std::int32_t itemId,
                                                        std::int32_t groupId, std::int32_t slotSetId,
                                                        bool weapon) {
    const TypeFlagsRecord* group = RecordLookup::Find<TypeFlagsRecord>(groupId);
    const SlotFlagsRecord* slotSet = RecordLookup::Find<SlotFlagsRecord>(slotSetId);
    if (group == nullptr || slotSet == nullptr)
        return std::nullopt;
    Result result;
    const EquipRuleHook* hook = ServiceHub::Instance().Hook<EquipRuleHook>();
    // Either the group allows the member's job or the hook overrides it for this member and item;
    // the hook is not asked when the group already allows it.
    result.usable = EquipRules::IsAllowed(group, member.GetProgressId()) ||
                    (hook != nullptr && hook->CanEquipOverride(member, itemId));
    if (result.usable) {
        const ContentRecord* record =
            MasterData::HasInstance() ? MasterData::Instance()->Get<ContentRecord>(itemId) : nullptr;
        const std::shared_ptr<OwnedItem> candidate =
            record != nullptr ? PartyRules::CreateOwnedItem(record, 1) : nullptr;
        // One parameter decides the mark, attack for a weapon and defense otherwise; changes to
        // other parameters do not show.
        const ParameterKind compared = weapon ? ParameterKind::Attack : ParameterKind::Defense;
        const bool eitherHand = weapon && member.GetClassKind() == kPreviewEitherHandClassKind;
        for (const std::int32_t slot : EquipRules::GetSlotTypes(slotSet, member.GetClassKind(), eitherHand)) {
            // A slot with nothing to compare against sets the mark to none and the search goes on,
            // so a later slot can still decide it.
            if (candidate == nullptr || CharacterEquipment::InSlot(member, slot) == nullptr) {
                result.mark = Mark::kNone;
                continue;
            }
            // The trial is made on a copy with its own copy of the candidate, so the member keeps
            // its gear and each slot is tried from the member's present state.
            OwnedCharacter copy(member);
            copy.SetEquipment(slot, std::make_shared<OwnedItem>(*candidate));
            const std::int32_t now = ParamRules::GetValue(&member, compared, true);
            const std::int32_t next = ParamRules::GetValue(&copy, compared, true);
            // A gain in any slot settles the mark and ends the search. With attack now at 50, a
            // first slot giving 47 marks down, and a second giving 55 turns that to up. Without a
            // gain, the last slot tried decides.
            if (next > now) {
                result.mark = Mark::kUp;
                break;
            }
            result.mark = next != now ? Mark::kDown : Mark::kNone;
        }
    }
    // Asked whether or not the item is usable, so a worn item is still shown as worn when the
    // rules no longer allow it.
    result.equipped = EquipRules::IsEquipped(&member, itemId);
    return result;
}

std::optional<GearPreview::Result> GearPreview::PreviewAbility(const OwnedCharacter& member,
                                                               std::int32_t itemId, std::int32_t groupId) {
    const TypeFlagsRecord* group = RecordLookup::Find<TypeFlagsRecord>(groupId);
    if (group == nullptr)
        return std::nullopt;
    // No mark is worked out for an ability, so the result keeps its default one.
    Result result;
    result.usable = EquipRules::IsAllowed(group, member.GetProgressId());
    result.equipped = EquipRules::HasKind4Mark(member, itemId);
    return result;
}

}  // namespace game
