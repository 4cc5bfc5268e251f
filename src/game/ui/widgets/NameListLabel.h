#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace game {

// The label of a name list panel.
class NameListLabel : public eng::MonoBehaviour {
public:
    // Nothing once the label is gone.
    void SetText(const std::string& text) {
        if (label)
            label->set_text(text);
    }

    eng::Ref<eng::Text> label;

    std::string TypeName() const override { return "NameListLabel"; }
};

}  // namespace game
