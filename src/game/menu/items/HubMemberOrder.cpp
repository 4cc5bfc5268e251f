#include "game/menu/items/HubMemberOrder.h"

#include "game/data/hooks/CharacterRulesHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/MasterRecord.h"
#include "game/system/messages/MessageTable.h"

namespace game::items {

std::vector<std::int32_t> HubMemberOrder::OrderIds() {
    const CharacterRulesHook* hook = ServiceHub::Instance().Hook<CharacterRulesHook>();
    return hook != nullptr ? hook->OrderIds() : std::vector<std::int32_t>{};
}

std::string HubMemberOrder::RecordName(const MasterRecord& record) {
    if (record.GetString0().empty() || !MessageTable::HasInstance())
        return {};
    return MessageTable::Instance()->Get(record.GetString0(), true);
}

}  // namespace game::items
