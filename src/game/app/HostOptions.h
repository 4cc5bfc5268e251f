#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/platform/Application.h"

namespace game {

// The headless host's command line: what to run on, for how long, and what to show.
class HostOptions {
public:
    static constexpr const char* kVersion = "0.1.0";
    static constexpr const char* kDefaultData = "data/sample";
    static constexpr const char* kDefaultSaves = "build/run/persistent";
    // Where a playthrough run without --saves makes its own fresh save folder.
    static constexpr const char* kPlaythroughSaves = "build/run";
    // A run without an input script: enough frames for start-up, its unskipped notice and the title prompt.
    static constexpr int kDefaultFrames = 450;
    // The slots a save can go to: 1 to 20 and the two special slots 21 and 22; 0 skips the save demo.
    static constexpr int kLastSlot = 22;

    enum class Action { Run, Help, Version };

    Action action = Action::Run;
    // Relative paths given on the command line are taken from the working directory; the defaults from the
    // project folder (see Resolve).
    std::filesystem::path data;
    std::filesystem::path saves;
    std::filesystem::path input;  // empty: no input script
    // Where the run writes the seam members that kept their defaults throughout; empty: no such report.
    std::filesystem::path seams;
    bool dataGiven = false;
    bool savesGiven = false;
    bool framesGiven = false;
    // --developer-scene: start the stand-alone developer scene instead of the game (developer tools only).
    bool developerScene = false;
    // --message-checker: start the message key checker's scene instead of the game (developer tools only).
    bool messageChecker = false;
    // --effect-preview: start the effect preview's scene instead of the game (developer tools only).
    bool effectPreview = false;
    // --calc-test: start the battle calculation test's scene instead of the game (developer tools only).
    bool calcTest = false;
    // --standalone-ui: start the standalone UI start's scene instead of the game (developer tools only).
    bool standaloneUi = false;
    // --debug-launcher: start the debug launcher's scene instead of the game (developer tools only).
    bool debugLauncher = false;
    // --viewer NAME: after the boot and the title, the named viewer screen opened over the title (developer
    // tools only); empty: none.
    std::string viewer;
    // --developer-tools: the developer tools on, as the environment setting turns them on.
    bool developerTools = false;
    // --platform: the platform the engine reports (the two mobile ones are touch devices); none: the engine's
    // own, the desktop player.
    std::optional<eng::RuntimePlatform> platform;
    // --interface: the pointer-driven menus and battle windows (true) or the key-driven ones (false); none:
    // as the platform has it (pointer-driven on a touch device).
    std::optional<bool> pointerInterface;
    // --title: the pointer family's grouped title menu (true) or the key-driven title (false, the default).
    bool groupedTitle = false;
    // --cloud-store DIR: the store platform's stand-in runs, its cloud storage the files of DIR (made when
    // the first is written); empty: no store platform runs, as ever.
    std::filesystem::path cloudStore;
    // --cloud-sync: the cloud-save mode opens over the title once start-up has finished (needs --cloud-store
    // for a remote side; developer tools only).
    bool cloudSync = false;
    // --web-notice FILE: the network's stand-in answers the web notice request with FILE's text (a notice
    // answer; relative: taken from the data folder); empty: every web request meets a network error, as on
    // a machine without network.
    std::filesystem::path webNotice;
    int frames = kDefaultFrames;
    int saveSlot = 1;
    // The project folder the defaults were taken from (see Resolve).
    std::filesystem::path projectRoot;
    // The least severe console entry shown: Log (info), Warning or Error.
    eng::LogType logLevel = eng::LogType::Warning;

    // Reads the words after the program name (`--name value` or `--name=value`). Answers the problem,
    // naming the option and the value, or none; the options are left as far as they were read.
    static std::optional<std::string> Parse(const std::vector<std::string>& args, HostOptions& options);
    // The default data and save folders under the project folder; with an empty project folder they stay
    // relative to the working directory.
    void Resolve(const std::filesystem::path& root);

    // Every option with a line each, for --help.
    static std::string Help();
    // "error", "warning" or "info".
    static const char* LogLevelName(eng::LogType level);
    // The --platform name of an engine platform: "windows", "iphone", "android" or "linux".
    static const char* PlatformName(eng::RuntimePlatform platform);
};

}  // namespace game
