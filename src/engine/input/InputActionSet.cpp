/*
 * Keeps actions in the order they were added and finds them by a linear, case-sensitive search on
 * the name; AddAction runs that search first and refuses a name already present.
 */
#include "engine/input/InputActionSet.h"

#include "engine/core/Errors.h"

namespace eng {

std::shared_ptr<InputAction> InputActionSet::AddAction(std::string name, std::vector<std::string> controls) {
    if (FindAction(name))
        throw ArgumentException("The input-action set already has an action named '" + name + "'");
    actions_.push_back(std::make_shared<InputAction>(std::move(name), std::move(controls)));
    return actions_.back();
}

std::shared_ptr<InputAction> InputActionSet::FindAction(std::string_view name) const {
    for (const auto& action : actions_)
        if (action->name() == name)
            return action;
    return nullptr;
}

}  // namespace eng
