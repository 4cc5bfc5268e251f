#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace game {

// The files of one save folder as they were at one moment, so that a run can tell which files it wrote and
// put them back when what it wrote must not replace them (the host's save demo failing half way).
class SaveFolderSnapshot {
public:
    // Reads every file directly in the folder; a folder that does not exist holds none.
    explicit SaveFolderSnapshot(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return folder_; }

    // The file names that are new or whose bytes differ now, in name order.
    std::vector<std::string> Changed() const;
    // Writes back every file that changed and removes the new ones; answers how many it touched. A file that
    // cannot be put back is left as it is and counted out.
    std::size_t Restore() const;

    // What a stored file of the save folder holds, by its hashed name: "slot 1", "the slot index", "the
    // system data", "the previous copy of the system data", "the options"; empty for a name it does not
    // know.
    static std::string Describe(const std::string& fileName);

private:
    std::filesystem::path folder_;
    std::map<std::string, std::vector<std::uint8_t>> files_;
};

}  // namespace game
