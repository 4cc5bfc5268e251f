#pragma once

#include <cstdint>
#include <string>

#include "game/system/messages/PayloadTag.h"

namespace game {

// A payload tag of kind 0: a text and a value, of the kind a player waits on, read from the tag's JSON
// payload.
class PayloadTagC final : public PayloadTag {
public:
    static constexpr std::int32_t kKind = 0;

    // Reads the payload; JSON that reads as nothing (null) leaves the defaults. An ArgumentException for a
    // payload that does not read as this kind's record.
    explicit PayloadTagC(const std::string& payload);
    std::int32_t GetKind() const override { return kKind; }

    std::string text;
    std::int32_t value = 0;
};

}  // namespace game
