/*
 * Answers two of the screen's questions through optional hooks of the service hub; with no hook
 * there, the member order is off while a change is allowed.
 */
#include "game/menu/items/EquipmentScreenSeams.h"

#include "game/data/hooks/MemberFilterHook.h"
#include "game/data/hooks/PlayModeHook.h"
#include "game/data/hooks/ServiceHub.h"

namespace game::items {

bool EquipmentScreenSeams::UsesMemberOrder() const {
    // An unset rule answers without asking the hub.
    if (!memberOrderRule)
        return false;
    const PlayModeHook* hook = ServiceHub::Instance().Hook<PlayModeHook>();
    return hook != nullptr && hook->UsesFormationRoster();
}

bool EquipmentScreenSeams::ChangeAllowed(std::int32_t ruleKey) const {
    const MemberFilterHook* hook = ServiceHub::Instance().Hook<MemberFilterHook>();
    return hook == nullptr || hook->AllowsAction(kChangeKind, ruleKey);
}

}  // namespace game::items
