#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace game {

// The picture a unit view shows over its body while the unit casts or waits on a command: started, it shows
// its first frame set; a command's frame 0 or frame 1 can be shown in its place. It keeps what it shows for
// whoever draws it; its frame sets come with the overlay's picture data.
class UnitOverlay : public eng::MonoBehaviour {
public:
    // Shows the first frame set from its start (not the engine's Start: the actors start it when they show
    // it).
    void StartFrames() {
        started = true;
        commandId = 0;
        frame = 0;
    }
    void ShowFrame0(std::int32_t command) { Show(command, 0); }
    void ShowFrame1(std::int32_t command) { Show(command, 1); }

    // Whether the first frame set runs; cleared once a command's frame shows.
    bool started = false;
    // The command whose frame shows (0 for the first frame set) and that frame.
    std::int32_t commandId = 0;
    std::int32_t frame = 0;
    std::string TypeName() const override { return "UnitOverlay"; }

private:
    void Show(std::int32_t command, std::int32_t index) {
        started = false;
        commandId = command;
        frame = index;
    }
};

}  // namespace game
