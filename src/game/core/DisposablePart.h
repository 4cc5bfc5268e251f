#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"

namespace game {

// A part that its holder releases and then destroys with its own teardown (the tilted field view does so
// with the parts attached under its camera). Release frees what the part made; the default frees nothing.
class DisposablePart : public eng::MonoBehaviour {
public:
    virtual void Release() {}

    std::string TypeName() const override { return "DisposablePart"; }
};

}  // namespace game
