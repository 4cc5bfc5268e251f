// The echo bell on the Lantern Shrine's first floor (a script with the line `stages echo-bell`): the whole
// road's stages as far as the shrine, then the Shrine Echo's battle, whose battle event tells a small story
// beside the fight: the camera shake, a music cue, the stone it lays on a member and lifts again, and the
// party faded out and in.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/battle/core/BattleManager.h"
#include "game/data/rules/ShakeController.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/messages/FixedText.h"
#include "game/system/sound/SoundManager.h"

namespace game {

namespace {

// The bell's formation (the Shrine Echo), the event that starts it and its return's line.
constexpr std::int32_t kEchoFormation = 600;
constexpr const char* kEchoKey = "enemy.saga.echo";
constexpr const char* kEchoEventStarted = "Event 'shrine_echo' started";
constexpr const char* kHumKey = "battle.saga.hum";
constexpr const char* kFadeKey = "battle.saga.fade";
constexpr const char* kStillKey = "battle.saga.still";
constexpr const char* kEchoQuietKey = "field.saga.quiet";
// The hum's condition (the stone, condition id 11), which the battle event adds to the member on party slot 1
// and lifts again.
constexpr std::int32_t kHumCondition = 11;
constexpr std::int32_t kHumSlot = 1;
// The music cue's channel and music.
constexpr std::int32_t kCueChannel = 1;
constexpr std::int32_t kCueMusic = 68;
constexpr const char* kEchoShrineMap = "lantern_shrine_1f";

// The Shrine Echo in the bell's battle, or null outside it.
const BattleUnit* EchoFoe() {
    return Playthrough::SideFoe(kEchoFormation, kEchoKey);
}

// The party's unit on the hum's slot in the bell's battle, or null.
const BattleUnit* HumMember() {
    for (const BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (unit != nullptr && unit->GetSlotIndex() == kHumSlot)
            return unit;
    return nullptr;
}

std::string HumMemberName() {
    const BattleUnit* unit = HumMember();
    const OwnedCharacter* character = unit == nullptr ? nullptr : unit->GetCharacter();
    return character == nullptr ? std::string() : character->GetName();
}

bool Shaking() {
    return ShakeController::HasInstance() &&
           ShakeController::Instance()->CurrentState() == ShakeController::kShaking;
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::EchoStages() {
    // The whole road as far as the shrine's first floor, then the echo bell's battle.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("shrine");
        made.push_back({{"echo", "the Shrine Echo",
                         "the echo bell's event to start the Shrine Echo's battle (formation 600)", 1800},
                        &Playthrough::EchoMet});
        made.push_back(
            {{"trembled", "the stage trembling",
              "the battle event to shake the stage and turn the member on party slot 1 to stone", 1800},
             &Playthrough::EchoTrembled});
        made.push_back({{"faded", "the party faded",
                         "the battle event to fade the party out into the echo and in again", 1800},
                        &Playthrough::EchoFaded});
        made.push_back(
            {{"stilled", "the stage still", "the battle event to stop the shake and lift the stone", 1800},
             &Playthrough::EchoStilled});
        made.push_back({{"cue", "the music cue",
                         "the music cue to bring the lantern music (68) onto music channel 1", 1800},
                        &Playthrough::EchoCued});
        made.push_back({{"echo-won", "the bell silent", kSideFightWonWaitsFor, 5400}, &Playthrough::EchoWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::EchoMet() {
    const BattleUnit* echo = EchoFoe();
    if (echo == nullptr || !Seen(kEchoEventStarted))
        return std::nullopt;
    const BattleUnitStatus& status = *echo->GetParameters();
    return fmt::format("in the battle with formation {} from the echo bell's event: {} at {}/{} HP; {}",
                       kEchoFormation, FixedText::OfKey(kEchoKey), status.GetCurrentHp(), status.GetMaxHp(),
                       DescribeParty(Party()));
}

std::optional<std::string> Playthrough::EchoTrembled() {
    const BattleUnit* first = HumMember();
    if (EchoFoe() == nullptr || first == nullptr || !Shaking() ||
        !BattleUtility::UnitHasConditionMatching(first, kHumCondition) || ShownText(kHumKey).empty())
        return std::nullopt;
    return fmt::format(
        "the stage trembles (the camera shake runs); the hum \"{}\" turned {} to stone (condition {})",
        ShownText(kHumKey), HumMemberName(), kHumCondition);
}

std::optional<std::string> Playthrough::EchoFaded() {
    if (EchoFoe() == nullptr || ShownText(kFadeKey).empty())
        return std::nullopt;
    return fmt::format("the party faded out and in: \"{}\"", ShownText(kFadeKey));
}

std::optional<std::string> Playthrough::EchoStilled() {
    const BattleUnit* first = HumMember();
    if (EchoFoe() == nullptr || first == nullptr || Shaking() ||
        BattleUtility::UnitHasConditionMatching(first, kHumCondition) || ShownText(kStillKey).empty())
        return std::nullopt;
    return fmt::format("the stage is still (no camera shake) and {} is stone (condition {}) no more: \"{}\"",
                       HumMemberName(), kHumCondition, ShownText(kStillKey));
}

std::optional<std::string> Playthrough::EchoCued() {
    if (EchoFoe() == nullptr || !SoundManager::HasInstance() ||
        SoundManager::Instance()->GetMusicChannelSoundId(kCueChannel) != kCueMusic)
        return std::nullopt;
    return fmt::format("the music cue plays music {} on music channel {}", kCueMusic, kCueChannel);
}

std::optional<std::string> Playthrough::EchoWon() {
    return SideFightWon(kEchoShrineMap, kEchoQuietKey);
}

}  // namespace game
