#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/MessageKeys.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace game {

// The caption above a save point's member rows: the button that opens the save question and its label.
// Main thread only.
class SavePointCaption : public eng::MonoBehaviour {
public:
    // The fixed text the label shows.
    static constexpr int kCaptionText = MessageKeys::SavePointCaption;

    // Prefab settings.
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Text> label;

    // The label hidden, emptied and in the plain colour.
    void Clear();
    // The label shown with the caption text.
    void Show();
    void Refresh();

    std::string TypeName() const override { return "SavePointCaption"; }
};

}  // namespace game
