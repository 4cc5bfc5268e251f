#pragma once

#include "game/system/text/MarkupSegment.h"

namespace game {

// "[page]": the text goes on on a new page. Dropped when it ends the text, so a text never ends on an empty
// page.
class Kind3Token final : public MarkupSegment {
public:
    static constexpr std::int32_t kKind = 3;

    Kind3Token() = default;
    std::int32_t Kind() const override { return kKind; }
    void Parse(std::string_view /*tag*/) override {}
};

}  // namespace game
