// The old loom on the Lantern Shrine's first floor (a script with the line `stages loom-spirit`): the whole
// road's stages as far as the shrine, then the Loom Spirit's battle, whose slot script weaves one move a
// turn: a battlefield change, a snare, a leap through a member onto another, and a leap that unravels the
// spirit from sight.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "game/app/Playthrough.h"
#include "game/battle/core/BattleManager.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/system/messages/FixedText.h"

namespace game {

namespace {

// The loom's formation (the Loom Spirit), the event that starts it and its return's line.
constexpr std::int32_t kLoomFormation = 820;
constexpr const char* kLoomKey = "enemy.loom.spirit";
constexpr const char* kLoomEventStarted = "Event 'shrine_loom' started";
constexpr const char* kLoomQuietKey = "field.loom.quiet";
constexpr const char* kLoomShrineMap = "lantern_shrine_1f";
// The spirit's moves, in the order its slot script weaves them.
constexpr std::int32_t kLoomWeft = 820;
constexpr std::int32_t kLoomSnare = 821;
constexpr std::int32_t kLoomShuttle = 200;
constexpr std::int32_t kLoomLeap = 822;
// The condition the leap leaves the spirit in: escaped, out of the battle.
constexpr std::int32_t kLoomEscaped = 3;

const BattleUnit* LoomFoe() {
    return Playthrough::SideFoe(kLoomFormation, kLoomKey);
}

std::string LoomHp(const BattleUnit& spirit) {
    const BattleUnitStatus& status = *spirit.GetParameters();
    return fmt::format("{}/{} HP", status.GetCurrentHp(), status.GetMaxHp());
}

// Whether the spirit's view is shown on the battlefield.
bool LoomShown(const BattleUnit& spirit) {
    const auto* view = dynamic_cast<const eng::GameObject*>(spirit.GetView().get());
    return view != nullptr && view->activeSelf();
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::LoomStages() {
    // The whole road as far as the shrine's first floor, then the loom's battle.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("shrine");
        made.push_back({{"loom", "the Loom Spirit",
                         "the old loom's event to start the Loom Spirit's battle (formation 820)", 1800},
                        &Playthrough::LoomMet});
        made.push_back({{"weft", "the weft shift",
                         "the spirit's Weft Shift played as a battlefield change (VariantSixTask)", 3600},
                        &Playthrough::LoomWefted});
        made.push_back({{"snare", "the spindle snare",
                         "the spirit's Spindle Snare thrown on a member (Command611Task)", 3600},
                        &Playthrough::LoomSnared});
        made.push_back({{"shuttle", "the twin shuttle",
                         "the spirit's Twin Shuttle: its leap to a member, who is flung onto the target "
                         "(PartnerLeapTask)",
                         3600},
                        &Playthrough::LoomShuttled});
        made.push_back(
            {{"leap", "the shuttle leap",
              "the spirit's Shuttle Leap, after which it is hidden and has escaped (JumpOutTask)", 3600},
             &Playthrough::LoomLeapt});
        made.push_back({{"loom-won", "the loom still", kSideFightWonWaitsFor, 5400}, &Playthrough::LoomWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::LoomMet() {
    const BattleUnit* spirit = LoomFoe();
    if (spirit == nullptr || !Seen(kLoomEventStarted))
        return std::nullopt;
    return fmt::format("in the battle with formation {} from the old loom's event: {} at {}; {}",
                       kLoomFormation, FixedText::OfKey(kLoomKey), LoomHp(*spirit), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::LoomWefted() {
    const BattleUnit* spirit = LoomFoe();
    if (spirit == nullptr || !Seen(FoePlayed(kLoomWeft, "VariantSixTask")))
        return std::nullopt;
    return fmt::format(
        "the Weft Shift (command {}) played through VariantSixTask; the battle's settings value {}",
        kLoomWeft, BattleManager::Instance().GetSettingsValue());
}

std::optional<std::string> Playthrough::LoomSnared() {
    if (LoomFoe() == nullptr)
        return std::nullopt;
    const std::vector<std::string> struck =
        MembersStruckAfter(FoePlayed(kLoomSnare, "Command611Task"), "Battle: a foe plays command");
    if (struck.empty())
        return std::nullopt;
    return fmt::format("the Spindle Snare (command {}) played through Command611Task: its popup over {}",
                       kLoomSnare, struck.front());
}

std::optional<std::string> Playthrough::LoomShuttled() {
    if (LoomFoe() == nullptr)
        return std::nullopt;
    const std::vector<std::string> struck =
        MembersStruckAfter(FoePlayed(kLoomShuttle, "PartnerLeapTask"), "Battle: a foe plays command");
    if (struck.empty())
        return std::nullopt;
    return fmt::format("the Twin Shuttle (command {}) played through PartnerLeapTask: its popup over {}",
                       kLoomShuttle, struck.front());
}

std::optional<std::string> Playthrough::LoomLeapt() {
    const BattleUnit* spirit = LoomFoe();
    if (spirit == nullptr || LoomShown(*spirit) || !Seen(FoePlayed(kLoomLeap, "JumpOutTask")) ||
        !BattleUtility::UnitHasConditionMatching(spirit, kLoomEscaped))
        return std::nullopt;
    return fmt::format(
        "the Shuttle Leap (command {}) played through JumpOutTask: the spirit is hidden at {} and has "
        "escaped "
        "(condition {})",
        kLoomLeap, LoomHp(*spirit), kLoomEscaped);
}

std::optional<std::string> Playthrough::LoomWon() {
    return SideFightWon(kLoomShrineMap, kLoomQuietKey);
}

}  // namespace game
