#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/system/messages/PayloadTagMatch.h"

namespace game {

// A tag of a text that carries a small JSON payload (PayloadTags::Read); its kind says what a tag player
// does with it.
class PayloadTag {
public:
    virtual ~PayloadTag() = default;
    virtual std::int32_t GetKind() const = 0;

    // The JSON payload of a tag's value: the text from its first '{' to its last '}'; none without one.
    static std::optional<std::string> FindPayload(const std::string& value);
    // Every match of the pattern in the text, in text order.
    static std::vector<PayloadTagMatch> FindMatches(const std::string& pattern, const std::string& text);
};

}  // namespace game
