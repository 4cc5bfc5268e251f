#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

// A text or binary file of the game's data. `text` has a leading UTF-8 byte-order mark removed; `bytes` is
// the file as stored.
class TextAsset final : public Object {
public:
    TextAsset(std::string name, std::vector<std::uint8_t> bytes);
    const std::string& text() const { return text_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::string TypeName() const override { return "TextAsset"; }

private:
    std::vector<std::uint8_t> bytes_;
    std::string text_;
};

}  // namespace eng
