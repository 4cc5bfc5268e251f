#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/core/InsertionOrderedMap.h"

namespace game {

class ActionResult;
class BattleUnit;

// The battle's result display: one entry per action whose results the action queue handed over as the
// action's result phase began (the command and the main result table of its task, which its appliers fill
// in as the phase plays). It lives for the whole run and is emptied when a battle is cleaned up; the
// victory's statistics are read from it. Main thread only.
class BattleResultDisplay {
public:
    using ResultMap = InsertionOrderedMap<BattleUnit*, std::shared_ptr<ActionResult>>;
    struct Entry {
        // The first command's id, 0 for an action without one.
        std::int32_t commandId = 0;
        std::shared_ptr<const ResultMap> results;
    };

    static BattleResultDisplay& Instance();

    // Appends the entry of one action; a missing table is kept as an empty one.
    void Add(std::int32_t commandId, std::shared_ptr<const ResultMap> results);
    const std::vector<Entry>& GetEntries() const { return entries_; }
    void Clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace game
