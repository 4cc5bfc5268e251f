#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/battle/apply/StandardResultApplier.h"
#include "game/battle/apply/StealOutcome.h"

namespace game {

class BattleUnit;

// Effect kind 52, taking something from a unit in battle: a party unit takes an item a foe carries (its
// common item, or with 32 chances in 256 its rare one, once per foe and battle); a foe takes money from the
// party instead. The statics are the attempt, the handing over of what was taken and the message that tells
// it; a command that strikes and takes in one action calls them with its own hit roll. As an applier it
// works the standard results out, then tries the action's first target (a missed or unaffected one cannot
// be robbed); it shows no numbers but the outcome's message on the battle's message line for 1.5 s (an
// outcome without a message, or an action without a target, finishes at once).
class StealResultApplier : public StandardResultApplier {
public:
    static constexpr std::int32_t kKind = 52;
    static constexpr float kMessageSeconds = 1.5f;

    // A foe's monster record columns of its common and rare item (catalogue ids; 0 for none).
    static constexpr int kCommonItemColumn = 56;
    static constexpr int kRareItemColumn = 57;
    // The draw below which a foe with a rare item gives it.
    static constexpr std::int32_t kRareChance = 32;
    static constexpr std::int32_t kRareRange = 256;
    // The most a foe takes from the party at once.
    static constexpr std::int32_t kMoneyCap = 8724;
    // The catalogue record a foe's take of money names as its item.
    static constexpr std::int32_t kMoneyItemId = 1;
    // The alias keys of the take's messages; the item's names the variable item, the money's number.
    static constexpr const char* kStealItemKey = "battle.take.item";
    static constexpr const char* kStealMoneyKey = "battle.take.money";
    static constexpr const char* kStealFailedKey = "battle.take.failed";
    static constexpr const char* kStealUnableKey = "battle.take.unable";
    static constexpr const char* kStealNothingKey = "battle.take.nothing";

    // The attempt. Without canSteal nothing is taken, and the code says why (nothing to take, already
    // robbed, or failed). A foe target without a monster record fails; one with neither item has nothing to
    // take; one robbed before in this battle (keyed by its monster id x 100 + its slot) is robbed already;
    // otherwise the foe is marked robbed before its item's record is looked up, and an id without a record
    // fails. A foe actor takes the party's money, at most kMoneyCap, spending it at once; no money gives
    // nothing to take. Any other pair fails.
    static std::shared_ptr<StealOutcome> TrySteal(bool canSteal, BattleUnit* actor, BattleUnit* target);
    // What was taken reaches its side: an item goes into the battle's stock and is handed to the party when
    // the battle ends; money a foe took is counted on the foe. Nothing unless the code is kStolen.
    static void CollectSpoils(const StealOutcome* outcome, BattleUnit* actor);
    // The message key (read through the alias table) that tells the outcome, with its variable set; empty
    // for an undecided outcome or none. A take at the stock's limit hands nothing over, so it tells a failed
    // take.
    static std::string GetOutcomeText(const StealOutcome* outcome);

    void ComputeAllResults() override;
    void ShowAllResults() override;
    void ShowSecond() override {}
    bool IsDone() override;
    const StealOutcome* GetOutcome() const { return outcome_.get(); }

private:
    std::shared_ptr<StealOutcome> outcome_;
    float messageTimer_ = kMessageSeconds;
};

}  // namespace game
