// The half of the party rules that decides whether an owned item can be used outside battle, on whom, and
// what using it does.
#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/data/hooks/PartyValueHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EffectKindRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CharacterLearning.h"
#include "game/state/party/ItemUseSeams.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/MessageTable.h"

namespace game {

namespace {

// The parameter kinds a restoring effect names in its second parameter.
constexpr std::int32_t kHitPoints = 2;
constexpr std::int32_t kMagicPoints = 3;

// The entry's own detail record is preferred; failing that, the linked id of its catalogue record
// is looked up. Null when neither leads to a record, so callers must check.
const ItemRecord* DetailOf(const OwnedItem& entry) {
    if (const ItemRecord* detail = entry.GetKindOneDetail())
        return detail;
    const ContentRecord* content = entry.GetItemRecord();
    return content != nullptr ? RecordLookup::Find<ItemRecord>(content->GetTargetId()) : nullptr;
}

// The answer 0 covers both an entry without a detail record and a detail record that names no
// effect set.
std::int32_t SetIdOf(const OwnedItem& entry) {
    const ItemRecord* detail = DetailOf(entry);
    return detail != nullptr ? detail->GetEffectSetId() : 0;
}

// An id of 0 and an id without a record both come back as null, so callers need a single test for
// "nothing to use".
const EffectSetRecord* SetOf(const OwnedItem& entry) {
    const std::int32_t setId = SetIdOf(entry);
    return setId != 0 ? RecordLookup::Find<EffectSetRecord>(setId) : nullptr;
}

// The first owned entry of the item with at least one copy; none otherwise.
std::shared_ptr<OwnedItem> OwnedEntry(std::int32_t itemId) {
    // Id 0 is refused before the list is built. Below, the first entry with the id decides alone:
    // if its count is 0 the answer is null and later entries are not looked at.
    if (itemId == 0)
        return nullptr;
    for (const auto& item : UserDataManager::Instance().GetItemsA())
        if (item != nullptr && item->GetId() == itemId)
            return item->GetCount() > 0 ? item : nullptr;
    return nullptr;
}

// The pointer is borrowed from the character list, which keeps ownership, so it should be used at
// once and not stored.
OwnedCharacter* LiveCharacter(std::int32_t characterId) {
    for (const auto& character : UserDataManager::Instance().GetCharacterList())
        if (character != nullptr && character->GetId() == characterId)
            return character.get();
    return nullptr;
}

bool Knows(const OwnedCharacter& character, std::int32_t abilityId) {
    return std::any_of(character.Pairs().begin(), character.Pairs().end(), [abilityId](const auto& entry) {
        return entry != nullptr && entry->GetData().FirstId == abilityId;
    });
}

// The live characters standing in the party formation, in formation order.
std::vector<OwnedCharacter*> PartyMembers() {
    // The formation supplies only ids and order; each id is resolved again through LiveCharacter,
    // so that callers work on the character in the list. Ids without a live character and inactive
    // characters drop out.
    std::vector<OwnedCharacter*> members;
    for (const auto& copy : UserDataManager::Instance().GetPartyCharacters())
        if (copy != nullptr)
            if (OwnedCharacter* live = LiveCharacter(copy->GetId()); live != nullptr && live->IsActive())
                members.push_back(live);
    return members;
}

// A missing kind record gives -1, which stays distinct from a code of 0 held by a record.
// GetEffectHandlers builds nothing for either.
std::int32_t HandlerKindOf(std::int32_t effectKindId) {
    const EffectKindRecord* kind = RecordLookup::Find<EffectKindRecord>(effectKindId);
    return kind != nullptr ? kind->GetEffectCode() : -1;
}

// A restoring effect on a parameter already at its top cannot change it; any other effect may.
bool SlotMayChange(const OwnedCharacter& character, std::int32_t handlerKind, std::int32_t parameter) {
    if (handlerKind != PartyRules::kRestoringHandler)
        return true;
    // Without a status there are no current and maximum values to compare, so a restoring effect
    // counts as unable to change anything.
    const PartyMemberStatus* status = character.GetParameters();
    if (status == nullptr)
        return false;
    // At 80 of 100 hit points the effect may help; at 100 of 100 it cannot. Magic points follow
    // the same rule below, and other parameters pass, leaving the decision to the handler's
    // outcome.
    if (parameter == kHitPoints)
        return status->GetCurrentHp() < status->GetMaxHp();
    if (parameter == kMagicPoints)
        return status->GetCurrentMp() < status->GetMaxMp();
    return true;
}

}  // namespace

bool PartyRules::IsUsableInField(const OwnedItem* entry) {
    if (entry == nullptr)
        return false;
    if (SetIdOf(*entry) == 0 && entry->GetKind() == 1)
        return false;
    const auto& blocked = UserDataManager::Instance().IntListA();
    if (std::find(blocked.begin(), blocked.end(), entry->GetId()) != blocked.end())
        return false;
    const EffectSetRecord* set = SetOf(*entry);
    // An item whose effect set is missing has nothing to do: it is not offered.
    if (set == nullptr)
        return false;
    const std::int32_t type = set->GetEffectKindId(0);
    // Effects other than learning need no further test here; whether they would do something for a
    // given character is left to IsUsableOn. A learner of 0 stands for every member, so there is
    // no single character to look for.
    if (type != kLearnType || set->GetEffectParameter(0, 0) == 0)
        return true;
    const std::int32_t learner = set->GetEffectParameter(0, 0);
    // The first party member with the learner's record settles the answer, and later ones with the
    // same record are not asked. With no such member in the formation the item is not usable.
    for (OwnedCharacter* member : PartyMembers())
        if (member->GetCharacterId() == learner)
            return !Knows(*member, set->GetEffectParameter(0, 1));
    return false;
}

bool PartyRules::IsUsableOn(std::int32_t itemId, std::int32_t characterId) {
    const std::shared_ptr<OwnedItem> entry = OwnedEntry(itemId);
    if (entry == nullptr)
        return false;
    const EffectSetRecord* set = SetOf(*entry);
    if (set == nullptr)
        return false;
    // Whether a learning item serves one member is the variant's question, asked even for a character the
    // party does not hold.
    if (set->GetEffectKindId(0) == kLearnType)
        return IsUsableByHook(itemId, characterId);
    // Only the handler path needs a live character, since the effects are tried against its
    // current values.
    OwnedCharacter* character = LiveCharacter(characterId);
    if (character == nullptr)
        return false;
    return IsEffectApplicable(*character, *entry, *set);
}

bool PartyRules::IsUsableByHook(std::int32_t itemId, std::int32_t characterId) {
    const PartyValueHook* hook = ServiceHub::Instance().Hook<PartyValueHook>();
    return hook != nullptr && hook->TestPair(itemId, characterId);
}

bool PartyRules::CanLearnFrom(std::int32_t itemId, std::int32_t characterId) {
    const std::shared_ptr<OwnedItem> entry = OwnedEntry(itemId);
    const EffectSetRecord* set = entry != nullptr ? SetOf(*entry) : nullptr;
    const OwnedCharacter* character = LiveCharacter(characterId);
    // Tests run left to right, so the set and the character are known to exist before the ability
    // is read from one and searched in the other.
    return set != nullptr && character != nullptr && set->GetEffectKindId(0) == kLearnType &&
           !Knows(*character, set->GetEffectParameter(0, 1));
}

bool PartyRules::IsEffectApplicable(OwnedCharacter& character, const OwnedItem& entry,
                                    const EffectSetRecord& set) {
    // Looks at the first effect only and answers before any handler is made, so this kind is
    // usable even while no handler factory is installed.
    if (set.GetEffectKindId(0) == kAlwaysUsableType)
        return true;
    std::vector<bool> flags;
    bool anyPasses = false;
    for (int effect = 0; effect < EffectSetRecord::kMaxEffects; ++effect) {
        if (!set.HasEffect(effect))
            continue;
        const std::int32_t handlerKind = HandlerKindOf(set.GetEffectKindId(effect));
        if (handlerKind == 0)
            continue;
        const bool passes = SlotMayChange(character, handlerKind, set.GetEffectParameter(effect, 1));
        flags.push_back(passes);
        anyPasses = anyPasses || passes;
    }
    // Cheap test before building handlers: an item whose one effect restores hit points, used on a
    // character at 100 of 100, is refused here.
    if (!anyPasses)
        return false;
    HandlerList handlers = GetEffectHandlers(set.GetId());
    if (handlers.empty())
        return false;
    for (std::size_t i = 0; i < handlers.size() && i < flags.size(); ++i) {
        if (!flags[i])
            continue;
        // The outcome is read after Prepare, which must run first for this character and entry.
        // Finish is left out because this is only a question; UseItem calls both. One handler
        // reporting a change is enough.
        handlers[i]->Prepare(character, entry);
        if (handlers[i]->GetOutcome() != ItemEffectHandler::kNoChange)
            return true;
    }
    return false;
}

PartyRules::HandlerList PartyRules::GetEffectHandlers(std::int32_t setId, std::int32_t level) {
    HandlerList handlers;
    const EffectSetRecord* set = RecordLookup::Find<EffectSetRecord>(setId);
    // The factory comes from ItemUseSeams and may be unset; the empty list returned then makes
    // IsEffectApplicable and UseItem answer false for effects that need handlers.
    const auto& create = ItemUseSeams::Current().createHandler;
    if (set == nullptr || !create)
        return handlers;
    for (int effect = 0; effect < EffectSetRecord::kMaxEffects; ++effect) {
        if (!set->HasEffect(effect))
            continue;
        const std::int32_t handlerKind = HandlerKindOf(set->GetEffectKindId(effect));
        if (handlerKind <= 0)
            continue;
        // The factory may return null, and that effect is then left out. Handler codes 1, 0 and 3
        // therefore give at most two handlers, in effect order.
        if (auto handler =
                create(handlerKind, set->GetEffectParameter(effect, 0), set->GetEffectParameter(effect, 1),
                       set->GetEffectParameter(effect, 2), level))
            handlers.push_back(std::move(handler));
    }
    return handlers;
}

void PartyRules::ConsumeOne(std::int32_t itemId) {
    StoredItemList& items = Access().GetItems();
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (it->ItemId != itemId)
            continue;
        // The count is lowered before the test: 3 becomes 2 and the entry stays, 1 becomes 0 and
        // the entry goes. The loop must end right after the erase, which may invalidate the
        // iterator. An id that is not in the list changes nothing.
        if (--it->Count <= 0)
            items.erase(it);
        return;
    }
}

bool PartyRules::UseItem(std::int32_t itemId, std::span<const std::int32_t> characterIds) {
    const std::shared_ptr<OwnedItem> entry = OwnedEntry(itemId);
    if (entry == nullptr)
        return false;
    // All targets are resolved before anything is applied, so one unknown id among three cancels
    // the whole use and leaves the other two characters and the item count untouched.
    std::vector<OwnedCharacter*> targets;
    for (const std::int32_t id : characterIds) {
        OwnedCharacter* character = LiveCharacter(id);
        if (character == nullptr) {
            eng::Debug::LogError(
                fmt::format("PartyRules: no character has id {}; item {} is not used", id, itemId));
            return false;
        }
        targets.push_back(character);
    }
    const EffectSetRecord* set = SetOf(*entry);
    if (set == nullptr) {
        eng::Debug::LogError(fmt::format("PartyRules: item {} has no effect set; it is not used", itemId));
        return false;
    }
    if (set->GetEffectKindId(0) == kLearnType) {
        for (OwnedCharacter* target : targets)
            if (!Knows(*target, set->GetEffectParameter(0, 1)))
                CharacterLearning::AddLearnEntry(target->GetId(), set->GetEffectParameter(0, 1));
    } else {
        HandlerList handlers = GetEffectHandlers(set->GetId());
        // Returning here skips ConsumeOne, so an item that yields no handler keeps its copy.
        if (handlers.empty())
            return false;
        for (OwnedCharacter* target : targets)
            for (const auto& handler : handlers) {
                // Each handler is prepared and finished before the next starts, so with two
                // effects and two targets the second effect meets the first target as the first
                // effect left it. The same handler objects serve every target, which is why
                // Prepare runs again for each.
                handler->Prepare(*target, *entry);
                handler->Finish();
            }
    }
    // One use costs one copy however many targets were given: three characters healed by a stack
    // of 5 leave 4.
    ConsumeOne(itemId);
    return true;
}

void PartyRules::UseLearnItem(std::int32_t itemId, const std::function<void(bool)>& callback) {
    const auto answer = [&callback](bool used) {
        // An empty std::function throws when called, so a caller that wants no answer may pass one
        // only because of this check.
        if (callback)
            callback(used);
    };
    const std::shared_ptr<OwnedItem> entry = OwnedEntry(itemId);
    const EffectSetRecord* set = entry != nullptr ? SetOf(*entry) : nullptr;
    if (set == nullptr) {
        answer(false);
        return;
    }
    if (set->GetEffectKindId(0) == kLearnType) {
        const std::int32_t learnerRecord = set->GetEffectParameter(0, 0);
        const std::int32_t ability = set->GetEffectParameter(0, 1);
        std::vector<OwnedCharacter*> learners;
        // Learner 0 takes the active formation members. Any other value searches the whole
        // character list, in the party or not, and stops at the first match, so at most one
        // character learns.
        if (learnerRecord == 0) {
            learners = PartyMembers();
        } else {
            for (const auto& character : UserDataManager::Instance().GetCharacterList())
                if (character != nullptr && character->GetCharacterId() == learnerRecord) {
                    learners.push_back(character.get());
                    break;
                }
        }
        // No one to teach: nothing is learned and the copy is kept.
        if (learners.empty()) {
            answer(false);
            return;
        }
        // A member who knows the ability already is passed over.
        for (OwnedCharacter* learner : learners)
            if (!Knows(*learner, ability))
                CharacterLearning::AddLearnEntry(learner->GetId(), ability);
        // The name shown is that of the item which teaches the ability, found from the ability id.
        // Without message tables or such an item the variable keeps its earlier value, and the
        // learning still stands.
        if (MessageTable::HasInstance())
            if (const ContentRecord* teaching = CharacterLearning::TeachingItem(ability))
                MessageTable::Instance()->SetVariable(
                    MessageTable::kVariableItem, MessageTable::Instance()->Get(teaching->GetString0(), true));
    }
    const ItemRecord* detail = DetailOf(*entry);
    // Consumption depends on the item's own record: a column value of 100 takes one copy, any
    // other value or a missing record leaves the stack as it is.
    if (detail != nullptr && detail->GetInt(kConsumeMarkColumn) == kConsumeMark)
        ConsumeOne(itemId);
    // The callback comes last, so whatever it reads from the item list already reflects the
    // consumed copy.
    answer(true);
}

}  // namespace game
