#pragma once

#include <functional>
#include <memory>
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
//
// Run steps the frames itself; a caller that steps them (the playthrough) uses Begin, Running and End.
class OpeningSceneDemo {
public:
    static constexpr const char* kEventName = "opening";
    // Frames the event may take; one that takes longer is reported and stopped.
    static constexpr int kFrameLimit = 1200;

    using Writer = std::function<void(const std::string&)>;

    enum class Start { NothingToRun, Started, Failed };

    OpeningSceneDemo();
    ~OpeningSceneDemo();
    OpeningSceneDemo(const OpeningSceneDemo&) = delete;
    OpeningSceneDemo& operator=(const OpeningSceneDemo&) = delete;

    // Starts the event when a new game's field holds its first character alone and the data folder has the
    // event; a start that fails is told to `err`.
    Start Begin(const Writer& out, const Writer& err);
    // Whether the started event still runs (it has neither ended nor stopped with an error).
    bool Running() const;
    // After `frames` frames: stops the event if it still runs, puts the script provider back and writes the
    // party. False (told to `err`) when the event stopped with an error or had not ended.
    bool End(int frames, const Writer& out, const Writer& err);

    // False when the event stopped with an error or did not end in time.
    static bool Run(eng::EngineHost& host, const Writer& out, const Writer& err);
    // The lines describing the party as it stands.
    static std::vector<std::string> DescribeParty();

private:
    struct Session;
    std::unique_ptr<Session> session_;
};

}  // namespace game
