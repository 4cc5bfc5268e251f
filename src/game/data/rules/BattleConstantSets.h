#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace game {

// The class-wide constants the battle reads: colours and placement vectors fixed in code, and the integer
// sets and four numbers that are the game's content. Those live in the game's data: the game constant of a
// set's name names a `table79` id set whose first members the set takes (a missing place reads 0, a missing
// constant leaves the set at 0), and each number is the game constant of its key.
class BattleConstantSets {
public:
    BattleConstantSets() = delete;

    static constexpr eng::Color kGreyColour{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr std::array<std::int32_t, 1> kHundredTable{100};
    static constexpr eng::Vector3 kVectorA{-6.0f, 11.0f, -10.0f};
    static constexpr eng::Vector3 kVectorB{11.0f, 22.0f, 0.0f};
    static constexpr eng::Vector3 kVectorC{-11.0f, 15.0f, 0.0f};
    static constexpr eng::Color kMagentaColour{1.0f, 0.0f, 1.0f, 1.0f};
    // The UI's normal text colour, copied when first asked for.
    static eng::Color32 CopiedColour();

    // The game constants naming the sets' `table79` id sets.
    static constexpr const char* kIdSetAKey = "BattleIdSetA";
    static constexpr const char* kIdSetBKey = "BattleIdSetB";
    static constexpr const char* kIdSetCKey = "BattleIdSetC";
    static constexpr const char* kIdSetDKey = "BattleIdSetD";
    static constexpr const char* kIdSetEKey = "BattleIdSetE";
    static std::array<std::int32_t, 3> IdSetA() { return IdSet<3>(kIdSetAKey); }
    static std::array<std::int32_t, 3> IdSetB() { return IdSet<3>(kIdSetBKey); }
    static std::array<std::int32_t, 3> IdSetC() { return IdSet<3>(kIdSetCKey); }
    static std::array<std::int32_t, 6> IdSetD() { return IdSet<6>(kIdSetDKey); }
    static std::array<std::int32_t, 53> IdSetE() { return IdSet<53>(kIdSetEKey); }

    // The four numbers' game constants; the fourth reads 11 while the game's data does not give it.
    static constexpr const char* kConstantKeyA = "BattleConstantA";
    static constexpr const char* kConstantKeyB = "BattleConstantB";
    static constexpr const char* kConstantKeyC = "BattleConstantC";
    static constexpr const char* kConstantKeyD = "BattleConstantD";
    static constexpr std::int32_t kConstantDDefault = 11;
    static std::int32_t ConstantA();
    static std::int32_t ConstantB();
    static std::int32_t ConstantC();
    static std::int32_t ConstantD();

private:
    template <std::size_t N>
    static std::array<std::int32_t, N> IdSet(const char* key) {
        std::array<std::int32_t, N> set{};
        FillIdSet(key, set.data(), N);
        return set;
    }
    static void FillIdSet(const char* key, std::int32_t* members, std::size_t count);
};

}  // namespace game
