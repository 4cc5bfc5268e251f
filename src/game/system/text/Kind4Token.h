#pragma once

#include "game/system/text/MarkupSegment.h"

namespace game {

// "[auto]": a page break after which the message runs by itself (the presenter opens it with auto advance).
class Kind4Token final : public MarkupSegment {
public:
    static constexpr std::int32_t kKind = 4;

    Kind4Token() = default;
    std::int32_t Kind() const override { return kKind; }
    void Parse(std::string_view /*tag*/) override {}
};

}  // namespace game
