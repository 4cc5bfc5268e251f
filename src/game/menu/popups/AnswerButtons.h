#pragma once

namespace game {

class LabeledButton;

// What the pointer popups do alike to one answer button: its label in the normal or the grey colour, and
// whether it takes the click. A missing button, label or click part is skipped.
class AnswerButtons {
public:
    AnswerButtons() = delete;

    static void SetLook(LabeledButton* button, bool enabled);
    static void SetInteractable(LabeledButton* button, bool on);
};

}  // namespace game
