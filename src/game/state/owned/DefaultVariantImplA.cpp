/*
 * Recomputes a character's level from its capped value, stores it as the permanent level bonus,
 * then writes current HP and MP back so that they fit the new maxima. A character without
 * parameters is returned untouched.
 */
#include "game/state/owned/DefaultVariantImplA.h"

#include "game/data/rules/LevelCurve.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"

namespace game {

OwnedCharacter& DefaultVariantImplA::LevelUp(OwnedCharacter& character, std::int32_t /*seed*/,
                                             const BattleReward* /*reward*/) const {
    PartyMemberStatus* status = character.GetParameters();
    if (status == nullptr)
        return character;
    const std::int32_t level = GameRules::ResolveValue(character.GetGrowthValueA(),
                                                       character.GetCappedValue(), LevelCurve::kMainCurve);
    // This has to come before the HP and MP lines, which clamp against maxima that depend on the
    // level.
    status->SetPermanentBonus(ParameterKind::Level, level);
    // Through the clamping setters: a lower maximum lowers the current values with it.
    status->SetCurrentHp(status->GetCurrentHp());
    status->SetCurrentMp(status->GetCurrentMp());
    return character;
}

}  // namespace game
