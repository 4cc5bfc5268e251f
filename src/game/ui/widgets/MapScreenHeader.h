#pragma once

#include <cstdint>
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
    // One caption's steps, shared with the map viewer's caption pair: hidden, in the caption colour and
    // empty; shown with the message at that position of the message keys. Nothing for a missing label.
    static void ClearCaption(eng::Text* label);
    static void ShowCaption(eng::Text* label, std::int32_t place);

    eng::Ref<eng::Text> firstLabel;
    eng::Ref<eng::Text> secondLabel;

    std::string TypeName() const override { return "MapScreenHeader"; }
};

}  // namespace game
