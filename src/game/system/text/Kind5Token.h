#pragma once

#include "game/system/text/MarkupSegment.h"

namespace game {

// "[center]": the message is shown centred.
class Kind5Token final : public MarkupSegment {
public:
    static constexpr std::int32_t kKind = 5;

    Kind5Token() = default;
    std::int32_t Kind() const override { return kKind; }
    void Parse(std::string_view /*tag*/) override {}
};

}  // namespace game
