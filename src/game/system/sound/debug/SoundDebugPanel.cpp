/*
 * Draws one of two layouts for a sound object, chosen by its state. In state 0 there is a switch
 * slider and a Play button; otherwise there are transport buttons, sliders and a timing line.
 * SliderRow lays out each slider and returns the top of the next row, so the order of calls sets
 * the order on screen. The slider fields keep the panel's values between draws and are not read
 * back from the sound.
 */
#include "game/system/sound/debug/SoundDebugPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/native/sound/Vorn.h"

namespace game {

namespace {
// A row's slider and its value label; the next row's top.
template <typename Send>
float SliderRow(float x, float y, const char* what, float& value, float left, float right, Send&& send) {
    // Three margins and the label come off the panel width: 360 - 3 * 8 - 120 leaves 216 for the
    // slider.
    const float sliderWidth =
        SoundDebugPanel::kPanelWidth - 3 * SoundDebugPanel::kMargin - SoundDebugPanel::kLabelWidth;
    DebugGuiPanel::Slider(eng::Rect(x, y, sliderWidth, 24), value, left, right, send);
    // Built after the slider has run, so the text shows the value as the slider left it.
    eng::GUI::Label(
        eng::Rect(x + sliderWidth + SoundDebugPanel::kMargin, y, SoundDebugPanel::kLabelWidth, 24),
        fmt::format("{} {:.2f}", what, value));
    return y + 28;
}
}  // namespace

void SoundDebugPanel::Awake() {
    DebugGuiPanel::Awake();
    target = FindOwnTarget<SoundObject>();
}

void SoundDebugPanel::DrawPanel() {
    eng::GUI::Box(eng::Rect(panelX, panelY, kPanelWidth, kPanelHeight), TitleOf(target.get()));
    const float x = panelX + kMargin;
    float y = panelY + 24;
    const eng::vorn::VornHandle handle = target->handle;
    if (target->GetState() == 0) {
        y = SliderRow(x, y, "Switch", switchValue, 0, 1, [this](float v) { target->SetSwitchValue(v); });
        if (eng::GUI::Button(eng::Rect(x, y, kButtonWidth, kButtonHeight), "Play")) {
            // Play puts the playback sliders back to their starting values, but the switch value
            // is kept and sent again before the sound starts.
            volume = 1.0f;
            pitch = 1.0f;
            panning = 0.0f;
            zeroOneValues = {0.0f, 0.0f};
            target->SetSwitchValue(switchValue);
            target->Play(0.0f, 0.0f);
        }
        return;
    }
    const char* buttons[] = {"Stop", "Suspend", "Resume"};
    // The position in the array selects the action below, so the captions and the branches must
    // stay in the same order.
    for (int i = 0; i < 3; ++i) {
        if (!eng::GUI::Button(eng::Rect(x + i * (kButtonWidth + kMargin), y, kButtonWidth, kButtonHeight),
                              buttons[i]))
            continue;
        if (i == 0)
            target->Stop(0.0f);
        else if (i == 1)
            target->Suspend(0.0f);
        else
            target->Resume(0.0f);
    }
    y += kButtonHeight + kMargin;
    y = SliderRow(x, y, "Volume", volume, 0, 1,
                  [handle](float v) { eng::vorn::vornSoundSetVolume(handle, v, 0); });
    y = SliderRow(x, y, "Pitch", pitch, 0, 1,
                  [handle](float v) { eng::vorn::vornSoundSetPitch(handle, v, 0); });
    y = SliderRow(x, y, "Pan", panning, -1, 1,
                  [handle](float v) { eng::vorn::vornSoundSetPanning(handle, v, 0); });
    // The callback copies i, which it passes on as the index of the value to set.
    for (int i = 0; i < 2; ++i)
        y = SliderRow(x, y, i == 0 ? "Value 0" : "Value 1", zeroOneValues[i], 0, 1,
                      [handle, i](float v) { eng::vorn::vornSoundSetZeroOne(handle, i, v, 0); });
    eng::GUI::Label(eng::Rect(x, y, kPanelWidth - 2 * kMargin, 24),
                    fmt::format("Time {:.2f} / {:.2f}  Source volume {:.2f}", target->GetElapsedTime(),
                                target->GetPlayLength(), target->GetNowSourceVolume()));
}

}  // namespace game
