#pragma once

#include <cstdint>
#include <string>

namespace game {

// Two flags around two kinds, and a third flag, with a text form that names the kinds.
class FlagEnumRecord {
public:
    enum class KindA : std::int32_t { None = 0, First = 1, Second = 2 };
    enum class KindB : std::int32_t { None = 0, Low = 1, High = 2 };

    FlagEnumRecord(bool a, KindA first, KindB second, bool b, bool c)
        : flagA(a), kindA(first), kindB(second), flagB(b), flagC(c) {}

    bool flagA;
    KindA kindA;
    KindB kindB;
    bool flagB;
    bool flagC;

    bool GetFlagC() const { return flagC; }
    // A kind without a member's name is written as its number.
    std::string ToString() const;
};

}  // namespace game
