/*
 * Builds the messages of the curve exceptions, each handed to the base and kept in message_.
 */
#include "game/core/curves/CurveError.h"

#include <fmt/format.h>

namespace game {

namespace {
const char* const kNotAtZero = "The first point of a curve must lie at x = 0";
}

CurveError::CurveError() : eng::Exception(kNotAtZero), message_(kNotAtZero) {}

CurveError::CurveError(int index, double x)
    : eng::Exception(fmt::format("Curve point {} lies before the point ahead of it, at x = {}", index, x)),
      message_(what()) {}

// The base is initialised before the member, so it still reads the whole text; only then is it
// moved.
NamedLookupError::NamedLookupError(std::string text) : eng::Exception(text), message_(std::move(text)) {}

}  // namespace game
