/*
 * Restores HP or MP of a saved character in two steps. Prepare checks whether the effect would
 * change anything and remembers the status; Finish then adds the amount to it. The outcome set by
 * the preparation is what GetOutcome reports. Install registers the function that picks a handler
 * class by effect kind.
 */
#include "game/battle/apply/SavedCharacterEffect.h"

#include <utility>

#include "game/battle/apply/SavedConditionEffect.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/ItemUseSeams.h"

namespace game {

namespace {

// These numbers are also passed to the battle's parameter step in Finish, so they must stay the
// kinds it uses for HP and MP.
constexpr std::int32_t kSavedCharacterEffectHpKind = 2;
constexpr std::int32_t kSavedCharacterEffectMpKind = 3;
// The outcome of a preparation that restores something (a recovery's result kind in battle).
constexpr std::int32_t kRestores = 4;

}  // namespace

// Any second parameter other than 3, 0 included, selects HP.
SavedCharacterEffect::SavedCharacterEffect(std::int32_t amount, std::int32_t parameter)
    : amount_(amount),
      parameterKind_(parameter == kSavedCharacterEffectMpKind ? kSavedCharacterEffectMpKind
                                                              : kSavedCharacterEffectHpKind) {}

void SavedCharacterEffect::Prepare(OwnedCharacter& character, const OwnedItem& /*item*/) {
    PrepareOn(character);
}

void SavedCharacterEffect::PrepareForAbility(OwnedCharacter& /*user*/, OwnedCharacter& target,
                                             const MasterRecord& /*ability*/) {
    PrepareOn(target);
}

void SavedCharacterEffect::PrepareOn(OwnedCharacter& character) {
    // Cleared first, so a preparation that ends early cannot leave an earlier character's status
    // for Finish to change.
    prepared_ = nullptr;
    outcome_ = kNoChange;
    PartyMemberStatus* status = character.GetParameters();
    if (status == nullptr || amount_ <= 0 || status->GetCurrentHp() <= 0)
        return;
    // The MP case still passed the HP check above, so MP is not restored to a fallen character
    // either.
    const bool full = parameterKind_ == kSavedCharacterEffectMpKind
                          ? status->GetCurrentMp() >= status->GetMaxMp()
                          : status->GetCurrentHp() >= status->GetMaxHp();
    if (full)
        return;
    outcome_ = kRestores;
    prepared_ = status;
}

void SavedCharacterEffect::Finish() {
    // Carried out once per preparation; one that would change nothing leaves the status alone.
    if (PartyMemberStatus* status = std::exchange(prepared_, nullptr))
        BattleUtility::AddToParameter(status, parameterKind_, amount_);
}

void SavedCharacterEffect::Install() {
    ItemUseSeams::Current().createHandler = [](std::int32_t kind, std::int32_t a, std::int32_t b,
                                               std::int32_t,
                                               std::int32_t) -> std::unique_ptr<ItemEffectHandler> {
        if (kind == kRestoringKind)
            return std::make_unique<SavedCharacterEffect>(a, b);
        // The second parameter is ignored for this kind; MP is passed in its place.
        if (kind == kMpRestoringKind)
            return std::make_unique<SavedCharacterEffect>(a, kSavedCharacterEffectMpKind);
        if (kind == SavedConditionEffect::kCuringKind || kind == SavedConditionEffect::kRevivingKind)
            return std::make_unique<SavedConditionEffect>(kind, a);
        return nullptr;
    };
}

}  // namespace game
