#pragma once

#include <cstdint>
#include <map>

namespace game {

class BasicActionResult;
class BattleUnit;
class CharacterParameter;

// How much HP and MP each party character has lost during the battle: the party's per-frame upkeep hands
// every party unit in, and any drop since the previous look is added to the character's total (healing only
// moves the last seen value up). The battle's clean-up and its start empty it. It also keeps the one
// adjustment every effect result goes through: a recovery that the battle's reversal test turns against its
// target. One shared instance; main thread only.
class BattleDamageTracker {
public:
    static BattleDamageTracker& Instance();

    void Clear();
    void Reset() { Clear(); }
    // Adds the first look of a character (its value seen, nothing lost); existing entries stay.
    void InitHp(std::int32_t id, std::int32_t hp);
    void InitMp(std::int32_t id, std::int32_t mp);
    // A party unit's current HP (MP) seen now; a null unit or a foe's changes nothing.
    void TrackHp(const BattleUnit* unit);
    void TrackMp(const BattleUnit* unit);
    // The totals; 0 for a character never seen.
    std::int32_t GetHpLost(std::int32_t id) const;
    std::int32_t GetMpLost(std::int32_t id) const;

    // The result is set again with its own values (which applies the damage cap once more); then, unless
    // `exempt`, a recovery (kind 4) that the reversal test (BattleUtility::PairRuleForParameters) turns
    // against the target becomes its negative, or, at 0, "no change" (kind 3) with sub value 0. Answers the
    // result.
    static BasicActionResult& AdjustReversedResult(BasicActionResult& result, const CharacterParameter* actor,
                                                   const CharacterParameter* target, bool exempt);

private:
    static std::int32_t IdOf(const BattleUnit& unit);
    void Track(const BattleUnit* unit, bool hp);

    std::map<std::int32_t, std::int32_t> seenHp_;
    std::map<std::int32_t, std::int32_t> seenMp_;
    std::map<std::int32_t, std::int32_t> hpLost_;
    std::map<std::int32_t, std::int32_t> mpLost_;
};

}  // namespace game
