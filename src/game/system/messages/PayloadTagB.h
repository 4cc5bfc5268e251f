#pragma once

#include <cstdint>
#include <string>

#include "game/system/messages/PayloadTag.h"

namespace game {

// A payload tag of kind 2: a text and a value (a sound and its channel, say), read from the tag's JSON
// payload.
class PayloadTagB final : public PayloadTag {
public:
    static constexpr std::int32_t kKind = 2;

    // Reads the payload; JSON that reads as nothing (null) leaves the defaults. An ArgumentException for a
    // payload that does not read as this kind's record.
    explicit PayloadTagB(const std::string& payload);
    std::int32_t GetKind() const override { return kKind; }

    std::string text;
    std::int32_t value = 0;
};

}  // namespace game
