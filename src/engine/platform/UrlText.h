#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/DateTime.h"

namespace eng {

// Texts of web addresses and the times web answers carry.
class UrlText {
public:
    UrlText() = delete;

    // Percent-decoding of a URL component: "%hh" (two hexadecimal digits) becomes that byte and '+' a
    // space; a '%' without two hexadecimal digits after it stays as it is.
    static std::string UnEscapeURL(std::string_view text);
    // Percent-encoding of a URL component: every byte but the unreserved ones (letters, digits, '-', '.',
    // '_', '~') becomes "%hh" in upper-case hexadecimal, so the text cannot add a separator, a query or a
    // path segment of its own.
    static std::string EscapeURL(std::string_view text);

    // 1970-01-01 00:00:00 UTC plus the milliseconds, limited to those from the epoch to the largest date-time
    // (9999-12-31 23:59:59.999): a negative count gives the epoch, a larger one that largest millisecond.
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
};

}  // namespace eng
