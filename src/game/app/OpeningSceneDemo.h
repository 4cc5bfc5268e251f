#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {
class EngineHost;
}

namespace game {

// The host's run of a new game's opening scene: once start-up has handed a new game (its first character
// alone) to the field, the data folder's `opening` event runs on the event manager, reading event scripts
// from the data folder while the field provides none, and the party it leaves is written out: each place
// with its character, row and level, the members in reserve, and the remembered-row variable. Nothing runs
// for a loaded game or a data folder without the event.
class OpeningSceneDemo {
public:
    static constexpr const char* kEventName = "opening";
    // Frames the event may take; one that takes longer is reported and stopped.
    static constexpr int kFrameLimit = 1200;

    using Writer = std::function<void(const std::string&)>;

    // False when the event stopped with an error or did not end in time.
    static bool Run(eng::EngineHost& host, const Writer& out, const Writer& err);
    // The lines describing the party as it stands.
    static std::vector<std::string> DescribeParty();
};

}  // namespace game
