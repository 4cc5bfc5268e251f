#pragma once

#include <optional>
#include <string>

namespace game {

// What stands at the path of a stored file of the save folder (SaveFileCodec::FilePath), for the readers
// that must tell a file that is missing from one that is there but does not read (the codec's read answers
// "" for both), and that keep a damaged file instead of writing over it.
class StoredFilePlace {
public:
    StoredFilePlace() = delete;

    // Whether something stands at the path that a read should have given a text for: a file longer than
    // the byte-order mark alone (which is how an empty payload is stored), or anything that is no file.
    static bool HoldsData(const std::string& path);
    // Renames the file to a free name beside it ending in ".damaged" (then ".damaged-2" and so on); the new
    // path, or none with the reason in `problem` when the rename fails. Never deletes anything.
    static std::optional<std::string> MoveAside(const std::string& path, std::string& problem);
};

}  // namespace game
