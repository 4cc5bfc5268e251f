/*
 * Applies and undoes what a worn thing does to its wearer, and answers a few fixed equipment
 * questions. Both equip handlers resolve the thing through TeachingOf, then either add or remove a
 * learned entry or swap commands, with the swap's two ids reversed on removal. Entries are
 * balanced by counting them against the things worn, not by remembering which thing gave which
 * entry, so the handlers depend on the equipment map being current when they run. A command swap
 * ends by handing the character to the command refresh hook.
 */
#include "game/state/party/Variant6ItemLearning.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/data/hooks/CharacterRulesHook.h"
#include "game/data/hooks/CommandRefreshHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EffectKindRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CharacterEquipment.h"
#include "game/state/party/CharacterLearning.h"

namespace game {

namespace {

// Counts complete and incomplete entries alike.
std::int32_t CountEntries(const OwnedCharacter& character, std::int32_t abilityId) {
    return static_cast<std::int32_t>(
        std::count_if(character.Pairs().begin(), character.Pairs().end(), [abilityId](const auto& entry) {
            return entry != nullptr && entry->GetData().FirstId == abilityId;
        }));
}

// The first content record of the kind whose target id is the id; null for none.
const ContentRecord* FirstOfKind(std::int32_t kind, std::int32_t targetId) {
    const auto* records = RecordLookup::All<ContentRecord>();
    if (records == nullptr)
        return nullptr;
    return records->FindFirst([kind, targetId](const ContentRecord& record) {
        return record.GetContentKind() == kind && record.GetTargetId() == targetId;
    });
}

// Without a rules hook the threshold is 0, so an entry at progress 0 no longer counts as
// incomplete and RemoveEntry falls back to the first entry of the ability.
std::int32_t CompletionThreshold() {
    const CharacterRulesHook* rules = ServiceHub::Instance().Hook<CharacterRulesHook>();
    return rules != nullptr ? rules->GetFullValue() : 0;
}

}  // namespace

// Follows the thing to its effect set and on to the set's first effect kind. A break anywhere in
// that chain returns code 0, which matches none of the handled codes, so the callers then do
// nothing.
Variant6ItemLearning::Teaching Variant6ItemLearning::TeachingOf(const OwnedItem& item) {
    if (item.GetKind() != 2 && item.GetKind() != 3) {
        eng::Debug::LogError(fmt::format("Item {} of kind {} teaches nothing: only equipment does",
                                         item.GetId(), item.GetKind()));
        return {};
    }
    const std::int32_t setId = CharacterEquipment::TriggerIdOf(item);
    if (setId == 0)
        return {};
    const EffectSetRecord* set = RecordLookup::Find<EffectSetRecord>(setId);
    if (set == nullptr)
        return {};
    const EffectKindRecord* kind = RecordLookup::Find<EffectKindRecord>(set->GetEffect0Kind());
    if (kind == nullptr)
        return {};
    return Teaching{kind->GetEffectCode(), set->GetEffect0ParamA(), set->GetEffect0ParamB()};
}

bool Variant6ItemLearning::TeachesAbility(const Teaching& teaching) {
    return teaching.code == kTeachCodeA || teaching.code == kTeachCodeB;
}

void Variant6ItemLearning::OnEquipTrigger(OwnedCharacter& character, const OwnedItem& item) {
    const Teaching teaching = TeachingOf(item);
    // The thing must already be in its slot, or it is missing from the count. With two equal
    // copies worn and one entry held, 1 < 2 adds an entry; a repeated call finds 2 < 2 false and
    // adds nothing.
    if (TeachesAbility(teaching)) {
        // The thing and its equal copies worn: one entry each, however often the hook hears of them.
        const auto copies = static_cast<std::int32_t>(std::count_if(
            character.Equipment().begin(), character.Equipment().end(), [&item](const auto& held) {
                return held.second != nullptr && held.second->GetId() == item.GetId();
            }));
        if (CountEntries(character, teaching.first) < copies)
            AddEntry(character, teaching.first);
    } else if (teaching.code == kSwapCode) {
        ReplaceCommand(character, teaching.first, teaching.second);
    }
}

void Variant6ItemLearning::OnUnequipped(OwnedCharacter& character, const OwnedItem& item) {
    const Teaching teaching = TeachingOf(item);
    if (TeachesAbility(teaching)) {
        // The things that still teach the ability once this one is off (it may still sit in its slot).
        std::int32_t stillTeaching = 0;
        for (const auto& [slot, held] : character.Equipment()) {
            // The thing is excluded by address, not by id, so an equal copy in another slot still
            // counts as teaching.
            if (held == nullptr || held.get() == &item)
                continue;
            const Teaching other = TeachingOf(*held);
            if (TeachesAbility(other) && other.first == teaching.first)
                ++stillTeaching;
        }
        // With two copies worn and two entries held, taking one off gives a keep of 1, and 2 > 1
        // removes one entry.
        RemoveEntry(character, teaching.first, stillTeaching);
    } else if (teaching.code == kSwapCode) {
        ReplaceCommand(character, teaching.second, teaching.first);
    }
}

// Does not look for an existing entry; OnEquipTrigger makes that check before calling.
void Variant6ItemLearning::AddEntry(OwnedCharacter& character, std::int32_t abilityId) {
    const ContentRecord* item = CharacterLearning::TeachingItem(abilityId);
    character.Pairs().push_back(
        std::make_shared<IdPairRecord>(RecordLookup::Find<AbilityRecord>(abilityId), item, 0));
}

void Variant6ItemLearning::RemoveEntry(OwnedCharacter& character, std::int32_t abilityId, std::int32_t keep) {
    auto& entries = character.Pairs();
    // Keep must not be negative. A count above it then proves that at least one entry exists, so
    // the second search below succeeds and erase is not handed the end iterator.
    if (CountEntries(character, abilityId) > keep) {
        const std::int32_t threshold = CompletionThreshold();
        const auto ofAbility = [abilityId](const auto& entry) {
            return entry != nullptr && entry->GetData().FirstId == abilityId;
        };
        auto chosen = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) {
            return ofAbility(entry) && entry->GetValue() < threshold;
        });
        if (chosen == entries.end())
            chosen = std::find_if(entries.begin(), entries.end(), ofAbility);
        entries.erase(chosen);
    }
    // The clamping runs even when no entry was removed.
    PartyMemberStatus* parameters = character.GetParameters();
    if (parameters == nullptr)
        return;
    if (parameters->GetMaxHp() < parameters->GetCurrentHp())
        parameters->SetCurrentHp(parameters->GetMaxHp());
    if (parameters->GetCurrentMp() > parameters->GetMaxMp())
        parameters->SetCurrentMp(parameters->GetMaxMp());
}

void Variant6ItemLearning::ReplaceCommand(OwnedCharacter& character, std::int32_t fromId, std::int32_t toId) {
    auto& commands = character.LinkedRecords();
    // The number held is taken before the erase, because that many replacements are appended
    // afterwards: swapping 5 for 9 in 5, 8, 5 gives 8, 9, 9.
    const auto held = std::count_if(commands.begin(), commands.end(), [fromId](const MasterRecord* command) {
        return command != nullptr && command->GetId() == fromId;
    });
    // Both checks come before any change, so an unknown replacement id leaves the list as it was.
    const CommandRecord* replacement = RecordLookup::Find<CommandRecord>(toId);
    if (held == 0 || replacement == nullptr)
        return;
    std::erase_if(commands, [fromId](const MasterRecord* command) {
        return command != nullptr && command->GetId() == fromId;
    });
    for (std::int64_t i = 0; i < held; ++i)
        commands.push_back(replacement);
    const ContentRecord* fromItem = FirstOfKind(kCommandItemKind, fromId);
    const ContentRecord* toItem = FirstOfKind(kCommandItemKind, toId);
    // Replacing with 0 instead of erasing keeps the list's length, so the other items hold their
    // positions, which Variant6CommandOrder turns into places for the special member.
    if (fromItem != nullptr)
        std::replace(character.IdListA().begin(), character.IdListA().end(), fromItem->GetId(),
                     toItem != nullptr ? toItem->GetId() : 0);
    // This comes last because the reordering reads both the command list and the item ids changed
    // above.
    ServiceHub::Instance().GetSideHook<CommandRefreshHook>().Process(character);
}

bool Variant6ItemLearning::IsNotInK1(std::int32_t id) const {
    return std::find(kListK1.begin(), kListK1.end(), id) == kListK1.end();
}

bool Variant6ItemLearning::IsInK2(std::int32_t id) const {
    return std::find(kListK2.begin(), kListK2.end(), id) != kListK2.end();
}

bool Variant6ItemLearning::MatchesLinked(std::int32_t linkedId) const {
    // The cache is filled by the first call and then kept, though the method is const. It stores
    // pointers to the records, so those must outlive this object. If no equipment record is found
    // it stays empty and the next call searches again.
    if (equipmentCache_.empty())
        if (const auto* records = RecordLookup::All<ContentRecord>())
            for (const ContentRecord& record : *records)
                if (record.GetContentKind() == kEquipmentKind)
                    equipmentCache_.push_back(&record);
    for (const ContentRecord* record : equipmentCache_)
        if (record->GetTargetId() == linkedId)
            return IsNotInK1(record->GetId());
    return false;
}

bool Variant6ItemLearning::HasAbility251(const OwnedCharacter& character) const {
    // Progress plays no part: an entry just added at 0 is enough.
    return CountEntries(character, kMarkedAbility) > 0;
}

bool Variant6ItemLearning::HasEquipped310(const OwnedCharacter& character) const {
    return std::any_of(character.Equipment().begin(), character.Equipment().end(), [](const auto& held) {
        return held.second != nullptr && held.second->GetId() == kMarkedThing;
    });
}

}  // namespace game
