#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/LabeledButton.h"

namespace game {

class MenuCursor;

// A question with two answers side by side: a title, two choice buttons with their texts and selected
// looks, one cursor anchor per choice and an optional marker shown beside the texts. A click reports the
// choice (1 or 2) to the handler given to SetClickHandlers; the panel's own handler hands it to
// `choiceAction`, which the owner sets. Main thread only.
class TwoChoicePanel : public eng::MonoBehaviour {
public:
    using ChoiceAction = std::function<void(std::int32_t)>;

    // Prefab settings.
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::Text> title;
    eng::Ref<LabeledButton> firstChoice;
    eng::Ref<LabeledButton> secondChoice;
    // Each choice's selected look.
    eng::Ref<eng::GameObject> firstSelected;
    eng::Ref<eng::GameObject> secondSelected;
    eng::Ref<eng::GameObject> firstAnchor;
    eng::Ref<eng::GameObject> secondAnchor;
    eng::Ref<eng::GameObject> marker;

    // Told the clicked choice by the panel's own handler (ReportChoice).
    ChoiceAction choiceAction;

    // The texts emptied in the normal colour, both selected looks off, the root shown.
    void Reset();
    // Choice 1 (argument 1) or choice 2 (any other value) selected or not; selecting one clears the other.
    void SelectChoice(std::int32_t choice, bool selected);
    bool IsSelected(std::int32_t choice) const;
    // Keeps the cursor and the handler; the choice buttons' run-time click listeners are replaced by ones
    // that tell the handler 1 or 2.
    void SetClickHandlers(MenuCursor* cursor, ChoiceAction handler);
    void SetChoiceTexts(bool showMarker, const std::string& first, const std::string& second);
    void SetTitle(const std::string& text);
    // Runs `choiceAction` with the choice, when set.
    void ReportChoice(std::int32_t choice);
    eng::GameObject* GetFirstChoiceAnchor() const { return firstAnchor.get(); }
    eng::GameObject* GetSecondChoiceAnchor() const { return secondAnchor.get(); }
    MenuCursor* cursor() const { return cursor_.get(); }

    std::string TypeName() const override { return "TwoChoicePanel"; }

private:
    eng::Ref<MenuCursor> cursor_;
    ChoiceAction handler_;
};

}  // namespace game
