/*
 * Cures a condition or revives a fallen member outside battle, in two steps. PrepareOn tests
 * whether the effect fits the member and keeps the character; Finish carries the change out on it.
 * Reviving shares its HP formula with the battle's revive handler, so both give the same HP.
 */
#include "game/battle/apply/SavedConditionEffect.h"

#include <algorithm>
#include <utility>

#include "game/battle/apply/ReviveEffectHandler.h"
#include "game/data/master/ConditionRecord.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CharacterStatus.h"

namespace game {

namespace {
// The outcome of a preparation that changes something.
constexpr std::int32_t kChanges = 4;
}  // namespace

SavedConditionEffect::SavedConditionEffect(std::int32_t kind, std::int32_t parameter)
    : kind_(kind), parameter_(parameter) {}

void SavedConditionEffect::Prepare(OwnedCharacter& character, const OwnedItem& /*item*/) {
    PrepareOn(character);
}

void SavedConditionEffect::PrepareForAbility(OwnedCharacter& /*user*/, OwnedCharacter& target,
                                             const MasterRecord& /*ability*/) {
    PrepareOn(target);
}

void SavedConditionEffect::PrepareOn(OwnedCharacter& character) {
    // Starting from nothing prepared means an effect that does not fit also cancels an earlier
    // preparation.
    prepared_ = nullptr;
    outcome_ = kNoChange;
    const PartyMemberStatus* status = character.GetParameters();
    if (status == nullptr)
        return;
    const bool fallen = status->GetCurrentHp() <= 0;
    // The two kinds ask for opposite states: reviving needs HP 0 and a positive percentage, curing
    // needs HP above 0 and the condition among those held.
    const bool fits = kind_ == kRevivingKind
                          ? fallen && parameter_ > 0
                          : !fallen && std::any_of(status->Conditions().begin(), status->Conditions().end(),
                                                   [this](const ConditionRecord* held) {
                                                       return held != nullptr && held->GetId() == parameter_;
                                                   });
    if (!fits)
        return;
    outcome_ = kChanges;
    prepared_ = &character;
}

void SavedConditionEffect::Finish() {
    // The pointer is cleared as it is taken, so one preparation is carried out at most once.
    OwnedCharacter* character = std::exchange(prepared_, nullptr);
    if (character == nullptr || character->GetParameters() == nullptr)
        return;
    if (kind_ == kCuringKind) {
        CharacterStatus::RemoveCondition(character->GetId(), parameter_, true);
        return;
    }
    // The HP is set before the knocked-out condition is lifted, so the member is not left at HP 0
    // without that condition.
    PartyMemberStatus* status = character->GetParameters();
    status->SetCurrentHp(ReviveEffectHandler::RevivedHp(*status, parameter_));
    CharacterStatus::RemoveCondition(character->GetId(), kKnockedOutCondition, true);
}

}  // namespace game
