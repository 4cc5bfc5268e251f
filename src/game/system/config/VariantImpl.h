#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class AiBehaviourBase;
class BattleUnit;
class OwnedCharacter;
struct BattleReward;
struct BattleRewardResult;

// The contracts of the three build-variant extension points that VariantImplSelector chooses among. Each
// implementation class declares its variant first; the operations beyond it join a contract as the code
// that calls them is built.
// Contract A: the progression rules of the build variant.
class VariantImplA {
public:
    virtual ~VariantImplA() = default;
    virtual std::int32_t VariantId() const = 0;
    // Brings the character's level and parameters in line with its experience, teaches what its learn
    // records and the battle's reward (none outside battle) give, and answers it; the seed (the clock's
    // milliseconds, 0 to 999) makes any random growth repeatable.
    virtual OwnedCharacter& LevelUp(OwnedCharacter& character, std::int32_t seed,
                                    const BattleReward* reward) const = 0;
    // What a member that cannot act still learns from the defeated foes; whether it learned anything.
    // Nothing by default.
    virtual bool LearnEnemySkills(OwnedCharacter& /*character*/, const BattleReward* /*reward*/) const {
        return false;
    }
};

// Contract B: what a won battle gives the party.
class VariantImplB {
public:
    // A dropped item: its id and count.
    struct Drop {
        std::int32_t itemId = 0;
        std::int32_t count = 0;
    };

    virtual ~VariantImplB() = default;
    virtual std::int32_t VariantId() const = 0;
    // Gives the party's characters (in party order) their share of the battle's points and answers what
    // the result window shows: the points and money totals, the dropped items and each member's growth.
    // The money and the items themselves reach the party through the battle's own write-back.
    // The reward (its points and the defeated foes) is what the progression rules learn from; none when the
    // battle brings none.
    virtual std::shared_ptr<BattleRewardResult> GiveRewards(const std::vector<OwnedCharacter*>& party,
                                                            std::int32_t points, std::int32_t money,
                                                            const std::vector<Drop>& drops,
                                                            const BattleReward* reward) const = 0;
};

class VariantImplC {
public:
    virtual ~VariantImplC() = default;
    virtual std::int32_t VariantId() const = 0;
    // The cost actually charged for an ability whose base cost is `baseCost` (after an action in battle,
    // and for ability use outside battle).
    virtual std::int32_t AdjustAbilityCost(const OwnedCharacter* user, std::int32_t baseCost) const = 0;
    // The number shown for a value (an entry's cost or value line) of the character (which may be null).
    virtual std::int32_t GetDisplayValue(const OwnedCharacter* character, std::int32_t value) const = 0;
    // The experience rules of a won battle: the value the whole party is given for the party-wide value the
    // battle hands over, and what one member gains of its share. By default the value and the share as they
    // are.
    virtual std::int32_t GetPartyBonus(const std::vector<OwnedCharacter*>& /*members*/,
                                       std::int32_t partyValue) const {
        return partyValue;
    }
    virtual std::int32_t GetGain(const OwnedCharacter& /*character*/, std::int32_t share) const {
        return share;
    }
    // The two behaviour questions a party member's controller asks when it builds the unit's behaviour (the
    // behaviours are the battle's; system code only hands them on). First: a behaviour the variant wants
    // for the unit; none by default.
    virtual std::shared_ptr<AiBehaviourBase> GetUnitBehaviour(BattleUnit& /*unit*/) const { return nullptr; }
    // Second: the behaviour for the unit's identity value; by default a new party-input behaviour
    // (VariantBehaviourFactory), so a party member takes its commands from the command window.
    virtual std::shared_ptr<AiBehaviourBase> GetIdentityBehaviour(std::int32_t identity) const;
    // The condition ids a party member's character is guarded against beyond what its data names; none by
    // default.
    virtual std::vector<std::int32_t> GetGuardedConditionIds(const OwnedCharacter& /*character*/) const {
        return {};
    }
    // The weight of an opening kind (0 to 5) at a battle's start, given the party members' values, the
    // formation's six enable flags and whether the run lists the formation; by default the weight unchanged.
    virtual std::int32_t AdjustOpeningWeight(const std::vector<std::int32_t>& /*partyValues*/,
                                             std::int32_t /*kind*/, std::int32_t weight,
                                             const std::array<std::int32_t, 6>& /*enableFlags*/,
                                             bool /*listed*/) const {
        return weight;
    }
};

}  // namespace game
