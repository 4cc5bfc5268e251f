#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace game {

class MasterRecord;

// Four integer columns of one master record, kept on a list entry: the id (int column 0) and int columns 2,
// 3 and 4. Main thread only.
class RecordColumnSet : public eng::MonoBehaviour {
public:
    // Takes the four columns of the record; NullReferenceException for a missing record.
    void LoadFromRecord(const MasterRecord* record);

    std::int32_t id = 0;
    std::int32_t column2 = 0;
    std::int32_t column3 = 0;
    std::int32_t column4 = 0;

    std::string TypeName() const override { return "RecordColumnSet"; }
};

}  // namespace game
