#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

class IconLabelView;

// One line of a help panel: an icon and a text (its label pair). Main thread only.
class HelpLine : public eng::MonoBehaviour {
public:
    eng::Ref<IconLabelView> labels;

    // The icon and the label shown again, empty and in the normal colour.
    void Reset();
    void SetText(const std::string& text);

    std::string TypeName() const override { return "HelpLine"; }
};

}  // namespace game
