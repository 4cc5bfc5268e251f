/*
 * Forwards the equipment pages' questions to the service hub and caches nothing, so an answer can
 * change between two calls when the hub's hooks do. Side hooks are used without a null check,
 * while ordinary hooks come as pointers that may be null, and the functions using them choose the
 * answer for that case.
 */
#include "game/menu/items/EquipmentRules.h"

#include "game/data/hooks/EquipChangeRule.h"
#include "game/data/hooks/EquipmentVariantRule.h"
#include "game/data/hooks/MemberFilterHook.h"
#include "game/data/hooks/PlayModeHook.h"
#include "game/data/hooks/ServiceHub.h"

namespace game::items {

namespace {
const EquipmentVariantRuleProvider& Variant() {
    return ServiceHub::Instance().GetSideHook<EquipmentVariantRule>().Rules();
}
}  // namespace

bool EquipmentRules::MemberOrderRule() {
    return Variant().UsesEquipmentMemberOrder();
}

bool EquipmentRules::UsesMemberOrder() {
    // The variant rule comes first: when it says no, the play mode isn't asked. A missing play
    // mode hook also means formation slots.
    if (!MemberOrderRule())
        return false;
    const PlayModeHook* hook = ServiceHub::Instance().Hook<PlayModeHook>();
    return hook != nullptr && hook->UsesFormationRoster();
}

bool EquipmentRules::ChangeAllowed(std::int32_t ruleKey) {
    const MemberFilterHook* hook = ServiceHub::Instance().Hook<MemberFilterHook>();
    // Without a filter the change is allowed, the opposite default to the play mode's.
    return hook == nullptr || hook->AllowsAction(kChangeKind, ruleKey);
}

bool EquipmentRules::ChangesLocked(std::int32_t ruleKey) {
    return ServiceHub::Instance().GetSideHook<EquipChangeRule>().ChangesLocked(ruleKey);
}

bool EquipmentRules::ShowsNotice(std::int32_t itemId) {
    return ServiceHub::Instance().GetSideHook<EquipChangeRule>().ShowsNotice(itemId);
}

std::vector<std::int32_t> EquipmentRules::SlotIds() {
    return Variant().GetEquipmentSlotIds();
}

bool EquipmentRules::FirstAutoEquip() {
    return Variant().UsesFirstAutoEquip();
}

bool EquipmentRules::ComparisonModeZero() {
    return Variant().ComparesInModeZero();
}

bool EquipmentRules::ClassNote() {
    return Variant().ShowsEquipmentClassNote();
}

bool EquipmentRules::ReturnThroughFrame() {
    return Variant().ReturnsThroughFrame();
}

}  // namespace game::items
