#pragma once

#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace game {
class MasterRecord;
}

namespace game::save {

// A list screen's record list matched against another record's int column 3; it runs actions on the next
// frame. Main thread only.
class RecordPickListB : public eng::MonoBehaviour {
public:
    using Test = std::function<bool(const MasterRecord*)>;

    // The entry's int column 1 equals the record's int column 3.
    static Test MatchesColumn3(const MasterRecord& record);
    // The action (when set) at the end of this frame.
    void RunNextFrame(std::function<void()> action);

    std::string TypeName() const override { return "RecordPickListB"; }
};

}  // namespace game::save
