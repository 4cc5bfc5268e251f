#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace game {

class LabeledButton;

// The parts of the rename screen: the selected member's face and name, three captions, the reset, rename and
// back buttons and the blocker that covers the screen while a name is entered. Missing parts are skipped.
// Main thread only.
class RenameScreenView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Image> faceImage;
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Text> labelA;
    eng::Ref<eng::Text> labelB;
    eng::Ref<eng::Text> labelC;
    eng::Ref<LabeledButton> resetButton;
    eng::Ref<LabeledButton> renameButton;
    eng::Ref<LabeledButton> backButton;
    eng::Ref<eng::Button> blocker;

    // The face and the blocker hidden; the name and the three captions hidden and emptied, the captions
    // A in the caption colour, the rest in the normal text colour.
    void Clear();
    // Clear, then the face and the name shown and the three captions shown with their texts.
    void Reset();
    void ShowLabelA();
    void ShowLabelB();
    void ShowLabelC();

    std::string TypeName() const override { return "RenameScreenView"; }
};

}  // namespace game
