#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/system/text/MarkupSegment.h"

namespace game {

// A tag that carries a scale value, named by a keyword of a fixed table: "[wait]" (the default keyword,
// 1.0) or "[wait=0.5]"; "[tempo=...]" reads the same way where that tag is recognised. The message window
// pauses for `scale` seconds. A keyword outside the table, or a tag that does not read, gives 1.0.
class ScaleToken final : public MarkupSegment {
public:
    static constexpr std::int32_t kKind = 1;
    static constexpr const char* kDefaultKeyword = "normal";

    explicit ScaleToken(std::string_view tag) { Parse(tag); }
    std::int32_t Kind() const override { return kKind; }
    void Parse(std::string_view tag) override;

    // The 35 keywords and their values, in table order.
    static const std::vector<std::pair<std::string, float>>& Table();

    float scale = 1.0f;
};

}  // namespace game
