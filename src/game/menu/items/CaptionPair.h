#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game::items {

// The map viewer's two fixed captions (the map point labels of the message keys). The grid family's map
// screen header shows the same pair; both use its caption steps. Main thread only.
class CaptionPair : public eng::MonoBehaviour {
public:
    // Both labels hidden, in the caption colour and empty.
    void Clear();
    // Both labels shown with their captions.
    void Show();
    // Clear, then Show.
    void Reset();

    eng::Ref<eng::Text> firstCaption;
    eng::Ref<eng::Text> secondCaption;

    std::string TypeName() const override { return "CaptionPair"; }
};

}  // namespace game::items
