#include "game/system/storage/StoredFileReadRoutine.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <typeinfo>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/core/ThreadPool.h"
#include "game/system/storage/SaveFileCodec.h"
#include "game/system/storage/StoredFileLimits.h"

namespace game {

namespace {

namespace fs = std::filesystem;

// The file was there when tested and gone when opened.
class FileNotFoundException : public eng::IOException {
public:
    explicit FileNotFoundException(const std::string& message) : eng::IOException(message) {}
    const char* Kind() const noexcept override { return "FileNotFoundException"; }
};

// The file may not be read.
class UnauthorizedAccessException : public eng::Exception {
public:
    explicit UnauthorizedAccessException(const std::string& message) : eng::Exception(message) {}
    const char* Kind() const noexcept override { return "UnauthorizedAccessException"; }
};

std::function<void(const std::string&)>& BeforeOpenHook() {
    static std::function<void(const std::string&)> hook;
    ENG_REGISTER_STATIC_RESET([] { hook = nullptr; });
    return hook;
}

// Callers copy errno into a local before building the message, whose allocations may change errno.
std::string StoredFileReadRoutineErrnoText(int error, const std::string& what) {
    return what + ": " + std::strerror(error);
}

// An open stored file, read in blocks. Closed at the latest when destroyed.
class BlockReader {
public:
    explicit BlockReader(const std::string& path) : path_(path) {
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ >= 0)
            return;
        const int error = errno;
        const std::string message = StoredFileReadRoutineErrnoText(error, "cannot open '" + path + "'");
        if (error == ENOENT || error == ENOTDIR)
            throw FileNotFoundException(message);
        if (error == EACCES || error == EPERM)
            throw UnauthorizedAccessException(message);
        throw eng::IOException(message);
    }
    BlockReader(const BlockReader&) = delete;
    BlockReader& operator=(const BlockReader&) = delete;
    ~BlockReader() { Close(); }

    void Close() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

    bool AtEnd() const { return atEnd_; }

    // Reads up to one block and appends its text to `collected` without line breaks ("\n", "\r\n" and a
    // lone "\r" alike). The byte-order mark at the start of the file is skipped.
    void ReadBlock(std::string& collected) {
        std::string block(StoredFileReadRoutine::kReadBlockBytes, '\0');
        std::size_t filled = 0;
        while (filled < block.size()) {
            const ssize_t n = ::read(fd_, block.data() + filled, block.size() - filled);
            if (n < 0) {
                const int error = errno;
                if (error == EINTR)
                    continue;
                throw eng::IOException(StoredFileReadRoutineErrnoText(error, "cannot read '" + path_ + "'"));
            }
            if (n == 0) {
                atEnd_ = true;
                break;
            }
            filled += static_cast<std::size_t>(n);
        }
        block.resize(filled);

        std::size_t start = 0;
        // A block is far longer than the mark, so the mark is never split between two reads.
        if (atStart_ && block.starts_with("\xEF\xBB\xBF"))
            start = 3;
        atStart_ = false;
        collected.reserve(collected.size() + block.size() - start);
        for (std::size_t i = start; i < block.size(); ++i)
            if (block[i] != '\n' && block[i] != '\r')
                collected.push_back(block[i]);
    }

private:
    std::string path_;
    int fd_ = -1;
    bool atEnd_ = false;
    bool atStart_ = true;
};

bool IsExpectedFailure(const std::exception& e) {
    return dynamic_cast<const FileNotFoundException*>(&e) != nullptr ||
           dynamic_cast<const UnauthorizedAccessException*>(&e) != nullptr;
}

void LogReadFailure(const std::exception& e, const std::string& fileName) {
    const auto* ours = dynamic_cast<const eng::Exception*>(&e);
    const std::string kind = ours != nullptr ? ours->Kind() : eng::detail::DemangledName(typeid(e));
    const std::string line = fmt::format("{} while reading the stored file {}: {}", kind, fileName, e.what());
    if (IsExpectedFailure(e)) {
        eng::Debug::LogWarning(line);
    } else {
        eng::Debug::LogError(line);
    }
}

bool FolderExists(const std::string& folder) {
    std::error_code ec;
    // The empty folder is the working folder, as for writing and deleting.
    return fs::is_directory(folder.empty() ? fs::path(".") : fs::path(folder), ec);
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// Parameters by value: they live in the coroutine frame across its waits.
eng::Task<std::string> ReadStoredFile(std::string name, std::string folder, std::string suffix,
                                      std::string password, std::string salt, int iterations) {
    const std::string fileName = SaveFileCodec::HashName(name + suffix);
    const std::string path = folder + fileName;
    if (!FolderExists(folder) || !FileExists(path))
        co_return std::string();

    std::string result;
    std::unique_ptr<BlockReader> reader;
    try {
        if (const auto& hook = BeforeOpenHook())
            hook(path);
        reader = std::make_unique<BlockReader>(path);
        std::string collected;
        // A file longer than any payload within the cap can make is refused before it is all in memory.
        const std::size_t maxPayload = StoredFileLimits::MaxPayloadBytes();
        const std::size_t maxText = StoredFileLimits::MaxStoredTextBytes(maxPayload);
        while (!reader->AtEnd()) {
            BlockReader* open = reader.get();
            co_await eng::ThreadPool::Run([open, &collected] { open->ReadBlock(collected); });
            if (collected.size() > maxText)
                throw eng::IOException(fmt::format(
                    "the file holds more than the {} bytes of stored text a payload within the limit of {} "
                    "bytes can come from",
                    maxText, maxPayload));
        }
        reader->Close();
        result = SaveFileCodec::DecryptText(collected, password, salt, iterations);
    } catch (const std::exception& e) {
        LogReadFailure(e, fileName);
        result.clear();
    }
    // Closed before the task completes, so whoever continues may replace or delete the file at once.
    reader.reset();
    co_return result;
}

}  // namespace

eng::Task<std::string> StoredFileReadRoutine::Start(std::string name, std::string folder, std::string suffix,
                                                    std::string password, std::string salt, int iterations) {
    return ReadStoredFile(std::move(name), std::move(folder), std::move(suffix), std::move(password),
                          std::move(salt), iterations);
}

void StoredFileReadRoutine::SetBeforeOpenHook(std::function<void(const std::string& path)> hook) {
    BeforeOpenHook() = std::move(hook);
}

}  // namespace game
