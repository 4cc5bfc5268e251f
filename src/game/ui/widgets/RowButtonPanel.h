#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace game {

// The three buttons on a bound row's controls object.
class RowButtonPanel : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Button> first;
    eng::Ref<eng::Button> second;
    eng::Ref<eng::Button> third;

    std::string TypeName() const override { return "RowButtonPanel"; }
};

}  // namespace game
