/*
 * Reads a whole file byte for byte, keeping an absent file apart from an unreadable one.
 */
#include "game/core/common/Files.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Errors.h"

namespace game {

std::optional<std::string> Files::ReadTextIfExists(const std::filesystem::path& path) {
    std::error_code error;
    // With an error code passed in, a failed query does not throw but reads as no file; a
    // directory answers none too.
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw eng::IOException("The file " + path.string() + " exists but could not be opened");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw eng::IOException("The file " + path.string() + " could not be read to its end");
    return text;
}

}  // namespace game
