// The courier on the Lantern Shrine's first floor (a script with the line `stages courier-errands`): the
// stages of a new game out to the shrine's first floor, then the courier at tile (4, 11), whose event runs
// her errands across the shrine: her list of errands (guide 9) paged, Brann and Dorn waiting in reserve while
// Cela leaves with a letter and all three coming back (the gear packed afresh), the party split into two
// groups for the oil run (the second group's leader and the rest called on the bound list, the player taking
// the second group and coming back to the first), the groups joined again, and the list shown once more.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/app/Playthrough.h"
#include "game/event/commands/EventCommands.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/view/FieldCapture.h"
#include "game/field/view/FieldMapController.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/ui/managers/GuideWindowManager.h"

namespace game {

namespace {

constexpr const char* kCourierShrine = "lantern_shrine_1f";
// The shrine's own lines, one key per stage that waits for speech. Each such stage hands its key
// to ShownText and takes an empty result as "not on screen yet", so these keys must match the ones
// the courier's event shows.
constexpr const char* kCourierGreetKey = "field.courier.greet";
constexpr const char* kCourierAwayKey = "field.courier.away";
constexpr const char* kCourierBackKey = "field.courier.back";
constexpr const char* kCourierSplitKey = "field.courier.split";
constexpr const char* kCourierLeadKey = "field.courier.lead";
constexpr const char* kCourierFollowKey = "field.courier.follow";
constexpr const char* kCourierOilKey = "field.courier.oil";
constexpr const char* kCourierStoreKey = "field.courier.store";
constexpr const char* kCourierWaitKey = "field.courier.wait";
constexpr const char* kCourierGlanceKey = "field.courier.glance";
constexpr const char* kCourierThanksKey = "field.courier.thanks";
// Her tile's neighbour the party talks to her from.
constexpr std::int32_t kCourierFromX = 4;
// The tile is used again after the greeting: the first group's leader must stand on it when the
// player comes back from the store, when the list is ticked and at the thanks.
constexpr std::int32_t kCourierFromY = 10;
// Her list of errands: guide 9, two pages.
constexpr std::int32_t kCourierGuide = 9;
// Checked as soon as the list opens, because the next stage waits for page index 1, which a guide
// of one page would not reach.
constexpr std::size_t kCourierGuidePages = 2;
// The split: the shared integers of the controlled group and of the group count, the second group's
// stand-in (the split's proxy of group 1) and its tile, and the shrine's map id the event gives both groups.
constexpr std::int32_t kCourierControlledIndex = 4;
// Groups count from 0 while the count itself is a plain number: during the split this integer
// reads 2 and the controlled one reads 0 or 1. Once the groups are joined it must read 0, not 1.
constexpr std::int32_t kCourierGroupsIndex = 5;
constexpr std::int32_t kCourierStandInIndex = 1;
constexpr std::int32_t kCourierStandInActor = -1031;
// The second group's map integer (the split's group map table's second entry).
constexpr std::int32_t kCourierSecondMapIndex = 12;
constexpr std::int32_t kCourierStandInX = 12;
constexpr std::int32_t kCourierStandInY = 6;
// The map integer naming the group the view shows in a preview (-1 for none).
constexpr std::int32_t kCourierPreviewIndex = 0;
// The second group's leader (Cela, character 3) and the one who follows her (Dorn, character 4) as the
// bound list names them.
constexpr std::int32_t kCourierLeadActor = -3;
// Both ids are the character's id negated, so character 4 is bound as -4. A 0 on the bound list is
// a place left free.
constexpr std::int32_t kCourierFollowActor = -4;

// Null when there is no field map; both callers test for it before they touch an actor.
const FieldMapController* CourierField() {
    return FieldCapture::Instance().GetMapController();
}

// Reads only the shared integers. The preview's group is a map integer, a different kind with its
// own numbering, so the stages that need it ask ScriptVariables directly.
std::int32_t CourierShared(std::int32_t index) {
    return ScriptVariables::Instance().Get(ScriptVariableKind::VInt, index);
}

// The page counts from 0, so page 0 here is the "page 1" of the reports. The checks run in order:
// an instance, then a busy one, then its guide and page, so the instance is not dereferenced
// before it is known to exist.
bool CourierGuideOn(std::size_t page) {
    if (!GuideWindowManager::HasInstance() || !GuideWindowManager::Instance()->IsBusy())
        return false;
    const GuideWindowManager& guide = *GuideWindowManager::Instance();
    return guide.GuideId() == kCourierGuide && guide.PageIndex() == page;
}

// True for whichever guide is up, not just the courier's. The stages that need the list gone use
// this, so another guide left open holds them up or fails them too.
bool CourierGuideOpen() {
    return GuideWindowManager::HasInstance() && GuideWindowManager::Instance()->IsBusy();
}

// The names of the joined characters of one kind: placed in the active formation, or joined but waiting.
std::vector<std::string> CourierNames(bool placed) {
    std::vector<std::string> names;
    // A member counts as placed when its id is found among the party characters; empty places
    // there are null and are passed over. A character who has left the roster is in neither list,
    // which is how Cela's errand shows: Ada placed, Brann and Dorn waiting, no Cela.
    const auto party = UserDataManager::Instance().GetPartyCharacters();
    for (const auto& character : UserDataManager::Instance().GetCharacters(false)) {
        const bool inParty = std::any_of(party.begin(), party.end(), [&](const auto& member) {
            return member != nullptr && member->GetId() == character->GetId();
        });
        if (inParty == placed)
            names.push_back(character->GetName());
    }
    // The names keep the roster's order, not the order of the places, and the stages compare them
    // as whole vectors. {"Cela", "Dorn"} therefore matches only if the roster lists Cela first.
    return names;
}

// The active formation's members in place order ("Ada, Brann, -, -"): what the errands give back. The rows
// are only described: a row the join routine does not remember (neither the front's 1 nor the back's 2)
// comes back as the front row.
std::string CourierPlaces() {
    // The result doubles as a value to compare. Since the formation's number is part of the text,
    // matching the greeting needs the same active formation as well as the same members in the
    // same places: the same four names under "formation 2" would not match "formation 1".
    std::vector<std::string> places;
    for (const auto& entry : UserDataManager::Instance().Formation()) {
        const OwnedCharacter* member = entry == nullptr || entry->GetCharacterId() == 0
                                           ? nullptr
                                           : CharacterLookup::Find(entry->GetCharacterId());
        places.push_back(member == nullptr ? std::string("-") : member->GetName());
    }
    // Formation ids count from 0 and the text counts from 1, so the second group's formation, id
    // 1, reads as "formation 2".
    return fmt::format("formation {}: {}", UserDataManager::Instance().GetActiveFormationId() + 1,
                       fmt::join(places, ", "));
}

// The active formation's places as "Ada row 1, Brann row 1, -, -".
std::string CourierFormation() {
    // For reports only. It carries the rows, which may change on the way back from an errand, so
    // the stages compare CourierPlaces instead and print this one.
    std::vector<std::string> places;
    for (const auto& entry : UserDataManager::Instance().Formation()) {
        const OwnedCharacter* member = entry == nullptr || entry->GetCharacterId() == 0
                                           ? nullptr
                                           : CharacterLookup::Find(entry->GetCharacterId());
        places.push_back(member == nullptr
                             ? std::string("-")
                             : fmt::format("{} row {}", member->GetName(), entry->GetPlacement()));
    }
    return fmt::format("formation {}: {}", UserDataManager::Instance().GetActiveFormationId() + 1,
                       fmt::join(places, ", "));
}

// The second group's stand-in: placed in the map (its object active) or not, out of view (inactive or faded
// out) or not, and its tile.
struct CourierStandIn {
    // The two flags are not opposites. An active object faded to alpha 0 is both shown and out of
    // view; an inactive one is not shown and out of view. The split needs the first flag true, the
    // joined groups need the second.
    bool shown = false;
    bool outOfView = true;
    std::int32_t x = 0;
    std::int32_t y = 0;
};

std::optional<CourierStandIn> CourierStandInNow() {
    const FieldMapController* field = CourierField();
    if (field == nullptr || field->GetExtraActors().size() <= kCourierStandInIndex)
        return std::nullopt;
    const FieldActor* actor = field->GetExtraActors()[kCourierStandInIndex].get();
    if (actor == nullptr)
        return std::nullopt;
    const eng::Vector3 tile = field->WorldToTile(actor->transform()->position());
    const bool active = actor->gameObject()->activeSelf();
    // The alpha is read only for an active object. The casts drop the fraction, so a tile position
    // of 12.4 counts as 12.
    return CourierStandIn{active, !active || actor->GetMaterialAlpha() <= 0.0f,
                          static_cast<std::int32_t>(tile.x), static_cast<std::int32_t>(tile.y)};
}

// The tile of the party actor of the first present member (the group's leader a switch puts at its group's
// place), or none off the field.
std::optional<std::pair<std::int32_t, std::int32_t>> CourierLeaderTile() {
    const FieldMapController* field = CourierField();
    const FieldActor* leader = field == nullptr ? nullptr : field->GetFirstPartyActor();
    if (leader == nullptr)
        return std::nullopt;
    const eng::Vector3 tile = field->WorldToTile(leader->transform()->position());
    return std::pair{static_cast<std::int32_t>(tile.x), static_cast<std::int32_t>(tile.y)};
}

}  // namespace

// The formation's gear as "Ada's slots: ...; attack 14 | Brann's slots: ...".
std::string Playthrough::CourierGear() {
    // One entry for each member PartyGear returns, in its order. The text is kept at the greeting
    // and printed beside the later one, but no stage compares the two, since packing the gear
    // afresh may change it.
    std::vector<std::string> members;
    for (const Gear& gear : PartyGear())
        members.push_back(MenusDescribeGear(gear));
    return fmt::format("{}", fmt::join(members, " | "));
}

// The list is built once, on the first call, and lives until the program ends, so the reference
// stays valid. The order is part of the check: the greeting must come before the stages that
// compare against what it recorded, and the two stages that look for the guide's first page are
// told apart only by their places in the list.
const std::vector<Playthrough::RoadStage>& Playthrough::CourierStages() {
    // A new game out to the shrine as shrine_vigil.txt walks it, then the courier's errands.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = ShrineWalkStages();
        // Each entry pairs the stage's texts and its number with the member function that tests
        // it. Those functions share one pattern: an empty result alone means the moment has not
        // come, Stop with a "failed:" text means it came in the wrong state, and a returned text
        // is the report of success.
        made.push_back({{"courier", "the courier", "the courier's greeting, faced from tile (4, 10)", 1800},
                        &Playthrough::CourierGreeted});
        made.push_back({{"errands", "the courier's list", "guide 9 open on its first page of two", 600},
                        &Playthrough::CourierListShown});
        made.push_back({{"errands-turned", "the list's second page", "guide 9 on its second page", 600},
                        &Playthrough::CourierListTurned});
        made.push_back({{"errands-away", "the errands under way",
                         "the guide closed, Brann and Dorn waiting in reserve, Cela gone with the letter and "
                         "Ada alone in the formation, and its line",
                         600},
                        &Playthrough::CourierErrandsAway});
        made.push_back({{"errands-back", "the errand runners back",
                         "Brann, Cela and Dorn back in their places and rows, and its line", 600},
                        &Playthrough::CourierErrandsBack});
        made.push_back({{"oil-split", "the party split",
                         "Ada and Brann in the first formation, two groups, the second group's stand-in at "
                         "(12, 6), and its line",
                         600},
                        &Playthrough::CourierSplit});
        made.push_back(
            {{"oil-lead", "the second group's leader", "Cela alone on the bound list, and its line", 600},
             &Playthrough::CourierLeadCalled});
        made.push_back({{"oil-follow", "the rest of the second group",
                         "the bound list holding Dorn with the leader's place left free, and its line", 600},
                        &Playthrough::CourierFollowCalled});
        made.push_back(
            {{"oil-store", "the oil store",
              "the second group (Cela and Dorn) in play at (12, 6), the bound list let go, and its "
              "line",
              600},
             &Playthrough::CourierOilStore});
        made.push_back(
            {{"oil-measured", "the store's own event",
              "the line of the shrine's party event for the group in play (party_map.lantern_shrine), "
              "the courier's event waiting for it",
              600},
             &Playthrough::CourierOilMeasured});
        made.push_back(
            {{"oil-wait", "back at the courier",
              "the first group in play again, its leader back at (4, 10), the second's stand-in left "
              "at (12, 6), and its line",
              600},
             &Playthrough::CourierWaited});
        made.push_back(
            {{"oil-glance", "the glance to the store",
              "the view showing the second group (its formation shown, the first still in play), its "
              "stand-in on the bound list, and its line",
              600},
             &Playthrough::CourierGlanced});
        made.push_back({{"errands-ticked", "the list ticked",
                         "the groups joined (all four in the first formation, no split, the stand-in out of "
                         "view) and guide 9 open again",
                         600},
                        &Playthrough::CourierListTicked});
        made.push_back({{"courier-thanks", "the courier's thanks",
                         "the guide closed and the party as the courier met it, and its line", 600},
                        &Playthrough::CourierThanked});
        return made;
    }();
    return stages;
}

// Waits for both the line and the shrine's map, then insists on the tile. A greeting on the right
// map but at another tile stops the run, as every later tile check assumes the party started from
// (4, 10).
std::optional<std::string> Playthrough::CourierGreeted() {
    const std::string line = ShownText(kCourierGreetKey);
    const std::optional<FieldSpot> spot = Spot();
    if (line.empty() || !spot || spot->mapName != kCourierShrine)
        return std::nullopt;
    if (spot->x != kCourierFromX || spot->y != kCourierFromY) {
        Stop(fmt::format("failed: the courier greets the party at {}", Describe(spot)));
        return std::nullopt;
    }
    // The baseline for the rest of the errands, taken only once the tile is known to be right. The
    // return of the runners, the ticked list and the thanks are all measured against it, so it has
    // to be recorded before the event moves anyone.
    courierParty_ = Party();
    courierFormation_ = CourierFormation();
    courierPlaces_ = CourierPlaces();
    courierGear_ = CourierGear();
    return fmt::format("the courier greets the party: \"{}\"; {}; {}; {}", line, Describe(spot),
                       courierFormation_, DescribeParty(courierParty_));
}

std::optional<std::string> Playthrough::CourierListShown() {
    if (!CourierGuideOn(0))
        return std::nullopt;
    const GuideWindowManager& guide = *GuideWindowManager::Instance();
    // Tested on the first sight of the list, so a changed guide is reported by its page count
    // rather than as a wait for a second page.
    if (guide.Pages().size() != kCourierGuidePages) {
        Stop(fmt::format("failed: the courier's list (guide {}) has {} pages", kCourierGuide,
                         guide.Pages().size()));
        return std::nullopt;
    }
    return fmt::format("the courier's list (guide {}) \"{}\" is open on page 1 of {}", kCourierGuide,
                       guide.Title(), guide.Pages().size());
}

std::optional<std::string> Playthrough::CourierListTurned() {
    if (!CourierGuideOn(1))
        return std::nullopt;
    return fmt::format("the courier's list (guide {}) is turned to page 2 of {}", kCourierGuide,
                       GuideWindowManager::Instance()->Pages().size());
}

std::optional<std::string> Playthrough::CourierErrandsAway() {
    const std::string line = ShownText(kCourierAwayKey);
    if (line.empty())
        return std::nullopt;
    const std::vector<std::string> placed = CourierNames(true);
    const std::vector<std::string> waiting = CourierNames(false);
    // The line is the signal and the rest must already be true when it shows. A guide still open
    // at this point is therefore a failure, even though the message prints only the two lists of
    // names.
    if (CourierGuideOpen() || placed != std::vector<std::string>{"Ada"} ||
        waiting != std::vector<std::string>{"Brann", "Dorn"}) {
        Stop(fmt::format("failed: the errands' line came with [{}] placed and [{}] waiting",
                         fmt::join(placed, ", "), fmt::join(waiting, ", ")));
        return std::nullopt;
    }
    return fmt::format(
        "the list closed; placed: {}; waiting in reserve: {}; Cela gone with the letter; {}: "
        "\"{}\"",
        fmt::join(placed, ", "), fmt::join(waiting, ", "), CourierFormation(), line);
}

std::optional<std::string> Playthrough::CourierErrandsBack() {
    const std::string line = ShownText(kCourierBackKey);
    if (line.empty())
        return std::nullopt;
    const std::string formation = CourierFormation();
    // Nobody may be left in reserve and the places must equal the greeting's. Rows are left out of
    // the comparison, so a member who returns in the front row after standing elsewhere still
    // passes, and the report shows it.
    if (CourierPlaces() != courierPlaces_ || !CourierNames(false).empty()) {
        Stop(fmt::format("failed: the runners came back to {} (at the greeting: {})", formation,
                         courierFormation_));
        return std::nullopt;
    }
    // The gear packed afresh (every place of the reserve, then of the formation, takes the item the item
    // query ranks first) and Ada's optimised, against the gear at the greeting.
    return fmt::format(
        "Brann, Cela and Dorn back in their places and rows: {}; {}; gear: {} (at the greeting: "
        "{}): \"{}\"",
        formation, DescribeParty(Party()), CourierGear(), courierGear_, line);
}

std::optional<std::string> Playthrough::CourierSplit() {
    const std::string line = ShownText(kCourierSplitKey);
    const std::optional<CourierStandIn> standIn = CourierStandInNow();
    if (line.empty() || !standIn)
        return std::nullopt;
    const std::vector<std::string> placed = CourierNames(true);
    if (CourierShared(kCourierGroupsIndex) != 2 || CourierShared(kCourierControlledIndex) != 0 ||
        placed != std::vector<std::string>{"Ada", "Brann"} || !standIn->shown ||
        standIn->x != kCourierStandInX || standIn->y != kCourierStandInY) {
        Stop(fmt::format(
            "failed: the split's line came with {} groups, group {} in play, [{}] placed and the "
            "stand-in {} at ({}, {})",
            CourierShared(kCourierGroupsIndex), CourierShared(kCourierControlledIndex),
            fmt::join(placed, ", "), standIn->shown ? "shown" : "hidden", standIn->x, standIn->y));
        return std::nullopt;
    }
    return fmt::format(
        "two groups, group 0 in play ({}); the second group's stand-in waits at ({}, {}): \"{}\"",
        CourierFormation(), standIn->x, standIn->y, line);
}

std::optional<std::string> Playthrough::CourierLeadCalled() {
    const std::string line = ShownText(kCourierLeadKey);
    if (line.empty())
        return std::nullopt;
    const std::vector<std::int32_t>& bound = EventCommands::State().PendingIdList;
    // The whole list is compared, so a second id beside the leader's fails as well. That also
    // guarantees an element for front() in the report.
    if (bound != std::vector<std::int32_t>{kCourierLeadActor}) {
        Stop(fmt::format("failed: the leader's call bound [{}]", fmt::join(bound, ", ")));
        return std::nullopt;
    }
    return fmt::format("the second formation's first member bound as actor {}: \"{}\"", bound.front(), line);
}

std::optional<std::string> Playthrough::CourierFollowCalled() {
    const std::string line = ShownText(kCourierFollowKey);
    if (line.empty())
        return std::nullopt;
    const std::vector<std::int32_t>& bound = EventCommands::State().PendingIdList;
    const std::size_t places = EventCommands::PlacesOfFormation(1).size();
    // The list must have one entry per place of the second formation, with 0 where the leader
    // stands. For four places [0, -4, 0, 0] passes, while [-3, -4, 0, 0] fails for naming the
    // leader and [-4] for its length. Dorn may be in any place after the first.
    const bool others = bound.size() == places && !bound.empty() && bound.front() == 0 &&
                        std::count(bound.begin(), bound.end(), kCourierFollowActor) == 1 &&
                        std::count(bound.begin(), bound.end(), kCourierLeadActor) == 0;
    if (!others) {
        Stop(fmt::format("failed: the rest's call bound [{}] for {} places", fmt::join(bound, ", "), places));
        return std::nullopt;
    }
    return fmt::format("the second formation's others bound as actors [{}] (the leader's place free): \"{}\"",
                       fmt::join(bound, ", "), line);
}

std::optional<std::string> Playthrough::CourierOilStore() {
    const std::string line = ShownText(kCourierOilKey);
    const auto leader = CourierLeaderTile();
    if (line.empty() || !leader)
        return std::nullopt;
    const std::vector<std::string> placed = CourierNames(true);
    if (!EventCommands::State().PendingIdList.empty() || CourierShared(kCourierControlledIndex) != 1 ||
        placed != std::vector<std::string>{"Cela", "Dorn"} ||
        *leader != std::pair{kCourierStandInX, kCourierStandInY}) {
        Stop(fmt::format("failed: at the oil store group {} is in play with [{}], its leader at ({}, {})",
                         CourierShared(kCourierControlledIndex), fmt::join(placed, ", "), leader->first,
                         leader->second));
        return std::nullopt;
    }
    return fmt::format(
        "the bound list let go; group 1 in play ({}), its leader at ({}, {}) where the stand-in "
        "waited; the player's {}: \"{}\"",
        CourierFormation(), leader->first, leader->second, Describe(Spot()), line);
}

std::optional<std::string> Playthrough::CourierOilMeasured() {
    const std::string line = ShownText(kCourierStoreKey);
    if (line.empty())
        return std::nullopt;
    // The line alone does not tell which group the event ran for, so the controlled group is
    // checked with it. The group's map integer is only printed.
    if (CourierShared(kCourierControlledIndex) != 1) {
        Stop(fmt::format("failed: the store's event ran with group {} in play",
                         CourierShared(kCourierControlledIndex)));
        return std::nullopt;
    }
    return fmt::format("the shrine's party event for group 1 (its map {} by the group's map integer): \"{}\"",
                       CourierShared(kCourierSecondMapIndex), line);
}

std::optional<std::string> Playthrough::CourierWaited() {
    const std::string line = ShownText(kCourierWaitKey);
    const auto leader = CourierLeaderTile();
    const std::optional<CourierStandIn> standIn = CourierStandInNow();
    if (line.empty() || !leader || !standIn)
        return std::nullopt;
    const std::vector<std::string> placed = CourierNames(true);
    if (CourierShared(kCourierControlledIndex) != 0 || placed != std::vector<std::string>{"Ada", "Brann"} ||
        *leader != std::pair{kCourierFromX, kCourierFromY} || !standIn->shown ||
        standIn->x != kCourierStandInX || standIn->y != kCourierStandInY) {
        Stop(fmt::format(
            "failed: back at the courier group {} is in play with [{}], its leader at ({}, {}), the "
            "stand-in {} at ({}, {})",
            CourierShared(kCourierControlledIndex), fmt::join(placed, ", "), leader->first, leader->second,
            standIn->shown ? "shown" : "hidden", standIn->x, standIn->y));
        return std::nullopt;
    }
    return fmt::format(
        "group 0 in play again ({}), its leader back at ({}, {}); the second group's stand-in at "
        "({}, {}): \"{}\"",
        CourierFormation(), leader->first, leader->second, standIn->x, standIn->y, line);
}

std::optional<std::string> Playthrough::CourierGlanced() {
    const std::string line = ShownText(kCourierGlanceKey);
    if (line.empty())
        return std::nullopt;
    const std::int32_t shown =
        ScriptVariables::Instance().Get(ScriptVariableKind::VMapInt, kCourierPreviewIndex);
    const std::vector<std::string> placed = CourierNames(true);
    const std::vector<std::int32_t>& bound = EventCommands::State().PendingIdList;
    // A preview changes what is seen but not who is played, so the two numbers must differ here:
    // the preview integer and the active formation id are 1 while the controlled group stays 0.
    // Placed names follow the active formation, hence Cela and Dorn rather than Ada and Brann.
    if (shown != 1 || CourierShared(kCourierControlledIndex) != 0 ||
        UserDataManager::Instance().GetActiveFormationId() != 1 ||
        placed != std::vector<std::string>{"Cela", "Dorn"} ||
        bound != std::vector<std::int32_t>{kCourierStandInActor}) {
        Stop(fmt::format(
            "failed: the glance came with group {} shown, group {} in play, [{}] placed and [{}] "
            "bound",
            shown, CourierShared(kCourierControlledIndex), fmt::join(placed, ", "), fmt::join(bound, ", ")));
        return std::nullopt;
    }
    return fmt::format(
        "the view shows group {} ({}) while group {} stays in play; its stand-in bound as actor "
        "{}: \"{}\"",
        shown, CourierFormation(), CourierShared(kCourierControlledIndex), bound.front(), line);
}

std::optional<std::string> Playthrough::CourierListTicked() {
    const std::optional<CourierStandIn> standIn = CourierStandInNow();
    const std::optional<FieldSpot> spot = Spot();
    // This waits on the guide, not on a line of speech, as the list opens again without one. The
    // first page is enough to recognise it because the earlier showing was closed before the
    // errands' line was accepted.
    if (!CourierGuideOn(0) || !standIn || !spot)
        return std::nullopt;
    const std::string formation = CourierFormation();
    // Joining has to clear the split's traces as well as bring the members back: the group count
    // returns to 0, the preview to -1, the controlled group to 0. The places text also fails if
    // the glance's second formation is still the active one.
    if (CourierPlaces() != courierPlaces_ || CourierShared(kCourierGroupsIndex) != 0 ||
        ScriptVariables::Instance().Get(ScriptVariableKind::VMapInt, kCourierPreviewIndex) != -1 ||
        spot->x != kCourierFromX || spot->y != kCourierFromY || CourierShared(kCourierControlledIndex) != 0 ||
        !standIn->outOfView) {
        Stop(
            fmt::format("failed: the list came again with {} (at the greeting: {}), {} groups and the "
                        "stand-in {}",
                        formation, courierFormation_, CourierShared(kCourierGroupsIndex),
                        standIn->outOfView ? "out of view" : "in view"));
        return std::nullopt;
    }
    return fmt::format(
        "the view back on the first group, the player's {}; the groups joined: {}, no split, the "
        "stand-in out of view; the list (guide {}) open again",
        Describe(spot), formation, kCourierGuide);
}

std::optional<std::string> Playthrough::CourierThanked() {
    const std::string line = ShownText(kCourierThanksKey);
    // An open guide is a reason to wait here, unlike at the errands' line, where it is a failure.
    if (line.empty() || CourierGuideOpen())
        return std::nullopt;
    const std::string party = DescribeParty(Party());
    const auto leader = CourierLeaderTile();
    if (party != DescribeParty(courierParty_) || CourierPlaces() != courierPlaces_ || !leader ||
        *leader != std::pair{kCourierFromX, kCourierFromY} || !EventCommands::State().PendingIdList.empty()) {
        Stop(fmt::format("failed: at the courier's thanks {}, {} (at the greeting: {}, {})", party,
                         CourierFormation(), DescribeParty(courierParty_), courierFormation_));
        return std::nullopt;
    }
    return fmt::format("the list closed; the party as the courier met it: {}; {}: \"{}\"", CourierFormation(),
                       party, line);
}

}  // namespace game
