#pragma once

#include <string>
#include <string_view>

#include "engine/core/Errors.h"

namespace game {

// Typed access to a value a caller has already cast (a pointer, a shared pointer, an engine reference): the
// value itself, or an InvalidCastException when the cast gave none, so that a wrong kind never travels on as
// a null.
class TypeCast {
public:
    TypeCast() = delete;

    template <class P>
    static P OrThrow(P value) {
        if (!value)
            throw eng::InvalidCastException("A value of the expected type was required and none was given");
        return value;
    }

    // The same, with the expected type named in the error.
    template <class P>
    static P OrThrow(P value, std::string_view expectedType) {
        if (!value)
            throw eng::InvalidCastException("A " + std::string(expectedType) +
                                            " was required and the value is not one");
        return value;
    }
};

}  // namespace game
