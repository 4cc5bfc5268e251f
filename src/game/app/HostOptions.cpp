/*
 * Turns the words of the command line into a HostOptions value and supplies the help text and the
 * names that go with it. Parse walks the words once, writes each recognised value straight into
 * the caller's options and returns a message at the first problem. Resolve must come after it,
 * because it fills in the two default folders only where Parse recorded that none was given. The
 * small helpers ahead of Parse check numbers and platform names and word the error messages, and
 * PlatformName serves both directions, since the lookup by name searches through it.
 */
#include "game/app/HostOptions.h"

#include <array>
#include <charconv>
#include <limits>

#include <fmt/format.h>

#include "game/app/ViewerScreens.h"
#include "game/system/debug/DeveloperSettings.h"

namespace game {

namespace {

// A whole number from 0 written in full ("5x" is not one); none otherwise.
std::optional<int> WholeNumber(const std::string& text) {
    // The value counts only when every test below passes: "12" gives 12, "-5" is parsed and then
    // refused for its sign, "+5" and " 5" do not parse at all, and "99999999999" fails as out of
    // range. For "5x" the parse stops at the x, short of the end.
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < 0)
        return std::nullopt;
    return value;
}

std::string NotAWholeNumber(const std::string& option, const std::string& value) {
    return fmt::format("{}: '{}' is not a whole number from 0 to {}", option, value,
                       std::numeric_limits<int>::max());
}

// PlatformNamed tries these in order and takes the first whose PlatformName matches. An entry
// added without its own case in PlatformName would be called windows, and WindowsPlayer, standing
// first, would answer for that name.
constexpr std::array<eng::RuntimePlatform, 4> kPlatforms{
    eng::RuntimePlatform::WindowsPlayer, eng::RuntimePlatform::LinuxPlayer, eng::RuntimePlatform::Android,
    eng::RuntimePlatform::IPhonePlayer};

std::optional<eng::RuntimePlatform> PlatformNamed(const std::string& name) {
    for (const eng::RuntimePlatform platform : kPlatforms)
        if (name == HostOptions::PlatformName(platform))
            return platform;
    return std::nullopt;
}

// Lists the viewer names for an error message, with commas between them and "or" before the last:
// three names a, b and c come out as "a, b or c", and a single name stands alone.
std::string ViewerNames() {
    std::string names;
    for (std::size_t i = 0; i < ViewerHost::kNames.size(); ++i)
        names += (i == 0                               ? ""
                  : i + 1 == ViewerHost::kNames.size() ? " or "
                                                       : ", ") +
                 std::string(ViewerHost::kNames[i]);
    return names;
}

}  // namespace

// Reads left to right and stops at the first problem, so earlier options are already stored when a
// later one fails, and a repeated option keeps its last value. Values are checked for form only;
// whether a folder exists or two options go together is settled in HostRun::Run.
std::optional<std::string> HostOptions::Parse(const std::vector<std::string>& args, HostOptions& options) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Only words starting with two dashes are split, and at the first equals sign:
        // "--data=a=b" gives the option --data and the value "a=b". A word such as "-h=1" stays
        // whole and ends up as an unknown option. An empty value after the sign still counts as
        // given.
        if (const std::size_t equals = name.find('=');
            name.starts_with("--") && equals != std::string::npos) {
            inlineValue = name.substr(equals + 1);
            name.resize(equals);
        }
        // Help and version end the reading at once: words after them are never looked at, though a
        // problem in a word before them has already been returned.
        if (name == "--help" || name == "-h" || name == "--version") {
            if (inlineValue)
                return fmt::format("{} takes no value (given '{}')", name, *inlineValue);
            options.action = name == "--version" ? Action::Version : Action::Help;
            return std::nullopt;
        }
        // Switches are handled before the options with values, so the word after a switch is never
        // swallowed as its value. An inline value is refused, even an empty one as in
        // "--calc-test=".
        if (name == "--developer-scene" || name == "--developer-tools" || name == "--message-checker" ||
            name == "--effect-preview" || name == "--calc-test" || name == "--standalone-ui" ||
            name == "--debug-launcher") {
            if (inlineValue)
                return fmt::format("{} takes no value (given '{}')", name, *inlineValue);
            // The last branch takes --developer-tools without naming it. A switch added to the
            // test above therefore needs a branch here too, or it would turn on the developer
            // tools instead.
            if (name == "--developer-scene")
                options.developerScene = true;
            else if (name == "--message-checker")
                options.messageChecker = true;
            else if (name == "--effect-preview")
                options.effectPreview = true;
            else if (name == "--calc-test")
                options.calcTest = true;
            else if (name == "--standalone-ui")
                options.standaloneUi = true;
            else if (name == "--debug-launcher")
                options.debugLauncher = true;
            else
                options.developerTools = true;
            continue;
        }
        // The viewers off the road: the store platform's stand-in and the screens the game names no entry
        // for.
        if (name == "--cloud-sync") {
            if (inlineValue)
                return fmt::format("{} takes no value (given '{}')", name, *inlineValue);
            options.cloudSync = true;
            continue;
        }
        if (name == "--web-notice") {
            // The value is either the part after the equals sign or the whole next word, so the
            // option fails only when it has neither. Taking the next word advances i, which keeps
            // the loop from reading the value again as an option.
            if (!inlineValue && i + 1 >= args.size())
                return fmt::format("{} needs a value", name);
            const std::string value = inlineValue ? *inlineValue : args[++i];
            if (value.empty())
                return fmt::format("{}: the file name is empty", name);
            options.webNotice = value;
            continue;
        }
        if (name == "--cloud-store") {
            if (!inlineValue && i + 1 >= args.size())
                return fmt::format("{} needs a value", name);
            const std::string value = inlineValue ? *inlineValue : args[++i];
            if (value.empty())
                return fmt::format("{}: the folder name is empty", name);
            options.cloudStore = value;
            continue;
        }
        // The options that take a value are named here first, so that an unknown last word is
        // reported as unknown and not as lacking a value. Each name needs a branch below as well,
        // because the final else reads whatever is left as a log level.
        const bool known = name == "--data" || name == "--saves" || name == "--input" || name == "--frames" ||
                           name == "--save-slot" || name == "--log-level" || name == "--seams" ||
                           name == "--platform" || name == "--interface" || name == "--title" ||
                           name == "--viewer";
        if (!known) {
            if (!name.starts_with("-"))
                return fmt::format("unexpected argument '{}' (options start with --)", args[i]);
            return fmt::format("unknown option '{}'", name);
        }
        if (!inlineValue && i + 1 >= args.size())
            return fmt::format("{} needs a value", name);
        // The next word is taken whatever it looks like: in "--data --saves x" the data folder
        // becomes "--saves", and "x" is then refused as an unexpected argument.
        const std::string value = inlineValue ? *inlineValue : args[++i];

        if (name == "--data" || name == "--saves" || name == "--input" || name == "--seams") {
            if (value.empty())
                return fmt::format("{}: the folder or file name is empty", name);
            if (name == "--data") {
                options.data = value;
                options.dataGiven = true;
            } else if (name == "--saves") {
                options.saves = value;
                options.savesGiven = true;
            } else if (name == "--seams") {
                options.seams = value;
            } else {
                options.input = value;
            }
        } else if (name == "--frames") {
            // Zero is accepted. framesGiven is kept apart from the number because a playthrough
            // has no frame limit unless one was asked for, even though frames holds a default.
            const std::optional<int> frames = WholeNumber(value);
            if (!frames)
                return NotAWholeNumber(name, value);
            options.frames = *frames;
            options.framesGiven = true;
        } else if (name == "--save-slot") {
            const std::optional<int> slot = WholeNumber(value);
            // WholeNumber has already ruled out negatives, so one upper test is enough: 0 and 22
            // pass, 23 does not.
            if (!slot || *slot > kLastSlot)
                return fmt::format(
                    "{}: '{}' is not a slot: slots are 1 to {} (21 and 22 the special slots), and 0 "
                    "skips the save demo",
                    name, value, kLastSlot);
            options.saveSlot = *slot;
        } else if (name == "--platform") {
            options.platform = PlatformNamed(value);
            if (!options.platform)
                return fmt::format("{}: '{}' is not a platform (windows, linux, android or iphone)", name,
                                   value);
        } else if (name == "--interface") {
            if (value != "pointer" && value != "keys")
                return fmt::format("{}: '{}' is not an interface (pointer or keys)", name, value);
            options.pointerInterface = value == "pointer";
        } else if (name == "--title") {
            if (value != "grouped" && value != "keys")
                return fmt::format("{}: '{}' is not a title menu (grouped or keys)", name, value);
            options.groupedTitle = value == "grouped";
        } else if (name == "--viewer") {
            // This checks only that the name is known. Whether the host can open that viewer is
            // asked later, through ViewerHost::CanOpen.
            if (!ViewerHost::IsViewerName(value))
                return fmt::format("{}: '{}' is not a viewer screen ({})", name, value, ViewerNames());
            options.viewer = value;
        } else {
            // Only --log-level gets here. The names match those LogLevelName gives back, and info
            // stands for the Log type.
            if (value == "error")
                options.logLevel = eng::LogType::Error;
            else if (value == "warning")
                options.logLevel = eng::LogType::Warning;
            else if (value == "info")
                options.logLevel = eng::LogType::Log;
            else
                return fmt::format("{}: '{}' is not a level (error, warning or info)", name, value);
        }
    }
    return std::nullopt;
}

// Given paths are left untouched, so a relative one keeps referring to the working directory,
// while a default becomes a path under root: with root proj the data folder is proj/data/sample.
// The root is kept as well, since a playthrough's fresh save folder is made under it.
void HostOptions::Resolve(const std::filesystem::path& root) {
    projectRoot = root;
    if (!dataGiven)
        data = root / kDefaultData;
    if (!savesGiven)
        saves = root / kDefaultSaves;
}

// The text is one fmt format string whose placeholders are numbered after the argument list at its
// end, so {3} is the last slot and {5} the environment variable, and they may appear in any order.
// A literal brace in the text would have to be doubled.
std::string HostOptions::Help() {
    return fmt::format(
        "usage: kestrel [OPTION]...\n"
        "Boots the game headless on a data folder, steps frames, then saves the game to a slot and loads it "
        "back.\n"
        "\n"
        "  --data DIR          the game's data folder (default: {0})\n"
        "  --saves DIR         where saves, options and preferences go, made when missing (default: {1})\n"
        "  --frames N          how many frames to run, 60 to a second of game time (default: {2}; a\n"
        "                      playthrough runs until its stages end unless given, and on to\n"
        "                      frame N after its last stage when given)\n"
        "  --input FILE        an input script: keys, pad and mouse by frame, or counted from the\n"
        "                      playthrough's stages, which makes the run a playthrough (the format:\n"
        "                      docs/input-scripts.md)\n"
        "  --save-slot N       after the frames, save to slot N (1-{3}) and load it back; 0 skips it "
        "(default: 1)\n"
        "  --log-level LEVEL   the least severe log line shown: error, warning or info (default: warning)\n"
        "  --seams FILE        after the run, write to FILE every seam member that kept its default\n"
        "                      throughout (scripts/check-seams reads it)\n"
        "  --platform NAME     the platform the game runs on: windows (the default), linux, or the touch\n"
        "                      devices android and iphone (touches drive the pointers; pointer-driven\n"
        "                      menus and battle windows)\n"
        "  --interface KIND    the menus and battle windows: pointer (buttons, taps and swipes) or keys\n"
        "                      (the key-driven ones); default: pointer on a touch device, else keys\n"
        "  --title KIND        the title screen: grouped (the pointer-driven title menu of four command\n"
        "                      groups) or keys (the key-driven one, the default)\n"
        "  --developer-tools   turn the developer tools on (the debug overlay and its menus, the debug\n"
        "                      scenes), as {5}=1 does\n"
        "  --developer-scene   start the stand-alone developer scene instead of the game and report once\n"
        "                      its services are up (needs the developer tools)\n"
        "  --message-checker   start the message key checker instead of the game: every message key in a\n"
        "                      list, each shown in the message window (Up and Down step, Left Shift+Q\n"
        "                      closes it and ends the run; needs the developer tools)\n"
        "  --effect-preview    start the effect preview instead of the game: formation 1 and the party on\n"
        "                      a stage of their own, the first listed battle effect played on the foes\n"
        "                      with its result numbers (needs the developer tools)\n"
        "  --calc-test         start the battle calculation test instead of the game: a built party\n"
        "                      member's command run many times on a monster, its statistics reported\n"
        "                      and copied (needs the developer tools)\n"
        "  --standalone-ui     start one UI screen on its own instead of the game (the reduced start that\n"
        "                      loads only what UI screens need) and report once it is up (needs the\n"
        "                      developer tools)\n"
        "  --debug-launcher    start the game with the debug launcher in place of the title: the\n"
        "                      character records in a list, a settings file in the saves folder, and a\n"
        "                      new game started at once (needs the developer tools)\n"
        "  --cloud-store DIR   run the store platform's stand-in with its cloud storage in DIR (made when\n"
        "                      missing, taken from the save folder when relative; no file name leaves\n"
        "                      it); without it no store platform runs\n"
        "  --cloud-sync        open the cloud-save screens over the title once start-up has finished, again\n"
        "                      each time they are left (needs the developer tools)\n"
        "  --web-notice FILE   answer the web notice request with the notice in FILE (taken from the data\n"
        "                      folder when relative); without it every web request meets a network error\n"
        "  --viewer NAME       after the start-up and the title, open the named viewer screen over the\n"
        "                      title: gallery (the sample's foes and places as a name list beside a\n"
        "                      picture grid), zoom (a gallery picture in the zoom popup), catalogue\n"
        "                      (the list beside the foe's page and an obtained foe's detail panel),\n"
        "                      records (the gated record browser over the sample's member\n"
        "                      records), items (the item list popup over the sample's items) or\n"
        "                      music (the music player over the sample's tracks) or map (Emberford's\n"
        "                      markers beside its entry list), driven by the mouse (needs the\n"
        "                      developer tools)\n"
        "  -h, --help          show this help and exit\n"
        "  --version           show the version and exit\n"
        "\n"
        "The default folders are in the project folder, wherever kestrel is started from; folders and files\n"
        "given on the command line are taken from the working directory.\n"
        "A playthrough writes one line per stage and a summary, and saves to a fresh folder under {4}/\n"
        "unless --saves is given; it does not run the save demo.\n"
        "Exit status: 0 when start-up finished and the save demo came back equal; 1 when start-up failed or "
        "did\n"
        "not finish in the frames, an exception escaped, the save demo failed or a playthrough stopped "
        "short\n"
        "of its script's last stage; 2 for a bad option, data folder, save folder or input script.\n",
        kDefaultData, kDefaultSaves, kDefaultFrames, kLastSlot, kPlaythroughSaves,
        DeveloperSettings::kEnvironmentVariable);
}

// A platform without a case of its own is called windows, and WindowsPlayer itself gets its name
// that way.
const char* HostOptions::PlatformName(eng::RuntimePlatform platform) {
    switch (platform) {
        case eng::RuntimePlatform::IPhonePlayer:
            return "iphone";
        case eng::RuntimePlatform::Android:
            return "android";
        case eng::RuntimePlatform::LinuxPlayer:
            return "linux";
        default:
            return "windows";
    }
}

// Log is called info, as on the command line; types with no name there, such as Assert and
// Exception, fall in with error.
const char* HostOptions::LogLevelName(eng::LogType level) {
    switch (level) {
        case eng::LogType::Log:
            return "info";
        case eng::LogType::Warning:
            return "warning";
        default:
            return "error";
    }
}

}  // namespace game
