#pragma once

#include <cstdint>
#include <string>

#include "game/system/messages/PayloadTag.h"

namespace game {

// A payload tag of kind 1: two texts and two values (a move from one place to another, say), read from the
// tag's JSON payload.
class PayloadTagA final : public PayloadTag {
public:
    static constexpr std::int32_t kKind = 1;

    // Reads the payload; JSON that reads as nothing (null) leaves the defaults. An ArgumentException for a
    // payload that does not read as this kind's record.
    explicit PayloadTagA(const std::string& payload);
    std::int32_t GetKind() const override { return kKind; }

    std::string textA;
    std::int32_t valueA = 0;
    std::string textB;
    std::int32_t valueB = 0;
};

}  // namespace game
