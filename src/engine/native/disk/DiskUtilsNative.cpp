#include "engine/native/disk/DiskUtilsNative.h"

#include <sys/statvfs.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <mutex>
#include <system_error>

#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"

namespace eng {

namespace {

struct Overrides {
    std::mutex mutex;
    std::optional<std::int32_t> available;
    bool fail = false;
    std::string lastPath;
};

Overrides& State() {
    static Overrides state;
    ENG_REGISTER_STATIC_RESET([] { DiskUtilsNative::ResetOverrides(); });
    return state;
}

enum class Figure { Available, Total, Busy };

std::filesystem::path NearestExisting(const std::string& path) {
    std::filesystem::path p = path.empty() ? std::filesystem::path(".") : std::filesystem::path(path);
    std::error_code ec;
    while (!std::filesystem::exists(p, ec)) {
        std::filesystem::path parent = p.parent_path();
        if (parent.empty())
            return p.is_absolute() ? p.root_path() : std::filesystem::path(".");
        if (parent == p)
            return p;
        p = std::move(parent);
    }
    return p;
}

std::int32_t ToMegabytes(unsigned long long blocks, unsigned long long blockSize) {
    const unsigned long long megabytes = (blocks / (1024ull * 1024ull)) * blockSize +
                                         (blocks % (1024ull * 1024ull)) * blockSize / (1024ull * 1024ull);
    constexpr auto kMax = static_cast<unsigned long long>(std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(megabytes > kMax ? kMax : megabytes);
}

std::int32_t Query(const std::string& path, Figure figure) {
    Overrides& state = State();
    {
        std::lock_guard lock(state.mutex);
        state.lastPath = path;
        if (state.fail)
            throw IOException("DiskUtilsNative: the disk query for '" + path + "' failed");
        if (figure == Figure::Available && state.available)
            return *state.available;
    }
    const std::filesystem::path target = NearestExisting(path);
    struct statvfs info {};
    if (statvfs(target.c_str(), &info) != 0) {
        const int error = errno;
        throw IOException("DiskUtilsNative: statvfs of '" + target.string() +
                          "' failed: " + std::strerror(error));
    }
    const unsigned long long blockSize = info.f_frsize != 0 ? info.f_frsize : info.f_bsize;
    switch (figure) {
        case Figure::Available:
            return ToMegabytes(info.f_bavail, blockSize);
        case Figure::Total:
            return ToMegabytes(info.f_blocks, blockSize);
        case Figure::Busy:
            return ToMegabytes(info.f_blocks - info.f_bfree, blockSize);
    }
    return 0;
}

}  // namespace

std::int32_t DiskUtilsNative::GetAvailableDiskSpace(const std::string& path) {
    return Query(path, Figure::Available);
}

std::int32_t DiskUtilsNative::GetTotalDiskSpace(const std::string& path) {
    return Query(path, Figure::Total);
}

std::int32_t DiskUtilsNative::GetBusyDiskSpace(const std::string& path) {
    return Query(path, Figure::Busy);
}

void DiskUtilsNative::SetAvailableOverride(std::optional<std::int32_t> megabytes) {
    Overrides& state = State();
    std::lock_guard lock(state.mutex);
    state.available = megabytes;
}

void DiskUtilsNative::SetFailure(bool fail) {
    Overrides& state = State();
    std::lock_guard lock(state.mutex);
    state.fail = fail;
}

std::string DiskUtilsNative::LastQueriedPath() {
    Overrides& state = State();
    std::lock_guard lock(state.mutex);
    return state.lastPath;
}

void DiskUtilsNative::ResetOverrides() {
    Overrides& state = State();
    std::lock_guard lock(state.mutex);
    state.available.reset();
    state.fail = false;
    state.lastPath.clear();
}

}  // namespace eng
