/*
 * Answers lookups for the member lists of the item details: the hub's id order, a record's message
 * text and the type flags id of an owned piece. The functions keep no state and give an empty or
 * zero result when a source is absent.
 */
#include "game/menu/items/HubMemberOrder.h"

#include "game/data/hooks/CharacterRulesHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/messages/MessageTable.h"

namespace game::items {

namespace {

// The column of an attachment's detail record naming its type flags record.
constexpr int kAttachmentFlagsColumn = 3;

}  // namespace

std::vector<std::int32_t> HubMemberOrder::OrderIds() {
    const CharacterRulesHook* hook = ServiceHub::Instance().Hook<CharacterRulesHook>();
    return hook != nullptr ? hook->OrderIds() : std::vector<std::int32_t>{};
}

std::string HubMemberOrder::RecordName(const MasterRecord& record) {
    if (record.GetString0().empty() || !MessageTable::HasInstance())
        return {};
    return MessageTable::Instance()->Get(record.GetString0(), true);
}

std::int32_t HubMemberOrder::TypeFlagsIdOf(const OwnedItem& item) {
    if (item.GetKind() == 2 && item.GetKindTwoDetail() != nullptr)
        return item.GetKindTwoDetail()->GetTypeFlagsId();
    // A piece of kind 2 or 3 whose detail record is null matches neither test and ends at 0, as do
    // the other kinds.
    if (item.GetKind() == 3 && item.GetKindThreeDetail() != nullptr)
        return item.GetKindThreeDetail()->GetInt(kAttachmentFlagsColumn);
    return 0;
}

}  // namespace game::items
