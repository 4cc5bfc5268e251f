// Old Hesk the mender of Emberford (a script with the line `stages emberford-mender`): the stages of a new
// game as far as the town, the walk to the mender, then her Patchwork Doll's bout, each of its stages with
// its detector.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/app/Playthrough.h"
#include "game/battle/core/BattleCommandFlow.h"
#include "game/battle/core/BattleController.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/windows/UnitDisplay.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/system/messages/FixedText.h"

namespace game {

namespace {

// The doll's formation, the event that starts the bout and the return event's line.
constexpr std::int32_t kMenderFormation = 540;
constexpr std::int32_t kReworkedFormation = 541;
// This key and the other enemy keys below are compared directly with what
// UnitDisplay::GetDisplayName returns, so they must stay name keys. The readable name "Mended
// Doll" appears only when log text is searched.
constexpr const char* kMenderDollKey = "enemy.mender.doll";
constexpr const char* kMenderMendedKey = "enemy.mender.mended";
constexpr const char* kMenderEventStarted = "Event 'emberford_mender' started";
constexpr const char* kMenderDoneKey = "field.mender.done";
// The doll's tricks: Mallet Blow, Patch Up (look 541: the Stone Beetle's sprites), Whistle (the strays of
// summon group 1) and Rework (formation 541).
constexpr std::int32_t kMalletBlow = 540;
constexpr std::int32_t kPatchUp = 541;
constexpr std::int32_t kWhistle = 542;
constexpr std::int32_t kRework = 543;
constexpr std::int32_t kPatchedLook = 541;
constexpr const char* kPatchedSprite = "stone_beetle_body";
// A key is listed once per stray expected, because MenderWhistled compares whole sorted lists.
// Dropping a repeated entry would change how many strays the stage demands.
constexpr const char* kStrayKeys[] = {"enemy.mire_rat", "enemy.mire_rat", "enemy.thornling",
                                      "enemy.thornling"};
// The kit: Smelling Salts (item 4) and the mender's three (540 to 542), with the captions their use shows.
constexpr std::int32_t kKitItems[] = {4, 540, 541, 542};
constexpr const char* kSaltsCaption = "Battle: the caption \"Smelling Salts\" shows";
constexpr const char* kBalmCaption = "Battle: the caption \"Mender's Balm\" shows";
constexpr const char* kChimeCaption = "Battle: the caption \"Mending Chime\" shows";
constexpr const char* kFlashCaption = "Battle: the caption \"Tinker's Flash\" shows";
// Emberford, and the tile below the mender (at (18, 12)), facing up.
constexpr std::int32_t kMenderTownMap = 1;
constexpr const char* kMenderTownName = "emberford";
constexpr std::int32_t kMenderStandX = 18;
// One more than the mender's row, 12: y grows downwards, so facing up from here looks straight at
// her.
constexpr std::int32_t kMenderStandY = 13;
constexpr std::int32_t kMenderFacingUp = 1;

// In the bout: its formation, or the one the doll's Rework turns it into.
bool InMenderBout() {
    // The formation id counts only while there are party units. Both ids are accepted because
    // Rework changes the formation in the middle of the bout, and the stages after it still have
    // to recognise the fight.
    const BattleManager& battle = BattleManager::Instance();
    return !battle.GetPartyUnits().empty() &&
           (battle.GetFormationId() == kMenderFormation || battle.GetFormationId() == kReworkedFormation);
}

// Dereferences the unit's parameters without a check, so callers test the unit and GetParameters()
// for null first, as the loops below do.
std::string DescribeMenderUnit(const BattleUnit& unit) {
    const BattleUnitStatus& status = *unit.GetParameters();
    return fmt::format("{} at {}/{} HP", Playthrough::SideUnitName(unit), status.GetCurrentHp(),
                       status.GetMaxHp());
}

// The foes of the bout, each with its HP.
std::string DescribeMenderFoes() {
    // Units that are null or have no parameters are skipped, so the number printed is that of the
    // foes described, not the size of the enemy list. Unlike MenderWhistled, this does not filter
    // on IsRemoved.
    std::vector<std::string> foes;
    for (const BattleUnit* unit : BattleManager::Instance().GetEnemyUnits())
        if (unit != nullptr && unit->GetParameters() != nullptr)
            foes.push_back(DescribeMenderUnit(*unit));
    std::string joined;
    for (const std::string& foe : foes)
        joined += (joined.empty() ? "" : ", ") + foe;
    // Only a count of one drops the plural: one foe gives "1 foe: ...", five give "5 foes: ...",
    // and an empty list gives "0 foes: " with nothing after it.
    return fmt::format("{} foe{}: {}", foes.size(), foes.size() == 1 ? "" : "s", joined);
}

// The name of the sprite the unit's body shows ("" without a view or sprite).
std::string BodySprite(const BattleUnit& unit) {
    // Each step may yield null (no view object, no view component, no body, no sprite), and each
    // null carries down to the empty string. MenderPatched relies on that: an empty name never
    // contains the sprite it looks for, so the stage simply keeps waiting.
    eng::GameObject* object = BattleController::ViewObjectOf(unit);
    const BattleUnitView* view = object == nullptr ? nullptr : object->GetComponent<BattleUnitView>();
    const eng::Sprite* sprite = view == nullptr || !view->body ? nullptr : view->body->GetSprite();
    return sprite == nullptr ? std::string() : sprite->name();
}

// The log text that marks an item being played. MenderChimed and MenderFlashed pass it to
// LinesAfter to choose the lines in which they look for number popups.
constexpr const char* kItemPlayed = " plays command 0 through ItemCommandTask";

// Builds the log text for one foe command, so FoePlays(540) gives "Battle: a foe plays command 540
// through". The word after the number closes it off: the text for command 54 is not contained in
// the line for 540.
std::string FoePlays(std::int32_t command) {
    return fmt::format("Battle: a foe plays command {} through", command);
}

}  // namespace

// The list is built once, on the first call, and later calls return a reference to the same static
// vector. The order of the bout's stages matters: "revived" needs the name that "felled" stores,
// while "patched" and "whistled" look for the original doll, which is no longer the foe once
// "reworked" holds.
const std::vector<Playthrough::RoadStage>& Playthrough::MenderStages() {
    // A new game in Emberford as the playthrough starts it, then the walk to the mender and the doll's bout.
    static const std::vector<RoadStage> stages = [] {
        // The stages up to "opening" come first in a list of their own, so appending here leaves
        // the shared road stages unchanged.
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        made.push_back({{"mender", "the mender", "the walk to the mender, facing her at (18, 12)", 1800},
                        &Playthrough::MenderReached});
        made.push_back(
            {{"mender-met", "the Patchwork Doll",
              "the mender's event to hand over her kit and start the doll's bout (formation 540)", 1800},
             &Playthrough::MenderMet});
        made.push_back(
            {{"felled", "a member felled", "the doll's Mallet Blow taking all of a member's HP", 1800},
             &Playthrough::MenderFelled});
        made.push_back({{"patched", "the doll patched",
                         "the doll's Patch Up changing its look (look 541, the stone-plated sprites)", 1800},
                        &Playthrough::MenderPatched});
        made.push_back({{"revived", "the member revived",
                         "Smelling Salts from the battle's item menu standing the fallen member up", 1800},
                        &Playthrough::MenderRevived});
        made.push_back(
            {{"whistled", "the strays", "the doll's Whistle bringing in four strays (summon group 1)", 1800},
             &Playthrough::MenderWhistled});
        made.push_back({{"balmed", "the balm", "the Mender's Balm healing every member at once", 1800},
                        &Playthrough::MenderBalmed});
        made.push_back({{"chimed", "the chime", "the Mending Chime healing every unit, friend and foe", 1800},
                        &Playthrough::MenderChimed});
        made.push_back(
            {{"reworked", "the doll reworked",
              "the doll's Rework stitching the foes into a new formation, the Mended Doll alone", 1800},
             &Playthrough::MenderReworked});
        made.push_back({{"flashed", "the flash",
                         "the Tinker's Flash, aimed at all the foes, striking the Mended Doll", 1800},
                        &Playthrough::MenderFlashed});
        made.push_back(
            {{"mender-won", "the doll in pieces", kSideFightWonWaitsFor, 3600}, &Playthrough::MenderWon});
        return made;
    }();
    return stages;
}

// Like the other detectors here, this returns nullopt while its fact does not hold yet, and a line
// describing what was seen once it does.
std::optional<std::string> Playthrough::MenderReached() {
    return SpotReached(kMenderTownMap, kMenderStandX, kMenderStandY, kMenderFacingUp);
}

std::optional<std::string> Playthrough::MenderMet() {
    // Both facts are required: the doll found as a foe of formation 540, and the event's start
    // line in the log, which ties this battle to the mender's event rather than to the formation
    // alone.
    const BattleUnit* doll = SideFoe(kMenderFormation, kMenderDollKey);
    if (doll == nullptr || !Seen(kMenderEventStarted))
        return std::nullopt;
    // Her kit, one of each, in the party's bag.
    const auto counts = ItemCounts();
    // The count has to be exactly one of each. An item missing from the map, or a second copy
    // already in the bag, holds the stage back.
    for (const std::int32_t item : kKitItems) {
        const auto found = counts.find(item);
        if (found == counts.end() || found->second != 1)
            return std::nullopt;
    }
    return fmt::format(
        "in the bout with formation {} from the mender's event, her kit in the bag ({}): {}; {}",
        kMenderFormation, DescribeItems(Items()), DescribeMenderFoes(), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::MenderFelled() {
    if (!InMenderBout() || !Seen(FoePlays(kMalletBlow)))
        return std::nullopt;
    // The first member found at exactly 0 HP is reported; the order of the party list decides if
    // several have fallen.
    for (const BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (unit != nullptr && unit->GetParameters() != nullptr &&
            unit->GetParameters()->GetCurrentHp() == 0) {
            // Kept beyond this call: MenderRevived searches the party for this name and cannot
            // pass while it is empty.
            fallenMember_ = Playthrough::SideUnitName(*unit);
            return fmt::format("Mallet Blow (command {}) felled {}", kMalletBlow, DescribeMenderUnit(*unit));
        }
    return std::nullopt;
}

std::optional<std::string> Playthrough::MenderPatched() {
    const BattleUnit* doll = SideFoe(kMenderFormation, kMenderDollKey);
    // The look id shows that the unit's record changed; the sprite check below shows that the
    // change also reached the body on screen. The stage needs both.
    if (doll == nullptr || !Seen(FoePlays(kPatchUp)) || doll->GetParameters()->lookId != kPatchedLook)
        return std::nullopt;
    const std::string sprite = BodySprite(*doll);
    // A substring match, so a sprite name that adds something before or after "stone_beetle_body"
    // still passes.
    if (sprite.find(kPatchedSprite) == std::string::npos)
        return std::nullopt;
    return fmt::format("Patch Up (command {}) gave the doll look {}: its body shows the sprite {}", kPatchUp,
                       kPatchedLook, sprite);
}

std::optional<std::string> Playthrough::MenderRevived() {
    if (!InMenderBout() || fallenMember_.empty() || !Seen(kSaltsCaption))
        return std::nullopt;
    for (const BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (unit != nullptr && unit->GetParameters() != nullptr &&
            Playthrough::SideUnitName(*unit) == fallenMember_) {
            // The caption alone is not proof of revival. While the member is still at 0 HP the
            // stage goes on waiting.
            if (unit->GetParameters()->GetCurrentHp() <= 0)
                return std::nullopt;
            return fmt::format("Smelling Salts from the item menu stood {} up again: {}", fallenMember_,
                               DescribeMenderUnit(*unit));
        }
    return std::nullopt;
}

std::optional<std::string> Playthrough::MenderWhistled() {
    if (!InMenderBout() || !Seen(FoePlays(kWhistle)))
        return std::nullopt;
    std::vector<std::string> strays;
    for (const BattleUnit* unit : BattleManager::Instance().GetEnemyUnits())
        if (unit != nullptr && unit->GetParameters() != nullptr && !unit->IsRemoved())
            strays.push_back(UnitDisplay::GetDisplayName(unit));
    // Four strays and the doll make five names. Both lists are sorted before they are compared, so
    // the order of the foes does not matter but their number does: a missing stray, an extra foe
    // or a removed unit fails the match.
    std::vector<std::string> wanted(std::begin(kStrayKeys), std::end(kStrayKeys));
    wanted.push_back(kMenderDollKey);
    std::sort(strays.begin(), strays.end());
    std::sort(wanted.begin(), wanted.end());
    if (strays != wanted)
        return std::nullopt;
    return fmt::format("Whistle (command {}) brought in two Mire Rats and two Thornlings: {}", kWhistle,
                       DescribeMenderFoes());
}

std::optional<std::string> Playthrough::MenderBalmed() {
    if (!InMenderBout() || !Seen(kBalmCaption))
        return std::nullopt;
    std::size_t healed = 0;
    // Each member needs a popup of exactly 50 under their own name. The " at" after the name keeps
    // a name that merely begins another one from matching that other member's popup.
    for (const BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (unit != nullptr && Seen(fmt::format("Battle: the number popup shows 50 (healing) over {} at",
                                                Playthrough::SideUnitName(*unit))))
            ++healed;
    // The party's size includes null entries, which are never counted as healed. A party of three
    // passes only when three popups were found.
    if (healed != BattleManager::Instance().GetPartyUnits().size())
        return std::nullopt;
    return fmt::format("the Mender's Balm healed all {} members by 50 HP at once; {}", healed,
                       DescribeParty(Party()));
}

std::optional<std::string> Playthrough::MenderChimed() {
    if (!InMenderBout() || !Seen(kChimeCaption))
        return std::nullopt;
    std::size_t healed = 0;
    const std::vector<std::string> lines = LinesAfter(kItemPlayed);
    // Counts healing popups whatever their amount or target, unlike the balm's check by name.
    for (const std::string& line : lines)
        if (line.find("(healing) over ") != std::string::npos)
            ++healed;
    const BattleManager& battle = BattleManager::Instance();
    // The sizes are read when the check runs, and the match is exact. With three members and five
    // foes it takes eight healing lines; seven or nine both leave the stage waiting.
    const std::size_t units = battle.GetPartyUnits().size() + battle.GetEnemyUnits().size();
    if (healed != units)
        return std::nullopt;
    return fmt::format("the Mending Chime healed all {} units, members and foes alike; {}", healed,
                       DescribeMenderFoes());
}

std::optional<std::string> Playthrough::MenderReworked() {
    if (!InMenderBout() || !Seen(FoePlays(kRework)))
        return std::nullopt;
    const auto& foes = BattleManager::Instance().GetEnemyUnits();
    // The size is tested first because front() on an empty list is undefined. Requiring a single
    // foe also proves that the strays have left the enemy list, not just that the Mended Doll has
    // appeared.
    if (foes.size() != 1 || foes.front() == nullptr ||
        UnitDisplay::GetDisplayName(foes.front()) != kMenderMendedKey)
        return std::nullopt;
    return fmt::format("Rework (command {}) stitched the doll and its strays into formation {}: {}", kRework,
                       BattleManager::Instance().GetFormationId(), DescribeMenderFoes());
}

std::optional<std::string> Playthrough::MenderFlashed() {
    // There is no InMenderBout test here: the proof comes from log lines, so the stage can still
    // pass if the strike ends the bout.
    if (!Seen(kFlashCaption))
        return std::nullopt;
    // Ordered on every foe that stood then (the doll and its four strays), it strikes the foes that stand
    // when it is played.
    static const std::string ordered = "orders command 10 on 5 targets";
    // Searches the whole log, because the order is logged before the item is played and so would
    // not be among the lines after the play.
    const bool onAll = std::any_of(lines_.begin(), lines_.end(), [](const auto& entry) {
        return entry.second.find(ordered) != std::string::npos;
    });
    std::string struck;
    // Cuts the number out from between "shows " and " over ". In "Battle: the number popup shows
    // 120 over Mended Doll at", "shows " starts at 25 and " over " at 34, so the cut starts at 31
    // and is 34 - 25 - 6 = 3 characters long: "120". Healing popups are skipped, and the last
    // matching line wins.
    for (const std::string& line : LinesAfter(kItemPlayed))
        if (line.find("(healing)") == std::string::npos &&
            line.find(" over Mended Doll at ") != std::string::npos)
            struck = line.substr(line.find("shows ") + 6, line.find(" over ") - line.find("shows ") - 6);
    if (!onAll || struck.empty())
        return std::nullopt;
    return fmt::format("the Tinker's Flash, ordered on all five foes, struck the Mended Doll for {}; {}",
                       struck, DescribeParty(Party()));
}

std::optional<std::string> Playthrough::MenderWon() {
    // SideFightWon takes the town by its map name, while MenderReached uses the map's number; the
    // two constants have to stay in step if the bout moves to another map.
    return SideFightWon(kMenderTownName, kMenderDoneKey);
}

}  // namespace game
