// The falconer on Mistwood Road (a script with the line `stages falconer-rules`): the road as far as the
// battle past the gate, then the walk to Iola's perch beyond it. At her first talk she walks with the party
// in Dorn's place and hands over her Hawking Mantle. The party menu's member command page shows her commands
// as the command rules judge them: the Falcon Stoop, a paired equipment command the mantle grants, held back
// while she wears nothing and offered once the equipment page has put the mantle on her; the Hooded Dive,
// which also wants the hood she does not wear, held back; the Bell Call, an item-linked command whose mantle
// link the build's item rule does not accept, held back; the Sky Omen, a special effect command the build's
// rule does not allow, held back; and her Hawk Calls, whose entries the compact list shows. At her second
// talk she goes back to her perch and Dorn comes back.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/GameObject.h"
#include "game/app/Playthrough.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/menu/party/CompactEntryListPanel.h"
#include "game/menu/party/MemberCommandScreen.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {

// Mistwood Road, and the tile left of Iola's perch (at (31, 2)), facing right.
constexpr std::int32_t kFalconerRoadMap = 2;
constexpr std::int32_t kFalconerStandX = 30;
constexpr std::int32_t kFalconerStandY = 2;
constexpr std::int32_t kFalconerFacingRight = 2;
// Her event and its two lines.
constexpr const char* kFalconerEventEnded = "Event 'mistwood_falconer' ended";
constexpr const char* kFalconerGreetKey = "field.falconer.greet";
constexpr const char* kFalconerFarewellKey = "field.falconer.farewell";
// Iola as the party names her, and her Hawk Calls (the command whose entries take the compact list).
constexpr const char* kFalconerGuest = "Villager Iola";
constexpr std::int32_t kFalconerCalls = 1526;
// Her number, and the Hawking Mantle (content 1522) and the slot it takes.
constexpr std::int32_t kFalconerNumber = 7;
constexpr std::int32_t kFalconerMantle = 1522;
constexpr std::int32_t kFalconerMantleSlot = 4;
constexpr const char* kFalconerPutOn = "Equip: Villager Iola puts on Hawking Mantle in slot 4";

// Whether Iola, in the party, wears the mantle; none while she is not in the party.
std::optional<bool> FalconerWearsMantle() {
    for (const auto& member : UserDataManager::Instance().GetPartyCharacters()) {
        if (member == nullptr || member->GetCharacterId() != kFalconerNumber)
            continue;
        const auto worn = member->Equipment().find(kFalconerMantleSlot);
        return worn != member->Equipment().end() && worn->second != nullptr &&
               worn->second->GetItemRecord() != nullptr &&
               worn->second->GetItemRecord()->GetId() == kFalconerMantle;
    }
    return std::nullopt;
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::FalconerStages() {
    // The road as far as the battle past the gate, then the walk to the perch, the page and the farewell.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("gate-battle");
        made.push_back(
            {{"falconer", "the falconer", "the walk to Iola's perch, facing it from (30, 2)", 1800},
             &Playthrough::FalconerReached});
        made.push_back({{"falconer-joined", "Iola joins",
                         "her first talk: Iola walks with the party in Dorn's place", 1800},
                        &Playthrough::FalconerJoined});
        made.push_back({{"falconer-bare", "her command page",
                         "the member command page on Iola without her mantle: her commands held back but the "
                         "calls",
                         1800},
                        &Playthrough::FalconerPageBare});
        made.push_back({{"falconer-mantle", "her mantle on",
                         "the equipment page putting the Hawking Mantle on Iola's slot 4", 1800},
                        &Playthrough::FalconerMantled});
        made.push_back({{"falconer-page", "her command page again",
                         "the member command page on Iola in her mantle: the Falcon Stoop offered", 1800},
                        &Playthrough::FalconerPage});
        made.push_back(
            {{"falconer-calls", "her hawk calls",
              "her Hawk Calls (command 1526, kind 4) decided: its entries in the compact list", 600},
             &Playthrough::FalconerCalls});
        made.push_back({{"falconer-closed", "the menu closed", "cancel twice and the menu key", 600},
                        &Playthrough::MenusItemClosed});
        made.push_back({{"falconer-done", "Iola's farewell",
                         "her second talk: Iola back at her perch, Dorn in the party again", 1800},
                        &Playthrough::FalconerDone});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::FalconerReached() {
    return SpotReached(kFalconerRoadMap, kFalconerStandX, kFalconerStandY, kFalconerFacingRight);
}

std::optional<std::string> Playthrough::FalconerJoined() {
    const std::optional<std::string> greet =
        TalkLineWithParty(kFalconerEventEnded, kFalconerGreetKey, {"Ada", "Brann", "Cela", kFalconerGuest});
    if (!greet)
        return std::nullopt;
    return fmt::format("\"{}\"; {}", *greet, DescribeParty(Party()));
}

std::optional<std::string> Playthrough::FalconerPageShown(bool mantled) {
    const MemberCommandScreen* screen = MemberCommandPageIn(MemberCommandScreen::kCommands, kFalconerGuest);
    if (screen == nullptr || FalconerWearsMantle() != mantled)
        return std::nullopt;
    const std::vector<std::string> rows = CommandPageRows(*screen);
    if (rows.empty())
        return std::nullopt;
    return fmt::format("the command page on {} {} the mantle: {}", kFalconerGuest, mantled ? "in" : "without",
                       fmt::join(rows, ", "));
}

std::optional<std::string> Playthrough::FalconerPageBare() {
    return FalconerPageShown(false);
}

std::optional<std::string> Playthrough::FalconerPage() {
    return FalconerPageShown(true);
}

std::optional<std::string> Playthrough::FalconerMantled() {
    if (!Seen(kFalconerPutOn) || FalconerWearsMantle() != true)
        return std::nullopt;
    return fmt::format("Iola wears the Hawking Mantle (content {}) in slot {}", kFalconerMantle,
                       kFalconerMantleSlot);
}

std::optional<std::string> Playthrough::FalconerCalls() {
    const MemberCommandScreen* screen = MemberCommandPageIn(MemberCommandScreen::kEntries, kFalconerGuest);
    if (screen == nullptr)
        return std::nullopt;
    const std::vector<CommandEntry>& commands = screen->commandEntries();
    const std::size_t index = static_cast<std::size_t>(screen->currentCommandIndex());
    if (index >= commands.size() || commands[index].record == nullptr ||
        commands[index].record->GetId() != kFalconerCalls)
        return std::nullopt;
    const CompactEntryListPanel* compact = screen->compactList.get();
    if (compact == nullptr || !compact->gameObject()->activeInHierarchy() || compact->entries.empty())
        return std::nullopt;
    std::vector<std::string> entries;
    for (const auto& entry : compact->entries)
        if (entry != nullptr)
            entries.push_back(fmt::format("ability {}{}", entry->GetIntA(),
                                          compact->IsSelectable(entry) ? "" : " (greyed)"));
    return fmt::format("command {} lists {} in the compact list ({} rows shown)", kFalconerCalls,
                       fmt::join(entries, ", "), compact->CountActiveRows());
}

std::optional<std::string> Playthrough::FalconerDone() {
    const std::optional<std::string> farewell =
        TalkLineWithParty(kFalconerEventEnded, kFalconerFarewellKey, {"Ada", "Brann", "Cela", "Dorn"});
    if (!farewell)
        return std::nullopt;
    return fmt::format("\"{}\"; Iola gone; {}; {}", *farewell, DescribeParty(Party()),
                       DescribeItems(Items()));
}

}  // namespace game
