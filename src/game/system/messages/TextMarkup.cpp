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

}  // namespace game
