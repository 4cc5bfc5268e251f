#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

// The header over a key-driven parameter list: its panel with three value labels and the separator label
// after them. Main thread only.
class ParameterListHeader : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::GameObject> panel;
    eng::Ref<eng::Text> firstLabel;
    eng::Ref<eng::Text> secondLabel;
    eng::Ref<eng::Text> thirdLabel;
    eng::Ref<eng::Text> separatorLabel;

    // With its panel: the three labels hidden, emptied and in the caption and text colours, the panel shown
    // again and the separator's text (message key 14) written. Nothing without the panel.
    void Reset();

    std::string TypeName() const override { return "ParameterListHeader"; }
};

}  // namespace game
