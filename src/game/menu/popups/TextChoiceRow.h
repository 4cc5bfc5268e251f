#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game::popups {

// One row of the text choice list: a label over an icon object, the text it stands for and the button that
// reports that text. Any prefab part may be missing; the operations then skip it. Main thread only.
class TextChoiceRow : public eng::MonoBehaviour {
public:
    using TextAction = std::function<void(const std::string&)>;

    // The animator flags of a marked and of a selected list row.
    static constexpr const char* kMarkedParameter = "Marked";
    static constexpr const char* kSelectedParameter = "Selected";

    // Prefab settings.
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::GameObject> icon;
    eng::Ref<eng::Text> label;

    // The action kept, the row cleared and shown again with the text, and the click listener added.
    void Setup(const std::string& text, TextAction callback);
    void SetValue(const std::string& text);
    std::string GetLabelText() const;
    void AddClickListener();
    void SetMarked(bool marked);
    void SetSelected(bool selected);
    void SetInteractable(bool interactable);
    // Icon and label hidden, the label emptied and in the normal colour.
    void Clear();
    void ShowLabel();
    void ShowIcon();
    void SetHighlighted(bool highlighted);
    eng::GameObject* GetIconObject() const { return icon.get(); }
    // The action with the row's text, when one is set.
    void OnClick();

    const std::string& value() const { return value_; }
    bool marked() const { return marked_; }
    bool selected() const { return selected_; }

    std::string TypeName() const override { return "TextChoiceRow"; }

private:
    TextAction onClick_;
    std::string value_;
    bool marked_ = false;
    bool selected_ = false;
};

}  // namespace game::popups
