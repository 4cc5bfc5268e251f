#include "game/state/save/StoredFilePlace.h"

#include <cstdint>
#include <filesystem>
#include <system_error>

namespace game {

namespace {
namespace fs = std::filesystem;
// The UTF-8 byte-order mark every stored file starts with.
constexpr std::uintmax_t kMarkBytes = 3;
// Damaged copies kept beside one file before moving another aside fails instead of looking further.
constexpr int kMaxAsideNames = 1000;
}  // namespace

bool StoredFilePlace::HoldsData(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    if (status.type() == fs::file_type::not_found)
        return false;
    // Something that cannot even be looked at is there all the same.
    if (ec || !fs::is_regular_file(status))
        return true;
    const std::uintmax_t size = fs::file_size(path, ec);
    // A size that cannot be taken is a file that is there but does not read.
    return ec || size > kMarkBytes;
}

std::optional<std::string> StoredFilePlace::MoveAside(const std::string& path, std::string& problem) {
    std::error_code ec;
    std::string aside = path + ".damaged";
    for (int n = 2; fs::symlink_status(aside, ec).type() != fs::file_type::not_found; ++n) {
        if (n > kMaxAsideNames) {
            problem = "no free name beside it";
            return std::nullopt;
        }
        aside = path + ".damaged-" + std::to_string(n);
    }
    fs::rename(path, aside, ec);
    if (ec) {
        problem = ec.message();
        return std::nullopt;
    }
    return aside;
}

}  // namespace game
