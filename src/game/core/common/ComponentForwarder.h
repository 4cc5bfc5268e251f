#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game {

// Hands a value to the label on its own object, for callers that hold only this component (an event's
// listener, say). It takes the label when it wakes.
class ComponentForwarder final : public eng::MonoBehaviour {
public:
    void Awake() override;
    // Sets the label's text; nothing without a label.
    void Forward(const std::string& value);

    std::string TypeName() const override { return "ComponentForwarder"; }

private:
    eng::Ref<eng::Text> target_;
};

}  // namespace game
