#include "engine/platform/SystemInfo.h"

#include <algorithm>
#include <thread>

#include "engine/core/StaticReset.h"

namespace eng {

namespace {

int& FixedCount() {
    static int count = 0;
    ENG_REGISTER_STATIC_RESET([] { FixedCount() = 0; });
    return count;
}

}  // namespace

int SystemInfo::processorCount() {
    if (FixedCount() > 0)
        return FixedCount();
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void SystemInfo::SetProcessorCount(int count) {
    FixedCount() = std::max(0, count);
}

}  // namespace eng
