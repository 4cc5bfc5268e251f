/*
 * Draws a box with a Play button centred across it and starts the instrument through its sound
 * object. Awake finds the target that each draw then reads.
 */
#include "game/system/sound/debug/InstrumentDebugPanel.h"

#include "engine/native/sound/VornTypes.h"

namespace game {

void InstrumentDebugPanel::Awake() {
    DebugGuiPanel::Awake();
    target = FindOwnTarget<InstrumentObject>();
}

void InstrumentDebugPanel::DrawPanel() {
    eng::GUI::Box(eng::Rect(panelX, panelY, kPanelWidth, kPanelHeight), TitleOf(target.get()));
    const eng::Rect button(panelX + (kPanelWidth - kButtonWidth) * 0.5f, panelY + 20, kButtonWidth,
                           kButtonHeight);
    if (eng::GUI::Button(button, "Play")) {
        volume = 1.0f;
        target->Play(0.0f, 0.0f);
    }
    // Tested after the button, so a click that starts playback at once shows the timing in the
    // same draw.
    if (target->GetState() == eng::vorn::kVornStatePlaying)
        eng::GUI::Label(eng::Rect(button.x, button.y + kButtonHeight, kButtonWidth, kButtonHeight),
                        FormatTiming(target->GetQuantizedTiming()));
}

}  // namespace game
