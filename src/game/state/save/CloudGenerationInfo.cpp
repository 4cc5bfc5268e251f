/*
 * Tracks three generation names as an upload moves on: NewNextName picks the name to write under,
 * Shift makes it current, and ClearPrevious forgets the one before. The record travels as plain
 * JSON bytes.
 */
#include "game/state/save/CloudGenerationInfo.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/crypto/Sha1.h"
#include "engine/json/JsonMapping.h"
#include "engine/platform/DateTime.h"

namespace game {

CloudGenerationInfo::CloudGenerationInfo(const std::vector<std::uint8_t>& bytes) {
    *this = FromBytes(bytes);
    if (version <= 0)
        Reset();
}

void CloudGenerationInfo::Reset() {
    *this = CloudGenerationInfo();
}

// The order matters, as each name is saved before it is overwritten: base, A, B becomes A, B,
// base.
void CloudGenerationInfo::Shift() {
    previousName = currentName;
    currentName = nextName;
    nextName = kDefaultName;
}

void CloudGenerationInfo::ClearPrevious() {
    previousName = kDefaultName;
}

void CloudGenerationInfo::NewNextName() {
    const std::string base = Token(eng::DateTime::Now().ToString());
    nextName = base;
    // Suffixes start at 2: if the current name is already the token T, the next one becomes T-2.
    for (int counter = 2; nextName == currentName; ++counter)
        nextName = fmt::format("{}-{}", base, counter);
}

std::string CloudGenerationInfo::Token(const std::string& text) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    std::string token;
    // Two digits per byte keep leading zeros, so 10 becomes 0a and the length stays fixed.
    for (const std::uint8_t byte : eng::Sha1::Hash({data, text.size()}))
        token += fmt::format("{:02x}", byte);
    return token;
}

std::vector<std::uint8_t> CloudGenerationInfo::ToBytes(const CloudGenerationInfo& record) {
    const std::string json = eng::Json::ToJson(record);
    return {json.begin(), json.end()};
}

CloudGenerationInfo CloudGenerationInfo::FromBytes(const std::vector<std::uint8_t>& bytes) {
    auto record = eng::Json::FromJson<CloudGenerationInfo>(std::string(bytes.begin(), bytes.end()));
    if (!record)
        throw eng::FormatException("the cloud generation record is empty");
    return *record;
}

}  // namespace game
