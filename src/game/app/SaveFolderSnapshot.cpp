/*
 * Remembers the name and bytes of the files in one folder and later compares them with the folder
 * as it stands. The constructor and Changed both read through ReadFiles, so the two sides list
 * files by the same rules. Restore works from Changed, and an untouched file is never rewritten.
 * Describe stands apart and needs no snapshot: it turns a stored file name into words.
 */
#include "game/app/SaveFolderSnapshot.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "game/state/save/OptionsFile.h"
#include "game/state/save/SaveManager.h"
#include "game/state/save/SystemDataStore.h"
#include "game/system/storage/SaveFileCodec.h"

namespace game {

namespace {

std::map<std::string, std::vector<std::uint8_t>> ReadFiles(const std::filesystem::path& folder) {
    std::map<std::string, std::vector<std::uint8_t>> files;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return files;
    // Subfolders are passed over and not entered, which lets the bare file name serve as a unique
    // key.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error))
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] =
            std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

}  // namespace

// ReadFiles takes the member, not the parameter, which has been moved from by then; this needs
// folder_ declared before files_.
SaveFolderSnapshot::SaveFolderSnapshot(std::filesystem::path folder)
    : folder_(std::move(folder)), files_(ReadFiles(folder_)) {}

std::vector<std::string> SaveFolderSnapshot::Changed() const {
    std::vector<std::string> changed;
    for (const auto& [name, bytes] : ReadFiles(folder_)) {
        const auto before = files_.find(name);
        // A name with no entry is new, so the bytes are compared only when there is an earlier
        // copy.
        if (before == files_.end() || before->second != bytes)
            changed.push_back(name);
    }
    return changed;
}

std::size_t SaveFolderSnapshot::Restore() const {
    std::size_t restored = 0;
    for (const std::string& name : Changed()) {
        const std::filesystem::path path = folder_ / name;
        const auto before = files_.find(name);
        std::error_code error;
        if (before == files_.end()) {
            if (std::filesystem::remove(path, error))
                ++restored;
            continue;
        }
        // Beside the file first, then renamed over it: a failure half way must not leave half a save.
        const std::filesystem::path temporary = path.string() + ".restore";
        {
            // The inner block closes the stream before the rename, and the flush brings out a
            // write error while the old file is still in place.
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(before->second.data()),
                      static_cast<std::streamsize>(before->second.size()));
            if (!out.flush())
                continue;
        }
        std::filesystem::rename(temporary, path, error);
        if (!error)
            ++restored;
    }
    return restored;
}

std::string SaveFolderSnapshot::Describe(const std::string& fileName) {
    const auto stored = [](const std::string& name, const char* suffix) {
        return SaveFileCodec::HashName(name + suffix);
    };
    // Each known name is hashed and compared, since the stored name itself is a hash.
    for (std::int32_t slot = 1; slot <= SaveManager::kSpecialSlotB; ++slot)
        if (fileName == stored(SaveManager::kSlotFilePrefix + std::to_string(slot), SaveManager::kFileSuffix))
            return fmt::format("slot {}", slot);
    if (fileName == stored(SaveManager::kIndexFileName, SaveManager::kFileSuffix))
        return "the slot index";
    if (fileName == stored(SystemDataStore::kFileName, SystemDataStore::kFileSuffix))
        return "the system data";
    if (fileName == stored(SystemDataStore::kPreviousFileName, SystemDataStore::kFileSuffix))
        return "the previous copy of the system data";
    if (fileName == stored(OptionsFile::kFileName, OptionsFile::kFileSuffix))
        return "the options";
    return {};
}

}  // namespace game
