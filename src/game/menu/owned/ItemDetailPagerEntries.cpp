/*
 * Works out which known jobs the shown item's flags mark and turns them into pages of card data.
 * BuildEntryLists finds the owned copy, takes its type flags, filters and orders the jobs, fills
 * one entry for each and hands them to PaginateCards; the small predicates above it are its tests.
 * CreatePage supplies the page objects that BuildPages fills with this data. The code reads user
 * data, the rule hooks and the run context, and changes none of the pager's own fields.
 */
#include <algorithm>
#include <cstddef>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/hooks/EquipmentVariantRule.h"
#include "game/data/hooks/MemberCardRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AssetPathTable.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/data/master/TypeFlagsRecord.h"
#include "game/menu/items/HubMemberOrder.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/menu/owned/ItemDetailPager.h"
#include "game/state/owned/EquipRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/debug/SharedContext.h"

namespace game::owned {

namespace {

// The first name of the run context's icon list; empty without one.
std::string IconName() {
    const RunContext* context = SharedContext::GetCurrent();
    if (context == nullptr)
        return {};
    // The first list of that name decides: if it is empty the result is empty, even when a later
    // list of the same name has entries.
    for (const RunContext::NamedNameList& list : context->namedNameLists)
        if (ItemDetailPager::HasName(list.name, ItemDetailPager::kIconListName))
            return list.names.empty() ? std::string() : list.names.front();
    return {};
}

const MemberCardRule& CardRule() {
    return ServiceHub::Instance().GetSideHook<MemberCardRule>();
}

}  // namespace

bool ItemDetailPager::IsListedByHook(const MasterRecord& job) {
    return CardRule().ListsMember(job.GetId());
}

std::int32_t ItemDetailPager::CharacterRecordId(const OwnedCharacter& character) {
    return character.GetCharacterId();
}

bool ItemDetailPager::IsCharacterAllowed(const OwnedCharacter& character) {
    return CardRule().JoinsCharacter(CharacterRecordId(character));
}

bool ItemDetailPager::MatchesShownValue(const OwnedItem& owned) const {
    return owned.GetId() == item_.id;
}

bool ItemDetailPager::MatchesShownKind(const OwnedItem& owned) const {
    return owned.GetKind() == item_.kind;
}

bool ItemDetailPager::IsRuleState1(const TypeFlagsRecord& flags, const MasterRecord& job) {
    return EquipRules::IsAllowed(&flags, job.GetId());
}

bool ItemDetailPager::HasName(const std::string& listName, const std::string& name) {
    return listName == name;
}

bool ItemDetailPager::MatchesRecordId(const OwnedCharacter& character, const MasterRecord& job) {
    return character.GetProgressId() == job.GetId();
}

bool ItemDetailPager::HasMarkedMembers(const EquipmentRecord* equipment) {
    return EquipRules::IsAllowedForAnyKind(equipment);
}

std::optional<items::MemberCardPages> ItemDetailPager::BuildEntryLists() const {
    const UserDataManager& user = UserDataManager::Instance();
    // The key-item list shows the second item list, so a piece not in the first is looked for there.
    std::shared_ptr<OwnedItem> owned;
    // Id and kind must both match. The lists in the braces are temporaries that end with the loop,
    // so the item found is held by a shared pointer of its own.
    for (const auto& list : {user.GetItemsA(), user.GetItemsB()}) {
        for (const std::shared_ptr<OwnedItem>& item : list)
            if (item && MatchesShownValue(*item) && MatchesShownKind(*item)) {
                owned = item;
                break;
            }
        if (owned)
            break;
    }
    // A piece that is in neither list is looked up under id 0. A missing record gives no value
    // rather than an empty page list, which lets BuildPages tell the two apart.
    const TypeFlagsRecord* flags =
        RecordLookup::Find<TypeFlagsRecord>(owned ? items::HubMemberOrder::TypeFlagsIdOf(*owned) : 0);
    if (flags == nullptr)
        return std::nullopt;

    const ServiceHub& hub = ServiceHub::Instance();
    std::vector<const MasterRecord*> members;
    for (const MasterRecord* job : user.GetKnownJobs())
        if (job != nullptr && IsRuleState1(*flags, *job))
            members.push_back(job);
    // Sorting comes before the hook's filter; erasing keeps the order of the jobs that remain.
    items::HubMemberOrder::Sort(members);
    std::erase_if(members, [](const MasterRecord* job) { return !IsListedByHook(*job); });

    const std::vector<UserDataManager::CharacterPtr> active = user.GetCharacters(false);
    // Taken from the first character before the card rule filters the list, so this character sets
    // the sprite group even if it may not lend its name. An empty list gives group 0.
    const std::int32_t group = !active.empty() && active.front() ? CharacterRecordId(*active.front()) : 0;
    std::vector<UserDataManager::CharacterPtr> shown;
    for (const UserDataManager::CharacterPtr& character : active)
        if (character && IsCharacterAllowed(*character))
            shown.push_back(character);
    const bool namesFromRecords = hub.GetSideHook<EquipmentVariantRule>().Rules().NamesCardsFromRecords();
    // One icon serves all entries, so it is looked up once, and not at all without members.
    const std::string icon = members.empty() ? std::string() : IconName();

    std::vector<items::MemberCardData> entries;
    for (const MasterRecord* job : members) {
        items::MemberCardData entry;
        const std::int32_t id = job->GetId();
        // Before the path table is built the entry goes out with an empty sprite group instead of
        // asking the table.
        entry.spriteGroup = AssetPathTable::IsBuilt() ? AssetPathTable::GetName(group, id, 0) : std::string();
        entry.spriteName = icon;
        if (namesFromRecords) {
            entry.name = items::HubMemberOrder::RecordName(*job);
        } else {
            // The first allowed character whose progress id is the job's gives the name. If none
            // matches, the name stays empty and the job still gets its entry.
            for (const UserDataManager::CharacterPtr& character : shown)
                if (MatchesRecordId(*character, *job)) {
                    entry.name = character->GetName();
                    break;
                }
        }
        // The same test that let the job into members, so the flag on the card agrees with the
        // filter.
        entry.canEquip = IsRuleState1(*flags, *job);
        entries.push_back(std::move(entry));
    }
    // If the rule allows 4 entries a page, 9 entries come back as pages of 4, 4 and 1, and no
    // entries as no page.
    return items::PaginateCards(entries, static_cast<std::size_t>(CardRule().EntriesPerPage()));
}

// Both ways return a page placed under the container, or under the pager itself when no container
// is set, and BuildPages uses the result without a null test.
items::MemberCardPage* ItemDetailPager::CreatePage() {
    eng::GameObject* parent = pageContainer ? pageContainer.get() : gameObject();
    if (auto* page =
            items::MenuPartMaker::Instance().MakePart<items::MemberCardPage>(kEntryPageKey, parent)) {
        page->ResetParts();
        return page;
    }
    // No page part: a bare page that holds its entries itself, so the pager still counts and turns it.
    eng::Debug::LogWarningFormat("ItemDetailPager: no part '{}'; a bare member page is used", kEntryPageKey);
    eng::GameObject* object = eng::GameObject::CreateUI(kEntryPageKey);
    object->transform()->SetParent(parent->transform(), false);
    return object->AddComponent<items::MemberCardPage>();
}

}  // namespace game::owned
