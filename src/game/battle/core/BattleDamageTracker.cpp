/*
 * Adds up HP and MP losses by comparing each party unit's current value with the one seen at the
 * previous look, in two pairs of maps keyed by character id. TrackHp and TrackMp share one routine
 * that picks the pair, and the getters read the totals without creating entries.
 * AdjustReversedResult touches none of this state and works only on the result passed in.
 */
#include "game/battle/core/BattleDamageTracker.h"

#include "engine/core/StaticReset.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {

BattleDamageTracker& BattleDamageTracker::Instance() {
    static BattleDamageTracker instance;
    ENG_REGISTER_STATIC_RESET([] { instance.Clear(); });
    return instance;
}

void BattleDamageTracker::Clear() {
    seenHp_.clear();
    seenMp_.clear();
    hpLost_.clear();
    mpLost_.clear();
}

// try_emplace leaves an existing entry alone, so a second call for the same id resets neither the
// last seen value nor the total.
void BattleDamageTracker::InitHp(std::int32_t id, std::int32_t hp) {
    seenHp_.try_emplace(id, hp);
    hpLost_.try_emplace(id, 0);
}

void BattleDamageTracker::InitMp(std::int32_t id, std::int32_t mp) {
    seenMp_.try_emplace(id, mp);
    mpLost_.try_emplace(id, 0);
}

std::int32_t BattleDamageTracker::IdOf(const BattleUnit& unit) {
    const OwnedCharacter* character = unit.GetCharacter();
    return character == nullptr ? 0 : character->GetCharacterId();
}

void BattleDamageTracker::Track(const BattleUnit* unit, bool hp) {
    if (BattleUtility::IsNotPartyUnit(unit) || unit->GetParameters() == nullptr)
        return;
    const std::int32_t id = IdOf(*unit);
    const std::int32_t current =
        hp ? unit->GetParameters()->GetCurrentHp() : unit->GetParameters()->GetCurrentMp();
    auto& seen = hp ? seenHp_ : seenMp_;
    auto& lost = hp ? hpLost_ : mpLost_;
    // On a first look the current value becomes the seen one, so the drop below is 0.
    seen.try_emplace(id, current);
    lost.try_emplace(id, 0);
    // Only the net change since the last look counts: seen 120, now 90 adds 30; healed to 110 adds
    // nothing; 100 after that adds 10, total 40. The 64-bit difference can't overflow, and the
    // total stops at INT32_MAX.
    const std::int64_t drop = static_cast<std::int64_t>(seen[id]) - current;
    if (drop > 0)
        lost[id] = static_cast<std::int32_t>(std::min<std::int64_t>(lost[id] + drop, INT32_MAX));
    seen[id] = current;
}

void BattleDamageTracker::TrackHp(const BattleUnit* unit) {
    Track(unit, true);
}

void BattleDamageTracker::TrackMp(const BattleUnit* unit) {
    Track(unit, false);
}

std::int32_t BattleDamageTracker::GetHpLost(std::int32_t id) const {
    const auto found = hpLost_.find(id);
    return found == hpLost_.end() ? 0 : found->second;
}

std::int32_t BattleDamageTracker::GetMpLost(std::int32_t id) const {
    const auto found = mpLost_.find(id);
    return found == mpLost_.end() ? 0 : found->second;
}

BasicActionResult& BattleDamageTracker::AdjustReversedResult(BasicActionResult& result,
                                                             const CharacterParameter* actor,
                                                             const CharacterParameter* target, bool exempt) {
    const ActionResult::Records* keep = nullptr;
    result.Set(result.GetValue(true), result.GetKind(), result.GetSubValue(), keep, result.IsUncapped());
    if (result.GetKind() != BasicActionResult::Recovery || exempt ||
        !BattleUtility::PairRuleForParameters(actor, target))
        return result;
    // Read after the Set above, so a capped value is what gets negated: 250 becomes -250. Zero has
    // no negative, so it changes the kind instead.
    const std::int32_t value = result.GetValue(true);
    if (value != 0)
        result.Set(-value, result.GetKind(), result.GetSubValue(), keep, result.IsUncapped());
    else
        result.Set(0, BasicActionResult::Nullified, 0, keep, result.IsUncapped());
    return result;
}

}  // namespace game
