#pragma once

#include <cstdint>
#include <functional>

namespace game {

// The door to the prompt view: Open hands it the completion action and the value, Close closes it, IsOpen
// tells whether it exists and is open; each does nothing while the host has no view.
class PromptViewFacade {
public:
    static PromptViewFacade& Instance();

    void Open(std::function<void()> action, std::int32_t value);
    void Close();
    bool IsOpen() const;
};

}  // namespace game
