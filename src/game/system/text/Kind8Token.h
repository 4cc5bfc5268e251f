#pragma once

#include "game/system/text/MarkupSegment.h"

namespace game {

// "[key]": the text waits for a key before it goes on.
class Kind8Token final : public MarkupSegment {
public:
    static constexpr std::int32_t kKind = 8;

    Kind8Token() = default;
    std::int32_t Kind() const override { return kKind; }
    void Parse(std::string_view /*tag*/) override {}
};

}  // namespace game
