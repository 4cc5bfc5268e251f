#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game::owned {

// One cell of the name picker: the object shown with its name (the picker's cursor follows it), the name's
// text, and the button a click goes through, which knows the cell's position.
class NameRow : public eng::MonoBehaviour {
public:
    // Prefab settings; each may be missing.
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::Text> text;
    eng::Ref<eng::Button> clickTarget;
    std::int32_t position = 0;

    // Root and text hidden, the text emptied, the normal colour.
    void Clear();
    // Cleared, then shown with the text.
    void Set(const std::string& name);
    // The highlight colour when the state changes; nothing when it is already so.
    void SetSelected(bool selected);
    // The colour of either state, leaving the state as it is.
    void SetHighlightColor(bool highlighted) const;
    std::string GetText() const;
    void SetText(const std::string& name) const;
    bool highlighted() const { return highlighted_; }
    void set_highlighted(bool highlighted) { highlighted_ = highlighted; }

    std::string TypeName() const override { return "owned::NameRow"; }

private:
    bool highlighted_ = false;
};

}  // namespace game::owned
