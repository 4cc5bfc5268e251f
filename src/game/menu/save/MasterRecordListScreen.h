#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Behaviour;
}

namespace game {
class MasterRecord;
}

namespace game::save {

// A list screen over master record entries: the tests its queries take, each reading the records' int
// columns 0 to 3, and a short input pause. A missing record passes no test. Main thread only.
class MasterRecordListScreen : public eng::MonoBehaviour {
public:
    using Test = std::function<bool(const MasterRecord*)>;

    // How long PauseInput keeps its target disabled.
    static constexpr float kPauseSeconds = 0.1f;

    // The entry's int column 1 equals the value.
    static Test HasColumn1Value(std::int32_t value);
    // The entry's int column 1 equals the record's.
    static Test HasSameColumn1(const MasterRecord& record);
    // The entry's int column 0 (its id) equals the record's int column 2.
    static Test MatchesColumn2(const MasterRecord& record);

    // Disables the target, waits kPauseSeconds and enables it again, against repeated input; without a
    // target it ends at once. A target destroyed meanwhile is left alone.
    static eng::Routine PauseInput(eng::Behaviour* target);

    std::string TypeName() const override { return "MasterRecordListScreen"; }
};

}  // namespace game::save
