#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Object.h"

namespace game::items {
class SlideInPanel;
}  // namespace game::items

namespace game::popups {

// The answers of a list screen's confirmation popup, handed to the popup's two buttons. Main thread only.
class PopupAnswerClosures {
public:
    PopupAnswerClosures() = delete;

    // What the screen lends the answers: its slide-in panel, its result action, the close of its popup
    // (which also forgets it) and its sound player (the sound manager when missing). Each may be missing.
    struct Owner {
        eng::Ref<items::SlideInPanel> slideIn;
        std::function<void(std::int32_t)> onResult;
        std::function<void()> closePopup;
        std::function<void(std::int32_t)> playSe;
    };

    // The slide-in panel reset, the result action called with the value, the popup closed, the confirm
    // sound.
    static std::function<void()> Yes(Owner& owner, std::int32_t value);
    // The popup closed and the cancel sound; no result.
    static std::function<void()> No(Owner& owner);
    // The action called with the value, when it is set.
    static std::function<void()> Invoke(std::function<void(std::int32_t)> action, std::int32_t value);
};

}  // namespace game::popups
