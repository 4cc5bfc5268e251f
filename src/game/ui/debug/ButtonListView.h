#pragma once

#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace game {

// A list of labelled buttons made under a container, for the developer pages. Main thread only.
class ButtonListView : public eng::MonoBehaviour {
public:
    // Adds one button with the label that runs the action when clicked.
    void AddButton(std::function<void()> action, const std::string& label);
    // Destroys every object under the container and starts the count again.
    void Clear();
    int GetButtonCount() const { return buttonCount_; }

    // Scene setting: where the buttons go (the view's own object when unset).
    eng::Ref<eng::Transform> container;

private:
    eng::Transform* Container() const;
    int buttonCount_ = 0;
};

}  // namespace game
