#include "engine/platform/UrlText.h"

#include "engine/core/HexDigit.h"

namespace eng {

namespace {
constexpr std::int64_t kUrlTicksPerMillisecond = 10000;
}  // namespace

std::string UrlText::EscapeURL(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            escaped += c;
        } else {
            escaped += '%';
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0x0F];
        }
    }
    return escaped;
}

std::string UrlText::UnEscapeURL(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out.push_back(' ');
            continue;
        }
        if (c == '%' && i + 2 < text.size()) {
            const int high = HexDigitValue(text[i + 1]);
            const int low = HexDigitValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out.push_back(static_cast<char>(high * 16 + low));
                i += 2;
                continue;
            }
        }
        out.push_back(c);
    }
    return out;
}

DateTime UrlText::FromUnixMilliseconds(std::int64_t milliseconds) {
    static const std::int64_t epoch = DateTime(1970, 1, 1).ticks();
    // The last tick of 9999-12-31.
    static const std::int64_t last =
        DateTime(9999, 12, 31, 23, 59, 59, 999).ticks() + (kUrlTicksPerMillisecond - 1);
    const std::int64_t maxMilliseconds = (last - epoch) / kUrlTicksPerMillisecond;
    const std::int64_t limited =
        milliseconds < 0 ? 0 : (milliseconds > maxMilliseconds ? maxMilliseconds : milliseconds);
    return DateTime(epoch + limited * kUrlTicksPerMillisecond);
}

}  // namespace eng
