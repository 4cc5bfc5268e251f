#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/JsonMapping.h"

namespace game {

// The small record in cloud storage that names the generations of the cloud copy: the one whose files are
// to be deleted, the one holding the valid container and the one being written. Stored as its JSON in UTF-8.
// An interrupted upload leaves previousName or nextName set, and the next download deletes their files.
struct CloudGenerationInfo {
    // The name of no written generation: no container is ever written under it.
    static constexpr const char* kDefaultName = "base";

    std::int32_t version = 1;
    std::string previousName = kDefaultName;
    std::string currentName = kDefaultName;
    // Empty: no generation being written.
    std::string nextName;

    CloudGenerationInfo() = default;
    // The defaults, or the record the bytes hold; a record with a version of 0 or less reads as the
    // defaults. Bytes that are no record throw the mapping's exception.
    explicit CloudGenerationInfo(const std::vector<std::uint8_t>& bytes);

    void Reset();
    // previous = current, current = next, next = the default name.
    void Shift();
    void ClearPrevious();
    // next = the token of the current local date and time. A token equal to the current name (two uploads
    // within one second) gets a counter suffix until it differs, so the upload never deletes the container
    // it has just written.
    void NewNextName();
    // The 40 lower-case hex digits of the SHA-1 of the UTF-8 text.
    static std::string Token(const std::string& text);

    static std::vector<std::uint8_t> ToBytes(const CloudGenerationInfo& record);
    static CloudGenerationInfo FromBytes(const std::vector<std::uint8_t>& bytes);
};

FIELDS(CloudGenerationInfo, version, previousName, currentName, nextName);

}  // namespace game
