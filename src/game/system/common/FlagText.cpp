/*
 * Joins flags with a comma before each one but the first, so an empty list gives empty text.
 */
#include "game/system/common/FlagText.h"

namespace game {

std::string FlagText::Join(const std::vector<bool>& flags) {
    std::string text;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (i > 0)
            text += ",";
        text += Of(flags[i]);
    }
    return text;
}

}  // namespace game
