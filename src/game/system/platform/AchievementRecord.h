#pragma once

#include <cstdint>
#include <string>

namespace game {

// One achievement or statistic the tracker keeps in step with the platform: the platform's name for it,
// the kind of progress it counts, the goal, the parameter that picks which instance of the kind a report
// means, and the progress so far, which only ever rises.
struct AchievementRecord {
    std::string name;
    std::int32_t kind = 0;
    std::int32_t progress = 0;
    std::int32_t goal = 0;
    std::int32_t parameter = 0;

    // A goal of 0 is reached at once.
    bool IsAchieved() const { return progress >= goal; }
    // Takes the value only when it is not below the progress.
    void SetProgress(std::int32_t value) {
        if (value >= progress)
            progress = value;
    }
};

}  // namespace game
