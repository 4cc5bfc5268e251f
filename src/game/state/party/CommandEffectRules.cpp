#include "game/state/party/CommandEffectRules.h"

#include <algorithm>

#include "game/data/master/AbilityRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordValueSelector.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/party/CommandEffectSeams.h"
#include "game/system/config/VariantImplSelector.h"

namespace game {

namespace {
const MasterRecord* Ability(std::int32_t entryId) {
    return MasterData::HasInstance() ? MasterData::Instance()->Get<AbilityRecord>(entryId) : nullptr;
}
}  // namespace

std::int32_t CommandEffectRules::CostOf(const OwnedCharacter& actor, std::int32_t entryId) {
    return VariantImplSelector::GetDisplayValue(&actor, RecordValueSelector::GetValue(Ability(entryId)));
}

bool CommandEffectRules::CanPay(const OwnedCharacter& actor, std::int32_t entryId) {
    const PartyMemberStatus* status = actor.GetParameters();
    return status != nullptr && status->GetCurrentMp() >= CostOf(actor, entryId);
}

bool CommandEffectRules::CanApply(std::int32_t entryId, std::int32_t actorId, std::int32_t targetId) const {
    const OwnedCharacter* actor = CharacterLookup::Find(actorId);
    const OwnedCharacter* target = CharacterLookup::Find(targetId);
    if (actor == nullptr || target == nullptr || Ability(entryId) == nullptr || !CanPay(*actor, entryId))
        return false;
    const CommandEffectSeams& seams = CommandEffectSeams::Current();
    return !seams.canApply || seams.canApply(entryId, *actor, *target);
}

bool CommandEffectRules::ApplyEntry(std::int32_t actorId, const IdPairRecord& entry,
                                    const std::vector<std::int32_t>& targetIds) {
    return ApplyLearned(actorId, entry.GetFirst() != nullptr ? entry.GetFirst()->GetId() : 0, targetIds);
}

bool CommandEffectRules::ApplyLearned(std::int32_t actorId, std::int32_t entryId,
                                      const std::vector<std::int32_t>& targetIds) {
    OwnedCharacter* actor = CharacterLookup::Find(actorId);
    if (actor == nullptr || Ability(entryId) == nullptr || !CanPay(*actor, entryId))
        return false;
    std::vector<OwnedCharacter*> targets;
    for (std::int32_t id : targetIds)
        if (OwnedCharacter* target = CharacterLookup::Find(id))
            targets.push_back(target);
    if (targets.empty())
        return false;
    PartyMemberStatus* status = actor->GetParameters();
    status->SetCurrentMp(status->GetCurrentMp() - CostOf(*actor, entryId));
    const CommandEffectSeams& seams = CommandEffectSeams::Current();
    if (seams.apply)
        for (OwnedCharacter* target : targets)
            seams.apply(entryId, *actor, *target);
    return true;
}

void CommandEffectRules::RunSpecial(std::int32_t actorId, std::int32_t entryId,
                                    const std::function<void(bool)>& completion) {
    OwnedCharacter* actor = CharacterLookup::Find(actorId);
    const bool learned =
        actor != nullptr &&
        std::any_of(actor->Pairs().begin(), actor->Pairs().end(), [entryId](const auto& pair) {
            return pair != nullptr && pair->GetFirst() != nullptr && pair->GetFirst()->GetId() == entryId;
        });
    const bool paid = learned && CanPay(*actor, entryId);
    if (paid) {
        PartyMemberStatus* status = actor->GetParameters();
        status->SetCurrentMp(status->GetCurrentMp() - CostOf(*actor, entryId));
    }
    if (completion)
        completion(paid);
}

}  // namespace game
