#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/state/party/PartyRules.h"

namespace game {

class AbilityRecord;
class IdPairRecord;
class OwnedCharacter;

// A member's ability used from the menus on saved characters: whether it would do anything on a target, the
// use itself (the effects applied from the user to each target, then the cost paid once) and the cost alone.
// The effect objects are the ones item use makes (PartyRules::GetEffectHandlers, through ItemUseSeams). An
// ability acts through the effect set its int 28 names (kEffectColumn); an effect's kind is
// the effect_kind record its set names, whose int 1 picks the effect object. Characters are the store's own
// (by instance id); "available" ones are those in the party's standing (IsActive). Main thread only.
class CommandEffectRules {
public:
    using EffectList = PartyRules::HandlerList;

    // The ability's column that names the effect set it acts through outside battle (0: none).
    static constexpr int kEffectColumn = 28;
    // The kinds of effect object the usability rules tell apart.
    static constexpr std::int32_t kRestoringKind = 1;
    static constexpr std::int32_t kHpOnlyKind = 34;
    static constexpr std::int32_t kSingleTargetKind = 49;
    // What a restoring effect restores (the effect's second parameter): HP, MP, the charges.
    static constexpr std::int32_t kRestoresHp = 2;
    static constexpr std::int32_t kRestoresMp = 3;
    static constexpr std::int32_t kRestoresCharges = 20;

    CommandEffectRules() = delete;

    // The effect objects of the effect set, at level 2 when enhanced (else 1); empty for an unknown set.
    static EffectList BuildEffects(std::int32_t effectId, bool enhanced);
    // Whether the ability's first effect, prepared (not carried out) from the user on the target, would
    // change something. False when it has no effect object.
    static bool PreviewAbilityEffect(const AbilityRecord& ability, OwnedCharacter& user,
                                     OwnedCharacter& target, bool enhanced);
    // Whether using the ability on the target would do anything: false for ability 0, an unknown ability or
    // effect set, a set neither of whose first two effect kinds exists, and a user or target that is not an
    // available character. A restoring effect on a full value, or an HP-only effect on full HP, is refused;
    // a single-target effect (kind 49) is allowed on the one available member it would act on. Otherwise the
    // first effect's preview decides.
    static bool CanUseAbilityOn(std::int32_t abilityId, std::int32_t userId, std::int32_t targetId,
                                bool enhanced);
    // Applies each effect of the ability from the user to the target (any stored characters); false under
    // the same missing-record conditions as CanUseAbilityOn, or when there is no effect object. The target
    // count is the number of targets of the use.
    static bool UseAbilityOnCharacter(std::int32_t abilityId, std::int32_t userId, std::int32_t targetId,
                                      std::int32_t targetCount, bool enhanced);
    // Pays the entry's ability cost by the cost mode (ConfigManager::GetAbilityCostMode): 0 from the MP
    // (held to 0 and the maximum), 1 from the charges of the ability's pool (int 2; held to 0); any other
    // mode pays nothing.
    static void SpendAbilityCost(OwnedCharacter& user, const IdPairRecord& entry);
    // The menu's use of a learned ability on the targets: every target id must name a stored character,
    // the user must have a learn entry of the ability and MP for its adjusted cost. The ability is used on
    // each target in turn; the cost is paid once when any use did something. A missing user, target or
    // entry, or a cost above the MP, is an error line naming it, and false.
    static bool UseAbilityFromMenu(std::int32_t userId, std::int32_t abilityId,
                                   const std::vector<std::int32_t>& targetIds, bool enhanced);
    // The same, not enhanced, with the base cost checked against the charges of the ability's pool.
    static bool UseAbilityWithCharges(std::int32_t userId, std::int32_t abilityId,
                                      const std::vector<std::int32_t>& targetIds);
    // UseAbilityFromMenu with the given learn entry (its ability is the one used).
    static bool UseLearnEntryFromMenu(std::int32_t userId, const IdPairRecord& entry,
                                      const std::vector<std::int32_t>& targetIds, bool enhanced);
    // Pays the cost of an ability used without targets when the user and its learn entry of the ability
    // exist, and tells the callback (when there is one) whether it was paid.
    static void PayAbilityCost(std::int32_t userId, std::int32_t abilityId,
                               const std::function<void(bool)>& callback);

    // The adjusted cost of the ability for the user (VariantImplSelector::AdjustAbilityCost of its cost).
    static std::int32_t CostOf(const OwnedCharacter& user, std::int32_t abilityId);
    // Whether the user's MP covers that cost.
    static bool CanPay(const OwnedCharacter& user, std::int32_t abilityId);
};

}  // namespace game
