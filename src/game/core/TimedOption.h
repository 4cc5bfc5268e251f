#pragma once

#include <any>
#include <optional>

#include "engine/core/Errors.h"

namespace game {

// An option record: a first and a second object, each with a presence flag, and an optional timeout
// (seconds). Each setter sets its fields and answers a copy of the whole record.
struct TimedOption {
    bool hasFirst = false;
    std::any first;
    bool hasSecond = false;
    std::any second;
    std::optional<double> timeout;

    // An empty object is an ArgumentNullException.
    TimedOption WithFirst(std::any object) {
        if (!object.has_value())
            throw eng::ArgumentNullException("TimedOption: the first object is required");
        first = std::move(object);
        hasFirst = true;
        return *this;
    }
    TimedOption WithSecond(std::any reference) {
        hasSecond = true;
        second = std::move(reference);
        return *this;
    }
    TimedOption WithTimeout(double seconds) {
        timeout = seconds;
        return *this;
    }
    TimedOption Copy() const { return *this; }
};

}  // namespace game
