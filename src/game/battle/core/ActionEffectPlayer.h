#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/battle/core/ActionResultHandler.h"

namespace game {

class ActionResult;
class BattleAction;
class BattleUnit;

// The effect entries of one action and the two result tables they share: built from the action's first
// command (or its first item), started by its task, asked every frame whether the hit frame came and whether
// the entries are done, and handed over and closed when the task ends. While an action's command names one
// of the run's timed effects the sequence stays open at least the timing record's time, scaled by the
// battle-effect speed of the saved settings. Main thread only.
class ActionEffectPlayer {
public:
    using ResultMap = ActionResultHandler::ResultMap;

    // The speed factors of the battle-effect speed setting 0 to 4.
    static constexpr std::array<float, 5> kSpeedFactors{0.5f, 0.75f, 1.0f, 1.25f, 1.5f};
    // The game-constant key of the timing record's name key, and the timing table's value column.
    static constexpr const char* kTimingKeyConstant = "EffectTimingRecord";

    explicit ActionEffectPlayer(BattleAction& action);

    // The target results; an InvalidOperationException when the player has no entry.
    const std::shared_ptr<ResultMap>& GetTargetResults() const;
    // The target results whether or not there are entries.
    const std::shared_ptr<ResultMap>& Results() const { return targetResults_; }
    const std::shared_ptr<ResultMap>& SecondaryResults() const { return secondaryResults_; }
    // The unit's result; null when it has none.
    ActionResult* GetResult(BattleUnit* unit) const;

    // The first entry's prepare, then every entry's start, then each entry's two shows in order.
    void Start();
    // Every entry reached its hit frame (true without entries).
    bool IsHitFrameReached() const;
    // Every entry with an end test ended.
    bool IsEnded() const;
    // Every entry with a done test is done (each is asked), and the minimum time of a timed effect passed.
    bool IsFinished();
    // The variant's result step for the action, and its closing of the action's effects.
    void HandOver();
    // The action's results at once: a player built for the action, started and handed over.
    static void ApplyNow(BattleAction& action);
    void Close();
    void Pause();
    void Resume();

    const ActionResultHandler::EntryList& Entries() const { return entries_; }
    float GetMinDuration() const { return minDuration_; }
    // The minimum time of a timed effect: the timing value / the speed factor of the index, an index outside
    // 0 to 4 read as the nearest of them.
    static float MinDurationFor(float timing, std::int32_t speedIndex);
    static float SpeedFactorOf(std::int32_t speedIndex);
    // The battle-effect speed index kept in the saved settings (2 without settings).
    static std::int32_t ReadEffectSpeedIndex();

private:
    void CloseMessage();

    std::shared_ptr<ResultMap> targetResults_;
    std::shared_ptr<ResultMap> secondaryResults_;
    ActionResultHandler::EntryList entries_;
    BattleAction* action_;
    float waitElapsed_ = 0.0f;
    float minDuration_ = 1.0f;
};

// Builds an action's effect entries from the master data, and keeps the small history the result entries
// count repeated uses with (per key and slot at most two values).
class ActionEffectBuilder {
public:
    ActionEffectBuilder() = delete;

    // The appliers of the first command's effect set (its int 29), then their follow entries.
    static ActionResultHandler::EntryList BuildForCommand(BattleAction& action);
    // The entries of the first item's command (its record's int 19), which becomes the action's command;
    // then their follow entries. An item without records gives none.
    static ActionResultHandler::EntryList BuildForItem(BattleAction& action);
    // The appliers of one effect set (ActionTaskProvider::GetResultAppliers): none for 0; a set id or an
    // effect id the tables lack is a DataNotFoundException naming it.
    static ActionResultHandler::EntryList BuildForDefinition(std::int32_t definitionId);

    static void Record(std::int32_t key, std::int32_t slot, std::int32_t value);
    static bool HasValue(std::int32_t key, std::int32_t slot, std::int32_t value);
    // The sum of the kept values; a key or slot never recorded is a KeyNotFoundException.
    static std::int32_t GetValue(std::int32_t key, std::int32_t slot);
    static void ForgetRecentKey();

private:
    using History = std::map<std::int32_t, std::map<std::int32_t, std::vector<std::int32_t>>>;
    static History& GetHistory();
    static std::int32_t& RecentKey();
};

}  // namespace game
