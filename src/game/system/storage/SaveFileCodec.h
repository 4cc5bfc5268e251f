#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/Task.h"

namespace game {

// The stored-file pipeline of saves, the options file and the system data file.
//
// A stored file is the UTF-8 byte-order mark EF BB BF followed by one line of Base64 text (no line
// break) of FileCipher::Encrypt (256-bit key and block) of DeflateCodec::Compress of the payload. Its
// name is HashName of the logical name and suffix joined, placed straight after the folder text, so
// callers pass a folder that already ends with a separator.
class SaveFileCodec {
public:
    // Results of WriteFile.
    static constexpr int kWritten = 1;
    static constexpr int kNotEnoughSpace = 500;
    static constexpr int kWriteFailed = -1;
    // Results of DeleteFile.
    static constexpr int kDeleted = 1;
    static constexpr int kDeleteFailed = -1;

    // Base64 of the SHA-256 of the UTF-8 name with every '/' turned into '=' so it is a valid file name:
    // always 44 characters, ending in '='.
    static std::string HashName(const std::string& name);
    // The path of the stored file of name + suffix in the folder.
    static std::string FilePath(const std::string& name, const std::string& folder,
                                const std::string& suffix) {
        return folder + HashName(name + suffix);
    }

    // Writes the stored file of name + suffix in the folder and answers kWritten. Answers
    // kNotEnoughSpace, before anything on disk is touched, when the free megabytes of the volume holding
    // the folder times 1024 are less than the payload's whole kilobytes. Answers kWriteFailed, logging
    // the error, when the file cannot be written; the new contents go to a temporary file beside the
    // target that is flushed and then renamed over it, so a failure at any step leaves the previous file
    // as it was. A folder that cannot be created throws eng::IOException to the caller.
    static int WriteFile(const std::string& name, const std::string& folder, const std::string& suffix,
                         std::span<const std::uint8_t> payload, const std::string& password,
                         const std::string& salt, int iterations);

    // Starts reading the stored file of name + suffix in the folder on the calling thread (the main
    // thread) and answers its task at once. The task completes with the payload text; with "" when the
    // folder or the file is missing, or, after one console line, when reading or decoding failed (see
    // StoredFileReadRoutine).
    static eng::Task<std::string> ReadFileAsync(const std::string& name, const std::string& folder,
                                                const std::string& suffix, const std::string& password,
                                                const std::string& salt, int iterations);

    // Deletes the stored file of name + suffix in the folder. kDeleted also when there was no such file in
    // an existing folder; kDeleteFailed when the folder is missing, a folder stands at the path, or the
    // removal fails. Logs nothing.
    static int DeleteFile(const std::string& name, const std::string& folder, const std::string& suffix);

    // The Base64 line of a stored file, without the byte-order mark (used for cloud copies).
    static std::string EncryptToText(std::span<const std::uint8_t> payload, const std::string& password,
                                     const std::string& salt, int iterations);

    // The payload text back from a Base64 line. Catches nothing: bad Base64 throws eng::FormatException,
    // a cipher text that is not whole blocks CryptographicException, bytes that do not inflate or a
    // payload past StoredFileLimits::MaxPayloadBytes eng::IOException, and FileCipher's argument errors
    // pass through. The empty text gives "".
    static std::string DecryptText(const std::string& stored, const std::string& password,
                                   const std::string& salt, int iterations);
};

}  // namespace game
