#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace game {

class MasterRecord;

// The actions an area's row offers: by its kind (int 7), an action calling the callback with the row's first
// value (int 13) and one calling it with its second (int 14), each only for a value above 0; kind 6 and kinds
// 3, 4 and 7-10 put the fallback action where a value is missing (kind 6 in front when fallbackFirst). Kinds
// 5, below 2 and above 10 offer nothing.
class FieldEventUtil {
public:
    using Action = std::function<void()>;
    static constexpr int kKindColumn = 7;
    static constexpr int kFirstValueColumn = 13;
    static constexpr int kSecondValueColumn = 14;

    static std::pair<Action, Action> BuildRecordActions(const MasterRecord& record, const Action& fallback,
                                                        const std::function<void(std::int32_t)>& callback,
                                                        bool fallbackFirst);
};

}  // namespace game
