#include "game/app/HostRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Application.h"
#include "game/app/HostOptions.h"
#include "game/system/debug/DeveloperSettings.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using game::HostRun;

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Every file under a folder with its bytes, by path relative to the folder.
std::map<std::string, std::string> FilesUnder(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    if (!std::filesystem::exists(folder))
        return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[std::filesystem::relative(entry.path(), folder).string()] = ReadBytes(entry.path());
    return files;
}

// The host run as a user starts it, with its own folder for data copies and saves; what it printed is kept
// per stream.
class HostRunTest : public ::testing::Test {
protected:
    // A copy of the sample data a test may break.
    std::filesystem::path CopySample() {
        const std::filesystem::path data = root / "data";
        std::filesystem::copy(testing_support::SampleDataRoot(), data,
                              std::filesystem::copy_options::recursive);
        return data;
    }

    int Run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        return HostRun::Main(args, out, err, testing_support::SourceRoot());
    }
    // A run on a data folder with its own save folder; more words after.
    int RunOn(const std::filesystem::path& data, std::vector<std::string> more = {}) {
        std::vector<std::string> args{"--data", data.string(), "--saves", saves.string()};
        args.insert(args.end(), more.begin(), more.end());
        return Run(args);
    }
    // The lines of a stream holding the text.
    static std::size_t Lines(const std::ostringstream& stream, const std::string& text) {
        std::istringstream lines(stream.str());
        std::size_t count = 0;
        for (std::string line; std::getline(lines, line);)
            count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }
    std::string Printed() const { return out.str() + err.str(); }

    testing_support::TempFolder temp{"kestrel-host"};
    std::filesystem::path root = temp.Path();
    std::filesystem::path saves = root / "saves";
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(HostRunTest, ASampleRunLabelsLinesByWhatTheyAreAndSucceeds) {
    ASSERT_EQ(RunOn(testing_support::SampleDataRoot()), HostRun::kSucceeded) << Printed();
    EXPECT_EQ(Lines(out, "[General] Start-up: managers created (21 steps, build variant 6)"), 1u)
        << out.str();
    EXPECT_EQ(Lines(out, "[General] Start-up: title music 69 playing"), 1u);
    // The asset path table is built from the loaded master data: the sample's four party looks, the road
    // watch's scout's, the sparring master's hand's, the forge's apprentice's and the tollgate's and the
    // crossroads' guests' among them.
    EXPECT_EQ(Lines(out, "[General] Start-up: asset path table built (14 pairs)"), 1u) << out.str();
    EXPECT_EQ(Printed().find("[Error]"), std::string::npos) << "ordinary progress is no error";
    // Reading the slots back for the slot list once warned about every saved command.
    EXPECT_EQ(err.str(), "") << "a good run has nothing to warn about";
    // The save demo names what it wrote, slot number beside the file's hashed name.
    EXPECT_EQ(Lines(out, "kestrel: save demo: wrote slot 1: "), 1u) << out.str();
    EXPECT_EQ(Lines(out, "kestrel: save demo: loaded slot 1 back: 4 characters"), 1u);
    // The title of the loading set comes up within the run, the music still on the one playback start-up
    // began.
    for (const char* line :
         {"[General] Title: message variables set (4)", "[General] Title: fading in from white over 2 s",
          "[General] Loading set: up", "[General] Title: save list loaded",
          "[General] Title: title asset 'title' / 'title_logo' loaded",
          "[General] Title: music 69 playing (handle 1000)", "[General] Title: title reached",
          "[General] Title: the loading set is told 'Title' is up"})
        EXPECT_EQ(Lines(out, line), 1u) << line << "\n" << out.str();
    EXPECT_EQ(Lines(out, "[General] Start-up: title music 69 playing (handle 1000)"), 1u);
    // The interface assets come through the asset-name table, awaited before the game data is ready.
    EXPECT_LT(out.str().find("[General] NameMapTable: the common interface assets are loaded"),
              out.str().find("[General] Start-up: game data ready"));
    EXPECT_EQ(Lines(out, "[General] NameMapTable: loading every named interface asset"), 1u);
    EXPECT_LT(out.str().find("Title: the loading set is told"), out.str().find("kestrel: save demo: saving"))
        << "the title is up before the save demo";
    // The game time is the 450 frames', not the demo's extra ones.
    EXPECT_EQ(Lines(out, "kestrel: 450 frames, 7.50 s game time"), 1u) << out.str();
    EXPECT_EQ(Lines(out, "start-up finished, last stage: title music 69 playing"), 1u);
}

TEST_F(HostRunTest, AMissingBootFileFailsWithOneLineNamingTheFileAndTheStage) {
    const std::filesystem::path data = CopySample();
    const struct {
        const char* file;
        const char* stage;
    } cases[] = {
        {"opening/title_opening.json", "the opening"},
        {"sound/music_title_title.music.bank", "the title music"},
        {"sound/engine_config.txt", "the sound engine"},
        {"registry.json", "the registry table"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string kept = ReadBytes(data / c.file);
        std::filesystem::remove(data / c.file);
        EXPECT_EQ(RunOn(data, {"--save-slot", "0"}), HostRun::kFailed);
        EXPECT_EQ(Lines(err, std::string("Start-up failed at ") + c.stage + ": '" + c.file +
                                 "' is missing from the data folder '" + data.string() + "'"),
                  1u)
            << Printed();
        // The file is named once: the load that could never succeed is not asked for.
        EXPECT_EQ(Lines(err, "[Error]"), 1u) << err.str();
        EXPECT_EQ(Lines(err, "[Warning]"), 0u) << err.str();
        EXPECT_EQ(Lines(err, std::string("kestrel: start-up failed at ") + c.stage), 1u);
        WriteText(data / c.file, kept);
    }
}

TEST_F(HostRunTest, AMissingMasterFolderAndAnEmptyDataFolderNameWhatIsMissingWhere) {
    const std::filesystem::path data = CopySample();
    std::filesystem::remove_all(data / "master");
    EXPECT_EQ(RunOn(data), HostRun::kFailed);
    EXPECT_EQ(
        Lines(out, "Master data failed to load: the folder 'master/' is missing from the data folder '" +
                       data.string() + "'"),
        1u)
        << Printed();
    EXPECT_EQ(Lines(err, "kestrel: start-up failed at the master data"), 1u);
    EXPECT_EQ(Lines(out, "master data loaded"), 0u);

    const std::filesystem::path empty = root / "empty";
    std::filesystem::create_directories(empty);
    EXPECT_EQ(RunOn(empty), HostRun::kFailed);
    EXPECT_EQ(
        Lines(err, "'sound/engine_config.txt' is missing from the data folder '" + empty.string() + "'"), 1u)
        << Printed();
    for (const char* internal : {"no configuration asset", "store missing", "saving a party"})
        EXPECT_EQ(Printed().find(internal), std::string::npos) << internal;
}

TEST_F(HostRunTest, AMissingTableFileAndADuplicateIdAreWarnedAboutByName) {
    const std::filesystem::path data = CopySample();
    std::filesystem::remove(data / "master" / "table44.csv");
    std::string items = ReadBytes(data / "master" / "item.csv");
    const std::size_t secondLine = items.find('\n') + 1;
    items += items.substr(secondLine, items.find('\n', secondLine) + 1 - secondLine);  // item 1 again
    WriteText(data / "master" / "item.csv", items);

    EXPECT_EQ(RunOn(data, {"--frames", "30", "--save-slot", "0"}), HostRun::kFailed)
        << "30 frames are too few";
    EXPECT_EQ(Lines(err,
                    "[Warning] [General] Master data: master table 44 'table44' (Table44Record) has no "
                    "records: 'master/table44.csv' is missing"),
              1u)
        << Printed();
    EXPECT_EQ(
        Lines(err,
              "[Warning] Master data: master table 8 'item' (ItemRecord) lists id 1 twice (lines 2 and 20)"),
        1u)
        << err.str();
}

TEST_F(HostRunTest, TooFewFramesSayWhereStartUpWaitsAndSaveNothing) {
    EXPECT_EQ(RunOn(testing_support::SampleDataRoot(), {"--frames", "5"}), HostRun::kFailed);
    EXPECT_EQ(Lines(err,
                    "kestrel: start-up did not finish in 5 frames: it is waiting for the first scene set to "
                    "load (last stage: options applied"),
              1u)
        << Printed();
    EXPECT_EQ(Lines(err, "kestrel: the save demo did not run: start-up had not finished"), 1u);
    EXPECT_EQ(Lines(out, "save demo:"), 0u);
    EXPECT_EQ(Lines(out, "kestrel: 5 frames"), 1u);
}

TEST_F(HostRunTest, AFailedRunLeavesAGoodSaveByteForByte) {
    ASSERT_EQ(RunOn(testing_support::SampleDataRoot()), HostRun::kSucceeded) << Printed();
    const std::map<std::string, std::string> good = FilesUnder(saves);
    ASSERT_GE(good.size(), 2u);

    const std::filesystem::path empty = root / "empty";
    std::filesystem::create_directories(empty);
    EXPECT_EQ(RunOn(empty), HostRun::kFailed);
    EXPECT_EQ(RunOn(testing_support::SampleDataRoot(), {"--frames", "5"}), HostRun::kFailed);
    const std::filesystem::path data = CopySample();
    std::filesystem::remove(data / "opening" / "title_opening.json");
    EXPECT_EQ(RunOn(data), HostRun::kFailed);

    std::map<std::string, std::string> after = FilesUnder(saves);
    after.erase("prefs.json");
    std::map<std::string, std::string> expected = good;
    expected.erase("prefs.json");
    EXPECT_EQ(after, expected) << "no failed run may write over the slots, the index or the system data";
}

// The save demo loads its save back, which replaces the party: a run whose frames end while a battle still
// fights with that party skips the demo (once it freed the members the battle went on reading) and saves
// nothing.
TEST_F(HostRunTest, ARunWhoseFramesEndInABattleSkipsTheSaveDemoAndSavesNothing) {
    // Onto Mistwood Road, then on eastwards into the road's encounter, which is still running at the end.
    const std::filesystem::path script = root / "road_battle.txt";
    WriteText(script, ReadBytes(testing_support::SourceRoot() / "apps/kestrel/input/walk_to_mistwood.txt") +
                          "\nhold RightArrow 1100 1900\n");
    ASSERT_EQ(RunOn(testing_support::SampleDataRoot(), {"--input", script.string(), "--frames", "1900"}),
              HostRun::kSucceeded)
        << Printed();
    ASSERT_EQ(Lines(out, "BattleModeController: main state 13 entered; the battle starts"), 1u) << out.str();
    EXPECT_EQ(Lines(out, "kestrel: the save demo did not run: a battle is still running"), 1u) << out.str();
    EXPECT_EQ(Lines(out, "kestrel: save demo: saving"), 0u);
    for (const auto& [name, bytes] : FilesUnder(saves))
        EXPECT_EQ(name.find("Users"), std::string::npos) << "no save was written: " << name;
}

TEST_F(HostRunTest, AnUnusableSaveFolderIsOneLineAndANonZeroExit) {
    const std::filesystem::path file = root / "a-file";
    WriteText(file, "not a folder");
    const struct {
        std::filesystem::path saves;
        const char* reason;
    } cases[] = {
        {file, "it is a file, not a folder"},
        {file / "below", "Not a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saves.string());
        EXPECT_EQ(Run({"--data", testing_support::SampleDataRoot().string(), "--saves", c.saves.string()}),
                  HostRun::kBadInput);
        EXPECT_EQ(err.str(),
                  "kestrel: cannot use the save folder '" + c.saves.string() + "': " + c.reason + "\n");
        EXPECT_EQ(out.str(), "");
    }
    EXPECT_EQ(ReadBytes(file), "not a folder");
}

TEST_F(HostRunTest, HelpAndVersionPrintToStdoutAndSucceed) {
    for (const char* word : {"--help", "-h"}) {
        EXPECT_EQ(Run({word}), HostRun::kSucceeded);
        EXPECT_EQ(err.str(), "");
        for (const char* option : {"--data DIR", "--saves DIR", "--frames N", "--input FILE", "--save-slot N",
                                   "--log-level LEVEL", "--platform NAME", "--interface KIND",
                                   "--developer-tools", "--developer-scene", "-h, --help", "--version"})
            EXPECT_EQ(Lines(out, std::string("  ") + option), 1u) << option;
    }
    EXPECT_EQ(Run({"--version"}), HostRun::kSucceeded);
    EXPECT_EQ(out.str(), std::string("kestrel ") + game::HostOptions::kVersion + "\n");
}

TEST_F(HostRunTest, ABadOptionOrValueNamesTheOptionAndTheValue) {
    const struct {
        std::vector<std::string> args;
        const char* expected;
    } cases[] = {
        {{"--frobnicate"}, "kestrel: unknown option '--frobnicate'"},
        {{"stray"}, "kestrel: unexpected argument 'stray'"},
        {{"--frames", "abc"}, "kestrel: --frames: 'abc' is not a whole number from 0"},
        {{"--frames", "-1"}, "kestrel: --frames: '-1' is not a whole number from 0"},
        {{"--frames", "5x"}, "kestrel: --frames: '5x' is not a whole number from 0"},
        {{"--frames=99999999999"}, "kestrel: --frames: '99999999999' is not a whole number"},
        {{"--frames"}, "kestrel: --frames needs a value"},
        {{"--save-slot", "abc"}, "kestrel: --save-slot: 'abc' is not a slot: slots are 1 to 22"},
        {{"--save-slot", "23"}, "kestrel: --save-slot: '23' is not a slot: slots are 1 to 22"},
        {{"--log-level", "loud"}, "kestrel: --log-level: 'loud' is not a level (error, warning or info)"},
        {{"--help=yes"}, "kestrel: --help takes no value"},
        {{"--developer-scene=yes"}, "kestrel: --developer-scene takes no value"},
        {{"--developer-tools=1"}, "kestrel: --developer-tools takes no value"},
        {{"--platform", "Android"},
         "kestrel: --platform: 'Android' is not a platform (windows, linux, android or iphone)"},
        {{"--platform"}, "kestrel: --platform needs a value"},
        {{"--interface=mouse"}, "kestrel: --interface: 'mouse' is not an interface (pointer or keys)"},
        {{"--title=pointer"}, "kestrel: --title: 'pointer' is not a title menu (grouped or keys)"},
        {{"--viewer"}, "kestrel: --viewer needs a value"},
        {{"--web-notice"}, "kestrel: --web-notice needs a value"},
        {{"--web-notice="}, "kestrel: --web-notice: the file name is empty"},
        {{"--viewer=album"},
         "kestrel: --viewer: 'album' is not a viewer screen (gallery, records, items, zoom, catalogue, "
         "music or map)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(Run(c.args), HostRun::kBadInput);
        EXPECT_EQ(err.str().rfind(c.expected, 0), 0u) << err.str();
        EXPECT_EQ(out.str(), "");
    }
    EXPECT_FALSE(std::filesystem::exists(saves)) << "nothing ran";
}

// The notice service's answer is read before anything runs: a file that is not there is named once, with the
// data folder it was taken from, and the run ends with the bad-input status.
TEST_F(HostRunTest, AWebNoticeAnswerThatCannotBeReadIsNamedAndTheRunEnds) {
    const std::filesystem::path data = testing_support::SampleDataRoot();
    EXPECT_EQ(RunOn(data, {"--web-notice", "web/missing.json", "--frames", "5"}), HostRun::kBadInput);
    EXPECT_EQ(Lines(err, "kestrel: --web-notice: cannot read the notice answer '" +
                             (data / "web/missing.json").lexically_normal().string() + "'"),
              1u)
        << err.str();
    EXPECT_EQ(out.str().find("network: reachable"), std::string::npos) << out.str();
    // A folder is no answer either.
    EXPECT_EQ(RunOn(data, {"--web-notice", "master", "--frames", "5"}), HostRun::kBadInput);
    EXPECT_EQ(Lines(err, "kestrel: --web-notice: cannot read the notice answer"), 1u) << err.str();
}

// The device and build settings: each platform by its name, the interface family, the developer switch; left
// out, the engine's desktop player, the platform's family and the environment's developer setting.
TEST_F(HostRunTest, ThePlatformInterfaceAndDeveloperOptionsReadTheirValues) {
    game::HostOptions none;
    ASSERT_EQ(game::HostOptions::Parse({}, none), std::nullopt);
    EXPECT_EQ(none.platform, std::nullopt);
    EXPECT_EQ(none.pointerInterface, std::nullopt);
    EXPECT_FALSE(none.groupedTitle);
    EXPECT_FALSE(none.developerTools);
    const struct {
        std::vector<std::string> args;
        const char* name;
        eng::RuntimePlatform platform;
        std::optional<bool> pointer;
    } cases[] = {
        {{"--platform", "windows"}, "windows", eng::RuntimePlatform::WindowsPlayer, std::nullopt},
        {{"--platform=linux", "--interface", "pointer"}, "linux", eng::RuntimePlatform::LinuxPlayer, true},
        {{"--platform", "android", "--interface=keys"}, "android", eng::RuntimePlatform::Android, false},
        {{"--platform", "iphone", "--developer-tools"},
         "iphone",
         eng::RuntimePlatform::IPhonePlayer,
         std::nullopt},
    };
    for (const auto& c : cases) {
        game::HostOptions options;
        ASSERT_EQ(game::HostOptions::Parse(c.args, options), std::nullopt) << c.name;
        EXPECT_EQ(options.platform, c.platform) << c.name;
        EXPECT_EQ(options.pointerInterface, c.pointer) << c.name;
        EXPECT_STREQ(game::HostOptions::PlatformName(c.platform), c.name);
    }
    game::HostOptions tools;
    ASSERT_EQ(game::HostOptions::Parse({"--developer-tools"}, tools), std::nullopt);
    EXPECT_TRUE(tools.developerTools);
    for (const auto& [value, grouped] : {std::pair{"grouped", true}, std::pair{"keys", false}}) {
        game::HostOptions title;
        ASSERT_EQ(game::HostOptions::Parse({"--title", value}, title), std::nullopt) << value;
        EXPECT_EQ(title.groupedTitle, grouped) << value;
    }
}

// The developer scene starts only with the developer tools on, and then reports its services once they are
// up; without them nothing runs.
TEST_F(HostRunTest, TheDeveloperSceneStartsOnlyWithTheDeveloperToolsAndReportsItsServices) {
    ::unsetenv(game::DeveloperSettings::kEnvironmentVariable);
    EXPECT_EQ(RunOn(testing_support::SampleDataRoot(), {"--developer-scene"}), HostRun::kBadInput);
    EXPECT_EQ(Lines(err,
                    "kestrel: --developer-scene needs the developer tools: --developer-tools or "
                    "KESTREL_DEVELOPER_TOOLS=1"),
              1u)
        << Printed();
    EXPECT_FALSE(std::filesystem::exists(saves)) << "nothing ran";

    ::setenv(game::DeveloperSettings::kEnvironmentVariable, "1", 1);
    // Without its registry table the scene's start stops at once and names it.
    const std::filesystem::path broken = CopySample();
    std::filesystem::remove(broken / "registry.json");
    const int brokenStatus = RunOn(broken, {"--developer-scene"});
    const std::string brokenPrinted = Printed();
    ::unsetenv(game::DeveloperSettings::kEnvironmentVariable);
    // The host's own switch does what the environment setting does.
    const int status = RunOn(testing_support::SampleDataRoot(), {"--developer-tools", "--developer-scene"});
    EXPECT_EQ(brokenStatus, HostRun::kFailed) << brokenPrinted;
    EXPECT_NE(brokenPrinted.find("kestrel: developer scene: its start failed at the registry table"),
              std::string::npos)
        << brokenPrinted;
    EXPECT_NE(brokenPrinted.find("developer scene not started"), std::string::npos) << brokenPrinted;
    EXPECT_EQ(status, HostRun::kSucceeded) << Printed();
    EXPECT_EQ(Lines(out, "kestrel: developer scene: its services are up after"), 1u) << Printed();
    EXPECT_EQ(Lines(out, "registry store installed"), 1u);
    EXPECT_EQ(Lines(out, "message tables loaded, panel set up 1 time(s)"), 1u) << Printed();
    EXPECT_EQ(Lines(out, "0 exceptions; developer scene started"), 1u);
    EXPECT_EQ(Lines(out, "Start-up"), 0u) << "the game's own start does not run";
    EXPECT_EQ(err.str(), "");
}

TEST_F(HostRunTest, InputScriptProblemsAreReportedByLineWithOneExitCode) {
    const std::filesystem::path script = root / "input.txt";
    const struct {
        std::filesystem::path input;
        std::string text;  // written to the script file when not empty
        std::string expected;
    } cases[] = {
        {root, "", "kestrel: --input: '" + root.string() + "' is a folder, not an input script file"},
        {root / "none.txt", "",
         "kestrel: --input: no input script at '" + (root / "none.txt").string() + "'"},
        {script, "tap Return 0\n", "input script line 1: FRAME '0' is not a whole number from 1"},
        {script, "tap Return 2\nstick LeftStick 1.5 0 3 4\n",
         "input script line 2: X '1.5' is outside -1..1"},
        {script, "pad South 2 3 4\n", "input script line 1: VALUE '2' is outside 0..1"},
        {script, "tapp Return 2\n", "input script line 1: unknown command 'tapp'"},
        // Lines counted from the playthrough's stages.
        {script, "tap Space title+5\n\ntap Return titel+9\n",
         "input script line 3: 'titel' is not a stage of the playthrough (boot, title, new-game, opening, "
         "elder, mistwood, battle, tonic, save, title-again, continue, arrival)"},
        {script, "until boots\n", "input script line 1: 'boots' is not a stage of the playthrough"},
        {script, "tap Space title+0\n", "input script line 1: FRAME 'title+0' does not count whole frames"},
        {script, "until arrival\nuntil title\n", "input script line 2: a second 'until' line"},
        // A stage list named by a `stages` line, whose stages are the only marks the script may count from.
        {script, "stages lantern_road\nuntil inn\n",
         "input script line 1: 'lantern_road' is not a stage list (playthrough, lantern-road, "
         "lantern-road-touch, stone-beetle, curio-shelf, lantern-stall, harvest-tourney, relic-bout, "
         "dusk-moths, drill-yard, fairy-ring, ember-idol, echo-bell, waystones, scroll-chest, fen-objects, "
         "old-tale, loom-spirit, tide-oracle, marsh-wisps, gale-drummers, kiln-sprites, frost-lanterns, "
         "shrine-vigil, town-crier, chronicler, surveyor, results-shop, results-continue, "
         "results-save-leave, storyteller, courier-errands, bellows-keeper, emberford-mender, thornback, "
         "duelist, glimmer, wayfarer-field, shadow-puppets, lanternist-show, battle-pointer, battle-windows, "
         "battle-windows-sides, keybattle-lists, keybattle-sides, targets-road, pointer-mender, "
         "screens-targets, screens-gale-hud, screens-gale-names, screens-key-pages, puppet-master, "
         "options-pages, options-tabs, "
         "equip-header, mirror-juggler, clockwork-sentry, ember-alchemist, shrine-tumbler, knucklebone-dice, "
         "herbalist-bonus, carter-storage, carter-withdraw, gauntlet-keys, gauntlet-pointer, shrine-tinker, "
         "shrine-keeper, "
         "shrine-chorus, "
         "shrine-trickster, omen-trial, blade-dancer, mummers, armoury, wardens, herald-pageant, tinsmith, "
         "sundial-field, troupe, spar, knife-throw, apiary-effects, falconer-rules, ferry-links, "
         "cairn-sequences, pawnbroker-effects, hall, mpath-item-detail, mpath-trial-prompt, "
         "menu-paths-ledger, "
         "ledger-leaf-member, ledger-leaf-page, trial-prompt-moves, hall-evening, "
         "item-screens, party-screens, partymenu-items, partymenu-pointer-magic, partymenu-pointer-items, "
         "partymenu-pointer-rename, touch-menu-swipe, siege-road, warband, pathfinder, pathfinder-sight, "
         "timekeeper, revel, fieldfx-lamplit, fieldfx-hud, field-paths, muster, quarry-commands, "
         "piper-calls, beacon-layer, tin-troop, tin-knight, "
         "tannery-battle, devtools-system, devtools-party, devtools-battle, rules, titlemenu-settings, "
         "titlemenu-grouped, titlemenu-shop, uiman-music, uiman-walkers, menusys-options, menusys-load, "
         "menusys-viewer, partyscr-split, partyscr-options, partyscr-rename, partyscr-rows, "
         "partyscr-commands, partyscr-detail, pscr3-keys, pscr3-pointer, menus3-display, menus3-return, "
         "battle-rules, archive, menuwin-pad-view, ptrmenu-link, ptrmenu-quit, ptrmenu-picker, "
         "mframe-memory, mframe-almanac, sys-title-sequence, ambush, orchard-learning, brook-conditions, "
         "pageant-story, wicker-figures, flail-bout, lure-wisp, turnglass, cartwright-windows, "
         "kite-flights, forge-strikes, battle-lanterns, "
         "tollgate-targets, crossroads-targets, ferry-song, ring-walk, minstrel-ballads, pilgrims-register, "
         "shrine-choir)"},
        {script, "until inn\n", "input script line 1: 'inn' is not a stage of the playthrough (boot, title"},
        {script, "stages lantern-road\ntap Return battle+5\n",
         "input script line 2: 'battle' is not a stage of the stage list 'lantern-road' (boot, title, "
         "new-game, opening, inn, shop"},
        {script, "stages lantern-road\nstages playthrough\n", "input script line 2: a second 'stages' line"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        if (!c.text.empty())
            WriteText(c.input, c.text);
        EXPECT_EQ(RunOn(testing_support::SampleDataRoot(), {"--input", c.input.string()}),
                  HostRun::kBadInput);
        EXPECT_NE(err.str().find(c.expected), std::string::npos) << err.str();
        EXPECT_EQ(out.str(), "") << "nothing ran";
    }

    WriteText(script, "tap Return 10\ntap Return 460\n");
    EXPECT_EQ(RunOn(testing_support::SampleDataRoot(), {"--input", script.string(), "--save-slot", "0"}),
              HostRun::kSucceeded)
        << Printed();
    EXPECT_EQ(Lines(err, "kestrel: warning: " + script.string() +
                             ": input script line 2: frame 460 is after the run's last frame (450)"),
              1u)
        << err.str();
}

TEST_F(HostRunTest, TheLogLevelSetsTheLeastSevereLineShown) {
    const std::filesystem::path data = CopySample();
    std::filesystem::remove(data / "master" / "table44.csv");
    const std::vector<std::string> quick{"--frames", "20", "--save-slot", "0"};
    auto with = [&](std::vector<std::string> more) {
        more.insert(more.end(), quick.begin(), quick.end());
        return more;
    };
    RunOn(data, with({}));
    EXPECT_EQ(Lines(err, "'master/table44.csv' is missing"), 1u) << "warnings show by default";
    EXPECT_EQ(Lines(out, "[Info]"), 0u);
    RunOn(data, with({"--log-level", "error"}));
    EXPECT_EQ(Lines(err, "'master/table44.csv' is missing"), 0u);
    EXPECT_EQ(Lines(out, "[General] Start-up: managers created"), 1u) << "the game's own lines always show";
    RunOn(data, with({"--log-level=info"}));
    EXPECT_GT(Lines(out, "[Info] "), 0u);
}

// The save demo after a new game: the party's known jobs, the play time the game counts meanwhile and the
// new location all come back from the file.
TEST_F(HostRunTest, TheNewGameScriptChoosesNewGameAtTheTitleAndAsksForTheStartMap) {
    const std::filesystem::path script =
        testing_support::SourceRoot() / "apps/kestrel/input/title_new_game.txt";
    ASSERT_EQ(RunOn(testing_support::SampleDataRoot(), {"--frames", "600", "--input", script.string()}),
              HostRun::kSucceeded)
        << Printed();
    EXPECT_NE(Printed().find("user data, script variables and field location equal"), std::string::npos)
        << Printed();
    for (const char* line : {"[General] Title menu: press any key", "[General] Title menu: main menu",
                             "[General] New game: set up (1 characters, money 200); start map 1 requested",
                             "[General] Title menu: the field is requested",
                             "[General] Title menu: the field's scene set has loaded: the title hands over"})
        EXPECT_EQ(Lines(out, line), 1u) << line << "\n" << out.str();
    EXPECT_EQ(Printed().find("[Error]"), std::string::npos) << Printed();
}

TEST_F(HostRunTest, TheLoadScriptContinuesTheGameANewGameRunSaved) {
    const std::filesystem::path input = testing_support::SourceRoot() / "apps/kestrel/input";
    ASSERT_EQ(RunOn(testing_support::SampleDataRoot(),
                    {"--frames", "600", "--input", (input / "title_new_game.txt").string()}),
              HostRun::kSucceeded)
        << Printed();

    // The same save folder: the title now has a save to load.
    ASSERT_EQ(RunOn(testing_support::SampleDataRoot(),
                    {"--frames", "900", "--input", (input / "title_load.txt").string()}),
              HostRun::kSucceeded)
        << Printed();
    for (const char* line :
         {"[General] Title menu: main menu", "[General] Title menu: load panel",
          "[General] Load: slot 1 loaded; map 1 requested", "[General] Title menu: the field is requested",
          "[General] Title menu: the field's scene set has loaded: the title hands over"})
        EXPECT_EQ(Lines(out, line), 1u) << line << "\n" << out.str();
    EXPECT_EQ(Lines(out, "New game:"), 0u) << "continued, not started afresh\n" << out.str();
    EXPECT_EQ(Printed().find("[Error]"), std::string::npos) << Printed();
}

// The title's Scenes entry through the real loop: scene set B comes up on its record list, and cancel there
// leaves for the title again, with no error line.
TEST_F(HostRunTest, TheTitlesScenesEntryReachesTheRecordListAndReturnsToTheTitle) {
    const std::filesystem::path script =
        testing_support::SourceRoot() / "apps/kestrel/input/title_scene_b.txt";
    ASSERT_EQ(RunOn(testing_support::SampleDataRoot(), {"--frames", "1300", "--input", script.string()}),
              HostRun::kSucceeded)
        << Printed();
    EXPECT_EQ(Lines(out, "[General] Record list: shown, 6 entries"), 1u) << out.str();
    EXPECT_EQ(Lines(out, "Title: the loading set is told 'Title' is up"), 2u) << "the title again\n"
                                                                              << out.str();
    EXPECT_EQ(Printed().find("[Error]"), std::string::npos) << Printed();
}

// The record list's chart key through the real loop: the chart of places opens on the first foe's first
// destination and builds its map; cancel in the chart is the chart's own (back to the list, shown again), and
// cancel in the list leaves for the title.
TEST_F(HostRunTest, TheRecordListsChartKeyOpensTheChartWhoseCancelGoesBackToTheList) {
    const std::filesystem::path script =
        testing_support::SourceRoot() / "apps/kestrel/input/title_scene_b_chart.txt";
    ASSERT_EQ(RunOn(testing_support::SampleDataRoot(),
                    {"--frames", "1800", "--input", script.string(), "--log-level", "info"}),
              HostRun::kSucceeded)
        << Printed();
    const std::string text = out.str();
    const std::size_t firstList = text.find("[General] Record list: shown, 6 entries");
    const std::size_t built = text.find("[Info] Chart: building the map");
    ASSERT_NE(firstList, std::string::npos) << text;
    ASSERT_NE(built, std::string::npos) << "the chart key never opened the chart\n" << text;
    EXPECT_LT(firstList, built);
    const std::size_t listAgain = text.find("[General] Record list: shown, 6 entries", built);
    ASSERT_NE(listAgain, std::string::npos) << "cancel in the chart goes back to the list\n" << text;
    EXPECT_EQ(Lines(out, "[Info] Chart: building the map"), 1u) << text;
    EXPECT_EQ(Lines(out, "Title: the loading set is told 'Title' is up"), 2u) << "the title again\n" << text;
    EXPECT_GT(text.rfind("Title: the loading set is told 'Title' is up"), listAgain);
    EXPECT_EQ(Printed().find("[Error]"), std::string::npos) << Printed();
    EXPECT_NE(Printed().find(" 0 exceptions"), std::string::npos) << Printed();
}

// Scene set B's battle through the real loop: the list's first foe, its record, its encounter preview and
// its battle in set B's own battle scene; the battle's end hands the preview back its entry, and cancel
// leaves preview, record and list for the title again, with no error line.
TEST_F(HostRunTest, TheEncounterPreviewsBattleRunsInSetBAndHandsItsEntryBack) {
    const std::filesystem::path script =
        testing_support::SourceRoot() / "apps/kestrel/input/title_scene_b_battle.txt";
    ASSERT_EQ(RunOn(testing_support::SampleDataRoot(), {"--frames", "2300", "--input", script.string()}),
              HostRun::kSucceeded)
        << Printed();
    EXPECT_EQ(Lines(out, "[General] BattleModeAdapter: spawner for formation 1, stage 1"), 1u) << out.str();
    // No party stands from the title: the battle ends as an escape.
    EXPECT_EQ(
        Lines(out, "[General] BackdropBattleModeController: the battle of entry 1 ended with outcome 3"), 1u)
        << out.str();
    EXPECT_EQ(Lines(out, "[General] Record list: shown, 6 entries"), 2u) << "the list again\n" << out.str();
    EXPECT_EQ(Lines(out, "Title: the loading set is told 'Title' is up"), 2u) << "the title again\n"
                                                                              << out.str();
    EXPECT_EQ(Printed().find("[Error]"), std::string::npos) << Printed();
    EXPECT_NE(Printed().find(" 0 exceptions"), std::string::npos) << Printed();
}

// The field scene through the real loop: a new game enters Emberford at its entrance with its music, the save
// demo saves from the field, and continuing that save enters the same map on the same tile, facing the same
// way.
TEST_F(HostRunTest, ANewGameEntersEmberfordAndItsSavePutsThePlayerBackOnTheSameTile) {
    const std::filesystem::path input = testing_support::SourceRoot() / "apps/kestrel/input";
    const std::string entered =
        "[General] Field: entered map 1 (emberford) at tile (12, 14) facing 4, leader slot 0, music 70";
    ASSERT_EQ(RunOn(testing_support::SampleDataRoot(),
                    {"--frames", "1200", "--input", (input / "title_new_game.txt").string()}),
              HostRun::kSucceeded)
        << Printed();
    EXPECT_EQ(Lines(out, entered), 1u) << out.str();
    EXPECT_NE(Printed().find("field location equal"), std::string::npos) << Printed();

    ASSERT_EQ(RunOn(testing_support::SampleDataRoot(),
                    {"--frames", "1500", "--input", (input / "title_load.txt").string()}),
              HostRun::kSucceeded)
        << Printed();
    EXPECT_EQ(Lines(out, "[General] Load: slot 1 loaded; map 1 requested"), 1u) << out.str();
    EXPECT_EQ(Lines(out, entered), 1u) << out.str();
    EXPECT_EQ(Printed().find("[Error]"), std::string::npos) << Printed();
}

}  // namespace
