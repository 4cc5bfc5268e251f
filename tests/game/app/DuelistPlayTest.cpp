// Ser Vance the duelist in Emberford's west yard (`duelist.txt`, `stages duelist`): the duelist's event
// starts formation 1700, Ser Vance and his second. The battle event marks Cela with his challenge and has the
// second strike him with blows from his own side, each of a different make; his slot script answers each with
// the response that fits it (the challenged member, an element tag, a tag and code, the command, the kind,
// and the rest on his second target). His spars on the second are answered by its script, first at him, then
// for a plain blow on a member; the second falls playing its list of last moves, and the duel is won.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

std::string DuelPlayed(int command, const char* task = "AttackTask") {
    return "[General] Battle: a foe plays command " + std::to_string(command) + " through " + task;
}

// The foe commands played in the printed run, in order.
std::vector<int> DuelCommands(const std::string& printed) {
    const std::regex played(R"(Battle: a foe plays command (\d+) through )");
    std::vector<int> commands;
    for (std::sregex_iterator it(printed.begin(), printed.end(), played), end; it != end; ++it)
        commands.push_back(std::stoi((*it)[1].str()));
    return commands;
}

TEST(DuelistPlayTest, EveryBlowFromTheFoesOwnSideGetsTheAnswerItsMakeCallsFor) {
    testing_support::TempFolder temp{"kestrel-duelist"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("duelist.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    std::size_t at = 0;
    for (const std::string& line : {
             std::string("kestrel: stage 5 of 20, the duelist: "),
             std::string("[General] Message field.duelist.challenge: A fencer in a feathered hat bows"),
             std::string("[General] Event: a fixed battle with formation 1700 starts at tile (3, 10)"),
             std::string("kestrel: stage 6 of 20, the duel: "),
             std::string("kestrel: stage 7 of 20, the challenge: frame "),
             DuelPlayed(1715),
             DuelPlayed(1726),
             std::string("[General] Battle: the number popup shows "),
             std::string("kestrel: stage 8 of 20, the answer at the challenged: "),
             DuelPlayed(1710),
             DuelPlayed(1720),
             std::string("kestrel: stage 9 of 20, the answer to a tag: "),
             DuelPlayed(1711),
             DuelPlayed(1721),
             std::string("kestrel: stage 10 of 20, the picked answer to a tag: "),
             DuelPlayed(1712),
             DuelPlayed(1722),
             std::string("kestrel: stage 11 of 20, the answer to a tag and code: "),
             DuelPlayed(1713),
             DuelPlayed(1723),
             std::string("kestrel: stage 12 of 20, the answer to a command: "),
             DuelPlayed(1714, "EffectSequenceTask"),
             DuelPlayed(1724),
             std::string("kestrel: stage 13 of 20, the answer to a kind: "),
             DuelPlayed(1715),
             DuelPlayed(1725),
             std::string("kestrel: stage 14 of 20, the answer on the second target: "),
             DuelPlayed(1716),
             DuelPlayed(1730),
             std::string("kestrel: stage 15 of 20, the second's answer at its striker: "),
             DuelPlayed(1716),
             DuelPlayed(1731),
             std::string("kestrel: stage 16 of 20, the second's answer to a code: "),
             DuelPlayed(1732, "EffectSequenceTask"),
             std::string("[General] Battle: the number popup shows "),
             std::string("kestrel: stage 17 of 20, the second's salve: "),
             std::string("[General] Message battle.duelist.daze: Ser Vance raps his second on the helm"),
             DuelPlayed(1717),
             std::string("kestrel: stage 18 of 20, the dazed second: "),
             DuelPlayed(1728),
             DuelPlayed(1729),
             std::string("kestrel: stage 19 of 20, the second's last moves: "),
             std::string("[General] Event: the fixed battle was won"),
             std::string("[General] Message field.duelist.bows: Ser Vance sheathes his blade and bows low"),
             std::string("kestrel: stage 20 of 20, the duelist's bow: "),
             std::string("kestrel: playthrough: 20 of 20 stages reached"),
         }) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    // What the answering foe's controller held of each blow: its command, its side (3, the foes' own), its
    // kind and reaction code, and the striker.
    struct Answer {
        const char* stage;
        const char* facts;
    };
    for (const Answer& answer : {
             Answer{"the challenge", "Cela bears condition record 1700"},
             Answer{"the answer at the challenged", "command 1715 answered by command 1726, Cela ("},
             Answer{"the answer to a tag", "(side 3, kind 4, code 0) from Vance's Second"},
             Answer{"the answer to a kind", "command 1714 answered by command 1724, "},
             Answer{"the answer to a kind",
                    "its last blow command 1714 (side 3, kind 7, code 4) from Vance's Second"},
             Answer{"the second's answer at its striker",
                    "its last blow command 1716 (side 3, kind 4, code 0) from Duelist Ser Vance; it struck "
                    "Duelist "
                    "Ser Vance at "},
             Answer{"the second's salve", "Second's Salve (command 1732) healed Duelist Ser Vance at "},
             Answer{"the second's salve",
                    "its last blow command 1732 (side 2, kind 6, code 0) from Vance's Second, no answer"},
             Answer{"the dazed second",
                    "Vance's Second dazed (condition record 1701): its Dazed Flail (command 1717) struck "},
             Answer{"the second's last moves",
                    "Vance's Second at 0/60 HP felled; Last Salute (command 1728) then "
                    "Final Bow (command 1729) from its list; Duelist Ser Vance at "},
         }) {
        const std::regex stage(std::string(R"(kestrel: stage \d+ of 20, )") + answer.stage +
                               R"(: frame \d+: ([^\n]*))");
        std::smatch found;
        ASSERT_TRUE(std::regex_search(printed, found, stage)) << answer.stage << "\n" << printed;
        EXPECT_NE(found[1].str().find(answer.facts), std::string::npos) << found[1].str();
    }
    // Each blow from the foes' own side is answered once, by the answer its make calls for, before the next
    // blow: the first Blade Tap (Cela challenged) by the Marked Thrust, the later one by the Wild Riposte,
    // the first Spar by the Buckler Bash (itself answered by a Wild Riposte) and the second by the Cover Cut.
    const std::vector<int> commands = DuelCommands(printed);
    const std::vector<std::pair<int, int>> answers = {{1715, 1726}, {1710, 1720}, {1711, 1721}, {1712, 1722},
                                                      {1713, 1723}, {1714, 1724}, {1715, 1725}, {1716, 1730},
                                                      {1730, 1725}, {1716, 1731}};
    const std::vector<int> blows = {1710, 1711, 1712, 1713, 1714, 1715, 1716, 1730};
    std::size_t next = 0;
    for (std::size_t i = 0; i < commands.size() && next < answers.size(); ++i) {
        if (commands[i] != answers[next].first)
            continue;
        std::size_t j = i + 1;
        while (j < commands.size() && commands[j] != answers[next].second) {
            EXPECT_EQ(std::find(blows.begin(), blows.end(), commands[j]), blows.end())
                << "blow " << commands[j] << " before the answer " << answers[next].second << " to "
                << answers[next].first;
            ++j;
        }
        ASSERT_LT(j, commands.size())
            << "no answer " << answers[next].second << " to " << answers[next].first;
        // An answer that is itself a blow from the foes' own side is looked for again as the next blow.
        const bool answerIsBlow =
            next + 1 < answers.size() && answers[next + 1].first == answers[next].second;
        i = answerIsBlow ? j - 1 : j;
        ++next;
    }
    EXPECT_EQ(next, answers.size()) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
