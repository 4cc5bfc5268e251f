// The shrine keeper's evening rites on the Lantern Shrine's first floor (a script with the line
// `stages shrine-keeper`): the stages of a new game out to the shrine's first floor, then the keeper beside
// the entrance. Her welcome is shown in full and put away by her event itself; the rite's words wait until
// the player closes them; she writes the party's visit into the shrine's book (the game saved into the
// special slot A) and her blessing goes on by itself as her event ends.
#include <cstdint>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/state/save/SaveManager.h"
#include "game/ui/message/MessageWindowPresenter.h"

namespace game {

namespace {

constexpr const char* kKeeperEvent = "shrine_keeper";
constexpr const char* kKeeperWelcomeKey = "field.keeper.welcome";
constexpr const char* kKeeperRiteKey = "field.keeper.rite";
constexpr const char* kKeeperBlessingKey = "field.keeper.blessing";
// Where the party meets her: the shrine's entrance (8, 4), facing right at her tile (9, 4).
constexpr std::int32_t kKeeperShrineMap = 3;
constexpr std::int32_t kKeeperX = 8;
constexpr std::int32_t kKeeperY = 4;
constexpr std::int32_t kKeeperFacingRight = 2;

bool KeeperSlotUsed() {
    const auto& index = SaveManager::Instance().GetIndex();
    const auto found = index.find(SaveManager::kSpecialSlotA);
    return found != index.end() && found->second;
}

// Whether a message window is open with its text shown in full, waiting to be closed.
bool KeeperWindowWaits() {
    const MessageWindowPresenter& presenter = MessageWindowPresenter::Instance();
    return presenter.IsOpen() && presenter.IsInState8();
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::KeeperStages() {
    // A new game out to the shrine as shrine_vigil.txt walks it, then the keeper's rites.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = ShrineWalkStages();
        made.push_back({{"keeper", "the shrine keeper",
                         "the keeper's event started from (8, 4) facing her and her welcome shown", 1800},
                        &Playthrough::KeeperWelcomed});
        made.push_back(
            {{"keeper-rite", "the rite's words",
              "the welcome put away by her event and the rite's words shown in full, waiting for the "
              "player to close them",
              1800},
             &Playthrough::KeeperRiteShown});
        made.push_back(
            {{"keeper-saved", "the shrine's book",
              "the rite's words closed by the player and the visit saved into the special slot A", 1800},
             &Playthrough::KeeperSaved});
        made.push_back(
            {{"keeper-blessed", "the keeper's blessing",
              "her blessing shown, going on by itself, and her event over with the field idle", 1800},
             &Playthrough::KeeperBlessed});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::KeeperWelcomed() {
    const std::optional<std::string> spot =
        SpotReached(kKeeperShrineMap, kKeeperX, kKeeperY, kKeeperFacingRight);
    if (!spot || !Seen(fmt::format("Event '{}' started", kKeeperEvent)) ||
        ShownText(kKeeperWelcomeKey).empty() || !MessageWindowPresenter::Instance().IsOpen())
        return std::nullopt;
    keeperWelcomeClosed_ = false;
    keeperSlotUsedBefore_ = KeeperSlotUsed();
    return fmt::format("the keeper's event started at {}: \"{}\" shown; the special slot {} {}", *spot,
                       ShownText(kKeeperWelcomeKey), SaveManager::kSpecialSlotA,
                       keeperSlotUsedBefore_ ? "already in use" : "unused");
}

std::optional<std::string> Playthrough::KeeperRiteShown() {
    // Her event closes the welcome itself: the window is seen shut before the rite's words open.
    if (!MessageWindowPresenter::Instance().IsOpen() && ShownText(kKeeperRiteKey).empty())
        keeperWelcomeClosed_ = true;
    if (ShownText(kKeeperRiteKey).empty() || !KeeperWindowWaits())
        return std::nullopt;
    if (!keeperWelcomeClosed_) {
        Stop("failed: the rite's words opened over the keeper's welcome, which her event never closed");
        return std::nullopt;
    }
    return fmt::format(
        "the welcome closed by her event, then \"{}\" shown in full and waiting for the player",
        ShownText(kKeeperRiteKey));
}

std::optional<std::string> Playthrough::KeeperSaved() {
    if (MessageWindowPresenter::Instance().IsOpen() && ShownText(kKeeperBlessingKey).empty())
        return std::nullopt;
    if (!KeeperSlotUsed())
        return std::nullopt;
    return fmt::format(
        "the rite's words closed by the player; the visit saved into the special slot {} (in use "
        "{} -> yes); {}",
        SaveManager::kSpecialSlotA, keeperSlotUsedBefore_ ? "yes" : "no", DescribeParty(Party()));
}

std::optional<std::string> Playthrough::KeeperBlessed() {
    if (ShownText(kKeeperBlessingKey).empty() || !Seen(fmt::format("Event '{}' ended", kKeeperEvent)) ||
        MessageWindowPresenter::Instance().IsOpen())
        return std::nullopt;
    const std::optional<std::string> spot =
        SpotReached(kKeeperShrineMap, kKeeperX, kKeeperY, kKeeperFacingRight);
    if (!spot)
        return std::nullopt;
    return fmt::format("\"{}\" went on by itself and her event ended; the party at {}",
                       ShownText(kKeeperBlessingKey), *spot);
}

}  // namespace game
