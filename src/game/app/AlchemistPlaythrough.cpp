// The Ember Alchemist's side fight on the Lantern Shrine's first floor (a script with the line
// `stages ember-alchemist`): the stages of a new game out to the shrine's first floor, then the alchemist's
// battle. He tests one brew a turn on the party and himself: a draught that sets a member's HP, a brew that
// gives him MP back, a tincture that hardens him, a draught and salts that quicken his arm, and a
// flask that trades his HP and MP with a member's.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/battle/core/BattleManager.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

namespace {

// The alchemist's formation (the Ember Alchemist alone), his name key, the event that starts it and its
// return's line.
constexpr std::int32_t kAlchemistFormation = 1660;
constexpr const char* kAlchemistKey = "enemy.alchemist.ember";
constexpr const char* kAlchemistEventStarted = "Event 'shrine_alchemist' started";
constexpr const char* kAlchemistSpentKey = "field.alchemist.spent";
constexpr const char* kAlchemistShrineMap = "lantern_shrine_1f";
// His brews: the Leaden Draught (the HP setter, to 13), the Ember Brew (the MP restore, 25 points), the
// Iron Tincture (his defence, parameter record 2, 20 up) and the Quicksilver Draught (his attack, record 1,
// a roll of 5 to 10 up).
constexpr std::int32_t kLeadenDraught = 1660;
constexpr std::int32_t kDraughtHp = 13;
constexpr std::int32_t kEmberBrew = 1661;
constexpr std::int32_t kIronTincture = 1662;
constexpr std::int32_t kDefenceRecord = 2;
constexpr std::int32_t kTinctureDefence = 20;
constexpr std::int32_t kQuicksilver = 1664;
constexpr std::int32_t kAttackRecord = 1;
constexpr std::int32_t kQuicksilverLeast = 5;
constexpr std::int32_t kQuicksilverMost = 10;
// The Kindling Salts (modifier group 100's rows: attack 5 up).
constexpr std::int32_t kKindlingSalts = 1665;
constexpr std::int32_t kSaltsAttack = 5;
// The Transmutation Flask (the HP and MP swap between him and a member).
constexpr std::int32_t kTransmutation = 1666;

const BattleUnit* AlchemistFoe() {
    return Playthrough::SideFoe(kAlchemistFormation, kAlchemistKey);
}

std::string PlayedLine(std::int32_t command) {
    return fmt::format("plays command {} through", command);
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::AlchemistStages() {
    // A new game out to the shrine as clockwork_sentry.txt walks it, then the alchemist's battle.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = ShrineWalkStages();
        made.push_back(
            {{"alchemist", "the Ember Alchemist",
              "the alchemist's event to start the Ember Alchemist's battle (formation 1660)", 1800},
             &Playthrough::AlchemistMet});
        made.push_back({{"alchemist-draught", "the leaden draught",
                         "the Leaden Draught (command 1660) setting a member's HP to 13", 3600},
                        &Playthrough::AlchemistDraught});
        made.push_back({{"alchemist-brew", "the ember brew",
                         "the Ember Brew (command 1661) giving the alchemist MP back", 3600},
                        &Playthrough::AlchemistBrewed});
        made.push_back({{"alchemist-tincture", "the iron tincture",
                         "the Iron Tincture (command 1662) raising the alchemist's defence by 20", 3600},
                        &Playthrough::AlchemistTinctured});
        made.push_back(
            {{"alchemist-quicksilver", "the quicksilver draught",
              "the Quicksilver Draught (command 1664) raising the alchemist's attack by 5 to 10", 3600},
             &Playthrough::AlchemistQuickened});
        made.push_back({{"alchemist-salts", "the kindling salts",
                         "the Kindling Salts (command 1665) raising the alchemist's attack by 5", 3600},
                        &Playthrough::AlchemistSalted});
        made.push_back(
            {{"alchemist-swap", "the transmutation flask",
              "the Transmutation Flask (command 1666) trading the alchemist's HP and MP with a member's",
              3600},
             &Playthrough::AlchemistSwapped});
        made.push_back({{"alchemist-won", "the alchemist's flasks empty", kSideFightWonWaitsFor, 5400},
                        &Playthrough::AlchemistWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::AlchemistMet() {
    const BattleUnit* alchemist = AlchemistFoe();
    if (alchemist == nullptr || !Seen(kAlchemistEventStarted))
        return std::nullopt;
    const BattleUnitStatus& status = *alchemist->GetParameters();
    return fmt::format(
        "in the battle with formation {} from the alchemist's event ({} foe): {} at {}/{} HP, "
        "{}/{} MP; {}",
        kAlchemistFormation, BattleManager::Instance().GetEnemyUnits().size(), SideUnitName(*alchemist),
        status.GetCurrentHp(), status.GetMaxHp(), status.GetCurrentMp(), status.GetMaxMp(),
        DescribeParty(Party()));
}

std::optional<std::string> Playthrough::AlchemistDraught() {
    const BattleUnit* alchemist = AlchemistFoe();
    if (alchemist == nullptr)
        return std::nullopt;
    // The party as the draught began; then a member above 13 HP before it is left at exactly 13.
    if (!Seen(PlayedLine(kLeadenDraught))) {
        alchemistPartyBefore_ = Party();
        return std::nullopt;
    }
    for (const Member& member : Party())
        for (const Member& was : alchemistPartyBefore_)
            if (was.name == member.name && was.hp > kDraughtHp && member.hp == kDraughtHp)
                return fmt::format("the Leaden Draught (command {}) set {}'s HP {} -> {}/{}", kLeadenDraught,
                                   member.name, was.hp, member.hp, member.maxHp);
    return std::nullopt;
}

std::optional<std::string> Playthrough::AlchemistBrewed() {
    const BattleUnit* alchemist = AlchemistFoe();
    if (alchemist == nullptr)
        return std::nullopt;
    // The party's Attack costs no MP, so a rise of his MP after the brew's line is the brew's.
    const BattleUnitStatus& status = *alchemist->GetParameters();
    if (!Seen(PlayedLine(kEmberBrew))) {
        alchemistMp_ = status.GetCurrentMp();
        return std::nullopt;
    }
    if (status.GetCurrentMp() <= alchemistMp_)
        return std::nullopt;
    return fmt::format("the Ember Brew (command {}) gave {} MP back: {} -> {}/{}", kEmberBrew,
                       SideUnitName(*alchemist), alchemistMp_, status.GetCurrentMp(), status.GetMaxMp());
}

std::optional<std::string> Playthrough::AlchemistTinctured() {
    const BattleUnit* alchemist = AlchemistFoe();
    if (alchemist == nullptr)
        return std::nullopt;
    // His defence as the tincture began, then 20 more.
    const BattleUnitStatus& status = *alchemist->GetParameters();
    const std::int32_t defence = BattleUtility::GetParameterByRecord(status, kDefenceRecord);
    if (!Seen(PlayedLine(kIronTincture))) {
        alchemistDefence_ = defence;
        return std::nullopt;
    }
    if (defence != alchemistDefence_ + kTinctureDefence)
        return std::nullopt;
    return fmt::format("the Iron Tincture (command {}) raised {}'s defence {} -> {}", kIronTincture,
                       SideUnitName(*alchemist), alchemistDefence_, defence);
}

std::optional<std::string> Playthrough::AlchemistQuickened() {
    const BattleUnit* alchemist = AlchemistFoe();
    if (alchemist == nullptr)
        return std::nullopt;
    // His attack as the draught began, then 5 to 10 more, its roll's.
    const BattleUnitStatus& status = *alchemist->GetParameters();
    const std::int32_t attack = BattleUtility::GetParameterByRecord(status, kAttackRecord);
    if (!Seen(PlayedLine(kQuicksilver))) {
        alchemistAttack_ = attack;
        return std::nullopt;
    }
    const std::int32_t rise = attack - alchemistAttack_;
    if (rise == 0)
        return std::nullopt;
    if (rise < kQuicksilverLeast || rise > kQuicksilverMost) {
        Stop(fmt::format(
            "failed: the Quicksilver Draught raised the alchemist's attack by {}, outside {} to {}", rise,
            kQuicksilverLeast, kQuicksilverMost));
        return std::nullopt;
    }
    return fmt::format("the Quicksilver Draught (command {}) raised {}'s attack {} -> {} (a roll of {})",
                       kQuicksilver, SideUnitName(*alchemist), alchemistAttack_, attack, rise);
}

std::optional<std::string> Playthrough::AlchemistSalted() {
    const BattleUnit* alchemist = AlchemistFoe();
    if (alchemist == nullptr)
        return std::nullopt;
    const BattleUnitStatus& status = *alchemist->GetParameters();
    const std::int32_t attack = BattleUtility::GetParameterByRecord(status, kAttackRecord);
    if (!Seen(PlayedLine(kKindlingSalts))) {
        alchemistAttack_ = attack;
        return std::nullopt;
    }
    if (attack != alchemistAttack_ + kSaltsAttack)
        return std::nullopt;
    return fmt::format(
        "the Kindling Salts (command {}) raised {}'s attack {} -> {} by modifier group 100's rows",
        kKindlingSalts, SideUnitName(*alchemist), alchemistAttack_, attack);
}

std::optional<std::string> Playthrough::AlchemistSwapped() {
    const BattleUnit* alchemist = AlchemistFoe();
    if (alchemist == nullptr)
        return std::nullopt;
    // The party and his HP and MP as the flask began; then he holds a member's former HP and MP, and that
    // member his (held to the member's maximums).
    const BattleUnitStatus& status = *alchemist->GetParameters();
    if (!Seen(PlayedLine(kTransmutation))) {
        alchemistPartyBefore_ = Party();
        alchemistHp_ = status.GetCurrentHp();
        alchemistMp_ = status.GetCurrentMp();
        return std::nullopt;
    }
    for (const Member& member : Party())
        for (const Member& was : alchemistPartyBefore_)
            if (was.name == member.name && status.GetCurrentHp() == was.hp &&
                status.GetCurrentMp() == was.mp && member.hp == std::min(alchemistHp_, member.maxHp) &&
                member.mp == std::min(alchemistMp_, member.maxMp) && member.hp != was.hp)
                return fmt::format(
                    "the Transmutation Flask (command {}) traded {}'s {} HP and {} MP for {}'s {} "
                    "HP and {} MP",
                    kTransmutation, SideUnitName(*alchemist), alchemistHp_, alchemistMp_, member.name, was.hp,
                    was.mp);
    return std::nullopt;
}

std::optional<std::string> Playthrough::AlchemistWon() {
    return SideFightWon(kAlchemistShrineMap, kAlchemistSpentKey);
}

}  // namespace game
