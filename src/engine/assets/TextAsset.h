#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

// A text or binary file of the game's data. `text` has a leading UTF-8 byte-order mark removed; `bytes` is
// the file as stored.
class TextAsset final : public Object {
public:
    TextAsset(std::string name, std::vector<std::uint8_t> bytes);
    // A text asset made from a string (not from the store), owned by the engine like any object.
    static TextAsset* Create(std::string name, std::string_view text);
    const std::string& text() const { return text_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::string TypeName() const override { return "TextAsset"; }

private:
    std::vector<std::uint8_t> bytes_;
    std::string text_;
};

}  // namespace eng
