/*
 * Forwards the condition code's effect calls to the functions installed in the current seam,
 * looked up anew on each call. Loading requires its function and throws without one, while the
 * other calls fall back to no action, false or 0.
 */
#include "game/battle/core/ConditionEffectSeams.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace game {

std::shared_ptr<ConditionEffectLoad> ConditionEffectSeams::Load(BattleUnit& unit, std::int32_t effectId,
                                                                std::int32_t variation) {
    const auto& load = Current().load;
    if (!load)
        throw eng::InvalidOperationException(fmt::format(
            "condition effect {}: no loader is installed (the battle installs it as it sets up)", effectId));
    return load(unit, effectId, variation);
}

void ConditionEffectSeams::Attach(BattleUnit& unit, const ConditionEffectLoad& load,
                                  std::int32_t conditionId) {
    if (const auto& attach = Current().attach)
        attach(unit, load, conditionId);
}

void ConditionEffectSeams::Remove(BattleUnit& unit, std::int32_t conditionId) {
    if (const auto& remove = Current().remove)
        remove(unit, conditionId);
}

bool ConditionEffectSeams::IsFinished(BattleUnit& unit, std::int32_t effectId) {
    const auto& finished = Current().isFinished;
    // While no function is installed the answer stays false, so code that waits for an effect to
    // end goes on waiting.
    return finished ? finished(unit, effectId) : false;
}

std::int32_t ConditionEffectSeams::Count(BattleUnit& unit) {
    const auto& count = Current().count;
    return count ? count(unit) : 0;
}

std::int32_t ConditionEffectSeams::CountOfCondition(BattleUnit& unit, std::int32_t conditionId) {
    const auto& count = Current().countOfCondition;
    return count ? count(unit, conditionId) : 0;
}

bool ConditionEffectSeams::IsConditionEffectPlaying(BattleUnit& unit, std::int32_t conditionId) {
    const auto& playing = Current().isConditionEffectPlaying;
    // False can mean that no function is installed or that the effect is not playing; the answer
    // alone does not tell them apart.
    return playing ? playing(unit, conditionId) : false;
}

void ConditionEffectSeams::BindTable(BattleUnit& unit, const EffectTable& table) {
    if (const auto& bind = Current().bindTable)
        bind(unit, table);
}

}  // namespace game
