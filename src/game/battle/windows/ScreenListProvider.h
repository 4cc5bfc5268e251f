#pragma once

#include <cstdint>

#include "game/data/hooks/ScreenListRule.h"

namespace game {

// Build variant 6's fixed screen lists and the key guide of its screen: message keys 251 (action 11), 252
// (actions 9 and 10), the toggled pairs 253 / 255 (13) and 254 / 256 (14), 259 (4) and 257 (3, 13 and 14).
class ScreenListProvider final : public ScreenListRule {
public:
    static constexpr std::int32_t kVariantId = 6;

    ScreenListProvider()
        : listA_{1, 4, 2, 3, 5, 6},
          listB_{1, 2},
          listC_{10, 11, 16, 17},
          listD_{11, 34},
          guide_{{{251}, {11}},      {{252}, {9, 10}}, {{253, 255}, {13}},
                 {{254, 256}, {14}}, {{259}, {4}},     {{257}, {3, 13, 14}}} {}

    std::int32_t VariantId() const override { return kVariantId; }
    const List& GetListA() const override { return listA_; }
    const List& GetListB() const override { return listB_; }
    const List& GetListC() const override { return listC_; }
    const List& GetListD() const override { return listD_; }
    const Guide& GetGuide() const override { return guide_; }

private:
    List listA_;
    List listB_;
    List listC_;
    List listD_;
    Guide guide_;
};

}  // namespace game
