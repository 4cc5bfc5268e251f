#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace eng {
class Text;
}  // namespace eng

namespace game {

// One label a panel resets, shows, writes and colours; every operation does nothing without the label.
// Main thread only.
class PanelLabel : public eng::MonoBehaviour {
public:
    // Prefab setting.
    eng::Ref<eng::Text> label;

    // Hidden, empty, in the normal text colour.
    void Reset();
    void ResetAndShow();
    void Show();
    void SetText(const std::string& text);
    void SetColor(const eng::Color& color);

    std::string TypeName() const override { return "PanelLabel"; }
};

}  // namespace game
