#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"

namespace game {

// A component carrying one flag, set from the start. Main thread only.
class FlaggedComponent : public eng::MonoBehaviour {
public:
    bool flag = true;

    std::string TypeName() const override { return "FlaggedComponent"; }
};

}  // namespace game
