#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace eng {

// Stand-in for the platform's native disk-space helper. Answers whole megabytes (2^20 bytes) of the volume
// that holds a path, from statvfs; a path that does not exist yet is answered for its nearest existing
// parent, so a save folder can be asked about before it is created. Sizes beyond the 32-bit range are
// clamped to its maximum.
//
// Tests script it: an override fixes the free-space answer, a failure switch makes every query throw, and
// the last path asked about is recorded. All of it is cleared by the engine's static reset.
class DiskUtilsNative {
public:
    // Space a non-privileged writer can still use. Throws IOException when the volume cannot be queried.
    static std::int32_t GetAvailableDiskSpace(const std::string& path);
    static std::int32_t GetTotalDiskSpace(const std::string& path);
    // Total less free, the blocks the file system counts as in use.
    static std::int32_t GetBusyDiskSpace(const std::string& path);

    // Fixes the answer of GetAvailableDiskSpace; nullopt returns to the real volume.
    static void SetAvailableOverride(std::optional<std::int32_t> megabytes);
    // When set, every query throws IOException as a missing native library would.
    static void SetFailure(bool fail);
    // The path given to the most recent query, or empty when none was made since the last reset.
    static std::string LastQueriedPath();
    static void ResetOverrides();
};

}  // namespace eng
