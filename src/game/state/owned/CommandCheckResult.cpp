/*
 * Fills the answer of a command check: the numbers are overwritten while ids pile up, so a result
 * set twice keeps both calls' ids, duplicates included.
 */
#include "game/state/owned/CommandCheckResult.h"

namespace game {

void CommandCheckResult::Set(std::int32_t value, std::int32_t code, std::int32_t extra,
                             const std::vector<std::int32_t>* ids) {
    value_ = value;
    code_ = code;
    extra_ = extra;
    if (ids != nullptr)
        ids_.insert(ids_.end(), ids->begin(), ids->end());
}

void CommandCheckResult::CopyFrom(const CommandCheckResult& other) {
    value_ = other.value_;
    ids_.insert(ids_.end(), other.ids_.begin(), other.ids_.end());
}

}  // namespace game
