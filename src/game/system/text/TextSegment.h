/*
 * Carries literal text as a segment of kind 0; the constructor stores it whole, so Parse ignores
 * its tag and changes nothing.
 */
#pragma once

#include <string>

#include "game/system/text/MarkupSegment.h"

namespace game {

// Plain text between tags.
class TextSegment final : public MarkupSegment {
public:
    static constexpr std::int32_t kKind = 0;

    explicit TextSegment(std::string value) { text = std::move(value); }
    std::int32_t Kind() const override { return kKind; }
    void Parse(std::string_view /*tag*/) override {}
};

}  // namespace game
