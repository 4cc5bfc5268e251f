#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/ui/debug/DebugToggle.h"

namespace game {

// One row of a flag bank page: its label and its toggles, one flag each, in flag order. Main thread only.
class FlagRow : public eng::MonoBehaviour {
public:
    std::string TypeName() const override { return "FlagRow"; }

    // Scene settings.
    eng::Ref<eng::Text> label;
    std::vector<eng::Ref<DebugToggle>> toggles;
};

}  // namespace game
