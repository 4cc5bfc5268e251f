#include "game/core/StringUtil.h"

namespace game {

bool StringUtil::IsNullOrPlaceholder(std::string_view text) {
    return text.empty() || text == Placeholder;
}

bool StringUtil::IsNullOrPlaceholder(const char* text) {
    return text == nullptr || IsNullOrPlaceholder(std::string_view(text));
}

}  // namespace game
