#pragma once

#include <cstdint>

namespace game {

// How a script's message window looks, worked out from the command's style and position codes: style 1 and 2
// take window type 1 (2 also the second name-plate placement), style 3 hides the page cursor; position 0, 1
// and 2 become 1, 2 and 3, any other position 0 (the window type's default).
struct MessageOptions {
    std::int32_t Kind = 0;
    std::int32_t Position = 0;
    std::int32_t SubKind = 0;
    bool Boxed = true;

    static constexpr MessageOptions From(std::int32_t style, std::int32_t position) {
        MessageOptions options;
        options.Kind = style == 1 || style == 2 ? 1 : 0;
        options.Position = position >= 0 && position <= 2 ? position + 1 : 0;
        options.SubKind = style == 2 ? 1 : 0;
        options.Boxed = style != 3;
        return options;
    }
};

}  // namespace game
