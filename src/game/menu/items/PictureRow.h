#pragma once

#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/items/PictureEntry.h"

namespace eng {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game {

// One row of the picture list: the picture's number and title, the place the list's cursor follows, and a
// button that reports the row's entry. Every part is optional. Main thread only.
class PictureRow : public eng::MonoBehaviour {
public:
    using ClickAction = std::function<void(const PictureEntry&)>;

    static constexpr const char* kSelectedParameter = "selected";
    // The number as the row shows it: two digits at least.
    static constexpr const char* kNumberFormat = "{:02d}";

    // Prefab settings.
    eng::Ref<eng::Text> numberText;
    eng::Ref<eng::Text> titleText;
    eng::Ref<eng::GameObject> cursorAnchor;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Animator> animator;

    // Stores the action, empties both texts and replaces the button's run-time listeners by the row's one.
    void Setup(ClickAction action);
    void BindClick();
    void SetEntry(const PictureEntry& entry);
    void SetSelected(bool selected);
    void OnClick();

    const PictureEntry& entry() const { return entry_; }

    std::string TypeName() const override { return "PictureRow"; }

private:
    ClickAction clickAction_;
    PictureEntry entry_;
};

}  // namespace game
