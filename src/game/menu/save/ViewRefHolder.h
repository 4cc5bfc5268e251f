#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Component;
}

namespace game {

class TwoPartView;

// Keeps a reference to a view and hands out its first part. Main thread only.
class ViewRefHolder : public eng::MonoBehaviour {
public:
    // Prefab setting; may be missing.
    eng::Ref<TwoPartView> view;

    // The view's first part; none when the holder keeps no view.
    eng::Component* GetPart() const;

    std::string TypeName() const override { return "ViewRefHolder"; }
};

}  // namespace game
