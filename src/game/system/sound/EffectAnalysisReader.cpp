/*
 * Copies an effect's analysis out of the engine through two native float blocks, allocated once at
 * construction and reused by every read. Free sets both pointers to null, after which Read returns
 * early and leaves the caller's arrays as they were.
 */
#include "game/system/sound/EffectAnalysisReader.h"

#include <algorithm>
#include <cstring>

#include "engine/native/sound/NativeMemory.h"
#include "engine/native/sound/Vorn.h"
#include "game/system/sound/BusEffect.h"

namespace game {

EffectAnalysisReader::EffectAnalysisReader(std::int32_t valueCount, std::int32_t bus, std::int32_t effect)
    : handle(BusEffect::LookUp(bus, effect)), count(std::max(valueCount, 0)) {
    const std::size_t bytes = static_cast<std::size_t>(count) * sizeof(float);
    firstBlock = static_cast<float*>(eng::NativeMemory::Alloc(bytes));
    secondBlock = static_cast<float*>(eng::NativeMemory::Alloc(bytes));
}

void EffectAnalysisReader::Read(std::vector<float>& first, std::vector<float>& second) const {
    if (firstBlock == nullptr || secondBlock == nullptr)
        return;
    eng::vorn::vornEffectGetAnalysisResult(handle, firstBlock, secondBlock);
    // Arrays longer than the blocks are filled up to the blocks' length only.
    const auto limit = static_cast<std::size_t>(count);
    // The arrays are not resized, so the caller sizes them beforehand. With a count of 64, an
    // array of 10 receives 10 values, 40 bytes at 4 bytes a float.
    std::memcpy(first.data(), firstBlock, std::min(first.size(), limit) * sizeof(float));
    std::memcpy(second.data(), secondBlock, std::min(second.size(), limit) * sizeof(float));
}

void EffectAnalysisReader::Free() {
    eng::NativeMemory::Free(firstBlock);
    eng::NativeMemory::Free(secondBlock);
    firstBlock = nullptr;
    secondBlock = nullptr;
}

}  // namespace game
