#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

// A view of two parts shown together. Missing parts are skipped. Main thread only.
class TwoPartView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Component> first;
    eng::Ref<eng::Component> second;

    // Activates both parts, the first one first.
    void ShowBoth();

    std::string TypeName() const override { return "TwoPartView"; }
};

}  // namespace game
