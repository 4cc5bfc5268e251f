#pragma once

#include <memory>

#include "game/system/sound/InstrumentObject.h"
#include "game/system/sound/debug/DebugGuiPanel.h"

namespace game {

// Plays the instrument on its game object and, while it plays, shows its quantized timing.
class InstrumentDebugPanel : public DebugGuiPanel {
public:
    static constexpr float kPanelWidth = 200.0f;
    static constexpr float kPanelHeight = 80.0f;

    void Awake() override;

    float panelX = 0.0f;
    float panelY = 0.0f;
    float volume = 1.0f;
    std::shared_ptr<InstrumentObject> target;

protected:
    void DrawPanel() override;
};

}  // namespace game
