#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/InputAction.h"

namespace eng {

// The scene's set of input-system actions, looked up by name.
class InputActionSet final : public Component {
public:
    InputActionSet() = default;

    // Adds an action reading the given controls. Throws ArgumentException when the name is taken.
    std::shared_ptr<InputAction> AddAction(std::string name, std::vector<std::string> controls);
    // The action of that name, or null.
    std::shared_ptr<InputAction> FindAction(std::string_view name) const;
    const std::vector<std::shared_ptr<InputAction>>& actions() const { return actions_; }

    std::string TypeName() const override { return "InputActionSet"; }

private:
    std::vector<std::shared_ptr<InputAction>> actions_;
};

}  // namespace eng
