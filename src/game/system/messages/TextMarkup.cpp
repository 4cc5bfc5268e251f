#include "game/system/messages/TextMarkup.h"

namespace game {

std::string TextMarkup::StripTags(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find_first_of("<>", i + 1);
            if (close != std::string_view::npos && text[close] == '>') {
                i = close + 1;
                continue;
            }
        }
        result.push_back(text[i]);
        ++i;
    }
    return result;
}

std::string TextMarkup::GetTagRegex(std::string_view text) {
    std::size_t open = text.find('<');
    while (open != std::string_view::npos) {
        const std::size_t close = text.find_first_of("<>", open + 1);
        if (close == std::string_view::npos)
            break;
        if (text[close] == '>')
            return std::string(text.substr(open, close - open + 1));
        open = close;
    }
    return {};
}

std::string TextMarkup::RemoveFirstTagKind(std::string_view text) {
    const std::string tag = GetTagRegex(text);
    std::string result(text);
    if (tag.empty())
        return result;
    for (std::size_t at = result.find(tag); at != std::string::npos; at = result.find(tag, at))
        result.erase(at, tag.size());
    return result;
}

}  // namespace game
