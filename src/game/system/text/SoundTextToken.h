#pragma once

#include <cstdint>
#include <string>

#include "game/system/text/MarkupSegment.h"

namespace game {

// "[em=WORDS|TEXT]": a highlighted span. TEXT is shown in a colour chosen by the words ("gold" or "blue");
// "chime" among the words plays the notice sound when the span is shown.
class SoundTextToken final : public MarkupSegment {
public:
    static constexpr std::int32_t kKind = 7;
    // The colour texts the two colour words choose: the highlight and caption colours of the UI colour table.
    static constexpr const char* kChoiceA = "#FFD800";
    static constexpr const char* kChoiceB = "#43DEFF";

    explicit SoundTextToken(std::string_view tag);
    std::int32_t Kind() const override { return kKind; }
    void Parse(std::string_view tag) override;

    const std::string matchWordA;
    const std::string matchWordB;
    const std::string soundWord;
    // The colour text; empty when no colour word is given.
    std::string choice;
    std::int32_t soundId = 0;
};

}  // namespace game
