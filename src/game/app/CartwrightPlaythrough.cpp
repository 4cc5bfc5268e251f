// The cartwright on Mistwood Road (a script with the line `stages cartwright-windows`): a new game out onto
// the road with the elder's blessing, through the gate to the cartwright's yard below the mount's ledge,
// and the fight with her runaway wheel on the button-driven battle windows, in which her apprentice Tam
// fights beside the party: his Cadence's technique goes through the direction entry, his Loose Spoke flies
// at a foe the battle picks at random and his Wheel of Fortune spins the three reels.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/app/Playthrough.h"
#include "game/battle/windows/BattleCommandWindow.h"
#include "game/battle/windows/BattleSubWindows.h"
#include "game/battle/windows/ReelWindow.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace game {

namespace {

// The wheel's formation (the Runaway Wheel and the Rolling Hub), their name keys, the event that starts it
// and the return's line.
constexpr std::int32_t kCartwrightFormation = 1542;
constexpr const char* kCartwrightWheelKey = "enemy.cartwright.wheel";
constexpr const char* kCartwrightHubKey = "enemy.cartwright.hub";
constexpr const char* kCartwrightEventStarted = "Event 'mistwood_cartwright' started";
constexpr const char* kCartwrightMendedKey = "field.cartwright.mended";
constexpr const char* kCartwrightMap = "mistwood_road";
// The apprentice as the battle names him, and his three commands: the Cadence (a technique list whose
// technique, 1542, is of the direction kind), the Loose Spoke (ability 1543, target kind 15) and the Wheel
// of Fortune (ability 1544, the reel kind).
constexpr const char* kCartwrightTam = "Villager Tam";
constexpr std::int32_t kCadenceCommand = 1542;
constexpr std::int32_t kCadenceTechnique = 1542;
constexpr std::int32_t kSpokeCommand = 1543;
constexpr std::int32_t kWheelCommand = 1544;

const BattleUnit* CartwrightWheel() {
    return Playthrough::SideFoe(kCartwrightFormation, kCartwrightWheelKey);
}

// Tam's command window in `state`, or null.
const BattleCommandWindow* CartwrightWindowIn(std::int32_t state) {
    if (CartwrightWheel() == nullptr || !Playthrough::PointerHudWindowIn(state, kCartwrightTam))
        return nullptr;
    return Playthrough::PointerHudCommandWindow();
}

std::string CartwrightHp(const BattleUnit* unit) {
    const BattleUnitStatus* status = unit != nullptr ? unit->GetParameters() : nullptr;
    return status != nullptr ? fmt::format("{} HP", status->GetCurrentHp()) : std::string("no HP");
}

std::string CartwrightPlayed(std::int32_t command) {
    return fmt::format("Battle: {} plays command {} through ", kCartwrightTam, command);
}

// What the first number popup after the line `played` among `lines` shows ("13 over Rolling Hub"), or "".
std::string CartwrightStruck(const std::vector<std::string>& lines) {
    constexpr std::string_view kPopup = "the number popup shows ";
    for (const std::string& line : lines) {
        const std::size_t at = line.find(kPopup);
        if (at == std::string::npos)
            continue;
        const std::size_t from = at + kPopup.size();
        const std::size_t end = line.find(" at (", from);
        return line.substr(from, end == std::string::npos ? std::string::npos : end - from);
    }
    return std::string();
}

// Both foes' HP, as the stages write them.
std::string CartwrightFoes() {
    std::vector<std::string> foes;
    for (const char* key : {kCartwrightWheelKey, kCartwrightHubKey})
        if (const BattleUnit* foe = Playthrough::SideFoe(kCartwrightFormation, key))
            foes.push_back(fmt::format("{} {}", Playthrough::SideUnitName(*foe), CartwrightHp(foe)));
    return foes.empty() ? std::string("no foe standing") : fmt::format("{}", fmt::join(foes, ", "));
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::CartwrightStages() {
    // A new game out onto Mistwood Road with the elder's blessing, then the cartwright's fight by the mouse.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesWithoutErrands("mistwood");
        const auto add = [&made](const char* name, const char* title, const char* what, int frames,
                                 Observer seen) {
            made.push_back({{name, title, what, frames}, seen});
        };
        add("cartwright", "the Runaway Wheel",
            "the cartwright's event to start the Runaway Wheel's fight (formation 1542) with Tam in the "
            "party",
            1800, &Playthrough::CartwrightMet);
        add("cartwright-commands", "Tam's commands", "Tam's command list on the button-driven battle windows",
            3600, &Playthrough::CartwrightCommands);
        add("cartwright-techniques", "the Cadence's techniques",
            "the command list's second row to open the Cadence's technique window", 1800,
            &Playthrough::CartwrightTechniques);
        add("cartwright-directions", "the direction entry",
            "the technique's row to take it into the direction entry", 1800,
            &Playthrough::CartwrightDirectionEntry);
        add("cartwright-cadence", "the Cadence struck",
            "the direction entry's finish button to strike the technique", 1800,
            &Playthrough::CartwrightCadenceStruck);
        add("cartwright-spoke", "the Loose Spoke", "the command list's third row to loose the spoke", 3600,
            &Playthrough::CartwrightSpokeLoosed);
        add("cartwright-reels", "the reels spinning", "the command list's fourth row to spin the reels", 3600,
            &Playthrough::CartwrightReelsSpinning);
        add("cartwright-reels-stopped", "the reels stopped", "the three reels' buttons to stop them", 1800,
            &Playthrough::CartwrightReelsStopped);
        add("cartwright-wheel", "the Wheel of Fortune", "the confirm button to decide the stopped reels",
            1800, &Playthrough::CartwrightWheelDecided);
        add("cartwright-won", "the wheel mended", kSideFightWonWaitsFor.data(), 9000,
            &Playthrough::CartwrightWon);
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::CartwrightMet() {
    const BattleUnit* wheel = CartwrightWheel();
    if (wheel == nullptr || !Seen(kCartwrightEventStarted))
        return std::nullopt;
    return fmt::format("in the battle with formation {} from the cartwright's event: {} ({}); {}",
                       kCartwrightFormation, SideUnitName(*wheel), CartwrightHp(wheel),
                       DescribeParty(Party()));
}

std::optional<std::string> Playthrough::CartwrightCommands() {
    const BattleCommandWindow* window = CartwrightWindowIn(BattleCommandWindow::kCommandList);
    if (window == nullptr)
        return std::nullopt;
    return fmt::format("{} on the button-driven battle windows",
                       *PointerHudWindowIn(BattleCommandWindow::kCommandList, kCartwrightTam));
}

std::optional<std::string> Playthrough::CartwrightTechniques() {
    const BattleCommandWindow* window = CartwrightWindowIn(BattleCommandWindow::kTechniqueChoice);
    const MasterRecord* command = window != nullptr ? window->CurrentCommand() : nullptr;
    if (command == nullptr || command->GetId() != kCadenceCommand || !window->techniqueWindow)
        return std::nullopt;
    return fmt::format("{}: the technique window of command {}",
                       *PointerHudWindowIn(BattleCommandWindow::kTechniqueChoice, kCartwrightTam),
                       command->GetId());
}

std::optional<std::string> Playthrough::CartwrightDirectionEntry() {
    const BattleCommandWindow* window = CartwrightWindowIn(BattleCommandWindow::kInputSequence);
    if (window == nullptr || !window->techniqueWindow || window->techniqueWindow->chosenRecords.empty() ||
        window->techniqueWindow->chosenRecords.front() == nullptr ||
        window->techniqueWindow->chosenRecords.front()->GetId() != kCadenceTechnique ||
        !MenuWindowHost::HasInstance() || !MenuWindowHost::Instance()->IsSequenceViewShown())
        return std::nullopt;
    const MenuWindowHost& host = *MenuWindowHost::Instance();
    return fmt::format(
        "{}: technique {} in the direction entry, {} directions to enter (the menu host's "
        "sequence view shown, progress {} of {})",
        *PointerHudWindowIn(BattleCommandWindow::kInputSequence, kCartwrightTam), kCadenceTechnique,
        window->inputSequence.size(), host.GetSequenceProgress(), host.GetSequenceMaximum());
}

std::optional<std::string> Playthrough::CartwrightCadenceStruck() {
    const std::string struck = CartwrightStruck(LinesAfter(CartwrightPlayed(kCadenceCommand)));
    if (CartwrightWheel() == nullptr || struck.empty())
        return std::nullopt;
    return fmt::format(
        "Tam's Cadence played technique {} with the entry complete, the popup showing {}; now {}",
        kCadenceTechnique, struck, CartwrightFoes());
}

std::optional<std::string> Playthrough::CartwrightSpokeLoosed() {
    const std::string struck = CartwrightStruck(LinesAfter(CartwrightPlayed(kSpokeCommand)));
    if (CartwrightWheel() == nullptr || struck.empty())
        return std::nullopt;
    return fmt::format("Tam's Loose Spoke flew at a foe picked at random, the popup showing {}; now {}",
                       struck, CartwrightFoes());
}

std::optional<std::string> Playthrough::CartwrightReelsSpinning() {
    const BattleCommandWindow* window = CartwrightWindowIn(BattleCommandWindow::kReels);
    if (window == nullptr || !window->reelWindow || window->reelWindow->CurrentState() != 1)
        return std::nullopt;
    return fmt::format("{}: the three reels spin, the first one taking the stop",
                       *PointerHudWindowIn(BattleCommandWindow::kReels, kCartwrightTam));
}

std::optional<std::string> Playthrough::CartwrightReelsStopped() {
    const BattleCommandWindow* window = CartwrightWindowIn(BattleCommandWindow::kReels);
    if (window == nullptr || !window->reelWindow ||
        window->reelWindow->CurrentState() != ReelWindow::kAllStopped)
        return std::nullopt;
    const ReelWindow& reels = *window->reelWindow;
    return fmt::format("the three reels stopped on symbols {}, {} and {}", reels.Symbol1(), reels.Symbol2(),
                       reels.Symbol3());
}

std::optional<std::string> Playthrough::CartwrightWheelDecided() {
    const std::string struck = CartwrightStruck(LinesAfter(CartwrightPlayed(kWheelCommand)));
    if (CartwrightWheel() == nullptr || struck.empty())
        return std::nullopt;
    return fmt::format(
        "Tam's Wheel of Fortune decided: no reel rules combine the stop, so the wheel's own "
        "ability {} struck, the popup showing {}; now {}",
        kWheelCommand, struck, CartwrightFoes());
}

std::optional<std::string> Playthrough::CartwrightWon() {
    return SideFightWon(kCartwrightMap, kCartwrightMendedKey);
}

}  // namespace game
