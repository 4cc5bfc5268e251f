#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/core/InsertionOrderedMap.h"

namespace game {

class ActionResult;
class BattleAction;
class BattleTaskBase;
class BattleUnit;

// The reactions a played action provokes: units it hit may strike back, units it missed may answer, units it
// knocked out play a final reaction, and units an ally-side command reached may answer. The scheduler
// collects them from the task's result tables into four lists and hands them out one at a time to the
// reacting unit's reaction component (BattleUnit::Reactions), at most the run's reaction limit per unit
// between two finished actions (RunContext's battle lists). The action queue owns one. Main thread only.
class BattleReactionScheduler {
public:
    using ResultMap = InsertionOrderedMap<BattleUnit*, std::shared_ptr<ActionResult>>;

    struct Entry {
        std::shared_ptr<BattleAction> action;
        BattleUnit* unit = nullptr;
        // The unit's entry of the result table; may be null.
        std::shared_ptr<ActionResult> result;
    };
    using EntryList = std::vector<Entry>;

    // Every result table of the task, the main one first.
    void CollectReactions(const std::shared_ptr<BattleAction>& action, const BattleTaskBase& task);
    void CollectFromResultSet(const std::shared_ptr<BattleAction>& action, const ResultMap* results);
    // The single-unit entry point: a defeat reaction of the unit to the action; whether one was added.
    bool AddDefeatReactionFor(BattleUnit& unit, const std::shared_ptr<BattleAction>& action,
                              const ResultMap* results);
    // Plays the first defeat reaction (dropping that unit's other entries), then at most one hit,
    // ally-command or miss reaction, in that order of preference.
    void RunNext();
    bool HasPending() const;
    bool CanReact(const BattleUnit& unit) const;
    void IncrementCount(const BattleUnit& unit);
    void ResetCounts() { counts_.clear(); }

    const EntryList& HitReactions() const { return hit_; }
    const EntryList& MissReactions() const { return miss_; }
    const EntryList& DefeatReactions() const { return defeat_; }
    const EntryList& AllyCommandReactions() const { return allyCommand_; }

private:
    void AddDefeatReaction(BattleUnit& unit, const std::shared_ptr<BattleAction>& action,
                           const ResultMap& results);
    void AddHitReaction(BattleUnit& unit, const std::shared_ptr<BattleAction>& action,
                        const ResultMap& results);
    void AddMissReaction(BattleUnit& unit, const std::shared_ptr<BattleAction>& action,
                         const ResultMap& results);
    void AddAllyCommandReaction(BattleUnit& unit, const std::shared_ptr<BattleAction>& action,
                                const ResultMap& results);

    EntryList hit_;
    EntryList miss_;
    EntryList defeat_;
    EntryList allyCommand_;
    std::map<const BattleUnit*, std::int32_t> counts_;
};

}  // namespace game
