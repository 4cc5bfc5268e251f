#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

class PlainLabel;

// A caption label reached through the panel's parts: the panel's own label part does the work. Main thread
// only.
class PanelLabel : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<PlainLabel> parts;

    void Clear();
    void ClearAndShow();

    std::string TypeName() const override { return "PanelLabel"; }
};

}  // namespace game
