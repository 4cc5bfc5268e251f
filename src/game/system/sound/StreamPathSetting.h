#pragma once

#include <cstdint>
#include <string>

namespace game {

// A path setting of a scene: relative to the streaming-assets folder (mode 1) or taken as it is (mode 2).
struct StreamPathSetting {
    static constexpr std::int32_t kRelativeToStreamingAssets = 1;
    static constexpr std::int32_t kAsGiven = 2;

    std::string relativePath;
    std::int32_t pathMode = 0;

    // The empty text for any other mode.
    std::string GetFullPath() const;
    // False, with an error line naming the path, when no file is there.
    static bool FileExists(const std::string& path);
};

}  // namespace game
