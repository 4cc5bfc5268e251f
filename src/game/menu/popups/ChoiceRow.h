#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game {

// One clickable row of the small choice panels: its label, the button a click goes through, the animator
// that shows the selection and the anchor the panel's cursor sits under. The message choice panels' row is
// game::owned::ChoiceRow. Main thread only.
class ChoiceRow : public eng::MonoBehaviour {
public:
    using IndexAction = std::function<void(std::int32_t)>;

    // The animator flag of a selected list row.
    static constexpr const char* kSelectedParameter = "Selected";

    // Prefab settings; any part may be missing.
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Text> label;
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::GameObject> cursorAnchor;
    // Set in the prefab; the fixed panel confirms kind-2 rows through a callback of their own.
    std::int32_t kind = 0;

    // The label emptied, in the normal colour, and shown; then a click on the button reaches OnClick.
    void Initialize();
    // The row's position, its label's text as displayed, and the action a click runs.
    void Setup(std::int32_t rowIndex, const std::string& text, IndexAction callback);
    void SetSelected(bool selected);
    // The click action with the row's position; nothing without one.
    void OnClick();

    std::int32_t index() const { return index_; }

    std::string TypeName() const override { return "ChoiceRow"; }

private:
    std::int32_t index_ = 0;
    IndexAction onClick_;
};

}  // namespace game
