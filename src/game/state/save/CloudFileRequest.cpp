#include "game/state/save/CloudFileRequest.h"

#include <algorithm>

#include "game/system/platform/PlatformService.h"

namespace game {

CloudFileRequest CloudFileRequest::Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    CloudFileRequest request(name);
    request.call_ = PlatformService::Instance()->WriteCloudFileAsync(
        name, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    return request;
}

CloudFileRequest CloudFileRequest::Read(const std::string& name) {
    CloudFileRequest request(name);
    PlatformService& platform = *PlatformService::Instance();
    request.isRead_ = true;
    // A file the storage does not hold reads as no bytes, as a delete of one succeeds: a storage without a
    // copy yet (before the first upload) holds an empty copy, not a failed one.
    if (platform.IsCloudEnabled() && !platform.HasCloudFile(name)) {
        request.status_ = kSucceeded;
        return request;
    }
    request.size_ = static_cast<std::uint32_t>(std::max(0, platform.GetCloudFileSize(name)));
    request.call_ = platform.ReadCloudFileAsync(name, 0, request.size_);
    return request;
}

CloudFileRequest CloudFileRequest::Delete(const std::string& name) {
    CloudFileRequest request(name);
    PlatformService& platform = *PlatformService::Instance();
    const bool deleted =
        platform.IsCloudEnabled() && (!platform.HasCloudFile(name) || platform.DeleteCloudFile(name));
    request.status_ = deleted ? kSucceeded : kFailed;
    return request;
}

std::int32_t CloudFileRequest::Poll() {
    if (status_ != kPending)
        return status_;
    PlatformService& platform = *PlatformService::Instance();
    status_ = platform.GetCloudCallStatus(call_);
    if (status_ == kSucceeded && isRead_) {
        // One byte at least, so an empty file still has a buffer to complete into.
        bytes_.resize(std::max<std::uint32_t>(size_, 1));
        if (platform.CompleteCloudRead(call_, bytes_.data(), static_cast<std::uint32_t>(bytes_.size()))) {
            bytes_.resize(size_);
        } else {
            bytes_.clear();
            status_ = kFailed;
        }
    }
    return status_;
}

bool CloudFileRequest::AnyPending(std::vector<CloudFileRequest>& requests, bool& failed) {
    bool pending = false;
    for (CloudFileRequest& request : requests) {
        const std::int32_t status = request.Poll();
        pending = pending || status == kPending;
        failed = failed || status == kFailed;
    }
    return pending;
}

}  // namespace game
