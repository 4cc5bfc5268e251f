#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/system/sound/MusicObject.h"
#include "game/system/sound/debug/DebugGuiPanel.h"

namespace game {

// Plays the music on its game object and, while it plays, stops, suspends and resumes it, sets its volume
// and pitch, picks its next section and its mode, and shows its transition and timing state.
class MusicDebugPanel : public DebugGuiPanel {
public:
    static constexpr float kRowHeight = 24.0f;
    static constexpr float kColumnWidth = 180.0f;
    static constexpr float kPanelWidth = 360.0f;
    static constexpr float kPanelHeight = 400.0f;

    // Takes the music from its own game object; one that has its item already shows its names at once.
    void Awake() override;

    float panelX = 0.0f;
    float panelY = 0.0f;
    float volume = 1.0f;
    float pitch = 1.0f;
    std::shared_ptr<MusicObject> target;
    std::int32_t sectionIndex = 0;
    std::string sectionName;
    std::int32_t modeIndex = 0;
    std::string modeName;

protected:
    void DrawPanel() override;

private:
    void RefreshNames();
    // A previous / next pair over `count` entries and a label with the index and name.
    bool StepRow(float y, const char* what, std::int32_t& index, std::int32_t count, const std::string& name);
};

}  // namespace game
