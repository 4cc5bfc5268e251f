/*
 * Rolls the battle's opening kind and keeps it. Choose copies the record's enable columns into
 * enableFlags_, and ComputeWeights reads those flags, so when called on its own it uses what the
 * last roll loaded, or zeros. The weights go through ordered steps: constants picked by comparing
 * average levels, the lone-unit rules, then the build variant's adjustment. Once a kind is stored,
 * Choose returns it until Reset clears it or SetKind replaces it.
 */
#include "game/battle/core/BattleFormationKind.h"

#include <algorithm>
#include <span>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/config/VariantImplSelector.h"
#include "game/system/debug/SharedContext.h"

namespace game {

namespace {

// The average of the side's values, with its fraction: a side of levels 3 and 4 is stronger than one of 3.
// An empty side (a battle whose side is gone before the opening) averages 0 rather than failing the battle's
// start.
double AverageValue(const std::vector<BattleUnit*>& units, const char* side) {
    if (units.empty())
        return 0.0;
    std::int64_t sum = 0;
    for (const BattleUnit* unit : units) {
        if (unit == nullptr)
            throw eng::NullReferenceException(std::string("BattleFormationKind: a null unit on the ") + side +
                                              " side");
        sum += BattleFormationKind::UnitValue(*unit);
    }
    // The division is done in double: levels 3 and 4 give 3.5, where integer division would give 3
    // and tie with a side of level 3.
    return static_cast<double>(sum) / static_cast<double>(units.size());
}

bool IsListedFormation(std::int32_t formationId) {
    const RunContext* run = SharedContext::GetCurrent();
    if (run == nullptr)
        return false;
    const std::vector<std::int32_t>& ids = run->battle.openingFormationIds;
    return std::find(ids.begin(), ids.end(), formationId) != ids.end();
}

}  // namespace

std::int32_t BattleFormationKind::UnitValue(const BattleUnit& unit) {
    const BattleUnitStatus* parameters = unit.GetParameters();
    if (parameters == nullptr)
        throw eng::NullReferenceException("BattleFormationKind: a unit without parameters");
    return parameters->GetLevel();
}

std::int32_t BattleFormationKind::Choose(const MasterRecord& record, const std::vector<BattleUnit*>& party,
                                         const std::vector<BattleUnit*>& enemies) {
    // A kind set earlier through SetKind also ends here, with the record's enable columns left
    // unread.
    if (kind_ != kNone)
        return kind_;
    // The columns do not follow the order of the kinds: kind 1 reads column 9 and kind 2 reads
    // column 6.
    for (std::size_t k = 0; k < enableFlags_.size(); ++k)
        enableFlags_[k] = record.GetInt(kEnableColumns[k]);
    const Weights weights = ComputeWeights(party, enemies, record.GetId());
    if (std::all_of(weights.begin(), weights.end(), [](std::int32_t weight) { return weight == 0; })) {
        eng::Debug::Log("BattleFormationKind: every opening kind weighs 0 for formation " +
                        std::to_string(record.GetId()) + "; the opening is kind 0");
        // The fallback is stored like a rolled kind, so the next call returns 0 without computing
        // weights again.
        kind_ = 0;
        return kind_;
    }
    // The result is used directly as the kind, so the weights must stay in kind order.
    kind_ = RandomUtil::PickWeighted(std::span<const int>(weights.data(), weights.size()));
    return kind_;
}

BattleFormationKind::Weights BattleFormationKind::ComputeWeights(const std::vector<BattleUnit*>& party,
                                                                 const std::vector<BattleUnit*>& enemies,
                                                                 std::int32_t formationId) const {
    const double partyValue = AverageValue(party, "party");
    const double enemyValue = AverageValue(enemies, "enemy");
    // Equal averages fall to set B, as do two empty sides.
    const auto& keys = partyValue > enemyValue ? kWeightKeysA : kWeightKeysB;
    Weights weights{};
    // A flag above 1 counts as 1: a constant of 20 gives 20 with flag 3 and 0 with flag 0. The
    // variant rules below still get the flags as read.
    for (std::size_t k = 0; k < weights.size(); ++k)
        weights[k] = GameConstants::GetInt(keys[k]) * std::min(enableFlags_[k], 1);
    // Variant 6 with formation 470 is the one case where a lone party member keeps the weight of
    // kind 5.
    if (party.size() == 1 &&
        !(ConfigManager::GetVariantId() == kAllowedVariant && formationId == kAllowedFormationId))
        weights[5] = 0;
    if (enemies.size() == 1)
        weights[4] = 0;
    const bool listed = IsListedFormation(formationId);
    std::vector<std::int32_t> partyValues;
    partyValues.reserve(party.size());
    // AverageValue has already thrown for a null unit, so these pointers can be dereferenced.
    for (const BattleUnit* unit : party)
        partyValues.push_back(UnitValue(*unit));
    const VariantImplC& rules = VariantImplSelector::GetSelectedC();
    // The adjustment comes last and its result replaces the weight, so the rules also receive the
    // zeros set above and decide what becomes of them.
    for (std::size_t k = 0; k < weights.size(); ++k)
        weights[k] = rules.AdjustOpeningWeight(partyValues, static_cast<std::int32_t>(k), weights[k],
                                               enableFlags_, listed);
    return weights;
}

bool BattleFormationKind::IsVariant6Formation470() {
    if (ConfigManager::GetVariantId() != kAllowedVariant)
        return false;
    // The id tested is that of the spawner's record, while ComputeWeights tests the id it is
    // given. No spawner or no record gives false.
    const BattleObjectSpawner* spawner = BattleManager::Instance().GetSpawner();
    const MasterRecord* record = spawner != nullptr ? spawner->GetFormationRecord() : nullptr;
    return record != nullptr && record->GetId() == kAllowedFormationId;
}

}  // namespace game
