// The whole road of the sample game (`lantern_road.txt`, its own stage list): boot, the title, a new game and
// its opening scene as the playthrough plays them, Emberford's inn (its price refused once, then paid: the
// party's HP and MP full) and its shop (two Clearwater and a Bronze Sword bought, a Herb Tonic sold), the
// Bronze Sword put on and the options set on keys (E becomes decide's key), the elder's blessing, Mistwood
// Road, the Thornling's poison on Ada and a Clearwater's cure, the result window, the road's signpost and
// its gate; past it the road's next encounter, the Lantern Shrine, its save point (slot 2) and its treasure
// room's chest, out through its stairs to the clearing's Lantern Shades (a member blinded, her sight back),
// the encounters of the way back and the shrine's entry tile again; then the Hollow Warden's battle, the
// lantern lit, the walk home, the elder's ending and the title. It plays twice through the host, alike
// line for line.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineHost.h"
#include "game/app/BootTestSupport.h"
#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "game/app/Playthrough.h"
#include "game/app/PlaythroughStage.h"
#include "game/app/SavedSlotText.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

std::vector<std::string> RoadLines(const std::string& text, const std::string& prefix = "") {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(prefix))
            lines.push_back(line);
    return lines;
}

// The log with the run's save folder written as <saves>.
std::string RoadNormalised(std::string text, const std::string& folder) {
    for (std::size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at))
        text.replace(at, folder.size(), "<saves>");
    return text;
}

// A script counts from its list's stage names: each list names each stage once, with a frame limit, and the
// road starts with the playthrough's first four stages as they are.
TEST(LanternRoadPlayTest, EachStageListNamesEachOfItsStagesOnce) {
    for (const std::string_view name : {game::Playthrough::kDefaultStages, game::Playthrough::kRoadStages}) {
        SCOPED_TRACE(name);
        const game::PlaythroughStageList* list = game::Playthrough::FindStages(name);
        ASSERT_NE(list, nullptr);
        std::set<std::string_view> names;
        for (const game::PlaythroughStage& stage : list->stages) {
            EXPECT_TRUE(names.insert(stage.name).second) << stage.name << " twice";
            EXPECT_GT(stage.frameLimit, 0) << stage.name;
        }
    }
    EXPECT_EQ(game::Playthrough::FindStages("lantern_road"), nullptr);
    const game::PlaythroughStageList& road = *game::Playthrough::FindStages(game::Playthrough::kRoadStages);
    ASSERT_GE(road.stages.size(), 6u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(road.stages[i].name, game::PlaythroughStage::All()[i].name);
        EXPECT_EQ(road.stages[i].frameLimit, game::PlaythroughStage::All()[i].frameLimit);
    }
    EXPECT_EQ(road.Find("inn"), 4u);
    EXPECT_EQ(road.Find("shop"), 5u);
    EXPECT_EQ(game::Playthrough::FindStages(game::Playthrough::kDefaultStages)->stages.size(),
              game::PlaythroughStage::All().size());
}

TEST(LanternRoadPlayTest, TheRoadPlaysItsStagesInOrderAndTwiceAlike) {
    testing_support::TempFolder temp{"kestrel-lantern-road"};
    std::ostringstream out;
    std::ostringstream err;
    const std::filesystem::path firstSaves = temp.Path() / "first";
    ASSERT_EQ(play_script::Play("lantern_road.txt", firstSaves, out, err), game::HostRun::kSucceeded)
        << out.str() << err.str();
    EXPECT_EQ(err.str().find("kestrel:"), std::string::npos) << err.str();
    EXPECT_EQ(err.str().find("[Error]"), std::string::npos) << err.str();
    const std::string log = out.str();

    // The road's list, every one reached in order: the first six by their numbers, the later ones by their
    // names (rows of their own may come between them).
    const std::vector<std::string> stages = RoadLines(log, "kestrel: stage ");
    const std::vector<std::regex> expected = {
        std::regex(R"(kestrel: stage 1 of \d+, boot: frame \d+: start-up finished .*)"),
        std::regex(R"(kestrel: stage 2 of \d+, title: frame \d+: the title shows its prompt)"),
        std::regex(R"(kestrel: stage 3 of \d+, new game: frame \d+: map 1 \(emberford\) .*; money 200)"),
        std::regex(R"(kestrel: stage 4 of \d+, opening scene: frame \d+: party: Ada \d+/\d+ HP, Brann .*)"),
        // A new game's party is full: the rest shows each member's HP and MP at their maxima, and says so.
        std::regex(R"(kestrel: stage 5 of \d+, the inn: frame \d+: a night's rest for 20: money 200 -> 180; )"
                   R"(HP and MP: Ada (\d+) -> \1/\1 HP, (\d+) -> \2/\2 MP, Brann (\d+) -> \3/\3 HP, )"
                   R"((\d+) -> \4/\4 MP, Cela .*, Dorn .* \(the party was full before the rest\))"),
        // The lineup's prices: Clearwater 25 each, the Bronze Sword 120, a Herb Tonic sold back for 15.
        std::regex(R"(kestrel: stage 6 of \d+, the shop: frame \d+: 'Emberford's Goods' \(shop type 1, )"
                   R"(7 goods\): bought 2 x Clearwater for 50, bought 1 x Bronze Sword for 120, )"
                   R"(sold 1 x Herb Tonic for 15; items changed: .*; money 180 -> 25)"),
        // The elder's blessing, then the road; the wait before the walk to her brings formation 2.
        std::regex(R"(kestrel: stage \d+ of \d+, the elder: frame \d+: script flag FlagA0 10 set; .*)"
                   R"(map 1 \(emberford\) at tile \(6, 5\) facing 1)"),
        std::regex(R"(kestrel: stage \d+ of \d+, Mistwood Road: frame \d+: map 2 \(mistwood_road\) .*)"),
        std::regex(R"(kestrel: stage \d+ of \d+, poisoned: frame \d+: in the battle with formation 2: )"
                   R"(Ada poisoned \(condition 407\))"),
        std::regex(
            R"(kestrel: stage \d+ of \d+, cured: frame \d+: the poison left Ada while the battle runs )"
            R"(\(formation 2\); poisoned now: .*)"),
        // The result: the gain page, Cela's new ability on its list, her level; the Clearwater used.
        std::regex(R"(kestrel: stage \d+ of \d+, the result: frame \d+: battles won: 1; the result showed )"
                   R"(\d+ experience and \d+ money; its list: "Cela learned Spark\."; levels: .*)"
                   R"(Cela level 1 -> 2.*; items changed: .*Clearwater 2 -> 1.*; money 25 -> \d+; )"
                   R"(map 2 \(mistwood_road\) .*)"),
        // Beside the signpost at (11, 3) its event has run, while the mist's veil thickens (above its scale
        // 1).
        std::regex(
            R"(kestrel: stage \d+ of \d+, the signpost: frame \d+: the signpost's event ended; )"
            R"(map 2 \(mistwood_road\) at tile \(10, 3\) .*; picture planes: mist \(overlay at scale 1\.[1-9].*)"),
        std::regex(
            R"(kestrel: stage \d+ of \d+, the gate: frame \d+: past the gate at column 20 with script flag )"
            R"(FlagA0 10 set; map 2 \(mistwood_road\) at tile \(2\d, [3-5]\) .*)"),
    };
    // The script plays the road's whole list so far: its `until` is the list's last stage.
    ASSERT_EQ(stages.size(), game::Playthrough::FindStages(game::Playthrough::kRoadStages)->stages.size())
        << log;
    std::size_t found = 0;
    for (const std::regex& stage : expected) {
        while (found < stages.size() && !std::regex_match(stages[found], stage))
            ++found;
        ASSERT_LT(found, stages.size()) << "no stage line matches after the one before it\n" << log;
        ++found;
    }
    for (std::size_t i = 0; i < stages.size(); ++i)
        EXPECT_NE(stages[i].find(fmt::format("kestrel: stage {} of {}, ", i + 1, stages.size())),
                  std::string::npos)
            << stages[i];
    // The shop's items: each count moved by what was bought and sold.
    std::smatch match;
    const std::string& shop = stages[5];
    ASSERT_TRUE(std::regex_search(shop, match, std::regex(R"(Herb Tonic (\d+) -> (\d+))"))) << shop;
    EXPECT_EQ(std::stoi(match[1].str()) - std::stoi(match[2].str()), 1) << shop;
    ASSERT_TRUE(std::regex_search(shop, match, std::regex(R"(Bronze Sword (\d+) -> (\d+))"))) << shop;
    EXPECT_EQ(std::stoi(match[2].str()) - std::stoi(match[1].str()), 1) << shop;
    EXPECT_NE(shop.find("Clearwater 0 -> 2"), std::string::npos) << shop;
    // The options on keys: the faster message speed, and the changed binding kept in the options file.
    const std::string& options = stages[7];
    EXPECT_NE(options.find("message speed 2 -> 3"), std::string::npos) << options;
    EXPECT_NE(options.find("the key bindings changed; the options file holds the bindings in use"),
              std::string::npos)
        << options;

    // The inn's price refused first: its line, and the event ends with nothing paid (the rest's stage still
    // starts from 200).
    const std::vector<std::string> inn = RoadLines(log, "[General] Message story.inn.");
    ASSERT_EQ(inn.size(), 4u) << log;
    EXPECT_TRUE(inn[0].starts_with("[General] Message story.inn.ask: ")) << inn[0];
    EXPECT_NE(inn[0].find("20 coins"), std::string::npos) << "the price in the question: " << inn[0];
    EXPECT_TRUE(inn[1].starts_with("[General] Message story.inn.refused: ")) << inn[1];
    EXPECT_TRUE(inn[3].starts_with("[General] Message story.inn.rest: ")) << inn[3];
    EXPECT_EQ(RoadLines(log, "[General] Screen fade: FadeFromClear over 0.5 s").size(), 1u) << log;
    EXPECT_EQ(RoadLines(log, "[General] Price: ").size(), 1u) << log;
    EXPECT_EQ(RoadLines(log, "[General] Price: 20 paid (key 1), money 200 -> 180").size(), 1u) << log;

    // The equipment and options pages on keys, the battle's poison and cure, the result's list, in order.
    std::size_t at = 0;
    for (const char* line :
         {"[General] Equip: Ada puts on Bronze Sword in slot 1 in place of Hunting Knife",
          "[General] Options: row 6 set to value 3", "[General] KeyConfigPanel: E bound to Decide (keyboard)",
          "[General] Field: battle mode with formation 2", "[General] Battle: Ada is poisoned",
          "[General] Battle: the poison leaves Ada",
          "[General] Rewards: Cela gains 4 experience: 20 -> 24, level 1 -> 2",
          "[General] Result: the list shows \"Cela learned Spark.\"",
          "[General] Result: Cela's page shows Level 1 -> 2"}) {
        const std::size_t next = log.find(line, at);
        ASSERT_NE(next, std::string::npos) << line << " after the line before it\n" << log;
        at = next;
    }

    // From the gate into the Lantern Shrine and out to the road's clearing: the road's encounter past the
    // gate won, the warp through the east exit onto the shrine's entry tile, slot 2 written by the save
    // point's dialog (its header and its party's levels read back from the file), the treasure room's chest
    // (Smelling Salts, map flag 40), the road again through the shrine's stairs, the encounter below the
    // entrance, the clearing's Lantern Shades, a member blinded (her view's mark and her status row) and her
    // sight back as the battle ends, the encounters of the way back (each won), and the shrine's entry tile
    // again.
    {
        const std::string won = R"(the road's encounter met formation \d; battles won: (\d+); .*)";
        const std::vector<std::regex> shrine = {
            std::regex(R"(kestrel: stage \d+ of \d+, the battle past the gate: frame \d+: )" + won +
                       R"(map 2 \(mistwood_road\) at tile \(21, 5\) .*)"),
            std::regex(R"(kestrel: stage \d+ of \d+, the shrine: frame \d+: through the road's east exit: )"
                       R"(map 3 \(lantern_shrine_1f\) at tile \(8, 4\) facing \d; party: .*)"),
            std::regex(
                R"(kestrel: stage \d+ of \d+, the save point: frame \d+: slot 2 written by the save )"
                R"(point's dialog \(file .+\): its header names slot 2 and the place map\.lantern_shrine; )"
                R"(the party it holds: Ada level 1, Brann level 1, Cela level 2, Dorn level 2; the game )"
                R"(stands at map 3 \(lantern_shrine_1f\) at tile \(10, 4\) .*)"),
            std::regex(
                R"(kestrel: stage \d+ of \d+, the chest: frame \d+: the treasure room's chest opened: )"
                R"(items changed: Smelling Salts 0 -> 1; map flag 40 on; map 3 \(lantern_shrine_1f\) at )"
                R"(tile \(4, 5\) facing 8)"),
            std::regex(
                R"(kestrel: stage \d+ of \d+, the road again: frame \d+: out of the shrine through its )"
                R"(stairs: map 2 \(mistwood_road\) at tile \(3, 4\) .*)"),
            std::regex(R"(kestrel: stage \d+ of \d+, the battle below the entrance: frame \d+: )" + won +
                       R"(map 2 \(mistwood_road\) at tile \(3, 5\) .*)"),
            std::regex(
                R"(kestrel: stage \d+ of \d+, the Shades: frame \d+: in the battle with formation 5 in )"
                R"(the road's clearing \(\d foes\); party: .*)"),
            std::regex(
                R"(kestrel: stage \d+ of \d+, blinded: frame \d+: (Ada|Brann|Cela|Dorn) blinded )"
                R"(\(condition 681\) in the battle with formation 5: the view's mark 681 shows "Blind"; )"
                R"(the status panel's row names "Blind")"),
            std::regex(
                R"(kestrel: stage \d+ of \d+, sight back: frame \d+: (Ada|Brann|Cela|Dorn)'s blindness )"
                R"(wore off as the battle ended \(no item cured it\); blinded now: none; .*)"
                R"(map 2 \(mistwood_road\) at tile \([0-9], (7|8|9|10)\) .*)"),
            std::regex(R"(kestrel: stage \d+ of \d+, the battle on the way back: frame \d+: )" + won),
            std::regex(R"(kestrel: stage \d+ of \d+, the battle at the gate again: frame \d+: )" + won),
            std::regex(R"(kestrel: stage \d+ of \d+, the battle at the east exit: frame \d+: )" + won +
                       R"(map 2 \(mistwood_road\) at tile \(39, 4\) .*)"),
            std::regex(
                R"(kestrel: stage \d+ of \d+, the shrine again: frame \d+: map 3 \(lantern_shrine_1f\) )"
                R"(at tile \(8, 4\) facing \d; party: Ada \d+/\d+ HP, Brann \d+/\d+ HP, Cela \d+/\d+ HP, )"
                R"(Dorn \d+/\d+ HP)"),
        };
        std::size_t next = 0;
        for (const std::regex& stage : shrine) {
            while (next < stages.size() && !std::regex_match(stages[next], stage))
                ++next;
            ASSERT_LT(next, stages.size()) << "no stage line of the shrine's stretch matches\n" << log;
            ++next;
        }
        const game::PlaythroughStageList& road =
            *game::Playthrough::FindStages(game::Playthrough::kRoadStages);
        EXPECT_EQ(road.Find("gate-battle"), road.Find("gate").value() + 1);
        // The stretch's own lines in order: the save point (its panel, slot 2 saved once, the event ended),
        // the chest's message, the stairs back to the road, the Shades met, the blind given and ended.
        std::size_t from = 0;
        for (const char* line :
             {"[General] Event 'shrine_save_point' started",
              "[General] Save point: the panel opens, member rows: Ada, Brann, Cela, Dorn",
              "[General] Save: slot 2 saved (result 1)", "[General] Event 'shrine_save_point' ended",
              "[General] Message field.pickup.found: Found Smelling Salts.",
              "[General] MapLinkAction: the stairs to map 2 plays",
              "[General] BattleModeAdapter: spawner for formation 5", "[General] Battle: Cela is blinded",
              "[General] Battle: Cela's blindness ends",
              "[General] MapLinkAction: the warp to map 3 plays"}) {
            const std::size_t seen = log.find(line, from);
            ASSERT_NE(seen, std::string::npos) << line << " after the line before it\n" << log;
            from = seen;
        }
        EXPECT_EQ(RoadLines(log, "[General] Save: slot ").size(), 1u) << "one save, into slot 2\n" << log;
        // Every battle the road started was set up and won: no battle mode begun without its spawner.
        EXPECT_EQ(RoadLines(log, "[General] BattleModeController: main state 13 entered").size(),
                  RoadLines(log, "[General] BattleModeAdapter: spawner for formation").size())
            << log;
    }

    const std::vector<std::string> summary =
        RoadLines(log, fmt::format("kestrel: playthrough: {} of {} ", stages.size(), stages.size()));
    ASSERT_EQ(summary.size(), 1u) << log;
    EXPECT_NE(summary[0].find("stages reached"), std::string::npos) << summary[0];
    EXPECT_NE(log.find(", 0 exceptions"), std::string::npos) << log;

    // A second run, in its own save folder: the same log line for line.
    std::ostringstream again;
    std::ostringstream againErr;
    const std::filesystem::path secondSaves = temp.Path() / "second";
    ASSERT_EQ(play_script::Play("lantern_road.txt", secondSaves, again, againErr), game::HostRun::kSucceeded)
        << again.str() << againErr.str();
    EXPECT_EQ(RoadLines(RoadNormalised(again.str(), secondSaves.string())),
              RoadLines(RoadNormalised(log, firstSaves.string())));

    // From the shrine again to the title: the Hollow Warden's two phases, his line at half HP and the win
    // with the flag of his defeat, the lantern lit by its cut-scene, the walk home, the ending, the title.
    const game::PlaythroughStageList& list = *game::Playthrough::FindStages(game::Playthrough::kRoadStages);
    const auto stageLine = [&](std::string_view name) {
        const std::optional<std::size_t> place = list.Find(name);
        return place && *place < stages.size() ? stages[*place]
                                               : std::string("<no stage ") + std::string(name) + ">";
    };
    EXPECT_EQ(list.Find("shrine-again").value_or(0) + 1, list.Find("warden").value_or(0));
    EXPECT_TRUE(
        std::regex_search(stageLine("shrine-again"),
                          std::regex(R"(, the shrine again: frame \d+: map 3 \(lantern_shrine_1f\) at tile )"
                                     R"(\(8, 4\) facing \d+; party: Ada \d+/\d+ HP, )")))
        << stageLine("shrine-again");
    EXPECT_TRUE(
        std::regex_search(stageLine("warden"),
                          std::regex(R"(, the Warden: frame \d+: in the battle with formation 6: The Hollow )"
                                     R"(Warden \(slot 1\) at 150/150 HP, his script in phase 1; party: )")))
        << stageLine("warden");
    const std::string half = stageLine("warden-half");
    ASSERT_TRUE(
        std::regex_search(half, match,
                          std::regex(R"(his line at half HP shown: battle\.warden\.half "The lantern\.\.\. )"
                                     R"(will not\.\.\. burn again!"; The Hollow Warden \(slot 1\) at )"
                                     R"((\d+)/150 HP, his script in phase 2)")))
        << stageLine("warden-half");
    EXPECT_LE(std::stoi(match[1].str()), 75) << stageLine("warden-half");
    EXPECT_TRUE(
        std::regex_search(stageLine("warden-won"),
                          std::regex(R"(, the Warden won: frame \d+: battles won: \d+; the result showed )"
                                     R"([1-9]\d* experience and [1-9]\d* money; levels: .*; money \d+ -> )"
                                     R"(\d+; script flag FlagA0 20 set; his object 94 hidden; map 3 )"
                                     R"(\(lantern_shrine_1f\) )")))
        << stageLine("warden-won");
    EXPECT_NE(
        stageLine("lantern").find("cut-scene 100 played to its end on the cut-scene screen; script flag "
                                  "FlagA0 21 set (the lantern lit); map 3 (lantern_shrine_1f)"),
        std::string::npos)
        << stageLine("lantern");
    EXPECT_NE(stageLine("home").find("home: frame "), std::string::npos) << stageLine("home");
    EXPECT_NE(stageLine("home").find(": map 1 (emberford) at tile (12, 14) "), std::string::npos)
        << stageLine("home");
    EXPECT_NE(
        stageLine("ending").find("the elder's ending: story.ending.elder \"The lantern burns on the hill "
                                 "again."),
        std::string::npos)
        << stageLine("ending");
    EXPECT_NE(stageLine("ending").find("story.ending.dawn \""), std::string::npos) << stageLine("ending");
    EXPECT_NE(stageLine("ending").find("the credits rolled on the scroll panel to their end"),
              std::string::npos)
        << stageLine("ending");
    EXPECT_NE(stageLine("title-back").find("the title shows its prompt (press any key); its menu offers "),
              std::string::npos)
        << stageLine("title-back");
    EXPECT_NE(stageLine("title-back").find("New Game"), std::string::npos) << stageLine("title-back");
    // His line once, though Gloom may come again; the lantern lit once.
    EXPECT_EQ(RoadLines(log, "[General] Message battle.warden.half: ").size(), 1u) << log;
    EXPECT_EQ(RoadLines(log, "[General] Cut-scene 100: ").size(), 1u) << log;
    EXPECT_EQ(
        RoadLines(log, "[General] Field: the map object 94 is hidden: its flag FlagA0 20 is set").size(), 1u)
        << log;
    // The Thornling's script turned to its phase 1 on the road (every member poisoned); the Warden's, on the
    // same slot battles later, still enters its own phase 1: a battle's end forgets the slot scripts' phases.
    const std::string phaseOne = "[General] Battle: the foe in slot 1's script enters phase 1";
    const std::size_t warden = log.find("[General] Field: battle mode with formation 6");
    ASSERT_NE(warden, std::string::npos) << log;
    EXPECT_NE(log.rfind(phaseOne, warden), std::string::npos) << "the Thornling's phase 1\n" << log;
    EXPECT_NE(log.find(phaseOne, warden), std::string::npos) << "the Warden's phase 1\n" << log;
}

// The shop before the inn (`inn_too_poor.txt`): a Bronze Sword and a Mana Draught spend all 200, and the inn
// keeper's yes finds too little money: her line, nothing paid, no fade and no rest.
TEST(LanternRoadPlayTest, TheInnPaysNothingAndGivesNoRestToAPartyTooPoor) {
    testing_support::TempFolder temp{"kestrel-inn-too-poor"};
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(play_script::Play("inn_too_poor.txt", temp.Path() / "saves", out, err),
              game::HostRun::kSucceeded)
        << out.str() << err.str();
    const std::string log = out.str();
    std::size_t at = 0;
    for (const char* line :
         {"[General] Shop: bought 1 x Bronze Sword, money 80",
          "[General] Shop: bought 1 x Mana Draught, money 0", "[General] Event 'emberford_inn' started",
          "[General] Message story.inn.ask: ", "[General] Price: 20 not paid (key 1): money 0 is too little",
          "[General] Message story.inn.poor: ", "[General] Event 'emberford_inn' ended"}) {
        const std::size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << log;
        at = found;
    }
    EXPECT_EQ(log.find("story.inn.rest"), std::string::npos) << log;
    EXPECT_EQ(log.find("FadeFromClear over 0.5 s"), std::string::npos) << log;
    EXPECT_NE(log.find(", 0 exceptions"), std::string::npos) << log;
}

// The road on a touch device (`lantern_road_touch.txt`): the inn and the shop by taps, the pointer field
// menu's equipment page puts the Bronze Sword on Ada in place of her Hunting Knife (her attack rises), and
// its options page makes the message speed one step faster; the elder's blessing, Mistwood Road, and a battle
// there won on the button-driven battle windows. Two runs alike line for line; the save the options visit
// wrote keeps the message speed after a restart on the same folder.
TEST(LanternRoadPlayTest, TheTouchRoadTapsTheShopTheEquipmentTheOptionsAndWinsABattleTwiceAlike) {
    testing_support::TempFolder temp{"kestrel-lantern-road-touch"};
    std::ostringstream out;
    std::ostringstream err;
    const std::filesystem::path firstSaves = temp.Path() / "first";
    ASSERT_EQ(play_script::Play("lantern_road_touch.txt", firstSaves, out, err), game::HostRun::kSucceeded)
        << out.str() << err.str();
    EXPECT_EQ(err.str().find("[Error]"), std::string::npos) << err.str();
    const std::string log = out.str();
    const std::vector<std::string> stages = RoadLines(log, "kestrel: stage ");
    ASSERT_EQ(stages.size(), 11u) << log;
    EXPECT_NE(stages[4].find("the inn: "), std::string::npos) << stages[4];
    EXPECT_NE(stages[5].find("bought 2 x Clearwater for 50, bought 1 x Bronze Sword for 120, sold 1 x Herb "
                             "Tonic for 15;"),
              std::string::npos)
        << stages[5];
    std::smatch match;
    ASSERT_TRUE(std::regex_search(stages[6], match,
                                  std::regex(R"(the equipment: frame \d+: Ada's Right Hand Hunting Knife -> )"
                                             R"(Bronze Sword; attack (\d+) -> (\d+))")))
        << stages[6];
    EXPECT_GT(std::stoi(match[2].str()), std::stoi(match[1].str())) << "the sword raises her attack";
    EXPECT_NE(stages[7].find("the options: frame "), std::string::npos) << stages[7];
    EXPECT_NE(stages[7].find("message speed 2 -> 3"), std::string::npos) << stages[7];
    EXPECT_NE(stages[7].find("the key bindings unchanged"), std::string::npos) << stages[7];
    EXPECT_NE(stages[8].find("the elder: frame "), std::string::npos) << stages[8];
    EXPECT_NE(stages[9].find("Mistwood Road: frame "), std::string::npos) << stages[9];
    EXPECT_NE(stages[10].find("battle: frame "), std::string::npos) << stages[10];
    EXPECT_NE(stages[10].find("a battle won (battles won: 1;"), std::string::npos) << stages[10];
    EXPECT_NE(log.find("kestrel: playthrough: 11 of 11 stages reached"), std::string::npos) << log;

    // The options kept: the save the options visit wrote in slot 1 holds the faster message speed, and a new
    // start on the same folder finds it there.
    const auto speedOf = [](const std::string& save) {
        std::smatch value;
        return std::regex_search(save, value, std::regex(R"([\\"]OptionE[\\"]*:([0-9]+))")) ? value[1].str()
                                                                                            : "<missing>";
    };
    EXPECT_NE(log.find("[General] Save: slot 1 saved (result 1)"), std::string::npos) << log;
    EXPECT_EQ(speedOf(play_script::SavedSlotText(firstSaves, 1)), "3");
    {
        eng::EngineConfig config = testing_support::DefaultTestConfig();
        config.persistentRoot = firstSaves;
        eng::EngineHost restarted(config);
        boot_test::Boot(restarted);
        ASSERT_TRUE(restarted.RunUntil([] { return boot_test::DataReady(); }, 300));
        EXPECT_EQ(speedOf(play_script::SavedSlotText(firstSaves, 1)), "3");
    }
    EXPECT_NE(log.find(", 0 exceptions"), std::string::npos) << log;

    std::ostringstream again;
    std::ostringstream againErr;
    const std::filesystem::path secondSaves = temp.Path() / "second";
    ASSERT_EQ(play_script::Play("lantern_road_touch.txt", secondSaves, again, againErr),
              game::HostRun::kSucceeded)
        << again.str() << againErr.str();
    EXPECT_EQ(RoadLines(RoadNormalised(again.str(), secondSaves.string())),
              RoadLines(RoadNormalised(log, firstSaves.string())));
}

}  // namespace
