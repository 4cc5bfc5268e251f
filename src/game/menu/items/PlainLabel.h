#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game {

// A plain caption label a screen clears and fills. Main thread only.
class PlainLabel : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Text> caption;

    // Hidden, emptied, in the normal colour.
    void Clear();
    // Clear, then the caption's object shown.
    void ClearAndShow();

    std::string TypeName() const override { return "PlainLabel"; }
};

}  // namespace game
