/*
 * Decides whether a character may use a command record, by running a chain of refusals where the
 * first failure ends the check. CanUseCommand asks the record filter and the sealing conditions
 * first, then one test chosen by the command kind, then PassesTail for the use hook, the owned
 * items and the target count. FilterUsableCommands is a separate path over a whole list: it
 * applies the kind rules of PassesKindRule, which CanUseCommand does not call, and lets the list
 * hook cut or reorder the result. Nothing is stored between calls, so an answer holds only for the
 * equipment, conditions and user data of that moment.
 */
#include "game/state/party/CommandRules.h"

#include <algorithm>

#include "game/data/hooks/CommandMatchRule.h"
#include "game/data/hooks/CommandUseHook.h"
#include "game/data/hooks/ItemCommandHookA.h"
#include "game/data/hooks/ItemCommandHookB.h"
#include "game/data/hooks/ListModifyHook.h"
#include "game/data/hooks/RecordFilterHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/SpecialEffectRule.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CommandLinkRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EquipCommandRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/rules/RecordGroups.h"
#include "game/state/owned/ConditionRules.h"
#include "game/state/owned/MenuCommandRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CharacterCommandUser.h"
#include "game/state/party/DataQuery.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {

// Command kinds (int 11).
constexpr std::int32_t kEquipmentPairKind = 1;
constexpr std::int32_t kConditionKind = 3;
constexpr std::int32_t kPartnerKind = 4;
constexpr std::int32_t kEffectRuleKind = 5;
// Effect kinds (the ability's int 4) with rules of their own.
constexpr std::int32_t kGuardedEffect = 605;
constexpr std::int32_t kItemLinkedEffect = 610;
constexpr std::int32_t kSpecialEffect = 615;
// The conditions under which a guarded effect is refused.
constexpr std::int32_t kGuardConditionA = 621;
constexpr std::int32_t kGuardConditionB = 684;
// Use kind 2: the command is used from owned entries; entry rule 1 takes any owned entry.
constexpr std::int32_t kOwnedEntryUse = 2;
constexpr std::int32_t kAnyEntryRule = 1;
// A target rule that needs more than one target, and the item kind an equipment command slot holds.
constexpr std::int32_t kSeveralTargetsRule = 12;
constexpr std::int32_t kSlotCommandItemKind = 2;

// Null when no ability record has the id in the command's int 8. Callers read that as a command
// without an ability, not as an error.
const AbilityRecord* EffectOf(const MasterRecord& command) {
    return RecordLookup::Find<AbilityRecord>(command.GetInt(CommandRules::kEffectColumn));
}

// Null both for a missing character and for one without parameters, so HoldsCondition answers
// false for either.
const CharacterParameter::ConditionList* ConditionsOf(const OwnedCharacter* character) {
    if (character == nullptr)
        return nullptr;
    const PartyMemberStatus* status = character->GetParameters();
    return status != nullptr ? &status->Conditions() : nullptr;
}

template <class Test>
bool HoldsCondition(const OwnedCharacter* character, Test test) {
    const CharacterParameter::ConditionList* conditions = ConditionsOf(character);
    return conditions != nullptr &&
           std::any_of(conditions->begin(), conditions->end(), [&test](const ConditionRecord* condition) {
               return condition != nullptr && test(*condition);
           });
}

// The first link row of the kind whose target is the id; null when none (or the table is not loaded).
const CommandLinkRecord* FirstLink(std::int32_t linkKind, std::int32_t targetId) {
    const RecordDictionary<CommandLinkRecord>* links = RecordLookup::All<CommandLinkRecord>();
    if (links == nullptr)
        return nullptr;
    // Table order decides when several rows share the kind and target: later matches are never
    // seen.
    for (const CommandLinkRecord& link : *links)
        if (link.GetLinkKind() == linkKind && link.GetTargetId() == targetId)
            return &link;
    return nullptr;
}

// Whether the hook's link test lets some equipped item through; every item is asked.
template <class Hook>
bool AnyEquippedItemAccepted(const OwnedCharacter& character, const Hook& hook) {
    bool accepted = false;
    for (const auto& [slot, item] : character.Equipment()) {
        const ContentRecord* record = item != nullptr ? item->GetItemRecord() : nullptr;
        if (record == nullptr)
            continue;
        // An item without a link row is still put to the hook, with link id 0, so the hook decides
        // what an unlinked item means.
        const CommandLinkRecord* link = FirstLink(CommandLinkRecord::kItemLink, record->GetId());
        if (hook.AcceptsLink(link != nullptr ? link->GetId() : 0))
            accepted = true;
    }
    return accepted;
}

}  // namespace

// Cheap refusals that hold for any kind come before the kind's own test, and PassesTail runs last
// for every kind that got through. The targets matter to the partner test and to the tail, the
// candidates only to the tail.
bool CommandRules::CanUseCommand(const OwnedCharacter* character, const MasterRecord* command,
                                 const CharacterList& targets, const ItemList& candidates) {
    if (character == nullptr || command == nullptr)
        return false;
    // The variant's record rule may hold a record back from a character (by its saved values).
    const auto* filter = ServiceHub::Instance().Hook<RecordFilterHook>();
    // Without a filter hook no record is held back here.
    if (filter != nullptr && !filter->Accepts(*character, command))
        return false;
    // A condition the command's link owner links seals it, whatever its kind.
    const RecordGroups::IdList sealing = RecordGroups::GetLinkedIds(command->GetInt(kLinkOwnerColumn));
    // The match is on the condition record's id, while the guard in PassesKindRule compares
    // GetConditionId; the two are not interchangeable.
    if (HoldsCondition(character, [&sealing](const ConditionRecord& condition) {
            return std::find(sealing.begin(), sealing.end(), condition.GetId()) != sealing.end();
        }))
        return false;
    // Kinds 1 and 4 replace PassesByEffect rather than add to it, so their commands are not tested
    // against the reserved ids or the item hooks. Kinds 3 and 5 have no case here and take the
    // default; their condition rules are applied through FilterUsableCommands.
    switch (command->GetInt(kCommandKindColumn)) {
        case kEquipmentPairKind:
            if (!HasEquipmentPair(character, command))
                return false;
            break;
        case kPartnerKind:
            if (!ArePartnersAble(command, targets))
                return false;
            break;
        default:
            if (!PassesByEffect(*character, *command))
                return false;
            break;
    }
    return PassesTail(*character, *command, targets, candidates);
}

bool CommandRules::PassesByEffect(const OwnedCharacter& character, const MasterRecord& command) {
    // The reserved list is searched for the id of the link row, not for that of the command. If
    // link row 12 targets command 80, then a reserved 12 blocks command 80, while a reserved 80
    // does not. A command without a link row cannot be blocked this way.
    if (const CommandLinkRecord* blocked = FirstLink(CommandLinkRecord::kCommandLink, command.GetId())) {
        const UserDataManager::IdList& ids = UserDataManager::Instance().ReservedIds();
        if (std::find(ids.begin(), ids.end(), blocked->GetId()) != ids.end())
            return false;
    }
    const AbilityRecord* effect = EffectOf(command);
    const std::int32_t effectKind = effect != nullptr ? effect->GetActionKind() : 0;
    const ServiceHub& hub = ServiceHub::Instance();
    // The order settles which hook answers: effect kind 610 goes to hook B even if hook A would
    // also accept the command, and a command hook A accepts never reaches the special effect rule.
    // In both item cases one accepted equipped item is enough, and a character with nothing
    // equipped is refused.
    if (effectKind == kItemLinkedEffect)
        return AnyEquippedItemAccepted(character, hub.GetSideHook<ItemCommandHookB>());
    const ItemCommandHookA& itemHook = hub.GetSideHook<ItemCommandHookA>();
    if (itemHook.AcceptsCommand(&command))
        return AnyEquippedItemAccepted(character, itemHook);
    // Outside a battle the variant's rule alone decides the special effect.
    if (effectKind == kSpecialEffect)
        return hub.GetSideHook<SpecialEffectRule>().IsAllowed();
    return true;
}

// The use hook can refuse any command here. After it, a command of use kind 2 is judged by the
// items behind it and any other by its number of targets, so the target count rule is not applied
// to use kind 2.
bool CommandRules::PassesTail(const OwnedCharacter& character, const MasterRecord& command,
                              const CharacterList& targets, const ItemList& candidates) {
    if (!ServiceHub::Instance().GetSideHook<CommandUseHook>().CheckUse(character, command, targets))
        return false;
    const AbilityRecord* effect = EffectOf(command);
    if (command.GetInt(kUseKindColumn) == kOwnedEntryUse) {
        const CharacterCommandUser user(character);
        // With an entry rule other than 1 the character's own equipment has to match and the
        // candidates are ignored. When the variant restricts matches, the last argument changes to
        // true and command 7 passes without any match.
        if (command.GetInt(kEntryRuleColumn) != kAnyEntryRule) {
            if (!ServiceHub::Instance().GetSideHook<CommandMatchRule>().RestrictsCommandMatches())
                return MenuCommandRules::HasMatchingEquipment(&command, user, false);
            return command.GetId() == kSpecialCommandId ||
                   MenuCommandRules::HasMatchingEquipment(&command, user, true);
        }
        const bool found = !DataQuery::SelectForCommand(character, &command, candidates).Empty();
        // A command without an ability record has a second way to pass: even if the selection is
        // empty, a free or fillable slot pane is enough.
        if (effect == nullptr)
            return found || HasAvailableSlotEntry(character, candidates);
        return found;
    }
    // Only a count of exactly one fails under scope 12. An empty target list passes, as do two or
    // more targets.
    return !(effect != nullptr && effect->GetTargetScope() == kSeveralTargetsRule && targets.size() == 1);
}

// Kinds 3 and 5 are opposites over the same pair of ids. With int 12 = 30 and int 13 = 31, a
// character holding condition record 30 passes a kind 3 command and fails a kind 5 one. A missing
// character holds no conditions, so it fails kind 3 and passes kind 5.
bool CommandRules::PassesKindRule(const OwnedCharacter* character, const MasterRecord* command) {
    if (command == nullptr)
        return false;
    switch (command->GetInt(kCommandKindColumn)) {
        case kConditionKind:
            return HoldsPartnerCondition(character, command);
        case kEffectRuleKind: {
            const AbilityRecord* effect = EffectOf(*command);
            if (effect != nullptr && effect->GetActionKind() == kGuardedEffect &&
                HoldsCondition(character, [](const ConditionRecord& condition) {
                    return condition.GetConditionId() == kGuardConditionA ||
                           condition.GetConditionId() == kGuardConditionB;
                }))
                return false;
            return !HoldsPartnerCondition(character, command);
        }
        default:
            return true;
    }
}

bool CommandRules::HoldsPartnerCondition(const OwnedCharacter* character, const MasterRecord* command) {
    if (command == nullptr)
        return false;
    const std::int32_t a = command->GetInt(kPartnerColumnA);
    const std::int32_t b = command->GetInt(kPartnerColumnB);
    return HoldsCondition(character, [a, b](const ConditionRecord& condition) {
        return condition.GetId() == a || condition.GetId() == b;
    });
}

// Builds the list of commands the equipped items grant, then requires both named ones to be in it.
// With int 12 = 40 and int 13 = 0, one item granting 40 is enough; with both at 0 the test passes
// even with nothing equipped.
bool CommandRules::HasEquipmentPair(const OwnedCharacter* character, const MasterRecord* command) {
    if (!MasterData::HasInstance() || character == nullptr || command == nullptr)
        return false;
    const RecordDictionary<EquipCommandRecord>* table = RecordLookup::All<EquipCommandRecord>();
    std::vector<std::int32_t> granted;
    for (const auto& [slot, item] : character->Equipment()) {
        const ContentRecord* record = item != nullptr ? item->GetItemRecord() : nullptr;
        if (record == nullptr || table == nullptr)
            continue;
        for (const EquipCommandRecord& row : *table)
            if (row.GetItemId() == record->GetId()) {
                // An item grants at most one command: its first table row ends the search, even
                // when that row names command 0 and so grants nothing.
                if (row.GetCommandId() != 0)
                    granted.push_back(row.GetCommandId());
                break;
            }
    }
    const auto grants = [&granted](std::int32_t id) {
        return std::find(granted.begin(), granted.end(), id) != granted.end();
    };
    const std::int32_t a = command->GetInt(kPartnerColumnA);
    const std::int32_t b = command->GetInt(kPartnerColumnB);
    if (a != 0 && !grants(a))
        return false;
    return b == 0 || grants(b);
}

// Unlike HasEquipmentPair, 0 is not skipped: it is looked up as a character number like any other,
// and a number not found fails the test. Both columns may name the same character.
bool CommandRules::ArePartnersAble(const MasterRecord* command, const CharacterList& characters) {
    if (command == nullptr)
        return false;
    const auto find = [&characters](std::int32_t id) -> const OwnedCharacter* {
        for (const OwnedCharacter* character : characters)
            if (character != nullptr && character->GetCharacterId() == id)
                return character;
        return nullptr;
    };
    const auto able = [](const OwnedCharacter* character) {
        if (character == nullptr)
            return false;
        const PartyMemberStatus* status = character->GetParameters();
        // A partner without parameters has no conditions to disable it and counts as able.
        return status == nullptr || !ConditionRules::IsDisabled(*status);
    };
    return able(find(command->GetInt(kPartnerColumnA))) && able(find(command->GetInt(kPartnerColumnB)));
}

// One pane is enough, and the first that qualifies ends the search. Pane id 0 is passed over, so a
// list that is empty or holds only zeros answers false.
bool CommandRules::HasAvailableSlotEntry(const OwnedCharacter& character, const ItemList& candidates) {
    for (std::int32_t slot : ConfigManager::GetSlotPaneIds()) {
        if (slot == 0)
            continue;
        const auto found = character.Equipment().find(slot);
        if (found == character.Equipment().end() || found->second == nullptr ||
            found->second->GetKind() != kSlotCommandItemKind)
            return true;
        // The slot already holds a kind 2 item, so it counts only if FindByKind offers something
        // this character could equip there instead.
        if (!DataQuery::FindByKind(candidates, slot, character).empty())
            return true;
    }
    return false;
}

bool CommandRules::PassesKindCheck(const OwnedCharacter* character, const MasterRecord* command) {
    if (command == nullptr)
        return false;
    // An answer from the hook is final, false included; PassesKindRule is asked only when the hook
    // gives none. The null check above must stay first because the command is dereferenced for the
    // hook.
    if (std::optional<bool> answer =
            ServiceHub::Instance().GetSideHook<CommandUseHook>().CheckKind(character, *command))
        return *answer;
    return PassesKindRule(character, command);
}

// Null commands are dropped by the kind check, which is why the records in the kept list can be
// dereferenced below without another test.
std::vector<const MasterRecord*> CommandRules::FilterUsableCommands(
    const OwnedCharacter* character, const std::vector<const MasterRecord*>& commands) {
    std::vector<const MasterRecord*> kept;
    for (const MasterRecord* command : commands)
        if (PassesKindCheck(character, command))
            kept.push_back(command);
    const ListModifyHook* hook = ServiceHub::Instance().Hook<ListModifyHook>();
    if (hook == nullptr)
        return kept;
    // The list hook works on ids: its answer is mapped back onto the kept records, in its order.
    std::vector<std::int32_t> ids;
    for (const MasterRecord* command : kept)
        ids.push_back(command->GetId());
    // A missing character is passed to the list hook as progress id 0.
    const std::vector<std::int32_t> filtered =
        hook->Filter(character != nullptr ? character->GetProgressId() : 0, ids);
    std::vector<const MasterRecord*> answer;
    // Ids the hook adds that were not kept are dropped, so it cannot bring back a refused command.
    // From kept ids 5, 8, 9 and an answer of 9, 5, 77, the result is the records 9 and 5. An id
    // answered twice yields its record twice.
    for (std::int32_t id : filtered) {
        const auto found =
            std::find_if(kept.begin(), kept.end(), [id](const MasterRecord* c) { return c->GetId() == id; });
        if (found != kept.end())
            answer.push_back(*found);
    }
    return answer;
}

}  // namespace game
