#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace eng {
class GameObject;
}

namespace game {

// The parts of the two-choice window: a message and the choices' objects (the cursor follows one) and
// labels, all set in the prefab. Main thread only.
class TwoChoiceWindowView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> messageLabel;
    std::vector<eng::Ref<eng::GameObject>> choices;
    std::vector<eng::Ref<eng::Text>> choiceLabels;

    // Everything hidden, then the message shown empty and the choices and their labels shown.
    void Reset();
    // The message and the choices hidden; every label hidden, emptied and back in the normal colour.
    void HideAll();
    void ShowOptions();
    // Every label shown and emptied.
    void ShowLabels();
    // Nothing for an index past the labels.
    void SetLabel(std::size_t index, const std::string& text);
    void SetMessageText(const std::string& text);
    void ShowMessage(const std::string& text);

    std::string TypeName() const override { return "TwoChoiceWindowView"; }
};

}  // namespace game
