/*
 * Turns a path setting into a full path and tests whether a file is there.
 */
#include "game/system/sound/StreamPathSetting.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"

namespace game {

std::string StreamPathSetting::GetFullPath() const {
    switch (pathMode) {
        case kRelativeToStreamingAssets:
            return eng::Application::streamingAssetsPath() + "/" + relativePath;
        case kAsGiven:
            return relativePath;
        default:
            return {};
    }
}

bool StreamPathSetting::FileExists(const std::string& path) {
    std::error_code ec;
    // With the error code overload a failing lookup answers false instead of throwing; a folder
    // counts as no file too.
    if (std::filesystem::is_regular_file(path, ec))
        return true;
    eng::Debug::LogError("StreamPathSetting: no file at " + path);
    return false;
}

}  // namespace game
