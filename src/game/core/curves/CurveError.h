#pragma once

#include <string>

#include "engine/core/Errors.h"

namespace game {

// A curve built from a bad point list: a first point not at x = 0, or a point before its predecessor.
class CurveError : public eng::Exception {
public:
    CurveError();
    CurveError(int index, double x);
    const char* Kind() const noexcept override { return "CurveError"; }
    const std::string& message() const { return message_; }

private:
    std::string message_;
};

// A name that a lookup by name (an animation of the sprite animator) could not find.
class NamedLookupError : public eng::Exception {
public:
    explicit NamedLookupError(std::string text);
    const char* Kind() const noexcept override { return "NamedLookupError"; }
    const std::string& message() const { return message_; }

private:
    std::string message_;
};

}  // namespace game
