#pragma once

#include <array>
#include <memory>

#include "game/system/sound/SoundObject.h"
#include "game/system/sound/debug/DebugGuiPanel.h"

namespace game {

// Plays the sound on its game object with a switch value and, while it plays, stops, suspends and resumes it
// and sets its volume, pitch, panning and two zero-one values.
class SoundDebugPanel : public DebugGuiPanel {
public:
    static constexpr float kMargin = 8.0f;
    static constexpr float kLabelWidth = 120.0f;
    static constexpr float kPanelWidth = 360.0f;
    static constexpr float kPanelHeight = 300.0f;

    void Awake() override;

    float panelX = 0.0f;
    float panelY = 0.0f;
    std::shared_ptr<SoundObject> target;
    float volume = 1.0f;
    float pitch = 1.0f;
    float panning = 0.0f;
    float switchValue = 0.0f;
    std::array<float, 2> zeroOneValues{};

protected:
    void DrawPanel() override;
};

}  // namespace game
