#pragma once

#include <cstddef>
#include <cstdint>

namespace game {

// Membership tests over the target kind (0 to 21) that a command or item record carries in its target
// column: the battle windows and menus decide which parts to show by them, the damage formulas ask one.
// Every test answers false outside 0 to 21. Pure and allocation-free: a bit mask per test.
class KindRules {
public:
    KindRules() = delete;

    static constexpr bool IsKind5(std::int32_t kind) { return In(kind, Mask({5})); }
    static constexpr bool IsKind_3_4_13_14_16_21(std::int32_t kind) {
        return In(kind, Mask({3, 4, 13, 14, 16, 21}));
    }
    static constexpr bool IsKind_1_2_5_12(std::int32_t kind) { return In(kind, Mask({1, 2, 5, 12})); }
    static constexpr bool IsKind_2_6_8_20(std::int32_t kind) { return In(kind, Mask({2, 6, 8, 20})); }
    static constexpr bool IsKind_1_5_6_7_12_20(std::int32_t kind) {
        return In(kind, Mask({1, 5, 6, 7, 12, 20}));
    }
    static constexpr bool IsKind_4_6_8_13_14_16_20_21(std::int32_t kind) {
        return In(kind, Mask({4, 6, 8, 13, 14, 16, 20, 21}));
    }
    static constexpr bool IsKind_3_6_7_14_20_21(std::int32_t kind) {
        return In(kind, Mask({3, 6, 7, 14, 20, 21}));
    }
    static constexpr bool IsKind_6_20(std::int32_t kind) { return In(kind, Mask({6, 20})); }
    static constexpr bool IsKind_6_14_16_20_21(std::int32_t kind) {
        return In(kind, Mask({6, 14, 16, 20, 21}));
    }
    static constexpr bool IsKind_20_21(std::int32_t kind) { return In(kind, Mask({20, 21})); }
    // The kinds the damage formulas split among targets by.
    static constexpr bool IsKind_2_4_8_9_16(std::int32_t kind) { return In(kind, Mask({2, 4, 8, 9, 16})); }

    static constexpr std::int32_t kHighestKind = 21;

private:
    template <std::size_t N>
    static constexpr std::uint32_t Mask(const std::int32_t (&kinds)[N]) {
        std::uint32_t mask = 0;
        for (std::int32_t kind : kinds)
            mask |= 1u << kind;
        return mask;
    }
    static constexpr bool In(std::int32_t kind, std::uint32_t mask) {
        return kind >= 0 && kind <= kHighestKind && (mask >> kind & 1u) != 0;
    }
};

}  // namespace game
