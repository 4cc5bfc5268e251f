#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/ui/managers/PlayRecordLabels.h"

namespace game {

// One row of the play-record page, by type: 1 battles won, 2 battles fought, 3 times saved, 4 the party's
// summed strength (capped values), 5 progress as a whole percentage of the constant `kProgressLimitKey`, 6
// abilities known out of every ability, 7 the record-count provider's two counts. Main thread only.
class PlayRecordRow : public eng::MonoBehaviour {
public:
    static constexpr const char* kProgressLimitKey = "PlayRecordProgressLimit";

    void Clear();
    void Refresh();
    // max(0, counter ÷ limit × 100, truncated toward zero); 0 for a limit of 0 or less.
    static std::int32_t Percentage(std::int32_t counter, std::int32_t limit);

    std::string TypeName() const override { return "PlayRecordRow"; }

    std::int32_t type = 1;
    eng::Ref<PlayRecordLabels> labels;
};

}  // namespace game
