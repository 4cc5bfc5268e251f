#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/core/Seam.h"
#include "game/system/input/InputBinding.h"

namespace game {

// What the input services need of services built elsewhere (the platform service, the message tables and the
// options store), as replaceable functions of the running engine. Each default works
// without those services; the services install their own functions when they start.
struct InputServiceHooks : Seam<InputServiceHooks> {
    // The controller family the platform service reports (1 default pad layout, 2 PlayStation-style layout,
    // 3 Steam Controller; 4 confirm and cancel exchanged). Default: 1.
    std::function<int()> controllerFamily = [] { return 1; };
    // The current language's text of a message key. Default: the key itself.
    std::function<std::string(const std::string&)> messageText = [](const std::string& key) { return key; };
    // The options store's pad layout saved for a controller family, if it has one. Default: none.
    std::function<std::optional<PadLayout>(int)> savedPadLayout = [](int) {
        return std::optional<PadLayout>{};
    };
    // Writes the options file. Default: nothing.
    std::function<void()> saveOptions = [] {};
};

}  // namespace game
