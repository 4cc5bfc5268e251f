/*
 * Turns a master record's kind and two values into a pair of optional actions, where an empty
 * function means nothing to offer.
 */
#include "game/field/util/FieldEventUtil.h"

#include "game/data/master/MasterRecord.h"

namespace game {

std::pair<FieldEventUtil::Action, FieldEventUtil::Action> FieldEventUtil::BuildRecordActions(
    const MasterRecord& record, const Action& fallback, const std::function<void(std::int32_t)>& callback,
    bool fallbackFirst) {
    const std::int32_t kind = MasterRecord::IntOrZero(&record, kKindColumn);
    const std::int32_t firstValue = MasterRecord::IntOrZero(&record, kFirstValueColumn);
    const std::int32_t secondValue = MasterRecord::IntOrZero(&record, kSecondValueColumn);
    const auto calling = [&callback](std::int32_t value) -> Action {
        if (value <= 0)
            return nullptr;
        // The action holds its own copy of the callback, so it may outlive the caller's argument.
        return [callback, value] { callback(value); };
    };
    Action first;
    Action second;
    if (kind < 2 || kind > 10 || kind == 5)
        return {first, second};
    first = calling(firstValue);
    second = calling(secondValue);
    if (kind == 2)
        return {first, second};
    // Only one side is ever filled: kind 6 with fallbackFirst and values 0 and 4 gives the
    // fallback, then callback(4).
    if (kind == 6 && fallbackFirst) {
        if (first == nullptr)
            first = fallback;
    } else if (second == nullptr) {
        second = fallback;
    }
    return {first, second};
}

}  // namespace game
