#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

class CaptionPanel;

// Holds a screen's caption panel.
class CaptionPanelHolder : public eng::MonoBehaviour {
public:
    eng::Ref<CaptionPanel> panel;

    // Nothing without a panel.
    void ResetAndFill();

    std::string TypeName() const override { return "CaptionPanelHolder"; }
};

}  // namespace game
