#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {
class PlainLabel;
}

namespace game::items {

// A caption label reached through the panel's parts: the panel's own label part does the work. Main thread
// only. (The one-label widget the popups' screens carry is game::PanelLabel.)
class PanelLabel : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<PlainLabel> parts;

    void Clear();
    void ClearAndShow();

    std::string TypeName() const override { return "items::PanelLabel"; }
};

}  // namespace game::items
