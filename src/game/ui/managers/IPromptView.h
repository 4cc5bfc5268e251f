#pragma once

#include <cstdint>
#include <functional>

namespace game {

// The prompt view the prompt view host holds: Open keeps the completion action and the value, enters its
// state 1 and shows itself; Close drops the action, hides and enters state 2.
class IPromptView {
public:
    virtual ~IPromptView() = default;
    virtual void Open(std::function<void()> action, std::int32_t value) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
};

}  // namespace game
