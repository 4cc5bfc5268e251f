// The trickster spirits' side fight on the Lantern Shrine's first floor (a script with the line
// `stages shrine-trickster`): the stages of a new game out to the shrine's first floor, then the walk to the
// spirits' niche and their battle, the Giddy Sprite, the Kindly Wisp and the Mimic Imp. The party learns to
// read their minds: the sprite spins itself giddy and from then on strikes at whoever it happens to face,
// the wisp's glow reaches its friends as a kindness from their own side rather than as a blow, and the
// party's blows land in the giddy sprite's mind all the same.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/battle/ai/EnemyAiController.h"
#include "game/battle/ai/EnemyBehaviour.h"
#include "game/battle/ai/RandomAttackBehaviour.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

namespace {

// The spirits' formation (the sprite on slot 1, the wisp on slot 2, the imp on slot 3), their name keys, the
// event that starts it and its return's line.
constexpr std::int32_t kTricksterFormation = 1890;
constexpr const char* kTricksterSpriteKey = "enemy.trickster.sprite";
constexpr const char* kTricksterWispKey = "enemy.trickster.wisp";
constexpr const char* kTricksterImpKey = "enemy.trickster.imp";
constexpr const char* kTricksterEventStarted = "Event 'shrine_trickster' started";
constexpr const char* kTricksterSettledKey = "field.trickster.settled";
constexpr const char* kTricksterShrineMap = "lantern_shrine_1f";
// The giddiness the battle event puts on the sprite (condition record 1890, condition id 410) and its line.
constexpr std::int32_t kTricksterGiddyRecord = 1890;
constexpr std::int32_t kTricksterGiddyCondition = 410;
constexpr const char* kTricksterSpinKey = "battle.trickster.spin";
// The wisp's Kindly Glow (a heal from the spirits' own side that draws no answer to a blow) and the result
// code a heal leaves (recovery).
constexpr std::int32_t kTricksterKindlyGlow = 1890;
constexpr std::int32_t kTricksterRecoveryCode = 4;
// The imp's Mimic Feint at the sprite, a blow that never lands, and the result code of a miss.
constexpr std::int32_t kTricksterMimicFeint = 1892;
constexpr std::int32_t kTricksterMissCode = 2;
// The party's plain blow (ability 14, Attack).
constexpr std::int32_t kTricksterAttack = 14;

const EnemyAiController* TricksterMind(const BattleUnit& unit) {
    return dynamic_cast<const EnemyAiController*>(unit.GetController());
}

// The name of the behaviour that chooses for the foe.
std::string TricksterBehaviourName(const BattleUnit& unit) {
    const EnemyAiController* mind = TricksterMind(unit);
    const AiBehaviourBase* behaviour = mind == nullptr ? nullptr : mind->GetBehaviour();
    if (dynamic_cast<const RandomAttackBehaviour*>(behaviour) != nullptr)
        return "the random-attack behaviour";
    if (dynamic_cast<const EnemyBehaviour*>(behaviour) != nullptr)
        return "the foe's own behaviour";
    return behaviour == nullptr ? "no behaviour" : "another behaviour";
}

bool TricksterGiddyHeld(const BattleUnit& sprite) {
    const BattleUnitStatus* status = sprite.GetParameters();
    return status != nullptr && BattleUtility::HasConditionRecordId(*status, kTricksterGiddyRecord) &&
           BattleUtility::HasCondition(status->Conditions(), kTricksterGiddyCondition);
}

bool TricksterRandomAttacker(const BattleUnit& unit) {
    const EnemyAiController* mind = TricksterMind(unit);
    return mind != nullptr && dynamic_cast<const RandomAttackBehaviour*>(mind->GetBehaviour()) != nullptr;
}

// What the foe's mind holds of the glow once it has reached it as its own side's command: the command, the
// result code and the blows counted, or nothing before.
std::optional<std::string> TricksterGlowHeld(const BattleUnit& unit) {
    const EnemyAiController* mind = TricksterMind(unit);
    if (mind == nullptr || mind->GetRecentAbilityId() != kTricksterKindlyGlow ||
        mind->GetRecentResultCode() != kTricksterRecoveryCode)
        return std::nullopt;
    return fmt::format("{} took command {} with result code {} ({} blow(s) counted, {})",
                       Playthrough::SideUnitName(unit), kTricksterKindlyGlow, mind->GetRecentResultCode(),
                       mind->GetHitCount(), TricksterBehaviourName(unit));
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::TricksterStages() {
    // A new game out to the shrine as shrine_vigil.txt walks it, then the walk to the niche and its battle.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = ShrineWalkStages();
        made.push_back({{"trickster", "the trickster spirits",
                         "the walk to the niche below its tile (11, 1) and its event to start the spirits' "
                         "battle (formation 1890)",
                         1800},
                        &Playthrough::TricksterMet});
        made.push_back({{"trickster-giddy", "the giddy sprite",
                         "the sprite spun giddy (record 1890, condition 410), its mind handed to the "
                         "random-attack behaviour",
                         1800},
                        &Playthrough::TricksterGiddy});
        made.push_back({{"trickster-glow", "the kindly glow",
                         "the wisp's Kindly Glow (command 1890) reaching the sprite's and the imp's minds as "
                         "their own side's command, counted as no blow",
                         1800},
                        &Playthrough::TricksterGlowed});
        made.push_back({{"trickster-feint", "the mimic's feint",
                         "the imp's Mimic Feint (command 1892) missing the sprite, its mind taking it as a "
                         "miss from the imp",
                         1800},
                        &Playthrough::TricksterFeinted});
        made.push_back({{"trickster-lash", "the sprite's random strike",
                         "the giddy sprite striking a member with a plain attack it did not choose", 3600},
                        &Playthrough::TricksterLashed});
        made.push_back({{"trickster-struck", "the blow in the sprite's mind",
                         "a member's blow on the giddy sprite recorded by its mind: the command, the striker "
                         "and whether it landed",
                         3600},
                        &Playthrough::TricksterStruck});
        made.push_back({{"trickster-won", "the spirits back in their niche", kSideFightWonWaitsFor, 5400},
                        &Playthrough::TricksterWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::TricksterMet() {
    const BattleUnit* sprite = SideFoe(kTricksterFormation, kTricksterSpriteKey);
    const BattleUnit* wisp = SideFoe(kTricksterFormation, kTricksterWispKey);
    const BattleUnit* imp = SideFoe(kTricksterFormation, kTricksterImpKey);
    if (sprite == nullptr || wisp == nullptr || imp == nullptr || !Seen(kTricksterEventStarted))
        return std::nullopt;
    tricksterSpriteGlow_.clear();
    tricksterImpGlow_.clear();
    return fmt::format(
        "in the battle with formation {} from the niche's event: {}, {} and {}, each chosen for "
        "by {}; {}",
        kTricksterFormation, SideUnitName(*sprite), SideUnitName(*wisp), SideUnitName(*imp),
        TricksterBehaviourName(*sprite), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::TricksterGiddy() {
    const BattleUnit* sprite = SideFoe(kTricksterFormation, kTricksterSpriteKey);
    const std::string line = ShownText(kTricksterSpinKey);
    if (sprite == nullptr || line.empty() || !TricksterGiddyHeld(*sprite) ||
        !TricksterRandomAttacker(*sprite))
        return std::nullopt;
    const auto* behaviour =
        dynamic_cast<const RandomAttackBehaviour*>(TricksterMind(*sprite)->GetBehaviour());
    return fmt::format("\"{}\"; {} holds record {} (condition {}) and is chosen for by {} (a foe's: {})",
                       line, SideUnitName(*sprite), kTricksterGiddyRecord, kTricksterGiddyCondition,
                       TricksterBehaviourName(*sprite), behaviour->IsPartySide() ? "no" : "yes");
}

std::optional<std::string> Playthrough::TricksterGlowed() {
    const BattleUnit* sprite = SideFoe(kTricksterFormation, kTricksterSpriteKey);
    const BattleUnit* imp = SideFoe(kTricksterFormation, kTricksterImpKey);
    if (sprite == nullptr || imp == nullptr)
        return std::nullopt;
    // Each mind is read as the glow reaches it: a blow of the party's may follow and take its place.
    if (tricksterSpriteGlow_.empty())
        if (const std::optional<std::string> held = TricksterGlowHeld(*sprite))
            tricksterSpriteGlow_ = *held;
    if (tricksterImpGlow_.empty())
        if (const std::optional<std::string> held = TricksterGlowHeld(*imp))
            tricksterImpGlow_ = *held;
    if (tricksterSpriteGlow_.empty() || tricksterImpGlow_.empty())
        return std::nullopt;
    return fmt::format("the Kindly Glow reached both minds as their own side's command: {}; {}",
                       tricksterSpriteGlow_, tricksterImpGlow_);
}

std::optional<std::string> Playthrough::TricksterFeinted() {
    const BattleUnit* sprite = SideFoe(kTricksterFormation, kTricksterSpriteKey);
    const BattleUnit* imp = SideFoe(kTricksterFormation, kTricksterImpKey);
    if (sprite == nullptr || imp == nullptr || !TricksterRandomAttacker(*sprite))
        return std::nullopt;
    // Only the miss answer records a blow that did not land: the feint's command, code 2 seen and the imp as
    // the one who struck.
    const EnemyAiController* mind = TricksterMind(*sprite);
    if (mind->GetRecentAbilityId() != kTricksterMimicFeint ||
        mind->GetRecentResultCode() != kTricksterMissCode || !mind->IsResult2Seen() ||
        mind->GetRecentAttacker() != imp)
        return std::nullopt;
    return fmt::format(
        "{}'s mind holds command {} from {} as a miss (result code {}, {} blow(s) counted, {}), "
        "still chosen for by {}",
        SideUnitName(*sprite), kTricksterMimicFeint, SideUnitName(*imp), mind->GetRecentResultCode(),
        mind->GetHitCount(), mind->IsLanded() ? "landed" : "not landed", TricksterBehaviourName(*sprite));
}

std::optional<std::string> Playthrough::TricksterLashed() {
    const BattleUnit* sprite = SideFoe(kTricksterFormation, kTricksterSpriteKey);
    if (sprite == nullptr || !TricksterRandomAttacker(*sprite))
        return std::nullopt;
    const BattleAction* action = BattleManager::Instance().GetActionQueue().GetCurrentAction();
    if (action == nullptr || action->actor != sprite || action->targets.size() != 1 ||
        action->targets.front() == nullptr || !action->targets.front()->IsPartyUnit())
        return std::nullopt;
    const MasterRecord* command = action->GetFirstCommand();
    return fmt::format(
        "{}, giddy, strikes {} with command {} (a plain attack its random-attack behaviour "
        "ordered)",
        SideUnitName(*sprite), SideUnitName(*action->targets.front()),
        command == nullptr ? 0 : command->GetId());
}

std::optional<std::string> Playthrough::TricksterStruck() {
    const BattleUnit* sprite = SideFoe(kTricksterFormation, kTricksterSpriteKey);
    if (sprite == nullptr || !TricksterRandomAttacker(*sprite))
        return std::nullopt;
    const EnemyAiController* mind = TricksterMind(*sprite);
    const BattleUnit* striker = mind->GetRecentAttacker();
    if (mind->GetHitCount() < 1 || striker == nullptr || !striker->IsPartyUnit() ||
        mind->GetRecentAbilityId() != kTricksterAttack)
        return std::nullopt;
    return fmt::format(
        "{}'s mind holds {} blow(s), the last command {} from {} ({}, result code {}), still "
        "chosen for by {}",
        SideUnitName(*sprite), mind->GetHitCount(), mind->GetRecentAbilityId(), SideUnitName(*striker),
        mind->IsLanded() ? "landed" : "not landed", mind->GetRecentResultCode(),
        TricksterBehaviourName(*sprite));
}

std::optional<std::string> Playthrough::TricksterWon() {
    return SideFightWon(kTricksterShrineMap, kTricksterSettledKey);
}

}  // namespace game
