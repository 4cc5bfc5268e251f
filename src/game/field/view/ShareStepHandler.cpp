/*
 * Works out the step share inside Check, which asks the rule hook before it looks at the party. A
 * first pass gathers the eligible members in eligible_ and a second sends their amounts to the
 * sink, so eligibility is settled before a value is applied. Check returns false only when the
 * rule refuses; an empty party still gives true.
 */
#include "game/field/view/ShareStepHandler.h"

#include <algorithm>

#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/ShareStepRule.h"
#include "game/data/master/ConditionRecord.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"

namespace game {

namespace {

bool IsEligible(OwnedCharacter& member) {
    PartyMemberStatus* status = member.GetParameters();
    if (status == nullptr)
        return false;
    bool holds = false;
    for (const auto& [slot, item] : member.Equipment())
        if (item != nullptr && item->GetItemId() == ShareStepHandler::kSharedItemId)
            holds = true;
    return holds && !BattleUtility::HasAnyConditionOf(status->GetConditions(), {34, 5});
}

}  // namespace

bool ShareStepHandler::Check(PartyEffectSink& sink, FieldActor& /*actor*/, std::int32_t /*cellX*/,
                             std::int32_t /*cellY*/) {
    const auto& party = sink.GetParty();
    if (!ServiceHub::Instance().GetSideHook<ShareStepRule>().Ask(party))
        return false;
    if (party.empty())
        return true;
    eligible_.clear();
    for (const auto& member : party)
        if (member != nullptr && IsEligible(*member))
            eligible_.push_back(member.get());
    for (OwnedCharacter* member : eligible_) {
        // IsEligible has turned away members whose GetParameters is null, which the dereference
        // here relies on.
        const std::int32_t amount =
            ShareOf(BattleUtility::GetParameter(*member->GetParameters(), kShareParameterKind));
        // A quarter can be 0, as 3 / 4 is, and such a member gets no call; 10 gives 2.
        if (amount > 0)
            sink.ApplyMemberValue(member->GetId(), amount);
    }
    return true;
}

}  // namespace game
