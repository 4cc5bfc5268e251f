#pragma once

#include <string>

#include "game/system/text/MarkupSegment.h"

namespace game {

// "[particle=MODE|FIRST|SECOND]": a Korean particle whose form follows the letter written before it. The
// mode word "final" gives mode 1 and "rieul" mode 2; any other word mode 0 (no text).
class ParticleToken final : public MarkupSegment {
public:
    static constexpr std::int32_t kKind = 6;
    static constexpr const char* kModeWord1 = "final";
    static constexpr const char* kModeWord2 = "rieul";

    explicit ParticleToken(std::string_view tag) { Parse(tag); }
    std::int32_t Kind() const override { return kKind; }
    void Parse(std::string_view tag) override;

    std::int32_t mode = 0;
    std::string firstForm;
    std::string secondForm;
};

}  // namespace game
