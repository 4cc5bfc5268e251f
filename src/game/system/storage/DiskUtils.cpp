/*
 * Answers disk-space queries through the native layer and writes or deletes files with the
 * standard library. Each save by full path is split and passed to the overload taking folder and
 * name, which makes the folder, joins the path and hands the bytes to WriteAll. Text and objects
 * therefore share one write path and its error handling.
 */
#include "game/system/storage/DiskUtils.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/native/disk/DiskUtilsNative.h"

namespace game {

namespace {

namespace fs = std::filesystem;

// "a/b/c.txt" gives "a/b/" and "c.txt". Keeping the slash matters for "/c.txt": its folder is "/",
// not the empty string that stands for the working folder.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {std::string(), path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

std::string JoinPath(const std::string& folder, const std::string& fileName) {
    if (folder.empty())
        return fileName;
    return folder.back() == '/' ? folder + fileName : folder + "/" + fileName;
}

void EnsureFolder(const std::string& folder) {
    if (folder.empty())
        return;
    std::error_code ec;
    if (fs::is_directory(folder, ec))
        return;
    // The result is judged by the error code, not the return value, which is also false when the
    // folder already exists.
    fs::create_directories(folder, ec);
    if (ec)
        throw eng::IOException("DiskUtils: cannot create the folder '" + folder + "': " + ec.message());
}

void WriteAll(const std::string& path, const char* data, std::size_t size) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        // errno is saved first, because building the message may allocate and change it.
        const int error = errno;
        throw eng::IOException("DiskUtils: cannot open '" + path + "' for writing: " + std::strerror(error));
    }
    file.write(data, static_cast<std::streamsize>(size));
    // Closing flushes buffered data, so the stream is tested afterwards to catch a failure that
    // shows up only then, such as a full disk.
    file.close();
    if (!file)
        throw eng::IOException("DiskUtils: writing '" + path + "' failed");
}

}  // namespace

std::int32_t DiskUtils::CheckAvailableSpace(const std::string& drive) {
    return eng::DiskUtilsNative::GetAvailableDiskSpace(drive);
}

std::int32_t DiskUtils::CheckTotalSpace(const std::string& drive) {
    return eng::DiskUtilsNative::GetTotalDiskSpace(drive);
}

std::int32_t DiskUtils::CheckBusySpace(const std::string& drive) {
    return eng::DiskUtilsNative::GetBusyDiskSpace(drive);
}

std::vector<std::string> DiskUtils::GetDriveNames() {
    return {"/"};
}

void DiskUtils::DeleteFile(const std::string& path) {
    std::error_code ec;
    // Does not follow symbolic links, so a link is judged as itself: a link to a folder is removed
    // and the folder stays.
    const fs::file_status status = fs::symlink_status(path, ec);
    if (!fs::exists(status) || fs::is_directory(status))
        return;
    // remove returns false without an error when the file is already gone, for instance deleted in
    // between; that is not a failure.
    if (!fs::remove(path, ec) && ec)
        throw eng::IOException("DiskUtils: cannot delete '" + path + "': " + ec.message());
}

void DiskUtils::SaveText(const std::string& text, const std::string& path) {
    const auto [folder, fileName] = SplitPath(path);
    SaveText(text, folder, fileName);
}

void DiskUtils::SaveText(const std::string& text, const std::string& folder, const std::string& fileName) {
    EnsureFolder(folder);
    WriteAll(JoinPath(folder, fileName), text.data(), text.size());
}

void DiskUtils::SaveObject(const std::vector<std::uint8_t>& bytes, const std::string& path) {
    const auto [folder, fileName] = SplitPath(path);
    SaveObject(bytes, folder, fileName);
}

void DiskUtils::SaveObject(const std::vector<std::uint8_t>& bytes, const std::string& folder,
                           const std::string& fileName) {
    EnsureFolder(folder);
    WriteAll(JoinPath(folder, fileName), reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace game
