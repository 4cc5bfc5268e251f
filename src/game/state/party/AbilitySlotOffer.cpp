/*
 * Answers two questions about offering an ability to a party member: how the member stands towards
 * it, and what the member's slots of the ability's kind hold now. Both read the usability record
 * named by the target and test it against the member's progress id. The slot rows are filled in
 * the table's own order and always number exactly the count asked for.
 */
#include "game/state/party/AbilitySlotOffer.h"

#include <memory>

#include "game/data/master/AbilityRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/PairSlotTable.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TypeFlagsRecord.h"
#include "game/state/owned/EquipRules.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {

namespace {
const PairSlotTable* OfferSlotTableOfKind(const OwnedCharacter& member, std::int32_t kind) {
    // Null tables are skipped, and the first one with the matching key is taken.
    for (const auto& table : member.SlotTables())
        if (table != nullptr && table->GetKey() == kind)
            return table.get();
    return nullptr;
}
}  // namespace

std::optional<AbilitySlotOffer::Standing> AbilitySlotOffer::StandingOf(const OwnedCharacter& member,
                                                                       std::int32_t holderRecordId,
                                                                       const AbilityRecord& target) {
    const TypeFlagsRecord* usability = RecordLookup::Find<TypeFlagsRecord>(target.GetInt(kUsabilityColumn));
    // Without a usability record there is no standing at all, even for a member who has already
    // learned from the holder record.
    if (usability == nullptr)
        return std::nullopt;
    // Having learned comes before usability, so such a member is reported as held even where the
    // ability would not be allowed.
    if (EquipRules::HasLearnedFrom(member, holderRecordId))
        return Standing::kHeld;
    return EquipRules::IsAllowed(usability, member.GetProgressId()) ? Standing::kUsable
                                                                    : Standing::kNotUsable;
}

std::vector<AbilitySlotOffer::Slot> AbilitySlotOffer::Slots(const OwnedCharacter& member,
                                                            const AbilityRecord& target, std::size_t count) {
    const TypeFlagsRecord* usability = RecordLookup::Find<TypeFlagsRecord>(target.GetInt(kUsabilityColumn));
    // Here a missing usability record simply counts as not usable, unlike in StandingOf, where it
    // gives no answer.
    const bool usable = usability != nullptr && EquipRules::IsAllowed(usability, member.GetProgressId());
    const PairSlotTable* table = OfferSlotTableOfKind(member, target.GetInt(kSlotKindColumn));
    // Without a table both iterators are empty placeholders; the table test in the loop condition
    // comes first and keeps them from being compared or read.
    auto slot = table != nullptr ? table->GetSlots().begin() : PairSlotTable::Slots::const_iterator();
    const auto end = table != nullptr ? table->GetSlots().end() : PairSlotTable::Slots::const_iterator();
    std::vector<Slot> slots(count);
    for (Slot& shown : slots) {
        std::shared_ptr<IdPairRecord> content;
        // Rows beyond the last slot keep their initial number and have no content. With two slots
        // and a count of four, the last two rows are drawn as empty ones; with more slots than
        // rows, the rest are left out.
        if (table != nullptr && slot != end) {
            shown.number = slot->first;
            content = slot->second;
            ++slot;
        }
        const MasterRecord* item = content != nullptr ? content->GetSecond() : nullptr;
        shown.memberId = member.GetId();
        shown.recordId = item != nullptr ? item->GetId() : 0;
        shown.nameKey = content != nullptr ? content->GetSecondNameKey() : std::string();
        // A name key can only come from content, so content is not null in this branch. The record
        // id plays no part in the choice: a row without a name key gets an empty-row icon even if
        // its id is set.
        if (!shown.nameKey.empty()) {
            const MasterRecord* ability = content->GetFirst();
            shown.icon = ability != nullptr && ability->GetId() == target.GetId() ? Icon::kSameRecord
                                                                                  : Icon::kUnchanged;
        } else {
            shown.icon = usable ? Icon::kEmptySlot : Icon::kNotUsable;
        }
    }
    return slots;
}

}  // namespace game
