#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"

namespace game {
class ButtonPopup;
}

namespace game::save {

// The save list screen's notice that there is nothing to take over: a button popup from the prefab factory
// with no message, a two-line caption and one button (Back) that runs the screen's close action. Main thread
// only.
class SaveScreenNotice {
public:
    // Between the caption's title and body lines.
    static constexpr const char* kSeparator = "\n";

    // Opens the notice; the button closes it and then runs CLOSE. Null, with one error line, when the factory
    // gives no popup.
    ButtonPopup* Show(std::function<void()> close);
    // The open notice; null when closed.
    ButtonPopup* popup() const;

    static std::string Caption();

private:
    eng::Ref<ButtonPopup> popup_;
};

}  // namespace game::save
