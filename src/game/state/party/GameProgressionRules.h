#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/system/config/VariantImpl.h"

namespace game {

class ContentRecord;
class IdPairRecord;
class LearnRecord;
class MasterRecord;
class OwnedCharacter;
struct BattleReward;

// The progression rules of the game's variant (6): after experience was added, the level its experience
// reaches, the growth records of every level gained (drawing from the engine's generator seeded with the
// seed, which is put back as it was afterwards), and the abilities its learn records teach (by level, by the
// reward's points in its job, by its equipped items, by the encounter won) and those it learns from the
// defeated foes. The character stands for itself: its group value (types 1 and 3)
// is its character id, its class value (the growth hook's key and type 2's key) its job (progress id).
class GameProgressionRules final : public VariantImplA {
public:
    static constexpr std::int32_t kVariantId = 6;

    // The ability a character must have learned to learn from defeated foes, and the ability group (int 4)
    // of the abilities it can learn so.
    std::int32_t enemySkillAbilityId = 74;
    std::int32_t enemySkillGroup = 504;
    // The character marks of learning through equipped items: the first is given, either keeps it from being
    // given again.
    std::int32_t markRecordId = 7;
    std::int32_t markRecordIdB = 31;

    std::int32_t VariantId() const override { return kVariantId; }
    // A growth record missing for a level gained is an error line naming the job record's int 5 and the
    // level; the level-up stops there, with the levels before it grown.
    OwnedCharacter& LevelUp(OwnedCharacter& character, std::int32_t seed,
                            const BattleReward* reward) const override;
    bool LearnEnemySkills(OwnedCharacter& character, const BattleReward* reward) const override;
    // The learn records by equipped item (unless the mark check exempts the character's job): each whose item
    // (int 2) the character wears and whose teaching item is no equipment and names an ability adds the item
    // point hook's multiplier of the worn item times the reward points to the ability's learn entry (made
    // when missing). Reaching the mastery value learns it and, the first time (no mark 7 or 31 yet), gives
    // mark 7, tells the mark hook and refreshes the character.
    void LearnFromEquipment(OwnedCharacter& character, std::int32_t rewardPoints,
                            const std::vector<const LearnRecord*>& learnRecords) const;
    // The ids of the foe abilities (group enemySkillGroup, in table order) that a flagged defeated foe used,
    // each once; empty without a reward or when the character has not learned enemySkillAbilityId.
    std::vector<std::int32_t> CollectEnemySkillIds(const OwnedCharacter& character,
                                                   const BattleReward* reward) const;

    // The character's learn entry of the ability, made (with the item, value 0) when it has none: the entry
    // joins its learn entries, the item its entry item ids and the ability its newly learned ids, and its
    // commands list it.
    static std::shared_ptr<IdPairRecord> FindOrLearn(OwnedCharacter& character, const MasterRecord& ability,
                                                     const ContentRecord& item);
    // The mastery value of a learn entry (the character list hook's limit; 0 without a provider).
    static std::int32_t MasteryValue();
};

}  // namespace game
