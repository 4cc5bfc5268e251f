#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game::owned {

// The text of one answer row of the message choice panels and where the cursor rests beside it.
class ChoiceLabel : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::GameObject> cursorAnchor;
    eng::Ref<eng::Text> text;

    // Empty, hidden, in the normal colour.
    void Clear();
    // Clear, then shown.
    void ClearAndShow();
    void SetText(const std::string& value);
    void SetColor(std::int32_t colourEntry);
    void Show(bool shown);

    std::string TypeName() const override { return "owned::ChoiceLabel"; }
};

}  // namespace game::owned
