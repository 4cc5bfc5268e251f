// Wynn the minstrel on the Lantern Shrine's first floor (a script with the line `stages minstrel-ballads`):
// the stages of a new game out to the shrine's first floor, then the walk along row 5 and down to the
// minstrel by the east wall. At his first talk he sings with the party in Dorn's place. Wynn is the special
// member, whose command page offers a category only when the command's list of entries for him holds any: his
// Arts (the arts of the members standing in the formation) and his Ballads (the songs of those who carry the
// Ballads) are offered, his Magic, whose list holds nothing for him, is held back; Ada's page beside his
// shows her Arts as the command rules judge them, and his Ballads decided list his songs. At his second talk
// he goes back to the hall and Dorn comes back.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/app/Playthrough.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/menu/party/CommandEntryList.h"
#include "game/menu/party/MemberCommandScreen.h"

namespace game {

namespace {

// The shrine's first floor, and the tile above Wynn (at (11, 7)), facing down.
constexpr std::int32_t kMinstrelShrineMap = 3;
constexpr std::int32_t kMinstrelStandX = 11;
constexpr std::int32_t kMinstrelStandY = 6;
constexpr std::int32_t kMinstrelFacingDown = 4;
// His event and its two lines.
constexpr const char* kMinstrelEventEnded = "Event 'shrine_minstrel' ended";
constexpr const char* kMinstrelGreetKey = "field.minstrel.greet";
constexpr const char* kMinstrelFarewellKey = "field.minstrel.farewell";
// The party's names with Wynn in Dorn's place, and as it came.
constexpr const char* kMinstrelLeader = "Ada";
constexpr const char* kMinstrelGuest = "Wynn the Minstrel";
const std::vector<std::string> kMinstrelParty{"Ada", "Brann", "Cela", kMinstrelGuest};
const std::vector<std::string> kMinstrelHomeParty{"Ada", "Brann", "Cela", "Dorn"};
// His Ballads, the command whose entries are his songs.
constexpr std::int32_t kMinstrelBallads = 1571;

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::MinstrelStages() {
    // A new game out to the shrine as the shrine's side plays walk it, then the minstrel and his page.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = ShrineWalkStages();
        made.push_back({{"minstrel", "the minstrel",
                         "the walk along row 5 and down to Wynn, facing him from (11, 6)", 1800},
                        &Playthrough::MinstrelReached});
        made.push_back({{"minstrel-joined", "Wynn joins",
                         "his first talk: Wynn sings with the party in Dorn's place", 1800},
                        &Playthrough::MinstrelJoined});
        made.push_back(
            {{"minstrel-leader-page", "Ada's command page",
              "the member command page on Ada: her commands as the command rules judge them", 1800},
             &Playthrough::MinstrelLeaderPage});
        made.push_back(
            {{"minstrel-page", "his command page",
              "the previous member, Wynn: his commands offered only where their lists for him hold "
              "entries",
              600},
             &Playthrough::MinstrelPage});
        made.push_back(
            {{"minstrel-songs", "his ballads",
              "two rows down to his Ballads (command 1571) and decide: its entries, his songs", 600},
             &Playthrough::MinstrelSongs});
        made.push_back({{"minstrel-closed", "the menu closed", "cancel twice and the menu key", 600},
                        &Playthrough::MenusItemClosed});
        made.push_back({{"minstrel-done", "Wynn's farewell",
                         "his second talk: Wynn back to the hall, Dorn in the party again", 1800},
                        &Playthrough::MinstrelDone});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::MinstrelReached() {
    return SpotReached(kMinstrelShrineMap, kMinstrelStandX, kMinstrelStandY, kMinstrelFacingDown);
}

std::optional<std::string> Playthrough::MinstrelJoined() {
    const std::optional<std::string> greet =
        TalkLineWithParty(kMinstrelEventEnded, kMinstrelGreetKey, kMinstrelParty);
    if (!greet)
        return std::nullopt;
    return fmt::format("\"{}\"; {}", *greet, DescribeParty(Party()));
}

std::optional<std::string> Playthrough::MinstrelPageOf(const char* member) {
    const MemberCommandScreen* screen = MemberCommandPageIn(MemberCommandScreen::kCommands, member);
    if (screen == nullptr)
        return std::nullopt;
    const std::vector<std::string> rows = CommandPageRows(*screen);
    if (rows.empty())
        return std::nullopt;
    return fmt::format("the command page on {}: {}", member, fmt::join(rows, ", "));
}

std::optional<std::string> Playthrough::MinstrelLeaderPage() {
    return MinstrelPageOf(kMinstrelLeader);
}

std::optional<std::string> Playthrough::MinstrelPage() {
    return MinstrelPageOf(kMinstrelGuest);
}

std::optional<std::string> Playthrough::MinstrelSongs() {
    const MemberCommandScreen* screen = MemberCommandPageIn(MemberCommandScreen::kEntries, kMinstrelGuest);
    const CommandEntryList* list = screen != nullptr ? screen->entryList.get() : nullptr;
    if (list == nullptr)
        return std::nullopt;
    const std::vector<CommandEntry>& commands = screen->commandEntries();
    const auto index = static_cast<std::size_t>(screen->currentCommandIndex());
    if (index >= commands.size() || commands[index].record == nullptr ||
        commands[index].record->GetId() != kMinstrelBallads || list->entries.empty())
        return std::nullopt;
    std::vector<std::string> songs;
    for (const auto& entry : list->entries)
        if (entry != nullptr && entry->GetFirst() != nullptr)
            songs.push_back(fmt::format("ability {}{}", entry->GetFirst()->GetId(),
                                        list->IsUsable(entry) ? "" : " (greyed)"));
    return fmt::format("command {} lists {}", kMinstrelBallads, fmt::join(songs, ", "));
}

std::optional<std::string> Playthrough::MinstrelDone() {
    const std::optional<std::string> farewell =
        TalkLineWithParty(kMinstrelEventEnded, kMinstrelFarewellKey, kMinstrelHomeParty);
    if (!farewell)
        return std::nullopt;
    return fmt::format("\"{}\"; Wynn gone; {}", *farewell, DescribeParty(Party()));
}

}  // namespace game
