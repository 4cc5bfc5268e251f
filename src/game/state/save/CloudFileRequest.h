#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/native/store/StoreTypes.h"

namespace game {

// One request of the cloud copy to the platform's cloud storage: write, read or delete one file. Its status
// is read once per frame: 1 pending, 2 succeeded, 3 failed. A read that succeeded holds the file's bytes.
// Deleting a file that is not there succeeds (there is nothing left to delete). The platform service must
// exist.
class CloudFileRequest {
public:
    static constexpr std::int32_t kPending = 1;
    static constexpr std::int32_t kSucceeded = 2;
    static constexpr std::int32_t kFailed = 3;

    static CloudFileRequest Write(const std::string& name, const std::vector<std::uint8_t>& bytes);
    static CloudFileRequest Read(const std::string& name);
    static CloudFileRequest Delete(const std::string& name);

    // The status now; a finished request keeps its status.
    std::int32_t Poll();
    const std::string& FileName() const { return name_; }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

    // Polls every request: whether any is still pending, and sets failed when one failed.
    static bool AnyPending(std::vector<CloudFileRequest>& requests, bool& failed);

private:
    explicit CloudFileRequest(std::string name) : name_(std::move(name)) {}

    std::string name_;
    eng::StoreApiCall call_ = 0;
    bool isRead_ = false;
    std::uint32_t size_ = 0;
    std::int32_t status_ = kPending;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace game
