#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/Seam.h"

namespace game {

class BattleUnit;
class MasterRecord;

// One load of a condition effect's asset for a unit's view: the effect id, the variation (the effect asset
// record the load asks for in place of the one the condition's record names; kBaseVariation for none),
// whether the load has finished
// and whether it finished without an asset (failed), the record id of the loaded asset and the effect prefab
// it loaded. A load still running is advanced by its owner's poll, which the waiting behaviour calls each
// frame (Poll) until the load has finished.
class ConditionEffectLoad {
public:
    // The variation of a load that takes the effect asset the condition's record names.
    static constexpr std::int32_t kBaseVariation = -1;

    explicit ConditionEffectLoad(std::int32_t id, std::int32_t variationNumber = kBaseVariation)
        : effectId(id), variation(variationNumber) {}
    void Poll() {
        if (!finished && poll)
            poll(*this);
    }
    std::int32_t effectId = 0;
    std::int32_t variation = kBaseVariation;
    bool finished = false;
    bool failed = false;
    std::int32_t assetRecordId = 0;
    eng::Ref<eng::GameObject> prefab;
    std::function<void(ConditionEffectLoad& load)> poll;
};

// The condition behaviours' calls to the unit view's effect set, which the views' side fills in when the
// battle sets up (ConditionEffectViews::Register; the load is the battle asset loader's). A load without its
// owner is an InvalidOperationException. While another member is empty: attaching and removing change
// nothing, an effect counts as not finished (and as not playing), a view holds no effects and binding the
// effect table changes nothing. Main thread only.
struct ConditionEffectSeams : Seam<ConditionEffectSeams> {
    // The condition effect records by condition id, then by variant key (the condition manager's table).
    using EffectTable = std::map<std::int32_t, std::map<std::int32_t, std::vector<const MasterRecord*>>>;

    std::function<std::shared_ptr<ConditionEffectLoad>(BattleUnit& unit, std::int32_t effectId,
                                                       std::int32_t variation)>
        load;
    std::function<void(BattleUnit& unit, const ConditionEffectLoad& load, std::int32_t conditionId)> attach;
    std::function<void(BattleUnit& unit, std::int32_t conditionId)> remove;
    std::function<bool(BattleUnit& unit, std::int32_t effectId)> isFinished;
    std::function<std::int32_t(BattleUnit& unit)> count;
    // The effects of the view's set that a condition attached, and whether every effect track of the first of
    // them has started playing (false without one).
    std::function<std::int32_t(BattleUnit& unit, std::int32_t conditionId)> countOfCondition;
    std::function<bool(BattleUnit& unit, std::int32_t conditionId)> isConditionEffectPlaying;
    // Hands the condition effect table to the unit view's effect set; nothing while empty.
    std::function<void(BattleUnit& unit, const EffectTable& table)> bindTable;

    static std::shared_ptr<ConditionEffectLoad> Load(
        BattleUnit& unit, std::int32_t effectId,
        std::int32_t variation = ConditionEffectLoad::kBaseVariation);
    static void Attach(BattleUnit& unit, const ConditionEffectLoad& load, std::int32_t conditionId);
    static void Remove(BattleUnit& unit, std::int32_t conditionId);
    static bool IsFinished(BattleUnit& unit, std::int32_t effectId);
    static std::int32_t Count(BattleUnit& unit);
    static std::int32_t CountOfCondition(BattleUnit& unit, std::int32_t conditionId);
    static bool IsConditionEffectPlaying(BattleUnit& unit, std::int32_t conditionId);
    static void BindTable(BattleUnit& unit, const EffectTable& table);
};

}  // namespace game
