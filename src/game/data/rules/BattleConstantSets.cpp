/*
 * Fetches the battle's constants from the game data; the id sets and numbers are looked up at each
 * call, while the text colour is kept after its first read.
 */
#include "game/data/rules/BattleConstantSets.h"

#include "game/core/UiColorTable.h"
#include "game/data/master/GameConstants.h"
#include "game/data/rules/RuleDataTables.h"

namespace game {

eng::Color32 BattleConstantSets::CopiedColour() {
    static const eng::Color32 copied = UiColorTable::GetColor(UiColorTable::kNormalText);
    return copied;
}

void BattleConstantSets::FillIdSet(const char* key, std::int32_t* members, std::size_t count) {
    if (!GameConstants::Contains(key))
        return;
    const RuleDataTables::IdList set = RuleDataTables::GetIdSet(GameConstants::GetInt(key));
    // Stops at the shorter of the two lengths: for three places, a set of 7 and 8 gives 7, 8, 0,
    // because IdSet zeroes the array first, and a fourth member is ignored.
    for (std::size_t i = 0; i < count && i < set.size(); ++i)
        members[i] = set[i];
}

std::int32_t BattleConstantSets::ConstantA() {
    return GameConstants::GetInt(kConstantKeyA);
}

std::int32_t BattleConstantSets::ConstantB() {
    return GameConstants::GetInt(kConstantKeyB);
}

std::int32_t BattleConstantSets::ConstantC() {
    return GameConstants::GetInt(kConstantKeyC);
}

std::int32_t BattleConstantSets::ConstantD() {
    return GameConstants::Contains(kConstantKeyD) ? GameConstants::GetInt(kConstantKeyD) : kConstantDDefault;
}

}  // namespace game
