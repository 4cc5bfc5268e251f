// The side fight in the Lantern Shrine's corner alcove (a script with the line `stages ember-idol`): the
// stages of a new game out to the shrine's first floor, then the Ember Idol's battle, each of its stages with
// its detector.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "game/app/Playthrough.h"
#include "game/battle/ai/AiController.h"
#include "game/battle/ai/RandomAttackBehaviour.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/windows/UnitDisplay.h"
#include "game/data/master/ConditionRecord.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/messages/FixedText.h"

namespace game {

namespace {

// The alcove's formation (the Ember Idol alone), the event that starts it and its return's line.
constexpr std::int32_t kIdolFormation = 340;
constexpr const char* kIdolKey = "enemy.idol.ember_idol";
constexpr const char* kIdolEventStarted = "Event 'shrine_idol' started";
constexpr const char* kCooledKey = "field.idol.cooled";
// The idol's Lamp Trance on a member: the condition that hands its turns to random attacks.
constexpr std::int32_t kEntranced = 410;
// The battle menu's Attack, which the play's decides order.
constexpr std::int32_t kMenuAttack = 11;
// The Lantern Shrine's first floor.
constexpr const char* kIdolShrineMap = "lantern_shrine_1f";

const BattleUnit* IdolUnit() {
    return Playthrough::SideFoe(kIdolFormation, kIdolKey);
}

bool Holds(const BattleUnit& unit, std::int32_t condition) {
    return unit.GetParameters() != nullptr &&
           BattleUtility::HasCondition(unit.GetParameters()->Conditions(), condition);
}

// The party unit of the idol's battle that holds `condition`, or null.
BattleUnit* MemberHolding(std::int32_t condition) {
    if (IdolUnit() == nullptr)
        return nullptr;
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (unit != nullptr && Holds(*unit, condition))
            return unit;
    return nullptr;
}

// The unit's current action behaviour, or null.
const AiBehaviourBase* BehaviourOf(const BattleUnit& unit) {
    const auto* controller = dynamic_cast<const AiController*>(unit.GetController());
    return controller == nullptr ? nullptr : controller->GetBehaviour();
}

// The condition's name as the battle's status rows show it (its text 0).
std::string ConditionName(const BattleUnit& unit, std::int32_t condition) {
    if (unit.GetParameters() != nullptr)
        for (const ConditionRecord* record : unit.GetParameters()->Conditions())
            if (record != nullptr && record->GetConditionId() == condition)
                return FixedText::OfKey(record->GetString0());
    return {};
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::IdolStages() {
    // A new game out to the shrine as the road's walk plays it, then the alcove.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = ShrineWalkStages();
        const std::vector<RoadStage> alcove = {
            {{"idol", "the Ember Idol", "the alcove's event to start the Ember Idol's battle (formation 340)",
              1800},
             &Playthrough::IdolMet},
            {{"entranced", "entranced", "a member's turns handed to random attacks by the idol's Lamp Trance",
              3600},
             &Playthrough::MemberEntranced},
            {{"own-orders", "its own orders",
              "the entranced member ordering an attack without its command menu", 1800},
             &Playthrough::EntrancedOrders},
            {{"trance-over", "the trance over",
              "the trance worn off the member, which orders from its command menu again", 3600},
             &Playthrough::TranceWornOff},
            {{"idol-won", "the alcove dark", kSideFightWonWaitsFor, 5400}, &Playthrough::IdolWon},
        };
        made.insert(made.end(), alcove.begin(), alcove.end());
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::IdolMet() {
    const BattleUnit* idol = IdolUnit();
    if (idol == nullptr || !Seen(kIdolEventStarted))
        return std::nullopt;
    entrancedMember_.clear();
    tranceEndFrame_ = 0;
    const BattleUnitStatus& status = *idol->GetParameters();
    return fmt::format(
        "in the battle with formation {} from the alcove's event ({} foe): {} (slot {}) at {}/{} HP; {}",
        kIdolFormation, BattleManager::Instance().GetEnemyUnits().size(), Playthrough::SideUnitName(*idol),
        idol->GetSlotIndex(), status.GetCurrentHp(), status.GetMaxHp(), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::MemberEntranced() {
    const BattleUnit* member = MemberHolding(kEntranced);
    if (member == nullptr || dynamic_cast<const RandomAttackBehaviour*>(BehaviourOf(*member)) == nullptr)
        return std::nullopt;
    entrancedMember_ = Playthrough::SideUnitName(*member);
    return fmt::format(
        "{} is {} (condition {}): its turns are handed to random attacks (RandomAttackBehaviour)",
        entrancedMember_, ConditionName(*member, kEntranced), kEntranced);
}

std::optional<std::string> Playthrough::EntrancedOrders() {
    // The member's own order while it holds the trance, with no command menu opened for it.
    const BattleUnit* member = MemberHolding(kEntranced);
    if (member == nullptr || Playthrough::SideUnitName(*member) != entrancedMember_ ||
        !Seen(fmt::format("Battle: {} orders command", entrancedMember_)) ||
        Seen(fmt::format("the command menu opens for {}", entrancedMember_)))
        return std::nullopt;
    return fmt::format("{} ordered an attack of its own, no command menu opened for it", entrancedMember_);
}

std::optional<std::string> Playthrough::TranceWornOff() {
    // The trance's ten seconds over: the condition gone, the member's own choosing back, and an order of its
    // own through its command menu (Attack, command 11) after that.
    const BattleUnit* idol = IdolUnit();
    if (idol == nullptr || entrancedMember_.empty())
        return std::nullopt;
    const BattleUnit* member = nullptr;
    for (const BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (unit != nullptr && Playthrough::SideUnitName(*unit) == entrancedMember_)
            member = unit;
    if (member == nullptr || Holds(*member, kEntranced) ||
        dynamic_cast<const RandomAttackBehaviour*>(BehaviourOf(*member)) != nullptr)
        return std::nullopt;
    if (tranceEndFrame_ == 0)
        tranceEndFrame_ = eng::Time::frameCount();
    const std::string ordered = fmt::format("Battle: {} orders command {}", entrancedMember_, kMenuAttack);
    for (const auto& [frame, line] : lines_)
        if (frame >= tranceEndFrame_ && line.find(ordered) != std::string::npos)
            return fmt::format(
                "the trance worn off {}: its own choosing back, it orders Attack (command {}) from "
                "its menu; {} at {}/{} HP",
                entrancedMember_, kMenuAttack, Playthrough::SideUnitName(*idol),
                idol->GetParameters()->GetCurrentHp(), idol->GetParameters()->GetMaxHp());
    return std::nullopt;
}

std::optional<std::string> Playthrough::IdolWon() {
    return SideFightWon(kIdolShrineMap, kCooledKey);
}

}  // namespace game
