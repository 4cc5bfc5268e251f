/*
 * Steers one music object with immediate-mode controls, where the call that draws a button also
 * reports its click. Awake finds the target, and DrawPanel branches on its state: state 0 offers
 * Play alone, other states show the full set. Play, Stop, Suspend and Resume go through the
 * target, while slider and step changes go to the sound library by handle. The index and name
 * fields hold what was last picked here and are not read back from the music.
 */
#include "game/system/sound/debug/MusicDebugPanel.h"

#include <fmt/format.h>

#include "engine/native/sound/Vorn.h"

namespace game {

void MusicDebugPanel::Awake() {
    DebugGuiPanel::Awake();
    target = FindOwnTarget<MusicObject>();
    // Without a handle the names stay empty until Play or a step fills them.
    if (target != nullptr && target->handle != 0)
        RefreshNames();
}

// Looks the names up at the current indices, so set the indices before calling it.
void MusicDebugPanel::RefreshNames() {
    sectionName = target->GetSectionName(sectionIndex);
    modeName = target->GetModeName(modeIndex);
}

// Returns true when a click changed the index. The row only moves the index; the caller fetches
// the new name and sends the choice to the music.
bool MusicDebugPanel::StepRow(float y, const char* what, std::int32_t& index, std::int32_t count,
                              const std::string& name) {
    const float x = panelX + 8;
    bool stepped = false;
    // The button is the first operand so that it is drawn even when count is 0; the count test
    // then keeps the modulo below from dividing by zero.
    if (eng::GUI::Button(eng::Rect(x, y, kButtonWidth, kRowHeight), fmt::format("Prev {}", what)) &&
        count > 0) {
        // Adding count keeps the left side from going negative: from index 0 of 5, (0 - 1 + 5) % 5
        // gives 4, the last entry.
        index = (index - 1 + count) % count;
        stepped = true;
    }
    if (eng::GUI::Button(eng::Rect(x + kButtonWidth + 8, y, kButtonWidth, kRowHeight),
                         fmt::format("Next {}", what)) &&
        count > 0) {
        index = (index + 1) % count;
        stepped = true;
    }
    eng::GUI::Label(eng::Rect(x + 2 * (kButtonWidth + 8), y, kColumnWidth, kRowHeight),
                    fmt::format("{} {}: {}", what, index, name));
    return stepped;
}

void MusicDebugPanel::DrawPanel() {
    eng::GUI::Box(eng::Rect(panelX, panelY, kPanelWidth, kPanelHeight), TitleOf(target.get()));
    const float x = panelX + 8;
    float y = panelY + kRowHeight;
    if (target->GetState() == 0) {
        if (eng::GUI::Button(eng::Rect(x, y, kButtonWidth, kButtonHeight), "Play")) {
            target->Play(0.0f, 0.0f);
            volume = 1.0f;
            pitch = 1.0f;
            // Both indices return to the first entry before RefreshNames reads them.
            sectionIndex = 0;
            modeIndex = 0;
            RefreshNames();
        }
        return;
    }
    if (eng::GUI::Button(eng::Rect(x, y, kButtonWidth, kButtonHeight), "Stop"))
        target->Stop(0.0f);
    if (eng::GUI::Button(eng::Rect(x + kButtonWidth + 8, y, kButtonWidth, kButtonHeight), "Suspend"))
        target->Suspend(0.0f);
    if (eng::GUI::Button(eng::Rect(x + 2 * (kButtonWidth + 8), y, kButtonWidth, kButtonHeight), "Resume"))
        target->Resume(0.0f);
    y += kButtonHeight + 8;
    const eng::vorn::VornHandle handle = target->handle;
    Slider(eng::Rect(x, y, kColumnWidth, kRowHeight), volume, 0, 1,
           [handle](float v) { eng::vorn::vornSoundSetVolume(handle, v, 0); });
    eng::GUI::Label(eng::Rect(x + kColumnWidth + 8, y, kColumnWidth - 16, kRowHeight),
                    fmt::format("Volume {:.2f}", volume));
    y += kRowHeight;
    Slider(eng::Rect(x, y, kColumnWidth, kRowHeight), pitch, 0, 1,
           [handle](float v) { eng::vorn::vornSoundSetPitch(handle, v, 0); });
    eng::GUI::Label(eng::Rect(x + kColumnWidth + 8, y, kColumnWidth - 16, kRowHeight),
                    fmt::format("Pitch {:.2f}", pitch));
    y += kRowHeight + 8;
    if (StepRow(y, "section", sectionIndex, target->GetNumSections(), sectionName)) {
        sectionName = target->GetSectionName(sectionIndex);
        eng::vorn::vornMusicSetNextSection(handle, sectionIndex);
    }
    y += kRowHeight;
    if (StepRow(y, "mode", modeIndex, target->GetNumModes(), modeName)) {
        modeName = target->GetModeName(modeIndex);
        eng::vorn::vornMusicSetMode(handle, modeIndex);
    }
    y += kRowHeight + 8;
    eng::GUI::Label(
        eng::Rect(x, y, kPanelWidth - 16, kRowHeight),
        fmt::format("Transition {}  Mode state {}", target->GetTransitionState(), target->GetModeState()));
    y += kRowHeight;
    eng::GUI::Label(eng::Rect(x, y, kPanelWidth - 16, kRowHeight), "Just " + FormatTiming(target->GetJust()));
    y += kRowHeight;
    eng::GUI::Label(eng::Rect(x, y, kPanelWidth - 16, kRowHeight),
                    fmt::format("Time {:.2f} / {:.2f}", target->GetElapsedTime(), target->GetPlayLength()));
    y += kRowHeight;
    eng::GUI::Label(eng::Rect(x, y, kPanelWidth - 16, kRowHeight),
                    fmt::format("Transition position {:.2f}", target->GetTransitionPlaySec()));
}

}  // namespace game
