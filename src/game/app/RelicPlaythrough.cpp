// The relic collector's practice bout in Emberford (a script with the line `stages relic-bout`): the stages
// of a new game as far as the town, then the Bellwarden's battle, each of its stages with its detector.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/battle/apply/RowChangeResultApplier.h"
#include "game/battle/core/BattleCommandFlow.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/windows/UnitDisplay.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/system/messages/FixedText.h"
#include "game/system/sound/SoundManager.h"

namespace game {

namespace {

// The collector's formation (the Bellwarden alone), the event that starts it and its return's line.
constexpr std::int32_t kRelicFormation = 480;
constexpr const char* kRelicEventStarted = "Event 'emberford_relic' started";
constexpr const char* kRelicQuietKey = "field.relic.quiet";
// The Bellwarden's commands: Toll (the music change to music 73 on channel 1), Tremor (the row change),
// Echo Toll (its echo, command 485, handed to the battle at once) and Awaken.
constexpr std::int32_t kToll = 480;
constexpr std::int32_t kTolledMusic = 73;
constexpr std::int32_t kTolledChannel = 1;
constexpr std::int32_t kTremor = 481;
constexpr std::int32_t kEchoToll = 483;
constexpr std::int32_t kEcho = 485;
// Awaken (the transform into monster 481, whose own slot script swings Clapper).
constexpr std::int32_t kAwaken = 482;
constexpr std::int32_t kWakened = 481;
constexpr std::int32_t kClapper = 484;
constexpr const char* kWakenedKey = "enemy.relic.wakened";
// Emberford.
constexpr const char* kRelicTownMap = "emberford";

bool InRelicBout() {
    const BattleManager& battle = BattleManager::Instance();
    return !battle.GetPartyUnits().empty() && battle.GetFormationId() == kRelicFormation;
}

// A member's row as the row change reads and flips it.
std::int32_t RelicRow(const BattleUnit& unit) {
    return unit.GetCharacter() == nullptr ? 0 : RowChangeResultApplier::RowOf(*unit.GetCharacter());
}

// Each party unit with its name and the value `of` reads.
template <typename Read>
std::vector<std::pair<std::string, std::int32_t>> RelicPartyValues(Read of) {
    std::vector<std::pair<std::string, std::int32_t>> values;
    for (const BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (unit != nullptr && unit->GetParameters() != nullptr)
            values.emplace_back(BattleCommandFlow::DescribeUnit(unit), of(*unit));
    return values;
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::RelicStages() {
    // A new game as the playthrough starts it, then the collector below the town's east lookout.
    static const std::vector<RoadStage> stages = {
        {PlaythroughStage::Named("boot"), &Playthrough::Booted},
        {PlaythroughStage::Named("title"), &Playthrough::TitleShown},
        {PlaythroughStage::Named("new-game"), &Playthrough::NewGameEntered},
        {PlaythroughStage::Named("opening"), &Playthrough::OpeningPartyFormed},
        {{"relic", "the Bellwarden",
          "the relic collector's event to start the Bellwarden's bout (formation 480)", 1800},
         &Playthrough::RelicMet},
        {{"toll", "the toll", "the Bellwarden's Toll to change the battle's music", 3600},
         &Playthrough::RelicTolled},
        {{"tremor", "the tremor", "the Bellwarden's Tremor to flip the row of the member it shakes", 3600},
         &Playthrough::RelicRowsFlipped},
        {{"echo", "the echo", "the Bellwarden's Echo Toll to hand its echo to the battle at once", 3600},
         &Playthrough::RelicEchoed},
        {{"awakened", "the awakening",
          "the Bellwarden's Awaken to turn it into the Wakened Bellwarden, whose own script then acts", 3600},
         &Playthrough::RelicAwakened},
        {{"relic-won", "the relic quiet",
          "the bout won, its result window closed and the return event's line shown on the field", 5400},
         &Playthrough::RelicWon},
    };
    return stages;
}

std::optional<std::string> Playthrough::RelicMet() {
    if (!InRelicBout() || !Seen(kRelicEventStarted))
        return std::nullopt;
    const BattleManager& battle = BattleManager::Instance();
    const BattleUnit* relic = battle.GetEnemyUnits().empty() ? nullptr : battle.GetEnemyUnits().front();
    if (relic == nullptr || relic->GetParameters() == nullptr)
        return std::nullopt;
    relicRows_ = RelicPartyValues(RelicRow);
    std::string rows;
    for (const auto& [name, row] : relicRows_)
        rows += fmt::format("{}{} row {}", rows.empty() ? "" : ", ", name, row);
    return fmt::format("in the battle with formation {} from the collector's event: {} at {}/{} HP; {}",
                       kRelicFormation, Playthrough::SideUnitName(*relic),
                       relic->GetParameters()->GetCurrentHp(), relic->GetParameters()->GetMaxHp(), rows);
}

std::optional<std::string> Playthrough::RelicTolled() {
    const eng::Ref<SoundManager>& sound = SoundManager::Instance();
    if (!InRelicBout() || !sound || !Seen(fmt::format("plays command {}", kToll)) ||
        sound->GetMusicChannelSoundId(kTolledChannel) != kTolledMusic)
        return std::nullopt;
    return fmt::format("Toll (command {}) changed the battle's music: music {} on channel {}", kToll,
                       kTolledMusic, kTolledChannel);
}

std::optional<std::string> Playthrough::RelicRowsFlipped() {
    // Tremor plays while Toll's music change waits its second, so its line may come before the stage before.
    if (!InRelicBout())
        return std::nullopt;
    // The member it shook has the other row now (1 and 2 trade places); the rest keep theirs.
    const auto rows = RelicPartyValues(RelicRow);
    std::string flipped;
    for (const auto& [name, row] : rows)
        for (const auto& [oldName, oldRow] : relicRows_)
            if (oldName == name && oldRow != row) {
                if (row != 3 - oldRow) {
                    Stop(fmt::format("failed: Tremor moved {} from row {} to row {}", name, oldRow, row));
                    return std::nullopt;
                }
                flipped += fmt::format("{}{} row {} -> {}", flipped.empty() ? "" : ", ", name, oldRow, row);
            }
    if (flipped.empty())
        return std::nullopt;
    return fmt::format("Tremor (command {}) flipped the row of the member it shook: {}", kTremor, flipped);
}

std::optional<std::string> Playthrough::RelicEchoed() {
    // Echo Toll's line, then its echo's: a command no turn of the Bellwarden chooses, so only the immediate
    // command hands it to the battle.
    const std::string echoToll = fmt::format("a foe plays command {} through", kEchoToll);
    const std::string echo = fmt::format("a foe plays command {} through", kEcho);
    bool tolled = false;
    for (const auto& [frame, line] : lines_) {
        if (frame < stageFrame_)
            continue;
        if (line.find(echoToll) != std::string::npos)
            tolled = true;
        else if (tolled && line.find(echo) != std::string::npos)
            return fmt::format(
                "Echo Toll (command {}) handed its echo (command {}) to the battle at once, "
                "and the echo played",
                kEchoToll, kEcho);
    }
    return std::nullopt;
}

std::optional<std::string> Playthrough::RelicAwakened() {
    if (!InRelicBout() || !Seen(fmt::format("a foe plays command {} through", kAwaken)) ||
        !Seen(fmt::format("a foe plays command {} through", kClapper)))
        return std::nullopt;
    const std::vector<BattleUnit*> foes = BattleManager::Instance().GetEnemyUnits();
    const BattleUnit* foe = foes.empty() ? nullptr : foes.front();
    if (foe == nullptr || foe->GetParameters() == nullptr || foe->GetUnitRecord() == nullptr ||
        UnitDisplay::GetDisplayName(foe) != kWakenedKey)
        return std::nullopt;
    const BattleUnitStatus& status = *foe->GetParameters();
    if (foe->GetUnitRecord()->GetId() != kWakened || status.GetCurrentHp() >= status.GetMaxHp()) {
        Stop(
            fmt::format("failed: Awaken left monster {} at {}/{} HP (monster {} with the HP it had left was "
                        "awaited)",
                        foe->GetUnitRecord()->GetId(), status.GetCurrentHp(), status.GetMaxHp(), kWakened));
        return std::nullopt;
    }
    return fmt::format(
        "Awaken (command {}) turned the Bellwarden into the {} (monster {}) at {}/{} HP, the HP "
        "it had left; its own script swings Clapper (command {})",
        kAwaken, Playthrough::SideUnitName(*foe), kWakened, status.GetCurrentHp(), status.GetMaxHp(),
        kClapper);
}

std::optional<std::string> Playthrough::RelicWon() {
    return SideFightWon(kRelicTownMap, kRelicQuietKey);
}

}  // namespace game
