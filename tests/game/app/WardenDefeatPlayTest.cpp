// The Hollow Warden wins (`warden_defeat.txt`): a new game saves into slot 2 at the shrine's save point,
// talks to the Warden and does not fight back; his blows fell the party, the game over's continue screen is
// answered by giving up, and the title's Continue loads slot 2: the party stands at the save point with the
// HP and items it was saved with, and the Warden is still there (his event starts his battle again, so his
// flag FlagA0 20 is clear and his object stands). The lost battle's return event never runs, and nothing
// left waiting from the continued save keeps his second battle from waiting for its own.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/TempFolder.h"

namespace {

struct WardenDefeatRun {
    int status = -1;
    std::string printed;  // stdout then stderr
    std::string out;      // stdout alone, the save folder's path replaced by "<saves>"
};

WardenDefeatRun PlayWardenDefeat(const std::string& folderName) {
    testing_support::TempFolder temp{folderName};
    const std::string saves = (temp.Path() / "saves").string();
    std::ostringstream out;
    std::ostringstream err;
    WardenDefeatRun run;
    run.status = play_script::Play("warden_defeat.txt", saves, out, err);
    run.printed = out.str() + err.str();
    run.out = out.str();
    for (std::size_t at = run.out.find(saves); at != std::string::npos; at = run.out.find(saves, at))
        run.out.replace(at, saves.size(), "<saves>");
    return run;
}

// The first match's group 1 after `from`, or an empty text.
std::string WardenDefeatMatch(const std::string& text, const std::regex& pattern, std::size_t from = 0) {
    std::smatch match;
    const std::string rest = from < text.size() ? text.substr(from) : std::string();
    return std::regex_search(rest, match, pattern) ? match[1].str() : std::string();
}

std::vector<std::string> WardenDefeatLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream split(text);
    for (std::string line; std::getline(split, line);)
        lines.push_back(line);
    return lines;
}

TEST(WardenDefeatPlayTest, LostToTheWardenGivenUpAndContinuedTheGameStandsAtTheSavePointAsSavedTwiceAlike) {
    const WardenDefeatRun first = PlayWardenDefeat("kestrel-warden-defeat-a");
    ASSERT_EQ(first.status, game::HostRun::kSucceeded) << first.printed;
    const std::string& printed = first.printed;

    // Every step's line, each after the one before it.
    std::size_t at = 0;
    std::vector<std::size_t> found;
    for (const char* line : {
             "kestrel: stage 7 of 12, battle: ",
             "kestrel: playthrough: after its last stage the run goes on to frame 12320",
             "[General] Field: entered map 3 (lantern_shrine_1f) at tile (8, 4) facing 4",
             "[General] Event 'shrine_save_point' started",
             "[General] Save point: the panel closes",
             "[General] Save: slot 2 saved (result 1)",
             "[General] Event 'shrine_save_point' ended: end kind 0",
             "[General] Event 'shrine_guardian' started",
             "[General] Event: a fixed battle with formation 6 starts at tile (11, 8)",
             "[General] BattleModeAdapter: spawner for formation 6",
             "[General] Battle: the message line shows \"The party has fallen...\"",
             "[General] Field: the battle was lost (0 of 4 party members standing) and the game is over: the "
             "continue screen opens",
             "[General] Continue prompt: opens on the newest save, slot 2",
             "[General] Continue prompt: asks whether to give up",
             "[General] Continue prompt: gives up",
             "[General] Main scene: returning to the title",
             "[General] Title menu: press any key",
             "[General] Title menu: load panel",
             "[General] Load: slot 2 loaded; map 3 requested",
             // The save point's tile, as the shrine's save play loads it back.
             "[General] Field: entered map 3 (lantern_shrine_1f) at tile (10, 4) facing 2",
             "[General] Event 'shrine_guardian' started",
             "[General] Event: a fixed battle with formation 6 starts at tile (11, 8)",
             "kestrel: playthrough: the run's frames end at frame 12320: map 3 (lantern_shrine_1f) at ",
             "kestrel: 12320 frames, ",
         }) {
        at = printed.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << " after the line before it\n" << printed;
        found.push_back(at);
    }
    const std::size_t wardenFight = found[9];
    const std::size_t fallen = found[10];
    const std::size_t gaveUp = found[14];
    const std::size_t continued = found[19];

    // The party does not fight back: the Warden's blows alone fell it, and no member orders a command.
    const std::string fight = printed.substr(wardenFight, fallen - wardenFight);
    EXPECT_EQ(fight.find(" orders command "), std::string::npos) << fight;
    EXPECT_NE(fight.find("a foe plays command"), std::string::npos) << fight;
    // Between the game over and the continue the field neither walks the fallen party on nor continues.
    const std::string over = printed.substr(fallen, continued - fallen);
    EXPECT_EQ(over.find("Field: entered map"), std::string::npos) << over;
    EXPECT_EQ(printed.find("Continue prompt: continue from"), std::string::npos) << printed;
    EXPECT_EQ(printed.substr(gaveUp).find("Save: slot"), std::string::npos) << "nothing saved after the loss";
    // The lost battle's return event never runs; nothing waiting keeps the second battle's from waiting.
    EXPECT_EQ(play_script::CountOf(printed, "Event 'shrine_guardian_won' started"), 0u) << printed;
    EXPECT_EQ(printed.find("an event is already waiting"), std::string::npos) << printed;
    // The Warden was never beaten: his object never left the chamber.
    EXPECT_EQ(printed.find("the map object 94 is hidden"), std::string::npos) << printed;
    EXPECT_EQ(play_script::CountOf(printed, "BattleModeAdapter: spawner for formation 6"), 2u) << printed;
    EXPECT_EQ(play_script::CountOf(printed, "Save: slot 2 saved (result 1)"), 2u) << printed;
    EXPECT_EQ(printed.find("Save: slot 22"), std::string::npos) << "the party panel was left unsaved";

    // Slot 2 was saved just after the road's battle (the shrine's warp and two steps change nothing): the
    // party after the continue has the HP the battle left, all standing, though the Warden had felled it.
    static const std::regex battleParty(R"(kestrel: stage 7 of 12, battle: [^\n]*?; party: ([^;\n]*);)");
    static const std::regex closingParty(R"(the run's frames end at frame \d+: [^\n]*?; party: ([^;\n]*);)");
    const std::string saved = WardenDefeatMatch(printed, battleParty);
    const std::string closing = WardenDefeatMatch(printed, closingParty);
    ASSERT_FALSE(saved.empty()) << printed;
    EXPECT_EQ(closing, saved);
    EXPECT_EQ((" " + closing).find(" 0/"), std::string::npos) << closing;
    // The items slot 2 holds, as the road's battle left them (the new game's stock, the town chest's Herb
    // Tonic and the battle's spoils): no item was used or found after the save.
    static const std::regex closingItems(R"(the run's frames end at frame \d+: [^\n]*?; items: ([^;\n]*);)");
    EXPECT_EQ(WardenDefeatMatch(printed, closingItems),
              "Herb Tonic x8, Bronze Sword x1, Hunting Knife x1, Copper Ring x1");
    EXPECT_NE(printed.find(", 0 errors), 0 exceptions"), std::string::npos) << printed;

    // A second play on a save folder of another name prints the same run, line for line.
    const WardenDefeatRun second = PlayWardenDefeat("kestrel-warden-defeat-b");
    ASSERT_EQ(second.status, game::HostRun::kSucceeded) << second.printed;
    const std::vector<std::string> firstLines = WardenDefeatLines(first.out);
    const std::vector<std::string> secondLines = WardenDefeatLines(second.out);
    ASSERT_EQ(firstLines.size(), secondLines.size()) << second.out;
    for (std::size_t i = 0; i < firstLines.size(); ++i)
        ASSERT_EQ(firstLines[i], secondLines[i]) << "line " << i + 1;
}

}  // namespace
