#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

class InputAction;

// One item of a button guide as a screen describes it: the message key of its text, an optional second text,
// the input actions whose glyphs it shows (in display order; a null entry ends the keys shown) and its flag
// (non-zero: on the pad the item shows the plain D-pad glyph in place of the key glyphs).
struct MessageRequest {
    std::string text;
    std::optional<std::string> secondText;
    std::vector<const InputAction*> keys;
    std::int32_t option = 0;

    MessageRequest() = default;
    MessageRequest(std::string textKey, std::int32_t flag, std::vector<const InputAction*> actions)
        : text(std::move(textKey)), keys(std::move(actions)), option(flag) {}

    static MessageRequest CreateWithSecondText(std::string textKey, std::optional<std::string> second,
                                               std::int32_t flag, std::vector<const InputAction*> actions) {
        MessageRequest request(std::move(textKey), flag, std::move(actions));
        request.secondText = std::move(second);
        return request;
    }
};

}  // namespace game
