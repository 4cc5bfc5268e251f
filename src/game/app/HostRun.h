#pragma once

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "game/app/HostOptions.h"

namespace eng {
class EngineHost;
}

namespace game {

class DebugPageSwitcher;
class Playthrough;
struct PlaythroughStageList;
class SeamLedger;

// One run of the headless host: checks the command line and the folders before anything starts, boots the
// game on the data folder, steps the frames while it prints every console line as it is written, tells
// whether start-up finished, failed or is still waiting, ends with the save demo (only after a finished
// start-up, and putting back any file it changed when it fails), and prints a summary line.
//
// An input script that counts frames from the playthrough's stages (or names its last one with `until`)
// makes the run a playthrough instead (Playthrough): it runs until the script's last stage is reached or a
// stage's frame limit passes, saves into a fresh folder of its own unless --saves is given, and runs
// neither the save demo nor, once the opening stage is played, the opening scene after the frames.
//
// Ordinary lines (the game's own lines, notes, the host's progress) go to `out`; warnings, errors and
// exceptions to `err`; every line is flushed as it is written, so that the two streams interleave in the
// order things happened.
class HostRun {
public:
    static constexpr int kSucceeded = 0;
    // Start-up failed or did not finish, an exception escaped, or the save demo failed.
    static constexpr int kFailed = 1;
    // A bad option, data folder, save folder or input script: nothing ran.
    static constexpr int kBadInput = 2;

    // Runs the host on the words after the program name. `projectRoot` holds the default data and save
    // folders (empty: they are taken from the working directory). Answers the exit status.
    static int Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const std::filesystem::path& projectRoot);

    // The set clock of a scripted play (9:00 on 1 January 2026, standing still) on the current engine:
    // everything the game seeds from "now" (the encounters, the battle's draws, the growth rules) then
    // repeats from run to run, and so do its log and the code it reaches.
    static void SetScriptedClock();

private:
    HostRun(HostOptions options, std::ostream& out, std::ostream& err);
    ~HostRun();

    int Run();
    bool CheckDataFolder();
    bool PrepareSaveFolder();
    // --web-notice: the web stand-in answers the notice request with the file's text; false (said) when the
    // file cannot be read.
    bool AnswerWebNotice();
    bool MakeFreshSaveFolder();
    bool ReadInputScript(std::string& text);
    int RunGame(const std::string& inputText);
    // Steps frames until the playthrough ends; answers whether it played every stage its script plays.
    bool RunPlaythrough(eng::EngineHost& host, int& ran);
    // --developer-scene: boots the developer scene and steps frames until its entry's services are up;
    // answers the exit status.
    int RunDeveloperScene(eng::EngineHost& host);
    // The message key checker's scene until its close chord or the last frame; reports what it showed.
    int RunMessageChecker(eng::EngineHost& host);
    // The effect preview's scene: once it is up, its list's first effect is chosen and played; the run ends
    // when its numbers have shown and the preview waits again (or at the last frame); reports what it did.
    int RunEffectPreview(eng::EngineHost& host);
    // The battle calculation test's scene: once it is up, the developer's choices are made (party member 1 at
    // level 5 in the first weapon, the first monster, the Attack command, a count of 20), the run goes, and
    // once it has ended the report is copied; reports the statistics.
    int RunCalcTest(eng::EngineHost& host);
    // The standalone UI start's scene: steps frames until its start is done and its first screen is open (or
    // the last frame); reports what came up.
    int RunStandaloneUi(eng::EngineHost& host);
    // Answers whether the demo did not fail (a demo that cannot run for want of characters does not).
    bool RunSaveDemo(eng::EngineHost& host);

    // With the developer tools on: whether the overlay's panel shows, its frame-rate read-out and the lines
    // its battle log holds.
    void ReportDeveloperOverlay();
    // The main set's debug scene: whether it loaded, its canvas's layer and whether its root marked it.
    void ReportDebugScene();
    // The debug menu page's state: the page list's entry, the editor's character, rows and what the user
    // data stores of that character, the four-way list's entry and result.
    void ReportDebugPage(const DebugPageSwitcher& menu);
    // The tools page's helpers: the command list's buttons, whether the choice dialog shows with its tabs
    // usable, and the question the two-button dialog asks.
    void ReportDeveloperTools();
    // The visibility page's shown scenes and layers, or the field page's question, battle check, map flag
    // and hooks, while that page is the menu's current one.
    void ReportFieldPages(const DebugPageSwitcher& menu);
    // Runs one frame; with --seams, the ledger then looks at every seam member.
    void StepFrame(eng::EngineHost& host);
    // Writes the seam members that kept their defaults to the --seams file; answers whether it could.
    bool WriteSeamReport();

    void Print(const eng::LogEntry& entry);
    void Out(const std::string& line);
    void Err(const std::string& line);

    HostOptions options_;
    std::ostream& out_;
    std::ostream& err_;
    std::filesystem::path saveRoot_;
    std::vector<std::string> inputWarnings_;
    // The place of the script's last stage, for a playthrough run.
    std::optional<std::size_t> lastStage_;
    // The stage list the script plays, once lastStage_ is set.
    const PlaythroughStageList* stages_ = nullptr;
    Playthrough* playthrough_ = nullptr;
    std::unique_ptr<SeamLedger> seamLedger_;
    std::size_t warnings_ = 0;
    std::size_t errors_ = 0;
};

}  // namespace game
