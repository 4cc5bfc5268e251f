#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game {

// The map screen's header: two captions. Main thread only.
class MapScreenHeader : public eng::MonoBehaviour {
public:
    // Clear, then the captions' texts.
    void Setup();
    // Both captions hidden, in the caption colour and empty.
    void Clear();
    void ShowTexts();

    eng::Ref<eng::Text> firstLabel;
    eng::Ref<eng::Text> secondLabel;

    std::string TypeName() const override { return "MapScreenHeader"; }
};

}  // namespace game
