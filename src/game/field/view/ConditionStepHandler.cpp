/*
 * Charges the party for its conditions on a step and then shows the effect. Check already takes
 * the losses and remembers at most one effect; Apply only plays that effect's sound, starts the
 * flash and asks the step rules whether to go on. Check can therefore return false although losses
 * were taken.
 */
#include "game/field/view/ConditionStepHandler.h"

#include "game/data/hooks/FieldStepRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"

namespace game {

bool ConditionStepHandler::Check(PartyEffectSink& sink, FieldActor& /*actor*/, std::int32_t /*cellX*/,
                                 std::int32_t /*cellY*/) {
    pendingEffect_.reset();
    const auto& party = sink.GetParty();
    if (party.empty())
        return false;
    const FieldStepRule& rules = ServiceHub::Instance().GetSideHook<FieldStepRule>();
    std::int32_t effect = 0;
    for (const auto& member : party) {
        PartyMemberStatus* status = member != nullptr ? member->GetParameters() : nullptr;
        if (status == nullptr)
            continue;
        std::int32_t loss = 0;
        for (const ConditionRecord* condition : status->GetConditions()) {
            if (condition == nullptr)
                continue;
            // Only a positive value replaces the effect, across all members: 3, 0, 5 in turn leave
            // 5, and 3, 0 leave 3. The loss plays no part in it.
            if (condition->GetInt(kStepEffectColumn) > 0)
                effect = condition->GetInt(kStepEffectColumn);
            loss +=
                rules.GetStepLoss(*member, condition->GetConditionId(), condition->GetInt(kStepLossColumn));
        }
        // The losses of all conditions are summed first, so the sink is told once per member, and
        // not at all for a sum of 0 or less.
        if (loss > 0)
            sink.ApplyMemberLoss(member->GetId(), loss);
    }
    if (effect <= 0)
        return false;
    pendingEffect_ = effect;
    return true;
}

bool ConditionStepHandler::Apply(PartyEffectSink& sink, FieldActor& actor) {
    if (!pendingEffect_.has_value())
        return true;
    if (const Table42Record* record = RecordLookup::Find<Table42Record>(*pendingEffect_))
        sink.PlaySound(record->GetId());
    // The flash does not depend on the sound record being found.
    if (flashPlayer_ != nullptr && flash_ != nullptr) {
        flashPlayer_->SetMaterials(ColorFlashPlayer::MaterialsOf(actor));
        flashPlayer_->Start(flash_);
    }
    return ServiceHub::Instance().GetSideHook<FieldStepRule>().ContinuesAfterConditionDamage();
}

void ConditionStepHandler::Dispose() {
    flashPlayer_ = nullptr;
    flash_ = nullptr;
}

}  // namespace game
