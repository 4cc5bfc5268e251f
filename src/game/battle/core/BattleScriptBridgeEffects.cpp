/*
 * Starts script effects and keeps them running until they finish. The play methods turn character
 * ids or foe slots into a unit list and pass it to StartEffectTask, which sets up a request, logs
 * it and stores it in effectTasks_. UpdateEffectTasks has to be called repeatedly to advance the
 * requests and drop those that are done; FindEffectTask finds one still held there.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/battle/core/BattleCommandFlow.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/core/EffectPlayRequest.h"
#include "game/core/log/Log.h"

namespace game {

void BattleScriptBridge::StartEffectTask(std::int32_t effectId, const UnitList& units) {
    auto task = std::make_shared<EffectPlayRequest>();
    // The first unit doubles as the lead unit and is null for an empty list.
    task->SetUpForUnit(effectId, units.empty() ? nullptr : units.front(), units);
    // The battle log names the effect and the units it plays on, and says when no record gives it anything
    // to play.
    std::vector<std::string> names;
    for (const BattleUnit* unit : units)
        names.push_back(unit != nullptr ? BattleCommandFlow::DescribeUnit(unit) : "nobody");
    // An effect id on the task that differs from the requested one is taken as the sign that no
    // record was found. The task is stored all the same.
    Log::Instance().Write(
        LogLevel::General,
        fmt::format("Battle: effect {} plays on {}{}", effectId,
                    names.empty() ? std::string("the stage") : fmt::format("{}", fmt::join(names, ", ")),
                    task->GetEffectId() == effectId ? "" : " (no effect record: nothing shown)"));
    effectTasks_.push_back(std::move(task));
}

void BattleScriptBridge::PlayEffectOnParty(const std::vector<std::int32_t>& characterIds,
                                           std::int32_t effectId) {
    // Only the first id counts; an empty list becomes 0.
    StartEffectTask(effectId, FindPartyUnits(characterIds.empty() ? 0 : characterIds.front()));
}

void BattleScriptBridge::PlayEffectOnPartyMembers(const std::vector<std::int32_t>& characterIds,
                                                  std::int32_t effectId) {
    UnitList units;
    for (std::int32_t id : characterIds) {
        const UnitList found = FindPartyUnits(id);
        // A missing member keeps its place as null, so ids 4 and 9 with 9 absent give two entries,
        // the second logged as "nobody".
        units.push_back(found.empty() ? nullptr : found.front());
    }
    StartEffectTask(effectId, units);
}

void BattleScriptBridge::PlayEffectOnEnemies(const std::vector<std::int32_t>& slots, std::int32_t effectId) {
    UnitList units;
    for (std::int32_t slot : slots)
        units.push_back(FindEnemyUnit(slot));
    StartEffectTask(effectId, units);
}

EffectPlayRequest* BattleScriptBridge::FindEffectTask(std::int32_t effectId) const {
    const auto found = std::find_if(effectTasks_.begin(), effectTasks_.end(), [effectId](const auto& task) {
        return task != nullptr && task->GetEffectId() == effectId;
    });
    return found == effectTasks_.end() ? nullptr : found->get();
}

void BattleScriptBridge::UpdateEffectTasks() {
    // Iterates a copy because finished tasks are erased from the live list inside the loop. A task
    // added during an update waits for the next call.
    const std::vector<std::shared_ptr<EffectPlayRequest>> running = effectTasks_;
    for (const auto& task : running) {
        if (task == nullptr)
            continue;
        task->Update();
        if (task->IsDone())
            effectTasks_.erase(std::remove(effectTasks_.begin(), effectTasks_.end(), task),
                               effectTasks_.end());
    }
}

}  // namespace game
