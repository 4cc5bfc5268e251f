#pragma once

#include <functional>
#include <utility>

#include "game/core/SharedUiBody.h"

namespace game {

// The callback the click bindings that forward to a held action use.
struct SharedCallback {
    SharedCallback() = delete;

    // Runs the captured callback when it is set.
    static std::function<void()> InvokeCaptured(std::function<void()> callback) {
        return [callback = std::move(callback)] { SharedUiBody::InvokeCallbackField(callback); };
    }
};

}  // namespace game
