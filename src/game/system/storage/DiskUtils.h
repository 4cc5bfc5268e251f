#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

namespace game {

// A value that knows its own byte form. There is no run-time serialisation marker to test, so
// DiskUtils::SaveObject and ObjectToBytes accept byte vectors and types of this kind only; anything else
// is rejected when it is compiled.
template <typename T>
concept ByteSerialisable = requires(const T& value) {
    { value.ToBytes() } -> std::convertible_to<std::vector<std::uint8_t>>;
};

// Disk-space queries and small file-writing conveniences. Sizes are whole megabytes of the volume that
// holds the given path (a path not created yet is answered for its nearest existing parent). Folder and
// write errors are raised to the caller as eng::IOException.
class DiskUtils {
public:
    static std::int32_t CheckAvailableSpace(const std::string& drive);
    static std::int32_t CheckTotalSpace(const std::string& drive);
    static std::int32_t CheckBusySpace(const std::string& drive);
    // The file system has a single root under which every volume is mounted, so the one "drive" is "/".
    static std::vector<std::string> GetDriveNames();

    // Deletes a file at the path; a missing file (or a folder there) is left alone.
    static void DeleteFile(const std::string& path);

    // The path is split at its final '/' (the folder keeps it); a path without '/' is a bare file name
    // in the working folder.
    static void SaveText(const std::string& text, const std::string& path);
    // The folder (created with its parents when missing) and the file name are joined with one '/' unless
    // the folder already ends with one; an empty folder means the working folder. The text is written as
    // its UTF-8 bytes, without a byte-order mark, replacing any earlier file.
    static void SaveText(const std::string& text, const std::string& folder, const std::string& fileName);

    static void SaveObject(const std::vector<std::uint8_t>& bytes, const std::string& path);
    static void SaveObject(const std::vector<std::uint8_t>& bytes, const std::string& folder,
                           const std::string& fileName);
    template <ByteSerialisable T>
    static void SaveObject(const T& object, const std::string& path) {
        SaveObject(ObjectToBytes(object), path);
    }
    template <ByteSerialisable T>
    static void SaveObject(const T& object, const std::string& folder, const std::string& fileName) {
        SaveObject(ObjectToBytes(object), folder, fileName);
    }

    // A byte vector is its own byte form: the very same vector comes back.
    static const std::vector<std::uint8_t>& ObjectToBytes(const std::vector<std::uint8_t>& bytes) {
        return bytes;
    }
    template <ByteSerialisable T>
    static std::vector<std::uint8_t> ObjectToBytes(const T& object) {
        return object.ToBytes();
    }
};

}  // namespace game
