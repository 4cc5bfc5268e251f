/*
 * Keeps a file's bytes unchanged beside a text copy made once, at construction.
 */
#include "engine/assets/TextAsset.h"

#include "engine/core/Engine.h"

namespace eng {

TextAsset::TextAsset(std::string name, std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {
    set_name(std::move(name));
    std::size_t start = 0;
    if (bytes_.size() >= 3 && bytes_[0] == 0xEF && bytes_[1] == 0xBB && bytes_[2] == 0xBF)
        start = 3;
    // The bytes EF BB BF 61 give the text "a", while bytes() still answers all four.
    text_.assign(reinterpret_cast<const char*>(bytes_.data()) + start, bytes_.size() - start);
}

TextAsset* TextAsset::Create(std::string name, std::string_view text) {
    auto* asset = new TextAsset(std::move(name), std::vector<std::uint8_t>(text.begin(), text.end()));
    Engine::Current().Register(asset);
    return asset;
}

}  // namespace eng
