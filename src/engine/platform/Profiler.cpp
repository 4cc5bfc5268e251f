#include "engine/platform/Profiler.h"

#include "engine/core/StaticReset.h"

namespace eng {

namespace {
std::int64_t& Figure() {
    static std::int64_t bytes = 0;
    ENG_REGISTER_STATIC_RESET([] { bytes = 0; });
    return bytes;
}
}  // namespace

std::int64_t Profiler::GetTotalAllocatedMemoryLong() {
    return Figure();
}

void Profiler::SetTotalAllocatedMemoryLong(std::int64_t bytes) {
    Figure() = bytes;
}

}  // namespace eng
