#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace eng {
class Button;
class GameObject;
class Graphic;
class Text;
}  // namespace eng

namespace game {

// The parts of one command of the pointer shop's command bar: the graphic recoloured by selection, the cover
// over an unselected command, the caption and the button. Missing parts are skipped. Main thread only.
class ShopCommandButtonView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Graphic> graphic;
    eng::Ref<eng::GameObject> cover;
    eng::Ref<eng::Text> label;
    eng::Ref<eng::Button> button;

    // Hidden, empty and in the normal colour, then shown again.
    void ResetLabel();
    // Hidden, empty and in the normal colour.
    void ClearLabel();
    void SetLabelColor(const eng::Color& colour);

    std::string TypeName() const override { return "ShopCommandButtonView"; }
};

}  // namespace game
