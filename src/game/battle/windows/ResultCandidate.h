#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace game {

class ActionResult;
class BattleUnit;

// One of the results an action task may apply: per target the entry it applies and the records that come
// with it (each carrying a result of its own, or none), and the entry flag the variant's rules choose by.
// Plain data the task fills.
struct ResultCandidate {
    std::int32_t entryFlag = 0;
    std::map<BattleUnit*, std::shared_ptr<ActionResult>> entries;
    std::map<BattleUnit*, std::vector<std::shared_ptr<ActionResult>>> records;
};

}  // namespace game
