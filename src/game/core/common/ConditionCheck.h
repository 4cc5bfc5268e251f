#pragma once

#include <limits>
#include <string>
#include <type_traits>

#include "engine/core/Errors.h"

namespace game {

// Integer to enumeration conversion for the condition checks.
class ConditionCheck {
public:
    ConditionCheck() = delete;

    // The value of T whose number is n, whether or not T names a member with that number. OverflowException
    // naming n when T's underlying type cannot hold it.
    template <class T>
    requires std::is_enum_v<T>
    static T GetEnumValue(long long n) {
        using Underlying = std::underlying_type_t<T>;
        if (n < static_cast<long long>(std::numeric_limits<Underlying>::min()) ||
            (n > 0 && static_cast<unsigned long long>(n) > std::numeric_limits<Underlying>::max()))
            throw eng::OverflowException("ConditionCheck::GetEnumValue: " + std::to_string(n) +
                                         " is outside the enumeration's range");
        return static_cast<T>(static_cast<Underlying>(n));
    }
};

}  // namespace game
