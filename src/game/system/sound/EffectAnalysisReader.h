#pragma once

#include <cstdint>
#include <vector>

#include "engine/native/sound/VornTypes.h"

namespace game {

// Reads an effect's analysis (two blocks of `count` floats) from a bus slot. Owns its two blocks until Free.
class EffectAnalysisReader {
public:
    EffectAnalysisReader(std::int32_t count, std::int32_t bus, std::int32_t effect);

    // Fills each array with as many values as it holds, at most `count`.
    void Read(std::vector<float>& first, std::vector<float>& second) const;
    void Free();

    eng::vorn::VornHandle handle = 0;
    std::int32_t count = 0;
    float* firstBlock = nullptr;
    float* secondBlock = nullptr;
};

}  // namespace game
