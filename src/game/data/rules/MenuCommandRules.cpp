/*
 * Answers whether a character can use a command right now by joining master tables with what the
 * character's view reports. CanUseWithCommandSet finds a command set through the category and link
 * tables and hands it to CanUse, which ends in the cost check. GetCategory and
 * HasMatchingEquipment stand apart from that path and scan these tables for their own answers. No
 * result is kept between calls, and a table that is not loaded yields null, false or -1.
 */
#include "game/data/rules/MenuCommandRules.h"

#include "game/data/hooks/EntryCountThreshold.h"
#include "game/data/hooks/EquipmentMatchHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordValueSelector.h"
#include "game/data/rules/MenuCommandUser.h"

namespace game {

std::int32_t MenuCommandRules::GetCategory(const MasterRecord* record) {
    constexpr int kKindColumn = 4;
    constexpr std::int32_t kNone = -1;
    const std::int32_t key = record == nullptr ? kNone : record->GetInt(kKindColumn);
    if (!MasterData::HasInstance())
        return kNone;
    const RecordDictionary<CategoryRecord>* categories = MasterData::Instance()->GetAll<CategoryRecord>();
    if (categories == nullptr)
        return kNone;
    for (const CategoryRecord& category : *categories)
        if (category.GetInt(1) == key)
            return category.GetInt(2);
    return kNone;
}

bool MenuCommandRules::CanUse(const MenuCommandUser& user, const MasterRecord* commandSet,
                              const MasterRecord* command, std::int32_t id) {
    if (commandSet == nullptr || command == nullptr)
        return false;
    if (user.IsDisabled() || !user.CanExecute(command, commandSet) || user.IsBlocked(id))
        return false;
    if (command->GetInt(kUsableColumn) == 0)
        return false;
    return CanPayCost(user, command);
}

bool MenuCommandRules::CanUseWithCommandSet(const MenuCommandUser* user, const MasterRecord* command,
                                            std::int32_t secondId) {
    if (user == nullptr || command == nullptr)
        return false;
    // A failed search arrives in CanUse as null and becomes false, so a command whose category is
    // linked to none of the character's sets is refused here.
    return CanUse(*user, FindCommandSet(*user, command), command, secondId);
}

const MasterRecord* MenuCommandRules::FindCommandSet(const MenuCommandUser& user,
                                                     const MasterRecord* command) {
    if (command == nullptr || !MasterData::HasInstance())
        return nullptr;
    const RecordDictionary<CategoryRecord>* categories = MasterData::Instance()->GetAll<CategoryRecord>();
    const RecordDictionary<Table80Record>* links = MasterData::Instance()->GetAll<Table80Record>();
    if (categories == nullptr || links == nullptr)
        return nullptr;
    const CategoryRecord* category = nullptr;
    // Only the first category with the key counts: if its id has no fitting link row, a later one
    // with the same key is not tried.
    for (const CategoryRecord& candidate : *categories)
        if (candidate.GetInt(1) == command->GetInt(kCategoryKeyColumn)) {
            category = &candidate;
            break;
        }
    if (category == nullptr)
        return nullptr;
    // The sets form the outer loop so that the character's order decides, not the order of the
    // link rows. For example, a command of kind 7 whose category record has id 12 fits a set of
    // group 4 when a link row holds (4, 12).
    for (const MasterRecord* set : user.CommandSets()) {
        if (set == nullptr)
            continue;
        for (const Table80Record& link : *links)
            if (link.GetInt(1) == set->GetInt(kCategoryGroupColumn) && link.GetInt(2) == category->GetId())
                return set;
    }
    return nullptr;
}

bool MenuCommandRules::CanPayCost(const MenuCommandUser& user, const MasterRecord* command) {
    const std::int32_t cost = RecordValueSelector::GetValue(command);
    switch (user.CostRule()) {
        case 0:
            return user.CurrentPoints() >= user.CostFor(cost);
        case 1: {
            std::int32_t count = 0;
            // ChargesOf has to run before the comparison because it fills count. With a cost of 3,
            // a count of 3 pays and 2 does not.
            return command != nullptr && user.ChargesOf(command->GetInt(kChargeKindColumn), count) &&
                   count >= cost;
        }
        default:
            return true;
    }
}

bool MenuCommandRules::HasMatchingEquipment(const MasterRecord* command, const MenuCommandUser& user,
                                            bool restrict) {
    if (command == nullptr || !MasterData::HasInstance())
        return false;
    const RecordDictionary<Table80Record>* allLinks = MasterData::Instance()->GetAll<Table80Record>();
    if (allLinks == nullptr)
        return false;
    std::vector<const Table80Record*> links;
    for (const Table80Record& link : *allLinks)
        if (link.GetInt(1) == command->GetInt(kCategoryGroupColumn))
            links.push_back(&link);
    const ServiceHub& hub = ServiceHub::Instance();
    std::vector<std::shared_ptr<IdPairRecord>> entries = user.OwnedEntries();
    if (restrict) {
        const std::int32_t threshold = hub.GetSideHook<EntryCountThreshold>().Get();
        // With a threshold of 3, an entry of value 2 goes and one of 3 stays. Without restrict
        // null entries remain in the list, hence the null tests in the loops below.
        std::erase_if(entries, [threshold](const std::shared_ptr<IdPairRecord>& entry) {
            return entry == nullptr || entry->GetValue() < threshold;
        });
    }
    if (user.UsesEquipmentLinks()) {
        const EquipmentMatchHook& match = hub.GetSideHook<EquipmentMatchHook>();
        // For an accepted character the hook's entries alone settle the answer; the links and the
        // owned entries, restricted or not, play no part.
        if (match.AcceptsCharacter(user.CharacterId()))
            return !match.GetEntries(command).empty();
        for (const Table80Record* link : links) {
            // The link's int 2 is the row id of a category, not its key, so the category is
            // fetched before the keys can be compared.
            const CategoryRecord* target = MasterData::Instance()->Get<CategoryRecord>(link->GetInt(2));
            if (target == nullptr)
                continue;
            for (const std::shared_ptr<IdPairRecord>& entry : entries)
                if (entry != nullptr && entry->GetFirst() != nullptr &&
                    target->GetInt(1) == entry->GetFirst()->GetInt(kCategoryKeyColumn))
                    return true;
        }
        return false;
    }
    constexpr int kEntryGroupColumn = 3;
    // The links kept above all carry the command's own group in int 1, so without a link the
    // answer is false even if an entry has that group.
    for (const Table80Record* link : links)
        for (const std::shared_ptr<IdPairRecord>& entry : entries)
            if (entry != nullptr && entry->GetFirst() != nullptr &&
                entry->GetFirst()->GetInt(kEntryGroupColumn) == link->GetInt(1))
                return true;
    return false;
}

}  // namespace game
