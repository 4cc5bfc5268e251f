#pragma once

#include <functional>
#include <string>

#include "engine/core/Task.h"

namespace game {

// The reading of one stored file behind SaveFileCodec::ReadFileAsync, so the caller is never blocked on
// the disk. It finds the file by its hashed name, reads its text in blocks (each block read one
// asynchronous step, resumed at a main-thread drain), then deciphers and inflates it in one go.
//
// The task completes with the payload text, or with "" when the folder or the file is missing (nothing
// logged) or the reading failed. A failure writes one console line: its kind, the hashed file name and
// its message; a file that vanished before it could be opened and a file that may not be read are
// warnings, anything else (damaged Base64, cipher or deflate data, a read error, a payload or a file past
// what StoredFileLimits allows) is an error. The byte-order mark is skipped and line breaks are dropped,
// so a stored text split over lines reads the same. The file is closed before the task completes, on
// every path.
class StoredFileReadRoutine {
public:
    static eng::Task<std::string> Start(std::string name, std::string folder, std::string suffix,
                                        std::string password, std::string salt, int iterations);

    // Tests: called with the path between the existence test and the opening of the file. The engine's
    // static reset removes it.
    static void SetBeforeOpenHook(std::function<void(const std::string& path)> hook);

    // The bytes one asynchronous read step asks for.
    static constexpr std::size_t kReadBlockBytes = 64 * 1024;
};

}  // namespace game
