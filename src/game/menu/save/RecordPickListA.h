#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace game {
class MasterRecord;
}

namespace game::save {

// A list screen's record list that steps through an id list: its query test matches the id at the current
// position. Main thread only.
class RecordPickListA : public eng::MonoBehaviour {
public:
    using Test = std::function<bool(const MasterRecord*)>;

    // The entry's int column 1 equals the id at the list's current position, read when the test runs; a
    // position outside the ids matches nothing.
    Test MatchesSelectedId() const;

    std::vector<std::int32_t> ids;
    std::int32_t position = 0;

    std::string TypeName() const override { return "RecordPickListA"; }
};

}  // namespace game::save
