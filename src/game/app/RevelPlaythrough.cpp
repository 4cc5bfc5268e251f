// The lantern revel's play on Mistwood Road (a script with the line `stages revel`): a new game out onto the
// road, two tiles up and one left to the revel master's mat's neighbour (2, 2), facing him at (1, 2). His
// event opens the party split screen for three teams (the rows each member had kept over it, the second and
// third teams' members listed in turn), calls the first of each of those teams over and then the whole third
// team (the bound members walk the master's own script: drawn at the player's depth, they face him), glows
// his banner and starts his lanterns on the field's toggle timer B. His event over, the player steps up onto
// his mat at (2, 1) and stands still: the lanterns trade their light, and the turn fires the mat's field
// event on the player's tile, which stops the lanterns, switches the lantern set at the mat's cell, puts the
// banner's colour back and opens the party select screen, where the player picks all four back into one
// party.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "game/app/Playthrough.h"
#include "game/event/commands/EventCommands.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/map/MapObjectSetTable.h"
#include "game/field/view/FieldCapture.h"
#include "game/field/view/FieldMapController.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/timers/TimerManager.h"

namespace game {

namespace {

constexpr std::int32_t kRevelRoadMap = 2;
// The revel master's event, the mat's event and their lines.
constexpr const char* kRevelStarted = "Event 'mistwood_revel' started";
constexpr const char* kRevelEnded = "Event 'mistwood_revel' ended";
constexpr const char* kRevelRoundEnded = "Event 'mistwood_revel_round' ended";
constexpr const char* kRevelTeamsKey = "field.revel.teams";
constexpr const char* kRevelRoundKey = "field.revel.round";
constexpr const char* kRevelMatKey = "field.revel.mat";
constexpr const char* kRevelLanternsKey = "field.revel.lanterns";
constexpr const char* kRevelThanksKey = "field.revel.thanks";
// The split screens' lines: three teams drawn, then one party picked again.
constexpr const char* kRevelTeamsOpen = "Party split: opens for 3 parties";
constexpr const char* kRevelRejoinOpen = "Party split: opens for 1 parties";
constexpr const char* kRevelConfirmed = "Party split: confirmed";
// The party's formations: the one in play and the two the teams fill.
constexpr std::int32_t kRevelFormations[] = {0, 1, 2};
// The lanterns of the group toggle (the red one shown in its first state, the blue in its second), the gold
// one every turn sets to 1, the toggle's state (map integer 3), its timer and the view's state of its second.
constexpr std::int32_t kRevelLanternRed = 1642;
constexpr std::int32_t kRevelLanternBlue = 1643;
constexpr std::int32_t kRevelLanternGold = 85;
constexpr std::int32_t kRevelToggleIndex = 3;
constexpr const char* kRevelToggleTimer = "gimmick.toggle.b";
constexpr const char* kRevelToggleOpen = "gates.b.open";
// The mat (the player's tile when the lanterns turn), which the lantern set switch is given.
constexpr std::int32_t kRevelMatX = 2;
constexpr std::int32_t kRevelMatY = 1;
// The tile the player meets the master from.
constexpr std::int32_t kRevelMeetX = 2;
constexpr std::int32_t kRevelMeetY = 2;

FieldMapController* RevelMap() {
    return FieldCapture::Instance().GetMapController();
}

const eng::GameObject* RevelObject(std::int32_t id) {
    FieldMapController* map = RevelMap();
    return map != nullptr ? map->GetObject(id) : nullptr;
}

bool RevelShown(std::int32_t id) {
    const eng::GameObject* object = RevelObject(id);
    return object != nullptr && object->activeSelf();
}

// The character numbers a formation holds, place by place (0 for a free place).
std::vector<std::int32_t> RevelFormation(std::int32_t formation) {
    std::vector<std::int32_t> numbers;
    for (const auto& entry : UserDataManager::Instance().GetPartyEntriesOf(formation)) {
        const OwnedCharacter* character = entry != nullptr && entry->GetCharacterId() != 0
                                              ? CharacterLookup::Find(entry->GetCharacterId())
                                              : nullptr;
        numbers.push_back(character != nullptr ? character->GetCharacterId() : 0);
    }
    return numbers;
}

// The rows (1 front, 2 back) of a formation's occupied places, in order.
std::vector<std::int32_t> RevelRows(std::int32_t formation) {
    std::vector<std::int32_t> rows;
    for (const auto& entry : UserDataManager::Instance().GetPartyEntriesOf(formation))
        if (entry != nullptr && entry->GetCharacterId() != 0)
            rows.push_back(entry->GetPlacement());
    return rows;
}

std::size_t RevelMembers(const std::vector<std::int32_t>& numbers) {
    std::size_t count = 0;
    for (const std::int32_t number : numbers)
        count += number != 0 ? 1 : 0;
    return count;
}

// "formation 0 holds 1, 2, 0, 0; formation 1 holds 3, 0, 0, 0; formation 2 holds 4, 0, 0, 0".
std::string RevelDescribeFormations() {
    std::string text;
    for (const std::int32_t formation : kRevelFormations)
        text += fmt::format("{}formation {} holds {}", text.empty() ? "" : "; ", formation,
                            fmt::join(RevelFormation(formation), ", "));
    return text;
}

// The character numbers of instance ids (the teams' list), in order.
std::vector<std::int32_t> RevelNumbers(const std::vector<std::int32_t>& ids) {
    std::vector<std::int32_t> numbers;
    for (const std::int32_t id : ids) {
        const OwnedCharacter* character = CharacterLookup::Find(id);
        numbers.push_back(character != nullptr ? character->GetCharacterId() : 0);
    }
    return numbers;
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::RevelStages() {
    // A new game out onto Mistwood Road, then the revel's teams, its round and the party joined again.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = MistwoodWalkStages();
        made.push_back({{"revel-draw", "the revel's draw",
                         "the revel master's event to open the party split screen for three teams", 900},
                        &Playthrough::RevelDrawOpen});
        made.push_back(
            {{"revel-teams", "the teams drawn",
              "the split for three teams confirmed, the second and third teams' members listed", 900},
             &Playthrough::RevelTeamsDrawn});
        made.push_back(
            {{"revel-called", "the teams called",
              "the teams' firsts and then the third team bound to the master's script, facing him, and "
              "the round called on",
              900},
             &Playthrough::RevelTeamsCalled});
        made.push_back({{"revel-lanterns", "the lanterns lit",
                         "his event to end with his line on the mat, the lanterns' timer running on", 600},
                        &Playthrough::RevelLanternsLit});
        made.push_back({{"revel-traded", "the lanterns traded",
                         "the lanterns' timer to trade the red lantern's light for the blue's", 600},
                        &Playthrough::RevelLanternsTraded});
        made.push_back({{"revel-rejoin", "the round called",
                         "a turn of the lanterns to fire the mat's event with the player standing on it, the "
                         "lantern set switched at the mat and the party select screen open",
                         900},
                        &Playthrough::RevelRoundCalled});
        made.push_back(
            {{"revel-joined", "the party joined again",
              "the four picked back into one party, the teams' formations empty and his thanks", 900},
             &Playthrough::RevelPartyJoined});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::RevelDrawOpen() {
    const std::optional<FieldSpot> spot = Spot();
    if (!spot || spot->map != kRevelRoadMap || spot->x != kRevelMeetX || spot->y != kRevelMeetY ||
        !Seen(kRevelStarted) || !Seen(kRevelTeamsOpen))
        return std::nullopt;
    return fmt::format("the party split screen open for three teams, the party's rows {}; {}",
                       fmt::join(RevelRows(0), ", "), Describe(spot));
}

std::optional<std::string> Playthrough::RevelTeamsDrawn() {
    const std::vector<std::int32_t>& listed = EventCommands::State().RememberedIdList;
    if (!Seen(kRevelConfirmed) || ShownText(kRevelTeamsKey).empty() || RevelMembers(RevelFormation(1)) == 0 ||
        RevelMembers(RevelFormation(2)) == 0 || listed.empty())
        return std::nullopt;
    return fmt::format("three teams: {}; the second and third teams' members listed: {}: \"{}\"",
                       RevelDescribeFormations(), fmt::join(RevelNumbers(listed), ", "),
                       ShownText(kRevelTeamsKey));
}

std::optional<std::string> Playthrough::RevelTeamsCalled() {
    const std::vector<std::int32_t> second = RevelFormation(1);
    const std::vector<std::int32_t> third = RevelFormation(2);
    if (ShownText(kRevelRoundKey).empty() || second.empty() || third.empty() || second[0] == 0 ||
        third[0] == 0)
        return std::nullopt;
    // The bind lists name the members by their character numbers: the firsts of the two teams took the two
    // slots of the master's script, then the third team's members took them in their places. Each member
    // that walked the script is drawn at the player's depth, facing him.
    std::vector<std::int32_t> members;
    for (const std::int32_t number : third)
        members.push_back(-number);
    FieldMapController* map = RevelMap();
    const eng::GameObject* player = map != nullptr ? map->GetPlayerObject() : nullptr;
    if (EventCommands::State().PendingIdList != members || player == nullptr)
        return std::nullopt;
    std::string called;
    for (const std::int32_t number : {second[0], third[0]}) {
        const eng::GameObject* object = map->GetObject(-number);
        const FieldActor* actor = object != nullptr ? object->GetComponent<FieldActor>() : nullptr;
        if (actor == nullptr || object->transform()->position().z != player->transform()->position().z ||
            actor->GetFacing().x >= 0.0f)
            return std::nullopt;
        called += fmt::format("{}character {} facing ({:.0f}, {:.0f})", called.empty() ? "" : ", ", number,
                              actor->GetFacing().x, actor->GetFacing().y);
    }
    return fmt::format(
        "the teams' firsts called, then the third team (bound {}): {}, at the player's depth and facing the "
        "revel master: \"{}\"",
        fmt::join(members, ", "), called, ShownText(kRevelRoundKey));
}

std::optional<std::string> Playthrough::RevelLanternsLit() {
    const std::optional<FieldSpot> spot = Spot();
    if (!spot || !Seen(kRevelEnded) || ShownText(kRevelMatKey).empty() ||
        !TimerManager::Instance().HasTimer(kRevelToggleTimer))
        return std::nullopt;
    return fmt::format("his event over, the lanterns' timer running on: \"{}\"; {}", ShownText(kRevelMatKey),
                       Describe(spot));
}

std::optional<std::string> Playthrough::RevelLanternsTraded() {
    FieldMapController* map = RevelMap();
    const eng::GameObject* gold = RevelObject(kRevelLanternGold);
    const FieldActor* goldActor = gold != nullptr ? gold->GetComponent<FieldActor>() : nullptr;
    if (map == nullptr || goldActor == nullptr ||
        ScriptVariables::Instance().Get(ScriptVariableKind::VMapInt, kRevelToggleIndex) != 1 ||
        map->GetNamedState() != kRevelToggleOpen || RevelShown(kRevelLanternRed) ||
        !RevelShown(kRevelLanternBlue))
        return std::nullopt;
    return fmt::format(
        "the lanterns traded: lantern {} dark, lantern {} lit (map integer {} = 1, the view's state \"{}\", "
        "the gold lantern {}'s value {:.1f})",
        kRevelLanternRed, kRevelLanternBlue, kRevelToggleIndex, map->GetNamedState(), kRevelLanternGold,
        goldActor->GetParameter());
}

std::optional<std::string> Playthrough::RevelRoundCalled() {
    const std::optional<FieldSpot> spot = Spot();
    const MapObjectSetEntry& set = MapObjectSetTable::Entry(MapObjectSetTable::kPositionedEntry);
    if (!spot || spot->x != kRevelMatX || spot->y != kRevelMatY || ShownText(kRevelLanternsKey).empty() ||
        TimerManager::Instance().HasTimer(kRevelToggleTimer) || !set.enabled || set.x != kRevelMatX ||
        set.y != kRevelMatY || !Seen(kRevelRejoinOpen))
        return std::nullopt;
    return fmt::format(
        "the mat's event fired on the player's tile, the lanterns' timer stopped, the lantern set switched "
        "at cell ({}, {}), the party select screen open: \"{}\"; {}",
        set.x, set.y, ShownText(kRevelLanternsKey), Describe(spot));
}

std::optional<std::string> Playthrough::RevelPartyJoined() {
    const std::vector<std::int32_t> first = RevelFormation(0);
    if (!Seen(kRevelConfirmed) || !Seen(kRevelRoundEnded) || ShownText(kRevelThanksKey).empty() ||
        RevelMembers(first) != 4 || RevelMembers(RevelFormation(1)) != 0 ||
        RevelMembers(RevelFormation(2)) != 0)
        return std::nullopt;
    return fmt::format("one party again: {}, rows {}; {}: \"{}\"", RevelDescribeFormations(),
                       fmt::join(RevelRows(0), ", "), DescribeParty(Party()), ShownText(kRevelThanksKey));
}

}  // namespace game
