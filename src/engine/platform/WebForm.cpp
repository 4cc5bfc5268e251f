/*
 * Turns a list of form fields into URL-encoded text, escaping names and values alike.
 */
#include "engine/platform/WebForm.h"

#include <cctype>

namespace eng {

namespace {
void AppendEscaped(std::string& out, const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char c : text) {
        // Going through unsigned char keeps bytes above 127 non-negative, which isalnum and the
        // kHex indexes need.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '-' || c == '_' || c == '.' || c == '~') {
            out += c;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
}
}  // namespace

std::string WebForm::Encoded() const {
    std::string out;
    for (const auto& [name, value] : fields_) {
        // Even an empty name and value append "=", so only the first field finds out empty.
        if (!out.empty())
            out += '&';
        AppendEscaped(out, name);
        out += '=';
        AppendEscaped(out, value);
    }
    return out;
}

}  // namespace eng
