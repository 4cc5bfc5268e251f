#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"

namespace game {

class TouchArea;

// A component that takes one frame of a touch source, as a binding's extra handlers do.
class TouchHandlerComponent : public eng::MonoBehaviour {
public:
    virtual void Handle(TouchArea* source) = 0;
};

}  // namespace game
