#include "game/app/Playthrough.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include "engine/core/Coroutine.h"
#include "game/app/HostOptions.h"
#include "game/app/HostRun.h"
#include "game/app/PlaythroughStage.h"
#include "game/app/SaveRoundTrip.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/PartyRules.h"
#include "game/state/save/SaveManager.h"
#include "game/state/save/UserDataRestore.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/PartyFacade.h"
#include "game/state/userdata/UserDataManager.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using game::HostRun;

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> Starting(const std::vector<std::string>& lines, const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (line.rfind(prefix, 0) == 0)
            found.push_back(line);
    return found;
}

// The host run on the sample data with an input script, as `make run` starts it; the playthrough makes its
// own save folder unless the test gives one.
class PlaythroughTest : public ::testing::Test {
protected:
    ~PlaythroughTest() override {
        std::error_code ignored;
        for (const fs::path& folder : madeFolders)
            fs::remove_all(folder, ignored);
    }

    int Run(const fs::path& script, std::vector<std::string> more = {}) {
        out.str("");
        err.str("");
        std::vector<std::string> args{"--data", testing_support::SampleDataRoot().string(), "--input",
                                      script.string()};
        args.insert(args.end(), more.begin(), more.end());
        const int status = HostRun::Main(args, out, err, testing_support::SourceRoot());
        // The fresh folder the run saved in, as it says.
        static const std::regex saving("kestrel: playthrough: stages 1 to \\d+ of 12, saving in (.*)");
        lastFolder.clear();
        std::smatch match;
        for (const std::string& line : LinesOf(out.str()))
            if (std::regex_match(line, match, saving))
                lastFolder = match[1].str();
        if (!lastFolder.empty())
            madeFolders.push_back(lastFolder);
        return status;
    }
    fs::path Script(const std::string& text) {
        const fs::path path = root / ("script-" + std::to_string(++scripts) + ".txt");
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::string Printed() const { return out.str() + err.str(); }

    testing_support::TempFolder temp{"kestrel-playthrough"};
    fs::path root = temp.Path();
    std::ostringstream out;
    std::ostringstream err;
    std::string lastFolder;
    std::vector<fs::path> madeFolders;
    int scripts = 0;
};

const fs::path& SampleScript() {
    static const fs::path path = testing_support::SourceRoot() / "apps/kestrel/input/playthrough.txt";
    return path;
}

// The sample's own script, as `make run` plays it: the stages in order with their facts, the line that says
// where the script ends, the summary, a fresh save folder of the run's own, and the same log on a second run.
TEST_F(PlaythroughTest, TheSampleScriptPlaysItsStagesInOrderAndTwiceAlike) {
    ASSERT_EQ(Run(SampleScript()), HostRun::kSucceeded) << Printed();
    EXPECT_EQ(err.str().find("[Error]"), std::string::npos) << err.str();
    EXPECT_EQ(err.str().find("kestrel:"), std::string::npos) << "the host has nothing to report\n"
                                                             << err.str();
    const std::string firstFolder = lastFolder;
    ASSERT_FALSE(firstFolder.empty()) << out.str();
    EXPECT_TRUE(fs::is_directory(firstFolder));
    EXPECT_EQ(fs::path(firstFolder).parent_path(),
              fs::absolute(testing_support::SourceRoot() / game::HostOptions::kPlaythroughSaves)
                  .lexically_normal());
    EXPECT_EQ(fs::path(firstFolder).filename().string().rfind("playthrough-", 0), 0u) << firstFolder;

    const std::vector<std::string> lines = LinesOf(out.str());
    const std::vector<std::string> stages = Starting(lines, "kestrel: stage ");
    const std::vector<std::regex> expected = {
        std::regex(
            R"(kestrel: stage 1 of 12, boot: frame \d+: start-up finished \(last step: title music 69 playing.*\))"),
        std::regex(R"(kestrel: stage 2 of 12, title: frame \d+: the title shows its prompt)"),
        std::regex(
            R"(kestrel: stage 3 of 12, new game: frame \d+: map 1 \(emberford\) at tile \(12, 14\) facing 4; )"
            R"(party: Ada (\d+)/\1 HP(, \w+ \d+/\d+ HP)*; items: Herb Tonic x5, Bronze Sword x1, Hunting Knife x1, Copper Ring x1; money 200)"),
        std::regex(
            R"(kestrel: stage 4 of 12, opening scene: frame \d+: party: Ada \d+/\d+ HP, Brann \d+/\d+ HP, )"
            R"(Cela \d+/\d+ HP, Dorn \d+/\d+ HP; field HUD mode 0, 3 minimap markers, )"
            R"(the player's marker at \(454\.5, 725\.0\))"),
        // Decide facing the chest on the way gives its Herb Tonic and sets its map flag; decide facing the
        // elder (she needs a box the confirm check finds) sets the journey's flag.
        std::regex(
            R"(kestrel: stage 5 of 12, the elder: frame \d+: script flag FlagA0 10 set; Herb Tonic 5 -> 6 )"
            R"(through the chest's pickup, map flag 20 on; map 1 \(emberford\) at tile \(6, 5\) facing 1)"),
        // The road's mist is a picture plane made from its tile map's picture layer: 320 pixels at a parallax
        // of 0.4 over the 640-pixel road is back in phase after 4 wraps.
        std::regex(
            R"(kestrel: stage 6 of 12, Mistwood Road: frame \d+: map 2 \(mistwood_road\) at tile \(3, 4\) )"
            R"(facing 2; picture planes: mist \(overlay at scale 1\.00, picture 320x192, scrolls x, repeat 4/0, offset u -?\d\.\d{3}\); )"
            R"(party: Ada 120/120 HP, Brann 95/95 HP, Cela 85/85 HP, Dorn 80/80 HP; field HUD mode 0, 2 minimap markers, )"
            R"(the player's marker at \(70\.0, 300\.0\))"),
        // The road's encounter, fought by keys: its line on the battle menu's message line (below), and
        // the foes' blows stay on the party.
        // The battle's preparation chain ran before it started: the preload loaded each of the four looks'
        // sprite in its own group and in the groups of the two shown conditions the table has, and the
        // common group's icons.
        // The won battle's experience for each member, before and after, and the level it reaches: Cela and
        // Dorn, who joined with 20, reach level 2 (23 in the heroes' level group) and its growth row's HP on
        // their maxima; Ada and Brann stay at level 1.
        std::regex(R"(kestrel: stage 7 of 12, battle: frame \d+: a battle won \(battles won: 1; prepared in )"
                   R"([1-9]\d* frames, \d+\.\d\d s, 14 assets preloaded\); party: )"
                   R"(Ada \d+/120 HP, Brann \d+/95 HP, Cela \d+/91 HP, Dorn \d+/85 HP; )"
                   R"(experience: Ada 10 -> 13 \(level 1\), Brann 10 -> 13 \(level 1\), )"
                   R"(Cela 20 -> 23 \(level 2\), Dorn 20 -> 23 \(level 2\))"),
        // The menu: a Herb Tonic on Ada, whom the foes hurt; each of the two Mire Rats left a Herb Tonic, so
        // the party holds eight before it.
        std::regex(R"(kestrel: stage 8 of 12, Herb Tonic: frame \d+: items changed: Herb Tonic 8 -> 7; )"
                   R"(HP raised: Ada \d+ -> \d+)"),
        std::regex(
            R"(kestrel: stage 9 of 12, save: frame \d+: slot 1 written in .* \(file .*\); it decodes to )"
            R"(the user data the game holds; map 2 \(mistwood_road\) at tile \(3, \d+\) facing 1; )"
            R"(items: Herb Tonic x7.*; the user record's treasure count 1 \(the flag counter's\))"),
        std::regex(R"(kestrel: stage 10 of 12, title again: frame \d+: the title shows its prompt again)"),
        // The chest opened before the save is the one treasure the loaded user record counts.
        std::regex(R"(kestrel: stage 11 of 12, continue: frame \d+: slot 1 loaded; party: .*; )"
                   R"(the user record's treasure count 1 \(the flag counter's\))"),
        // Back where it saved, with everything the save compared equal and the chest still open.
        std::regex(
            R"(kestrel: stage 12 of 12, arrival: frame \d+: map 2 \(mistwood_road\) at tile \(3, \d+\) )"
            R"(facing 1, as saved; .*; items: Herb Tonic x7, Bronze Sword x1, Hunting Knife x1, Copper Ring x1; the chest's map flag 20 on; )"
            R"(the user record's treasure count 1 \(the flag counter's\); the user data, 4 )"
            R"(characters, the script )"
            R"(variables and the field location equal to the save)"),
    };
    ASSERT_EQ(stages.size(), expected.size()) << out.str();
    EXPECT_NE(out.str().find("[General] Battle: the message line shows \"Foes bar the road!\""),
              std::string::npos)
        << "the road's encounter line";
    // Each member's battle view plays the run's body animations (the five keys outside the motion names, then
    // the motion names) on its look's one body sprite, at its asset path pair.
    for (int member = 1; member <= 4; ++member)
        EXPECT_EQ(Starting(lines,
                           fmt::format("[General] Battle: the body of the sprite unit at ({0}, {0}) plays 70 "
                                       "animations (Stand to Extra) on its sprites: body",
                                       member))
                      .size(),
                  1u)
            << "member " << member << "\n"
            << out.str();
    // The won battle's defeat count reaches the first-victory achievement (its two foes, goal 1), once.
    EXPECT_EQ(Starting(lines,
                       "[General] AchievementTracker: 'ach_first_victory' achieved (kind 3, progress 2 of 1)")
                  .size(),
              1u)
        << out.str();
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(std::regex_match(stages[i], expected[i])) << stages[i];
    // The battle's numbers show through the number popup, one line each, placed over the Mire Rats and the
    // party in the popup canvas.
    const std::vector<std::string> numbers = Starting(lines, "[General] Battle: the number popup shows ");
    ASSERT_FALSE(numbers.empty()) << out.str();
    std::size_t overFoes = 0;
    std::size_t overMembers = 0;
    for (const std::string& line : numbers) {
        static const std::regex shown(
            R"(\[General\] Battle: the number popup shows (\d+( \(healing\))?|a miss) over )"
            R"((Mire Rat|Ada|Brann|Cela|Dorn) at \((-?\d+), (-?\d+)\))");
        std::smatch match;
        ASSERT_TRUE(std::regex_match(line, match, shown)) << line;
        (match[3].str() == "Mire Rat" ? overFoes : overMembers) += 1;
        EXPECT_FALSE(match[4].str() == "0" && match[5].str() == "0") << "placed: " << line;
    }
    EXPECT_GT(overFoes, 0u);
    EXPECT_GT(overMembers, 0u);
    // The rewards' log line of each member names the same experience: the two Mire Rats' 12 points shared by
    // the four members able to act, as the game's reward rules share them.
    const std::vector<std::string> rewards = Starting(lines, "[General] Rewards: ");
    ASSERT_EQ(rewards.size(), 4u) << out.str();
    const std::int32_t share = 12 / 4;
    for (const std::string& line : rewards) {
        static const std::regex gained(
            R"(\[General\] Rewards: \w+ gains (\d+) experience: (\d+) -> (\d+), level \d+ -> \d+)");
        std::smatch match;
        ASSERT_TRUE(std::regex_match(line, match, gained)) << line;
        EXPECT_EQ(std::stoi(match[1].str()), share) << line;
        EXPECT_EQ(std::stoi(match[3].str()) - std::stoi(match[2].str()), share) << line;
    }
    // Cela reaches level 2 in that battle, where learn record 3 teaches her Spark: the result window's list
    // names it once, after the rewards.
    EXPECT_EQ(Starting(lines, "[General] Result: the list shows \"Cela learned Spark.\"").size(), 1u)
        << out.str();
    // Each stage comes on a later frame than the one before, or the same.
    int previous = 0;
    for (const std::string& stage : stages) {
        const int frame = std::stoi(stage.substr(stage.find(": frame ") + 8));
        EXPECT_GE(frame, previous) << stage;
        previous = frame;
    }

    const std::size_t played = stages.size();
    const std::vector<std::string> summary = Starting(lines, "kestrel: playthrough: ");
    ASSERT_FALSE(summary.empty());
    const std::regex summaryForm(
        fmt::format(R"(kestrel: playthrough: {} of 12 stages reached, \d+ frames, )"
                    R"(\d+\.\d\d s game time, (map \d+ \(\w+\) at tile \(\d+, \d+\) )"
                    R"(facing \d+|not on the field); (.*))",
                    played));
    std::smatch match;
    ASSERT_TRUE(std::regex_match(summary.back(), match, summaryForm)) << summary.back();
    if (played < 12) {
        EXPECT_EQ(match[2].str(), fmt::format("played as far as the input script goes (stage {}, {})", played,
                                              game::PlaythroughStage::All()[played - 1].name));
        EXPECT_EQ(Starting(lines,
                           "kestrel: playthrough: the input script ends with stage " + std::to_string(played))
                      .size(),
                  1u)
            << out.str();
    } else {
        EXPECT_EQ(match[2].str(), "every stage played");
    }
    EXPECT_EQ(out.str().find("save demo"), std::string::npos) << "the playthrough runs no save demo";

    // A second run: its own fresh folder, and otherwise the same log line for line.
    const std::string firstLog = out.str();
    ASSERT_EQ(Run(SampleScript()), HostRun::kSucceeded) << Printed();
    ASSERT_NE(lastFolder, firstFolder);
    const auto normalised = [](std::string text, const std::string& folder) {
        for (std::size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at))
            text.replace(at, folder.size(), "<saves>");
        return text;
    };
    EXPECT_EQ(LinesOf(normalised(out.str(), lastFolder)), LinesOf(normalised(firstLog, firstFolder)));
}

// A stage that never comes stops the run at its frame limit, naming the stage and what it waited for; so do
// frames that run out first. Either way the summary follows and the exit status is 1.
TEST_F(PlaythroughTest, AStageThatNeverComesStopsTheRunNamingIt) {
    const game::PlaythroughStage& newGame = game::PlaythroughStage::All()[2];
    const struct {
        std::string script;
        std::vector<std::string> more;
        std::string stop;
        std::size_t reached;
    } cases[] = {
        // Nothing chooses New Game at the title.
        {"until new-game\n",
         {},
         fmt::format("kestrel: playthrough stopped: stage 3 of 12 (new-game) not reached within {} frames of "
                     "stage 2: it waited for {}",
                     newGame.frameLimit, newGame.waitsFor),
         2},
        // A save folder given on the command line is the one the playthrough uses.
        {"until title\n",
         {"--frames", "40", "--saves", (root / "given").string()},
         "kestrel: playthrough stopped: stage 1 of 12 (boot) not reached: the run's 40 frames ran out; it "
         "waited for start-up to finish",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(Run(Script(c.script), c.more), HostRun::kFailed);
        EXPECT_EQ(LinesOf(err.str()), std::vector<std::string>{c.stop}) << Printed();
        if (!c.more.empty()) {
            EXPECT_EQ(lastFolder, (root / "given").string());
            madeFolders.pop_back();
        }
        const std::vector<std::string> summary = Starting(LinesOf(out.str()), "kestrel: playthrough: ");
        ASSERT_FALSE(summary.empty());
        EXPECT_EQ(
            summary.back().rfind(fmt::format("kestrel: playthrough: {} of 12 stages reached", c.reached), 0),
            0u)
            << summary.back();
        EXPECT_NE(summary.back().find("; stopped at " + c.stop.substr(c.stop.find("stage "))),
                  std::string::npos)
            << summary.back();
    }
}

// With --frames the run goes on after the script's last stage to the frame asked for, and a line counted from
// that stage still takes effect (the key at the title's prompt opens its main menu).
TEST_F(PlaythroughTest, WithFramesTheRunGoesOnAfterTheLastStage) {
    ASSERT_EQ(Run(Script("until boot\ntap Space boot+300\n"), {"--frames", "700"}), HostRun::kSucceeded)
        << Printed();
    const std::string printed = out.str();
    const std::size_t stage = printed.find("kestrel: stage 1 of 12, boot: ");
    const std::size_t goesOn =
        printed.find("kestrel: playthrough: after its last stage the run goes on to frame 700");
    ASSERT_NE(stage, std::string::npos) << printed;
    ASSERT_NE(goesOn, std::string::npos) << printed;
    EXPECT_LT(stage, goesOn);
    EXPECT_NE(printed.find("Title menu: main menu", goesOn), std::string::npos) << printed;
    EXPECT_NE(printed.find("kestrel: 700 frames, "), std::string::npos) << printed;
}

// The second half of the playthrough on a game under way (no field, so the stages' game lines are handed in
// as the field and the title would write them): a battle won, a Herb Tonic used, the save checked against
// its file, the title again, the load, and the arrival compared with the save.
// Every stage of every stage list keeps its name, title and what it waits for for as long as the lists live:
// a stop names the stage and what it waited for long after the lists were made (a text built for the list
// and then let go would be read after it was freed).
TEST(PlaythroughStageListTest, EveryListsStagesKeepTheirTextsAfterTheListsAreMade) {
    const std::string names = game::Playthrough::StageListNames();
    std::size_t lists = 0;
    for (std::size_t at = 0; at < names.size();) {
        const std::size_t comma = names.find(", ", at);
        const std::string name =
            names.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        at = comma == std::string::npos ? names.size() : comma + 2;
        const game::PlaythroughStageList* list = game::Playthrough::FindStages(name);
        ASSERT_NE(list, nullptr) << name;
        ++lists;
        for (const game::PlaythroughStage& stage : list->stages) {
            const std::string waits(stage.waitsFor);
            EXPECT_FALSE(std::string(stage.name).empty()) << name;
            EXPECT_FALSE(std::string(stage.title).empty()) << name << ": " << stage.name;
            EXPECT_FALSE(waits.empty()) << name << ": " << stage.name;
            EXPECT_EQ(waits.find('\0'), std::string::npos) << name << ": " << stage.name;
        }
    }
    EXPECT_NE(game::Playthrough::FindStages("emberford-mender"), nullptr);
    EXPECT_GT(lists, 1u);
}

class PlaythroughStagesTest : public MasterDataTestBase {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadAll());
        game::UserDataManager::Instance().Clear();
        game::UserDataRestore::Install();
    }
    static eng::Routine Save(int& code) {
        co_yield game::SaveManager::Instance().LoadAll();
        code = game::SaveManager::Instance().SaveToSlot(game::Playthrough::kSaveSlot, nullptr, false);
    }
    static eng::Routine Load(bool& loaded) {
        game::UserDataManager::Instance().Clear();
        game::ScriptVariables::Instance().Clear();
        game::FieldLocationState::Instance().Reset();
        co_yield game::SaveManager::Instance().LoadAll();
        co_yield game::SaveManager::Instance().LoadGame(game::Playthrough::kSaveSlot,
                                                        [&loaded](bool ok) { loaded = ok; });
    }
    // Runs frames until the playthrough has reached `stages` stages or stopped.
    bool PlayUntil(game::Playthrough& play, std::size_t stages) {
        for (int frame = 0; frame < 600; ++frame) {
            host.RunFrame();
            if (play.AfterFrame(host) != game::Playthrough::State::Playing || play.reached() >= stages)
                return play.reached() >= stages;
        }
        return false;
    }
};

TEST_F(PlaythroughStagesTest, TheSaveIsCheckedAgainstItsFileAndTheContinuedGameAgainstTheSave) {
    const std::size_t battle = *game::PlaythroughStage::Find("battle");
    game::UserDataManager& user = game::UserDataManager::Instance();
    ASSERT_EQ(game::SaveRoundTrip::EnsureParty(4), 4);
    game::PartyRules::AddItemById(1, 5);
    game::PartyFacade::Instance().Reset();
    for (std::int32_t place = 0; place < 4; ++place)
        game::PartyFacade::Instance().SetActiveEntry(place, user.Characters().at(place)->GetId(), 1);
    // The party's members as stored (the party list hands out copies).
    const auto member = [&user](std::size_t place) { return user.Characters().at(place)->GetParameters(); };

    // 0: the loaded game stands as saved; 1: it is changed once continued; 2: its user record's treasure
    // count is not the saved one when it is continued.
    for (const int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        const bool changedAfterLoad = mode == 1;
        // Each run uses a tonic on a member down to 10 HP.
        member(1)->SetCurrentHp(10);
        std::vector<std::string> lines;
        std::vector<std::string> errors;
        game::Playthrough play(
            game::PlaythroughStage::All().size() - 1, [&](const std::string& line) { lines.push_back(line); },
            [&](const std::string& line) { errors.push_back(line); }, battle);
        ASSERT_FALSE(PlayUntil(play, battle + 1)) << "nothing has happened yet";

        user.SetVictoryCount(user.GetVictoryCount() + 1);
        ASSERT_TRUE(PlayUntil(play, battle + 1)) << fmt::format("{}", fmt::join(errors, "\n"));
        EXPECT_NE(lines.back().find(", battle: frame "), std::string::npos) << lines.back();
        EXPECT_NE(lines.back().find(
                      fmt::format("a battle won (battles won: {}; prepared in ", user.GetVictoryCount())),
                  std::string::npos)
            << lines.back();
        EXPECT_NE(lines.back().find(" assets preloaded); party: character 1 "), std::string::npos)
            << lines.back();

        // An item used up and a member's HP raised, both told.
        const std::int32_t hp = member(1)->GetCurrentHp();
        game::PartyRules::RemoveItemById(1, 1);
        ASSERT_TRUE(PlayUntil(play, battle + 1)) << "an item alone is not the tonic stage";
        EXPECT_FALSE(PlayUntil(play, battle + 2));
        member(1)->SetCurrentHp(hp + 30);
        ASSERT_TRUE(PlayUntil(play, battle + 2)) << fmt::format("{}", fmt::join(errors, "\n"));
        const std::string herbs = lines.back().substr(lines.back().find("items changed: "));
        EXPECT_EQ(herbs.rfind(fmt::format("items changed: {} {} -> {}; HP raised: character 2 {} -> {}",
                                          "item 1", 5 - mode, 4 - mode, hp, hp + 30),
                              0),
                  0u)
            << lines.back();

        int code = 0;
        data->StartCoroutine(Save(code));
        ASSERT_TRUE(PlayUntil(play, battle + 3)) << fmt::format("{}", fmt::join(errors, "\n"));
        EXPECT_EQ(code, 1);
        EXPECT_NE(lines.back().find("slot 1 written in " + game::SaveManager::GetSaveDirectory() + " (file "),
                  std::string::npos)
            << lines.back();
        EXPECT_NE(lines.back().find("it decodes to the user data the game holds"), std::string::npos);

        play.OnGameLine("[General] Title menu: press any key");
        ASSERT_TRUE(PlayUntil(play, battle + 4));
        bool loaded = false;
        data->StartCoroutine(Load(loaded));
        ASSERT_TRUE(host.RunUntil([&] { return loaded; }, 600));
        ASSERT_FALSE(PlayUntil(play, battle + 5)) << "the load's own line tells that it happened";
        if (mode == 2)
            user.SetRuleCount(user.GetRuleCount() + 1);
        play.OnGameLine("[General] Load: slot 1 loaded; map 1 requested");
        if (mode == 2) {
            EXPECT_FALSE(PlayUntil(play, battle + 5));
            EXPECT_EQ(errors,
                      std::vector<std::string>{"kestrel: playthrough stopped: stage 11 of 12 (continue) "
                                               "failed: once loaded, the user record counts 1 "
                                               "treasures, saved with 0"});
            continue;
        }
        ASSERT_TRUE(PlayUntil(play, battle + 5));
        EXPECT_NE(lines.back().find("; the user record's treasure count 0 (the flag counter's)"),
                  std::string::npos)
            << lines.back();

        if (changedAfterLoad)
            user.SetMoney(user.GetMoney() + 1);
        play.OnGameLine("[General] Field: entered map 1 (emberford) at tile (12, 14) facing 4");
        if (!changedAfterLoad) {
            ASSERT_TRUE(PlayUntil(play, battle + 6)) << fmt::format("{}", fmt::join(errors, "\n"));
            EXPECT_EQ(play.state(), game::Playthrough::State::Finished);
            EXPECT_NE(lines.back().find("as saved; party: character 1 "), std::string::npos) << lines.back();
            EXPECT_NE(
                lines.back().find(
                    "item 1 x4, item 13 x1; the chest's map flag 20 off; the user record's treasure count 0 "
                    "(the flag counter's); the user data, 4 characters, the script variables "
                    "and the field location equal to the save"),
                std::string::npos)
                << lines.back();
            EXPECT_TRUE(errors.empty());
        } else {
            EXPECT_FALSE(PlayUntil(play, battle + 6));
            EXPECT_EQ(play.state(), game::Playthrough::State::Stopped);
            EXPECT_EQ(errors,
                      std::vector<std::string>{
                          "kestrel: playthrough stopped: stage 12 of 12 (arrival) failed: the loaded game "
                          "differs from the saved one in the user data"});
        }
    }
}

}  // namespace
