/*
 * Turns payload bytes into stored files and back: compress, encipher and Base64 on the way out,
 * the reverse in DecryptText, which the asynchronous reader also calls once it has gathered a
 * file's text. Writing, reading and deleting meet at the same path because each hashes name plus
 * suffix and puts the result straight after the folder text. No state is kept between calls, so a
 * reader has to pass the same password, salt and iterations as the writer did. Disk failures while
 * replacing or deleting a file come back as codes, while cipher argument errors and a folder that
 * cannot be made are thrown.
 */
#include "game/system/storage/SaveFileCodec.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "game/system/storage/Base64.h"
#include "game/system/storage/DeflateCodec.h"
#include "game/system/storage/DiskUtils.h"
#include "game/system/storage/FileCipher.h"
#include "game/system/storage/StoredFileLimits.h"
#include "game/system/storage/StoredFileReadRoutine.h"

namespace game {

namespace {

namespace fs = std::filesystem;

constexpr int kCipherBits = 256;
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
constexpr char kTempSuffix[] = ".tmp";

void LogStorageError(const std::string& text) {
    eng::Debug::LogError(text);
}

// Callers copy errno into a local before building the message, whose allocations may change errno.
std::string ErrnoText(int error, const std::string& what) {
    return what + ": " + std::strerror(error);
}

// One write may take fewer bytes than asked, so the loop goes on from done: 100 bytes taken as 60
// and then 40 need two passes. On false, errno still holds the cause for the caller.
bool WriteAllTo(int fd, const std::string& content) {
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0) {
            // A signal arrived before anything was written, so the same range is tried again.
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Replaces the file at path with content through a temporary file in the same folder, so the rename is
// atomic and a failure at any step leaves whatever was at path untouched. Answers the error text, if any.
std::optional<std::string> ReplaceFile(const std::string& path, const std::string& content) {
    const std::string temp = path + kTempSuffix;
    // O_TRUNC clears what an interrupted earlier write may have left, and O_NOFOLLOW makes the
    // open fail on a symbolic link instead of writing through it.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) {
        const int error = errno;
        return ErrnoText(error, "cannot create '" + temp + "'");
    }

    std::optional<std::string> failure;
    // The flush has to come before the rename, or a crash could leave the final name on contents
    // that never reached the disk.
    if (!WriteAllTo(fd, content)) {
        const int error = errno;
        failure = ErrnoText(error, "cannot write '" + temp + "'");
    } else if (::fsync(fd) != 0) {
        const int error = errno;
        failure = ErrnoText(error, "cannot flush '" + temp + "'");
    }
    // Closes the descriptor after a failure too; the second condition keeps the first error's text
    // from being overwritten.
    if (::close(fd) != 0 && !failure) {
        const int error = errno;
        failure = ErrnoText(error, "cannot close '" + temp + "'");
    }
    if (!failure && ::rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        failure = ErrnoText(error, "cannot replace '" + path + "'");
    }
    if (failure) {
        ::unlink(temp.c_str());
        return failure;
    }
    // Make the rename itself durable; a failure here leaves a complete file, so it is not an error.
    const fs::path parent = fs::path(path).parent_path();
    // A bare file name has an empty parent, which cannot be opened, so the working folder stands
    // in.
    const fs::path folder = parent.empty() ? fs::path(".") : parent;
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return std::nullopt;
}

}  // namespace

std::string SaveFileCodec::HashName(const std::string& name) {
    std::array<std::uint8_t, 32> digest{};
    unsigned int length = 0;
    if (EVP_Digest(name.data(), name.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 ||
        length != digest.size())
        throw eng::InvalidOperationException("SaveFileCodec: SHA-256 of the name '" + name + "' failed");
    std::string text = Base64::Encode(digest);
    // A '/' would split the path. Base64 of 32 bytes has '=' just as its last character, so an
    // earlier '=' can only stand for '/' and different digests keep different names.
    std::replace(text.begin(), text.end(), '/', '=');
    return text;
}

int SaveFileCodec::WriteFile(const std::string& name, const std::string& folder, const std::string& suffix,
                             std::span<const std::uint8_t> payload, const std::string& password,
                             const std::string& salt, int iterations) {
    const std::string path = FilePath(name, folder, suffix);
    // Compression comes first because enciphered bytes hardly shrink. Bad cipher arguments throw
    // here, before the disk is looked at.
    const std::vector<std::uint8_t> cipherText = FileCipher::Encrypt(
        DeflateCodec::Compress(payload), password, salt, iterations, kCipherBits, kCipherBits);

    // 64-bit arithmetic: megabytes times 1024 overflows 32 bits on volumes of 2 TB and more.
    const std::int64_t freeKilobytes = std::int64_t{DiskUtils::CheckAvailableSpace(folder)} * 1024;
    // With 2 megabytes free the limit is 2048: a payload of 2097152 bytes counts as 2048 and goes
    // on, one of 2098176 counts as 2049 and is turned down.
    const auto payloadKilobytes = static_cast<std::int64_t>(payload.size() / 1024);
    if (freeKilobytes < payloadKilobytes)
        return kNotEnoughSpace;

    if (!folder.empty()) {
        // The error code of this test is overwritten by create_directories, whose outcome alone
        // decides whether to throw.
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) {
            fs::create_directories(folder, ec);
            if (ec)
                throw eng::IOException("SaveFileCodec: cannot create the folder '" + folder +
                                       "': " + ec.message());
        }
    }

    // One 32-byte cipher block becomes 44 Base64 characters, 47 bytes on disk with the mark.
    const std::optional<std::string> error = ReplaceFile(path, kByteOrderMark + Base64::Encode(cipherText));
    if (error) {
        LogStorageError("SaveFileCodec: writing a stored file failed: " + *error);
        return kWriteFailed;
    }
    return kWritten;
}

eng::Task<std::string> SaveFileCodec::ReadFileAsync(const std::string& name, const std::string& folder,
                                                    const std::string& suffix, const std::string& password,
                                                    const std::string& salt, int iterations) {
    // Start takes its strings by value, so the caller's own may go away before the task completes.
    return StoredFileReadRoutine::Start(name, folder, suffix, password, salt, iterations);
}

int SaveFileCodec::DeleteFile(const std::string& name, const std::string& folder, const std::string& suffix) {
    const fs::path path = FilePath(name, folder, suffix);
    fs::path parent = path.parent_path();
    if (parent.empty())
        parent = ".";
    std::error_code ec;
    if (!fs::is_directory(parent, ec))
        return kDeleteFailed;
    // Looks at a symbolic link itself, so a link whose target is gone still counts as present and
    // is removed. The not-found case is tested before ec, which may be set for a missing file as
    // well.
    const fs::file_status status = fs::symlink_status(path, ec);
    if (status.type() == fs::file_type::not_found)
        return kDeleted;
    // Without the folder test, remove would delete an empty folder standing at the path.
    if (ec || fs::is_directory(status))
        return kDeleteFailed;
    fs::remove(path, ec);
    return ec ? kDeleteFailed : kDeleted;
}

std::string SaveFileCodec::EncryptToText(std::span<const std::uint8_t> payload, const std::string& password,
                                         const std::string& salt, int iterations) {
    // Must keep the same steps and sizes as WriteFile, since DecryptText reads the output of both.
    return Base64::Encode(FileCipher::Encrypt(DeflateCodec::Compress(payload), password, salt, iterations,
                                              kCipherBits, kCipherBits));
}

std::string SaveFileCodec::DecryptText(const std::string& stored, const std::string& password,
                                       const std::string& salt, int iterations) {
    const std::vector<std::uint8_t> cipherText = Base64::Decode(stored);
    // Decrypt leaves up to 31 padding zeros behind the compressed data; deflate marks its own last
    // block, so the end of the data can be told without a stored length.
    return DeflateCodec::DecompressToText(
        FileCipher::Decrypt(cipherText, password, salt, iterations, kCipherBits, kCipherBits),
        StoredFileLimits::MaxPayloadBytes());
}

}  // namespace game
