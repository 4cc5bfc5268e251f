// The old tollgate on the Lantern Shrine's first floor (a script with the line `stages tollgate-targets`):
// the stages of a new game out to the shrine's first floor, then the walk to the Toll Keeper's bar and its
// bout on the key-driven battle menu. The keeper asks one song or one coin from each side of its bar: Dorn
// waits by the post and Wilda the minstrel pays in his stead, with the party split on both sides of the bar.
// Her Toll Song's targets are turned by keys from one member to the next, to her whole side, back, across to
// one foe, to the other foe and to both, across to the first member of a side, and given up; then sung at
// both foes. On her next turn her Lucky Toll spins over every unit until decide lets it stop on one.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/battle/core/BattleManager.h"
#include "game/data/master/MasterRecord.h"
#include "game/menu/lists/BattleCommandMenu.h"
#include "game/menu/lists/BattleMenuRoot.h"
#include "game/menu/lists/BattleTargetSelector.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace game {

namespace {

using lists::BattleCommandMenu;
using lists::BattleTargetSelector;

// The bout's formation, its foes and the opening it enables (the sides, kind 5).
constexpr std::int32_t kTollgateFormation = 1754;
// Looked up with SideFoe, which hands back the unit in the bout; TollgateMet needs both foes found
// before it accepts, and the keeper stages look the keeper up again instead of storing its
// pointer.
constexpr const char* kTollgateKeeperKey = "enemy.tollgate.keeper";
constexpr const char* kTollgateCrowKey = "enemy.tollgate.crow";
constexpr std::int32_t kTollgateSidesOpening = 5;
// Wilda (character 14) and her two commands: the Toll Song (one unit of either side or a whole side) and
// the Lucky Toll (a unit drawn at random).
constexpr std::int32_t kTollgateWilda = 14;
// Equal to kTollgateFormation in value but a separate id: this one is compared with a command's
// GetId and written into the log text, so the two constants can change independently.
constexpr std::int32_t kTollgateSong = 1754;
constexpr std::int32_t kTollgateCoin = 1755;
// The selector's two-sided states (the party on both sides) and its random pick.
constexpr std::int32_t kTollgateOneMember = 8;
// The selector stages compare these numbers with the selector's CurrentState. For 8 and 9 they
// read its party targets, for 10 and 11 its enemy targets.
constexpr std::int32_t kTollgateOneSide = 9;
constexpr std::int32_t kTollgateOneFoe = 10;
constexpr std::int32_t kTollgateBothFoes = 11;
// In state 6 the stop is not read yet; TollgateCoinStopping reads it in state 7, where the
// selector's stopIndex gives the place that was drawn.
constexpr std::int32_t kTollgateSpinning = 6;
constexpr std::int32_t kTollgateStopping = 7;
// The shrine's first floor and the lines of the tollgate's event and of its return.
constexpr const char* kTollgateShrineName = "lantern_shrine_1f";
// This line has to be on show for TollgateMet to accept the start of the bout; the paid line below
// goes to SideFightWon for the end.
constexpr const char* kTollgateCallKey = "field.tollgate.call";
constexpr const char* kTollgatePaidKey = "field.tollgate.paid";

// The key-driven battle menu while it runs for Wilda in `state`, or null.
const BattleCommandMenu* TollgateMenuIn(std::int32_t state) {
    return Playthrough::GuestMenuIn(kTollgateFormation, kTollgateWilda, state);
}

// Wilda's target selector for `command` in `selectorState`, or null.
const BattleTargetSelector* TollgateSelectorIn(std::int32_t command, std::int32_t selectorState) {
    // A match also means that the menu is in its target-choosing state, because GuestSelectorIn
    // finds the menu in that state first.
    return Playthrough::GuestSelectorIn(kTollgateFormation, kTollgateWilda, command, selectorState);
}

// A unit with its HP and, for a member, the side it stands on: "Ada (side 1, 120/120 HP)".
std::string TollgateUnit(const BattleUnit* unit) {
    // The false leaves a foe's side out of the text, so a foe with 80 of 90 HP ends in "(80/90
    // HP)" while a member shows its side too.
    return Playthrough::SidedUnitText(unit, false);
}

std::string TollgateUnits(const std::vector<BattleUnit*>& units) {
    return Playthrough::SidedUnitsText(units, false);
}

std::string TollgateTaken(const BattleTargetSelector& selector) {
    return Playthrough::SelectorTakes(selector, false);
}

// The one unit the selector takes on a side (the first of the list), or null.
const BattleUnit* TollgateOne(const std::vector<BattleUnit*>& units) {
    // Two or more targets give null as well as none, so a selector that covers a whole side with
    // several units cannot pass for one that stands on a single unit.
    return units.size() == 1 ? units.front() : nullptr;
}

// The party units and the foes by the side they stand on.
std::string TollgateSides() {
    std::string text;
    // Side 1 is written before side 0, and null entries in the party are skipped. The separator
    // depends on text being empty, so it appears between the two sides and not in front of the
    // first.
    for (const std::int32_t side : {1, 0}) {
        std::vector<BattleUnit*> on;
        for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
            if (unit != nullptr && unit->placedSide == side)
                on.push_back(unit);
        text += fmt::format("{}side {}: {}", text.empty() ? "" : "; ", side, Playthrough::SideUnitNames(on));
    }
    return text;
}

// The units the earlier stages saw under the cursor, to tell a move.
const BattleUnit* tollgateMemberBefore = nullptr;
// Both cursor pointers are borrowed from the battle and shared between stages. They are compared
// by address, so they mean something only within one bout, and TollgateMet clears them when a new
// one is met.
const BattleUnit* tollgateFoeBefore = nullptr;
// The foes' HP when the song was given up, and the unit the toll's spin stopped on.
std::vector<std::int32_t> tollgateFoeHpAtOrder;
// Set by TollgateCoinStopping and read by TollgateCoinPaid; while it is null the paid stage cannot
// pass.
const BattleUnit* tollgatePicked = nullptr;
// The HP is taken while the spin slows, before the toll strikes, so that a later lower value
// proves the hit.
std::int32_t tollgatePickedHp = 0;

}  // namespace

// Works through the battle, the window host, the window's controller and the menu in turn, and
// gives null at the first that does not fit. Callers can therefore poll it at times when no bout
// or menu exists, and treat null as not there yet.
const BattleCommandMenu* Playthrough::GuestMenuIn(std::int32_t formation, std::int32_t character,
                                                  std::int32_t state) {
    const BattleManager& battle = BattleManager::Instance();
    // HasInstance is tested before Instance is dereferenced below, and the formation test keeps a
    // menu from some other bout from matching.
    if (battle.GetFormationId() != formation || battle.GetPartyUnits().empty() ||
        !MenuWindowHost::HasInstance())
        return nullptr;
    // The cast gives null when the window is showing a controller of another type, which the next
    // line turns into a null menu.
    const auto* root = dynamic_cast<lists::BattleMenuRoot*>(MenuWindowHost::Instance()->GetController());
    const BattleCommandMenu* menu = root != nullptr ? root->commandMenu() : nullptr;
    // The order matters: the menu, its actor and the actor's character are each tested for null
    // before the following test reads through them.
    if (menu == nullptr || menu->CurrentState() != state || menu->actor() == nullptr ||
        menu->actor()->GetCharacter() == nullptr ||
        menu->actor()->GetCharacter()->GetCharacterId() != character)
        return nullptr;
    return menu;
}

// Builds on GuestMenuIn, so formation and character are already checked when the selector is
// reached. The pointer returned belongs to the menu and is meant for use at once, not for keeping
// across stages.
const BattleTargetSelector* Playthrough::GuestSelectorIn(std::int32_t formation, std::int32_t character,
                                                         std::int32_t command, std::int32_t selectorState) {
    const BattleCommandMenu* menu = GuestMenuIn(formation, character, BattleCommandMenu::kCommandTargets);
    if (menu == nullptr || !menu->targetSelector)
        return nullptr;
    const BattleTargetSelector& selector = *menu->targetSelector;
    // Comparing the command id keeps two commands apart that may use the same selector states,
    // such as the Toll Song and the Lucky Toll. The command pointer is tested before its id is
    // read.
    if (selector.CurrentState() != selectorState || selector.command == nullptr ||
        selector.command->GetId() != command)
        return nullptr;
    return &selector;
}

// Gives a text for a null unit too, so a stage can report a cursor move even when no earlier unit
// was stored: the move then reads as coming from "nobody".
std::string Playthrough::SidedUnitText(const BattleUnit* unit, bool foeSides) {
    if (unit == nullptr)
        return "nobody";
    const BattleUnitStatus* status = unit->GetParameters();
    // A unit without parameters is written as "0/0 HP" rather than read through a null pointer.
    const std::string hp = fmt::format("{}/{} HP", status != nullptr ? status->GetCurrentHp() : 0,
                                       status != nullptr ? status->GetMaxHp() : 0);
    // Party units show their side whatever foeSides says; the flag decides for foes alone.
    if (!unit->IsPartyUnit() && !foeSides)
        return fmt::format("{} ({})", SideUnitName(*unit), hp);
    return fmt::format("{} (side {}, {})", SideUnitName(*unit), unit->placedSide, hp);
}

// Joins the units' texts with commas in list order. A null entry is not dropped but appears as
// "nobody", and an empty list becomes "none", so the result is never an empty string.
std::string Playthrough::SidedUnitsText(const std::vector<BattleUnit*>& units, bool foeSides) {
    std::string text;
    for (const BattleUnit* unit : units)
        text += (text.empty() ? "" : ", ") + SidedUnitText(unit, foeSides);
    return text.empty() ? std::string("none") : text;
}

// Both target lists are written even when one is empty: a selector on one foe and no member reads
// "members none; foes" and then that foe, which shows that the cursor has left the party.
std::string Playthrough::SelectorTakes(const BattleTargetSelector& selector, bool foeSides) {
    return fmt::format("members {}; foes {}", SidedUnitsText(selector.GetPartyTargets(), foeSides),
                       SidedUnitsText(selector.GetEnemyTargets(), foeSides));
}

// Keeps one entry for each place in the enemy list, writing 0 for a null unit or one without
// parameters. Because no place is skipped, two readings can be compared index by index as long as
// the battle's list keeps its order.
std::vector<std::int32_t> Playthrough::FoeHpNow() {
    std::vector<std::int32_t> hp;
    for (const BattleUnit* unit : BattleManager::Instance().GetEnemyUnits())
        hp.push_back(
            unit != nullptr && unit->GetParameters() != nullptr ? unit->GetParameters()->GetCurrentHp() : 0);
    return hp;
}

// The list is built on the first call and kept for the life of the program, so the reference
// returned stays valid. Its order is part of the logic, since many observers read what an earlier
// one stored.
const std::vector<Playthrough::RoadStage>& Playthrough::TollgateStages() {
    // A new game out to the shrine as shrine_vigil.txt walks it, then the tollgate's bout.
    static const std::vector<RoadStage> stages = [] {
        // The shrine walk's stages are copied first and the tollgate's are appended behind them,
        // so the bout's observers come after the whole walk.
        std::vector<RoadStage> made = ShrineWalkStages();
        // Captures the list by reference, which holds because the lambda is used only inside this
        // initializer, before the list is returned.
        const auto add = [&made](const char* name, const char* title, const char* what, int frames,
                                 Observer seen) {
            made.push_back({{name, title, what, frames}, seen});
        };
        add("tollgate", "the tollgate",
            "the walk to the Toll Keeper's bar at (10, 2), facing it from (10, 3), and its event to swap "
            "Dorn "
            "for Wilda and start the bout (formation 1754) with the party on both sides of the bar",
            1800, &Playthrough::TollgateMet);
        add("tollgate-wilda", "Wilda's commands",
            "the other members' Attacks ordered and Wilda's command list", 1800,
            &Playthrough::TollgateCommands);
        add("tollgate-song-member", "the song on one member",
            "one row down to the Toll Song and decide: its selector on one member of the party's two sides",
            600, &Playthrough::TollgateSongMember);
        // Has to follow the stage on one member: its observer tells a move by comparing with the
        // member stored there.
        add("tollgate-song-next", "the next member", "one member down", 600, &Playthrough::TollgateSongNext);
        add("tollgate-song-side", "her whole side", "the key away from the foes: the member's whole side",
            600, &Playthrough::TollgateSongSide);
        add("tollgate-song-back", "one member again", "X: one member again", 600,
            &Playthrough::TollgateSongBack);
        add("tollgate-song-foe", "across to a foe", "the key toward the foes: one foe", 600,
            &Playthrough::TollgateSongFoe);
        add("tollgate-song-next-foe", "the other foe", "one foe down", 600,
            &Playthrough::TollgateSongNextFoe);
        add("tollgate-song-both-foes", "both foes", "Z: both foes", 600, &Playthrough::TollgateSongBothFoes);
        // Comes after the both-foes stage, so the selector has to go from state 11 back to state 8
        // before this observer can pass.
        add("tollgate-song-across", "across to a side's first member",
            "a side key: the first member of that side", 600, &Playthrough::TollgateSongAcross);
        // Also takes the foes' HP that the sung stage right after it measures the strike against.
        add("tollgate-song-cancelled", "the song given up", "cancel: back to her command list", 600,
            &Playthrough::TollgateSongCancelled);
        add("tollgate-song-sung", "the song sung at both foes",
            "the Toll Song again, the key toward the foes, Z and decide: ordered at both foes and sung", 1800,
            &Playthrough::TollgateSongSung);
        add("tollgate-wilda-again", "Wilda's next turn",
            "the members' Attacks ordered and Wilda's command list again", 3600,
            &Playthrough::TollgateCommandsAgain);
        add("tollgate-coin", "the toll's spin",
            "down to the Lucky Toll and decide: its pick spinning over every unit", 600,
            &Playthrough::TollgateCoinSpinning);
        add("tollgate-coin-stopping", "the spin slowing", "decide: the spin slows to its stop", 600,
            &Playthrough::TollgateCoinStopping);
        add("tollgate-coin-paid", "the toll paid", "the unit it stopped on struck by the toll", 1800,
            &Playthrough::TollgateCoinPaid);
        // Takes the foes' HP afresh, so damage from the first song and the toll does not count
        // toward the song at the keeper.
        add("tollgate-wilda-third", "Wilda's third turn",
            "the members' Attacks ordered and Wilda's command list a third time", 3600,
            &Playthrough::TollgateCommandsThird);
        add("tollgate-song-keeper", "the song on the keeper",
            "the Toll Song again and the key toward the foes: one foe, the Toll Keeper", 600,
            &Playthrough::TollgateSongKeeper);
        add("tollgate-song-keeper-sung", "the song sung at the keeper",
            "decide: the song ordered at the keeper alone and sung", 1800,
            &Playthrough::TollgateSongKeeperSung);
        made.push_back(
            {{"tollgate-won", "the bar lifted", kSideFightWonWaitsFor, 5400}, &Playthrough::TollgateWon});
        return made;
    }();
    return stages;
}

// Accepts the bout once both foes are found, the call line is on show, the opening kind is 5, and
// the party holds Wilda and has a unit on each side. After that it resets the state the later
// stages share.
std::optional<std::string> Playthrough::TollgateMet() {
    const BattleUnit* keeper = SideFoe(kTollgateFormation, kTollgateKeeperKey);
    const BattleUnit* crow = SideFoe(kTollgateFormation, kTollgateCrowKey);
    if (keeper == nullptr || crow == nullptr || ShownText(kTollgateCallKey).empty() ||
        BattleManager::Instance().GetFormationKind() != kTollgateSidesOpening)
        return std::nullopt;
    // The list is kept in a local so that the begin and end used by the searches below come from
    // the same container.
    const auto party = BattleManager::Instance().GetPartyUnits();
    const bool wilda = std::any_of(party.begin(), party.end(), [](const BattleUnit* unit) {
        return unit != nullptr && unit->GetCharacter() != nullptr &&
               unit->GetCharacter()->GetCharacterId() == kTollgateWilda;
    });
    const auto onSide = [&party](std::int32_t side) {
        return std::any_of(party.begin(), party.end(), [side](const BattleUnit* unit) {
            return unit != nullptr && unit->placedSide == side;
        });
    };
    // One unit on side 0 and one on side 1 are enough; a party that stands wholly on one side is
    // refused.
    if (!wilda || !onSide(0) || !onSide(1))
        return std::nullopt;
    // Resetting here, after the last refusal, keeps values from an earlier bout out of this one: a
    // stale HP list would let TollgateCommandsAgain pass too soon.
    tollgateMemberBefore = nullptr;
    tollgateFoeBefore = nullptr;
    tollgateFoeHpAtOrder.clear();
    tollgatePicked = nullptr;
    return fmt::format("\"{}\"; in the bout with formation {}, opening kind {}: {}, {}; {}",
                       ShownText(kTollgateCallKey), kTollgateFormation,
                       BattleManager::Instance().GetFormationKind(), TollgateUnit(keeper), TollgateUnit(crow),
                       TollgateSides());
}

std::optional<std::string> Playthrough::TollgateCommands() {
    if (TollgateMenuIn(BattleCommandMenu::kCommand) == nullptr)
        return std::nullopt;
    return fmt::format("Wilda's command list on the key-driven battle menu; {}", TollgateSides());
}

std::optional<std::string> Playthrough::TollgateCommandsAgain() {
    // The HP list stays empty from TollgateMet until TollgateSongCancelled fills it, so Wilda's
    // first command list cannot be taken for a later one.
    if (tollgateFoeHpAtOrder.empty() || TollgateMenuIn(BattleCommandMenu::kCommand) == nullptr)
        return std::nullopt;
    return fmt::format("Wilda's command list again; the foes: {}",
                       TollgateUnits(BattleManager::Instance().GetEnemyUnits()));
}

std::optional<std::string> Playthrough::TollgateSongMember() {
    const BattleTargetSelector* selector = TollgateSelectorIn(kTollgateSong, kTollgateOneMember);
    const BattleUnit* member = selector != nullptr ? TollgateOne(selector->GetPartyTargets()) : nullptr;
    if (member == nullptr)
        return std::nullopt;
    // Stored for TollgateSongNext, which needs a starting point to tell that the cursor has moved.
    tollgateMemberBefore = member;
    return fmt::format("the Toll Song's selector in state {} (one member, the party on both sides): {}",
                       kTollgateOneMember, TollgateTaken(*selector));
}

std::optional<std::string> Playthrough::TollgateSongNext() {
    const BattleTargetSelector* selector = TollgateSelectorIn(kTollgateSong, kTollgateOneMember);
    const BattleUnit* member = selector != nullptr ? TollgateOne(selector->GetPartyTargets()) : nullptr;
    // The same member means that the key has not moved the cursor yet, so the stage goes on
    // waiting though the state is already right.
    if (member == nullptr || member == tollgateMemberBefore)
        return std::nullopt;
    // The old pointer is saved before it is overwritten, since the text names both ends of the
    // move. The new member then serves TollgateSongSide.
    const BattleUnit* before = tollgateMemberBefore;
    tollgateMemberBefore = member;
    return fmt::format("the cursor moved from {} to {}", TollgateUnit(before), TollgateUnit(member));
}

std::optional<std::string> Playthrough::TollgateSongSide() {
    const BattleTargetSelector* selector = TollgateSelectorIn(kTollgateSong, kTollgateOneSide);
    if (selector == nullptr)
        return std::nullopt;
    const auto covered = selector->GetPartyTargets();
    // The song covers the side of the member under the cursor, and that side alone.
    const std::int32_t side = tollgateMemberBefore != nullptr ? tollgateMemberBefore->placedSide : -1;
    // The empty list needs its own test because any_of is false on an empty range and would let it
    // through. With the cursor's member on side 1, targets on sides 1 and 1 pass, and targets on 1
    // and 0 do not.
    if (covered.empty() || std::any_of(covered.begin(), covered.end(), [side](const BattleUnit* unit) {
            return unit == nullptr || unit->placedSide != side;
        }))
        return std::nullopt;
    return fmt::format("the selector in state {} (one side of the party): {}", kTollgateOneSide,
                       TollgateTaken(*selector));
}

std::optional<std::string> Playthrough::TollgateSongBack() {
    const BattleTargetSelector* selector = TollgateSelectorIn(kTollgateSong, kTollgateOneMember);
    const BattleUnit* member = selector != nullptr ? TollgateOne(selector->GetPartyTargets()) : nullptr;
    if (member == nullptr)
        return std::nullopt;
    // The member is stored again without being compared, because coming back to the same one is a
    // valid result here.
    tollgateMemberBefore = member;
    return fmt::format("the selector in state {} again: {}", kTollgateOneMember, TollgateTaken(*selector));
}

std::optional<std::string> Playthrough::TollgateSongFoe() {
    const BattleTargetSelector* selector = TollgateSelectorIn(kTollgateSong, kTollgateOneFoe);
    const BattleUnit* foe = selector != nullptr ? TollgateOne(selector->GetEnemyTargets()) : nullptr;
    if (foe == nullptr)
        return std::nullopt;
    // The starting point for TollgateSongNextFoe, as the member's pointer is for the party side.
    tollgateFoeBefore = foe;
    return fmt::format("the selector in state {} (one foe): {}", kTollgateOneFoe, TollgateTaken(*selector));
}

std::optional<std::string> Playthrough::TollgateSongNextFoe() {
    const BattleTargetSelector* selector = TollgateSelectorIn(kTollgateSong, kTollgateOneFoe);
    const BattleUnit* foe = selector != nullptr ? TollgateOne(selector->GetEnemyTargets()) : nullptr;
    // Passes when the single target differs from the stored foe; until then the cursor is still
    // where TollgateSongFoe saw it.
    if (foe == nullptr || foe == tollgateFoeBefore)
        return std::nullopt;
    const BattleUnit* before = tollgateFoeBefore;
    tollgateFoeBefore = foe;
    return fmt::format("the cursor moved from {} to {}", TollgateUnit(before), TollgateUnit(foe));
}

std::optional<std::string> Playthrough::TollgateSongBothFoes() {
    const BattleTargetSelector* selector = TollgateSelectorIn(kTollgateSong, kTollgateBothFoes);
    // State 11 alone is not enough: the selector must also list exactly two enemy targets, the
    // keeper and the crow of this bout.
    if (selector == nullptr || selector->GetEnemyTargets().size() != 2)
        return std::nullopt;
    return fmt::format("the selector in state {} (all foes): {}", kTollgateBothFoes,
                       TollgateTaken(*selector));
}

std::optional<std::string> Playthrough::TollgateSongAcross() {
    const BattleTargetSelector* selector = TollgateSelectorIn(kTollgateSong, kTollgateOneMember);
    const BattleUnit* member = selector != nullptr ? TollgateOne(selector->GetPartyTargets()) : nullptr;
    if (member == nullptr)
        return std::nullopt;
    // The cursor stands on the first member of the member's side, in the party's order.
    const auto party = selector->PartyCandidates();
    // Finds the earliest candidate on the member's own side. With candidates on sides 1, 0, 1, 0,
    // the cursor passes at place 0 or 1, while at place 2 the search returns place 0 and the stage
    // is refused.
    const auto first = std::find_if(party.begin(), party.end(), [member](const BattleUnit* unit) {
        return unit != nullptr && unit->placedSide == member->placedSide;
    });
    if (first == party.end() || *first != member)
        return std::nullopt;
    tollgateMemberBefore = member;
    return fmt::format("the selector in state {} on side {}'s first member: {}", kTollgateOneMember,
                       member->placedSide, TollgateTaken(*selector));
}

std::optional<std::string> Playthrough::TollgateSongCancelled() {
    const BattleCommandMenu* menu = TollgateMenuIn(BattleCommandMenu::kCommand);
    // The menu being back on its command list is not enough; the selector must still exist and be
    // in state 0, which shows that the cancel has reached it as well.
    if (menu == nullptr || !menu->targetSelector || menu->targetSelector->CurrentState() != 0)
        return std::nullopt;
    // Taken before the song is ordered, so this is the level both foes must fall below in
    // TollgateSongSung.
    tollgateFoeHpAtOrder = Playthrough::FoeHpNow();
    return fmt::format(
        "the selector given up and at rest (state 0), Wilda's command list open again; the foes: {}",
        TollgateUnits(BattleManager::Instance().GetEnemyUnits()));
}

std::optional<std::string> Playthrough::TollgateSongSung() {
    // The text to find in the log; it names the command and not how many targets it had.
    const std::string ordered = fmt::format("orders command {}", kTollgateSong);
    if (!Seen(ordered))
        return std::nullopt;
    // The song has struck both foes once their HP has fallen below what they had when it was given up.
    const std::vector<std::int32_t> now = Playthrough::FoeHpNow();
    // The sizes are tested before the indexes are used, and both foes must have dropped. From 300
    // and 200, a reading of 250 and 200 still waits, and 250 and 150 passes.
    if (now.size() != 2 || tollgateFoeHpAtOrder.size() != 2 || now[0] >= tollgateFoeHpAtOrder[0] ||
        now[1] >= tollgateFoeHpAtOrder[1])
        return std::nullopt;
    return fmt::format("the log: \"{}\"; the foes: {}", ordered,
                       TollgateUnits(BattleManager::Instance().GetEnemyUnits()));
}

std::optional<std::string> Playthrough::TollgateCoinSpinning() {
    const BattleTargetSelector* selector = TollgateSelectorIn(kTollgateCoin, kTollgateSpinning);
    if (selector == nullptr)
        return std::nullopt;
    // The count adds the candidates of both sides, so four members and two foes are reported as 6
    // units.
    return fmt::format("the Lucky Toll's selector in state {} (the random pick spinning) over {} units",
                       kTollgateSpinning,
                       selector->PartyCandidates().size() + selector->EnemyCandidates().size());
}

std::optional<std::string> Playthrough::TollgateCoinStopping() {
    const BattleTargetSelector* selector = TollgateSelectorIn(kTollgateCoin, kTollgateStopping);
    if (selector == nullptr)
        return std::nullopt;
    // The stop is one index over both sides, read here with the party's candidates first and the
    // foes' after them. With four members, stop 3 is the last member and stop 4 the first foe.
    std::vector<BattleUnit*> sequence = selector->PartyCandidates();
    const auto enemies = selector->EnemyCandidates();
    sequence.insert(sequence.end(), enemies.begin(), enemies.end());
    const std::int32_t stop = selector->stopIndex();
    // A stop that is negative or past the end gives null, and the stage then waits. The sign is
    // tested before the cast, which would turn a negative number into a huge index.
    tollgatePicked = stop >= 0 && static_cast<std::size_t>(stop) < sequence.size()
                         ? sequence[static_cast<std::size_t>(stop)]
                         : nullptr;
    if (tollgatePicked == nullptr)
        return std::nullopt;
    // Read in the same pass as the pick, so the HP and the unit belong together when
    // TollgateCoinPaid compares them.
    tollgatePickedHp =
        tollgatePicked->GetParameters() != nullptr ? tollgatePicked->GetParameters()->GetCurrentHp() : 0;
    return fmt::format("the selector in state {} (the spin slowing), its stop drawn at place {}: {}",
                       kTollgateStopping, stop, TollgateUnit(tollgatePicked));
}

std::optional<std::string> Playthrough::TollgateCoinPaid() {
    const std::string ordered = fmt::format("orders command {}", kTollgateCoin);
    // The order in the log is not enough by itself, since the strike lands later; the stage waits
    // until the picked unit's HP is lower than when the spin slowed. The pick may be a member or a
    // foe.
    if (tollgatePicked == nullptr || !Seen(ordered) || tollgatePicked->GetParameters() == nullptr ||
        tollgatePicked->GetParameters()->GetCurrentHp() >= tollgatePickedHp)
        return std::nullopt;
    return fmt::format("the log: \"{}\"; the toll struck {} (it had {} HP)", ordered,
                       TollgateUnit(tollgatePicked), tollgatePickedHp);
}

std::optional<std::string> Playthrough::TollgateCommandsThird() {
    if (TollgateMenuIn(BattleCommandMenu::kCommand) == nullptr)
        return std::nullopt;
    // Replaces the level taken before the first song. If the keeper had 300 HP then and has 250
    // now, the next song must bring it below 250, while the old level would count as met already.
    tollgateFoeHpAtOrder = Playthrough::FoeHpNow();
    return fmt::format("Wilda's command list a third time; the foes: {}",
                       TollgateUnits(BattleManager::Instance().GetEnemyUnits()));
}

std::optional<std::string> Playthrough::TollgateSongKeeper() {
    const BattleTargetSelector* selector = TollgateSelectorIn(kTollgateSong, kTollgateOneFoe);
    const BattleUnit* foe = selector != nullptr ? TollgateOne(selector->GetEnemyTargets()) : nullptr;
    // Compares unit pointers, so the single target must be the very unit that SideFoe finds for
    // the keeper; the cursor on the crow leaves the stage waiting.
    if (foe == nullptr || foe != SideFoe(kTollgateFormation, kTollgateKeeperKey))
        return std::nullopt;
    return fmt::format("the selector in state {} (one foe): {}", kTollgateOneFoe, TollgateTaken(*selector));
}

std::optional<std::string> Playthrough::TollgateSongKeeperSung() {
    // Adding the target count makes this narrower than the text TollgateSongSung looks for, so
    // that the song ordered at one foe is told from a song without that wording in the log.
    const std::string ordered = fmt::format("orders command {} on 1 target", kTollgateSong);
    const BattleUnit* keeper = SideFoe(kTollgateFormation, kTollgateKeeperKey);
    const std::vector<std::int32_t> now = Playthrough::FoeHpNow();
    // Place 0 of both HP readings stands for the keeper, which relies on it being first in the
    // battle's enemy list. The crow's HP is not tested, and both lists are checked for being empty
    // before they are indexed.
    if (!Seen(ordered) || keeper == nullptr || keeper->GetParameters() == nullptr || now.empty() ||
        tollgateFoeHpAtOrder.empty() || now[0] >= tollgateFoeHpAtOrder[0])
        return std::nullopt;
    return fmt::format("the log: \"{}\"; the keeper struck: {}", ordered, TollgateUnit(keeper));
}

std::optional<std::string> Playthrough::TollgateWon() {
    // The end of the bout is judged by the shared SideFightWon, given the shrine floor's name and
    // the key of the paid line; none of the state stored by the earlier stages is used here.
    return SideFightWon(kTollgateShrineName, kTollgatePaidKey);
}

}  // namespace game
