// The pawnbroker in Emberford's east lane (a script with the line `stages pawnbroker-effects`): the stages of
// a new game as far as the town, the walk to his stall, then the fight with his strongbox's guardian. One
// trick a turn: it flings coins from its own hoard over the party, grabs the party's purse, shuffles every
// member's element affinities (one weak, one absorbed, the rest null), seals one of the first member's two
// open elements for everyone, devalues itself to half its level and flings its small change at the cheaper
// price, pledges a member with a pawn ticket, forecloses on the pledge (a Forfeit at that member) and at last
// bursts its own lock; the party wins what is left in the hoard.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/app/Playthrough.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/results/NamedEffectTables.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/UnitModifierTables.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {

// The guardian's formation (the Strongbox Guardian alone), its name key, the event that starts the fight and
// its return's line.
constexpr std::int32_t kPawnFormation = 1545;
constexpr const char* kPawnGuardianKey = "enemy.pawnbroker.guardian";
constexpr const char* kPawnEventStarted = "Event 'emberford_pawnbroker' started";
constexpr const char* kPawnSettledKey = "field.pawnbroker.settled";
constexpr const char* kPawnTownName = "emberford";
// Its tricks: Coin Fling (its level x 30 from its hoard, twice that shared among the targets), Ledger
// Shuffle, Null Seal, Pawn Ticket (the pledge, condition 15), Foreclose (which queues Forfeit, command 159,
// at the pledged member) and Burst Lock (a thousand points to itself).
constexpr std::int32_t kCoinFling = 1545;
constexpr std::int32_t kLedgerShuffle = 1546;
constexpr std::int32_t kNullSeal = 1547;
constexpr std::int32_t kPawnTicket = 1548;
constexpr std::int32_t kForeclose = 1549;
constexpr std::int32_t kBurstLock = 1550;
constexpr std::int32_t kForfeit = 159;
// Pawn Grab (the take: a foe takes the party's money), Devalue (its own level halved) and Small Change (a
// second fling at the level left).
constexpr std::int32_t kPawnGrab = 1551;
constexpr std::int32_t kDevalue = 1552;
constexpr std::int32_t kSmallChange = 1553;
constexpr std::int32_t kPledgedCondition = 15;
constexpr std::int32_t kCoinsPerLevel = 30;
// The guardian's hoard (its record's money) and level.
constexpr std::int32_t kPawnHoard = 150;
constexpr std::int32_t kPawnLevel = 2;
// The affinity codes of a unit's element table and the elements the shuffle works on.
constexpr std::int32_t kWeakCode = 1;
constexpr std::int32_t kNullCode = 3;
constexpr std::int32_t kAbsorbCode = 4;
constexpr std::int32_t kFirstPawnElement = 1;
constexpr std::int32_t kLastPawnElement = 8;
// Emberford, and the tile below the stall (at (18, 6)), facing up.
constexpr std::int32_t kPawnTownMap = 1;
constexpr std::int32_t kPawnStandX = 18;
constexpr std::int32_t kPawnStandY = 7;
constexpr std::int32_t kPawnFacingUp = 1;

BattleUnit* PawnGuardian() {
    return Playthrough::SideFoe(kPawnFormation, kPawnGuardianKey);
}

std::string PawnPlayed(std::int32_t command) {
    return fmt::format("plays command {} through", command);
}

std::int32_t HoardLeft(const BattleUnit& guardian) {
    const auto* foe = dynamic_cast<const EnemyBattleUnit*>(&guardian);
    return foe != nullptr ? foe->GetRemainingMoney() : -1;
}

std::string DescribeGuardian(const BattleUnit& guardian) {
    const BattleUnitStatus& status = *guardian.GetParameters();
    return fmt::format("{} at {}/{} HP, {} coins in its hoard", Playthrough::SideUnitName(guardian),
                       status.GetCurrentHp(), status.GetMaxHp(), HoardLeft(guardian));
}

std::string ElementName(std::int32_t element) {
    const std::vector<std::string>& names = NamedEffectTables::Current().elementNames;
    const auto index = static_cast<std::size_t>(element - kFirstPawnElement);
    return index < names.size() ? names[index] : fmt::format("element {}", element);
}

std::int32_t AffinityOf(BattleUnit& unit, std::int32_t element) {
    const UnitModifierTables::Table table = unit.GetModifierTables().CopyTableB();
    const auto found = table.find(element);
    return found != table.end() ? found->second : 0;
}

// The elements of the unit's table with the code, in order.
std::vector<std::int32_t> ElementsCoded(BattleUnit& unit, std::int32_t code) {
    std::vector<std::int32_t> elements;
    for (std::int32_t element = kFirstPawnElement; element <= kLastPawnElement; ++element)
        if (AffinityOf(unit, element) == code)
            elements.push_back(element);
    return elements;
}

std::vector<std::string> ElementNames(const std::vector<std::int32_t>& elements) {
    std::vector<std::string> names;
    for (std::int32_t element : elements)
        names.push_back(ElementName(element));
    return names;
}

bool HoldsPledge(const BattleUnit& unit) {
    BattleUnitStatus* status = unit.GetParameters();
    return status != nullptr && BattleUtility::HasCondition(status->GetConditions(), kPledgedCondition);
}

// A coin fling's share of each member: twice the coins paid, split over the party (0 for no party).
template <class M>
std::int32_t FlingShare(std::int32_t cost, const std::vector<M>& party) {
    return party.empty() ? 0 : cost * 2 / static_cast<std::int32_t>(party.size());
}

// Each member standing before a fling and down by exactly the share after it, as "name was -> hp/max HP";
// empty when the party changed or a member standing then lost another amount.
template <class M>
std::vector<std::string> StruckByShare(const std::vector<M>& before, const std::vector<M>& now,
                                       std::int32_t share) {
    std::vector<std::string> struck;
    if (now.size() != before.size())
        return struck;
    for (std::size_t index = 0; index < now.size(); ++index) {
        const M& was = before[index];
        const M& member = now[index];
        if (was.hp == 0)
            continue;
        if (member.hp != std::max(0, was.hp - share))
            return {};
        struck.push_back(fmt::format("{} {} -> {}/{} HP", member.name, was.hp, member.hp, member.maxHp));
    }
    return struck;
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::PawnbrokerStages() {
    // A new game in Emberford as the playthrough starts it, then the walk to the stall and the guardian's
    // fight.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        made.push_back({{"pawnbroker", "the pawnbroker",
                         "the walk to the pawnbroker's stall, facing it at (18, 6)", 1800},
                        &Playthrough::PawnbrokerReached});
        made.push_back(
            {{"pawnbroker-met", "the strongbox guardian",
              "the pawnbroker's event to start the Strongbox Guardian's battle (formation 1545)", 1800},
             &Playthrough::PawnbrokerMet});
        made.push_back(
            {{"pawnbroker-coins", "the coin fling",
              "Coin Fling (command 1545) paying 60 coins of the hoard to strike every member for 30", 3600},
             &Playthrough::PawnbrokerCoinsFlung});
        made.push_back({{"pawnbroker-grab", "the pawn grab",
                         "Pawn Grab (command 1551) striking a member and taking the party's money", 3600},
                        &Playthrough::PawnbrokerGrabbed});
        made.push_back(
            {{"pawnbroker-shuffle", "the ledger shuffle",
              "Ledger Shuffle (command 1546) leaving every member one weak, one absorbed and six null "
              "elements",
              3600},
             &Playthrough::PawnbrokerShuffled});
        made.push_back(
            {{"pawnbroker-seal", "the null seal",
              "Null Seal (command 1547) making one of the first member's open elements null for every "
              "member, its name shown",
              3600},
             &Playthrough::PawnbrokerSealed});
        made.push_back({{"pawnbroker-devalue", "the devaluation",
                         "Devalue (command 1552) halving the guardian's level, 2 -> 1", 3600},
                        &Playthrough::PawnbrokerDevalued});
        made.push_back(
            {{"pawnbroker-change", "the small change",
              "Small Change (command 1553) paying 30 coins at level 1 to strike every member for 15", 3600},
             &Playthrough::PawnbrokerChangeFlung});
        made.push_back({{"pawnbroker-ticket", "the pawn ticket",
                         "Pawn Ticket (command 1548) pledging a member (condition 15)", 3600},
                        &Playthrough::PawnbrokerPledged});
        made.push_back(
            {{"pawnbroker-foreclose", "the foreclosure",
              "Foreclose (command 1549) queueing Forfeit (command 159) at the pledged member", 3600},
             &Playthrough::PawnbrokerForeclosed});
        made.push_back({{"pawnbroker-burst", "the burst lock",
                         "Burst Lock (command 1550) dealing the guardian a thousand points: it falls", 3600},
                        &Playthrough::PawnbrokerBurst});
        made.push_back({{"pawnbroker-won", "the strongbox settled", kSideFightWonWaitsFor, 3600},
                        &Playthrough::PawnbrokerWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::PawnbrokerReached() {
    return SpotReached(kPawnTownMap, kPawnStandX, kPawnStandY, kPawnFacingUp);
}

std::optional<std::string> Playthrough::PawnbrokerMet() {
    const BattleUnit* guardian = PawnGuardian();
    if (guardian == nullptr || !Seen(kPawnEventStarted))
        return std::nullopt;
    pawnbrokerMoneyBefore_ = UserDataManager::Instance().GetMoney();
    return fmt::format("in the battle with formation {} from the pawnbroker's event: {}; {}", kPawnFormation,
                       DescribeGuardian(*guardian), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::PawnbrokerCoinsFlung() {
    const BattleUnit* guardian = PawnGuardian();
    if (guardian == nullptr)
        return std::nullopt;
    // The party as the fling began; after it, every member standing then down by exactly the share.
    if (!Seen(PawnPlayed(kCoinFling))) {
        pawnbrokerPartyBefore_ = Party();
        return std::nullopt;
    }
    const std::int32_t cost = kPawnLevel * kCoinsPerLevel;
    if (HoardLeft(*guardian) != kPawnHoard - cost)
        return std::nullopt;
    const std::vector<Member> party = Party();
    const std::int32_t share = FlingShare(cost, party);
    const std::vector<std::string> struck = StruckByShare(pawnbrokerPartyBefore_, party, share);
    if (struck.empty())
        return std::nullopt;
    return fmt::format(
        "Coin Fling (command {}) paid {} coins of the hoard ({} -> {}) and struck each member for {} x 2 / "
        "{} = "
        "{}: {}",
        kCoinFling, cost, kPawnHoard, HoardLeft(*guardian), cost, party.size(), share,
        fmt::join(struck, ", "));
}

std::optional<std::string> Playthrough::PawnbrokerGrabbed() {
    if (PawnGuardian() == nullptr || !Seen(PawnPlayed(kPawnGrab)))
        return std::nullopt;
    // The grab's hit lands on a member, and what it takes is the party's money, spent at once.
    const std::vector<std::string> struck = MembersStruckAfter(PawnPlayed(kPawnGrab), " plays command ");
    const std::int32_t money = UserDataManager::Instance().GetMoney();
    if (struck.empty() || money >= pawnbrokerMoneyBefore_)
        return std::nullopt;
    pawnbrokerMoneyTaken_ = pawnbrokerMoneyBefore_ - money;
    return fmt::format("Pawn Grab (command {}) struck {} and took {} of the party's money: {} -> {}",
                       kPawnGrab, fmt::join(struck, ", "), pawnbrokerMoneyTaken_, pawnbrokerMoneyBefore_,
                       money);
}

std::optional<std::string> Playthrough::PawnbrokerDevalued() {
    const BattleUnit* guardian = PawnGuardian();
    if (guardian == nullptr || !Seen(PawnPlayed(kDevalue)))
        return std::nullopt;
    const std::int32_t level = guardian->GetParameters()->GetLevel();
    if (level != kPawnLevel / 2)
        return std::nullopt;
    return fmt::format("Devalue (command {}) halved the guardian's level: {} -> {}; {}", kDevalue, kPawnLevel,
                       level, DescribeGuardian(*guardian));
}

std::optional<std::string> Playthrough::PawnbrokerChangeFlung() {
    const BattleUnit* guardian = PawnGuardian();
    if (guardian == nullptr)
        return std::nullopt;
    if (!Seen(PawnPlayed(kSmallChange))) {
        pawnbrokerPartyBefore_ = Party();
        pawnbrokerHoardBefore_ = HoardLeft(*guardian);
        return std::nullopt;
    }
    // The fling's cost follows the level the devaluation left.
    const std::int32_t cost = kPawnLevel / 2 * kCoinsPerLevel;
    if (HoardLeft(*guardian) != pawnbrokerHoardBefore_ - cost)
        return std::nullopt;
    const std::vector<Member> party = Party();
    const std::int32_t share = FlingShare(cost, party);
    const std::vector<std::string> struck = StruckByShare(pawnbrokerPartyBefore_, party, share);
    if (struck.empty())
        return std::nullopt;
    return fmt::format(
        "Small Change (command {}) paid {} coins of the hoard ({} -> {}) at level {} and struck "
        "each member for {}: {}",
        kSmallChange, cost, pawnbrokerHoardBefore_, HoardLeft(*guardian), kPawnLevel / 2, share,
        fmt::join(struck, ", "));
}

std::optional<std::string> Playthrough::PawnbrokerShuffled() {
    if (PawnGuardian() == nullptr || !Seen(PawnPlayed(kLedgerShuffle)))
        return std::nullopt;
    const std::vector<BattleUnit*> party = BattleManager::Instance().GetPartyUnits();
    std::vector<std::string> rewritten;
    for (BattleUnit* unit : party) {
        if (unit == nullptr)
            continue;
        const std::vector<std::int32_t> weak = ElementsCoded(*unit, kWeakCode);
        const std::vector<std::int32_t> absorbed = ElementsCoded(*unit, kAbsorbCode);
        const std::vector<std::int32_t> null = ElementsCoded(*unit, kNullCode);
        if (weak.size() != 1 || absorbed.size() != 1 || null.size() != 6)
            return std::nullopt;
        rewritten.push_back(fmt::format("{} weak to {}, absorbing {}", SideUnitName(*unit),
                                        ElementName(weak.front()), ElementName(absorbed.front())));
    }
    if (rewritten.empty())
        return std::nullopt;
    return fmt::format(
        "Ledger Shuffle (command {}) rewrote every member's element affinities: {}; the rest null",
        kLedgerShuffle, fmt::join(rewritten, "; "));
}

std::optional<std::string> Playthrough::PawnbrokerSealed() {
    if (PawnGuardian() == nullptr || !Seen(PawnPlayed(kNullSeal)))
        return std::nullopt;
    const std::vector<BattleUnit*> party = BattleManager::Instance().GetPartyUnits();
    if (party.empty() || party.front() == nullptr)
        return std::nullopt;
    // The first member had two open elements; the seal closes one of them for everyone, so one stays open.
    const std::vector<std::int32_t> open = [&] {
        std::vector<std::int32_t> elements = ElementsCoded(*party.front(), kWeakCode);
        for (std::int32_t element : ElementsCoded(*party.front(), kAbsorbCode))
            elements.push_back(element);
        return elements;
    }();
    if (open.size() != 1)
        return std::nullopt;
    std::vector<std::int32_t> sealed;
    for (std::int32_t element = kFirstPawnElement; element <= kLastPawnElement; ++element) {
        bool everywhere = true;
        for (BattleUnit* unit : party)
            everywhere = everywhere && unit != nullptr && AffinityOf(*unit, element) == kNullCode;
        if (everywhere)
            sealed.push_back(element);
    }
    return fmt::format("Null Seal (command {}) left {} one open element ({}); null for every member: {}",
                       kNullSeal, SideUnitName(*party.front()), ElementName(open.front()),
                       fmt::join(ElementNames(sealed), ", "));
}

std::optional<std::string> Playthrough::PawnbrokerPledged() {
    if (PawnGuardian() == nullptr || !Seen(PawnPlayed(kPawnTicket)))
        return std::nullopt;
    for (const BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (unit != nullptr && HoldsPledge(*unit)) {
            pawnbrokerPledged_ = SideUnitName(*unit);
            return fmt::format("Pawn Ticket (command {}) pledged {} (condition {}); {}", kPawnTicket,
                               pawnbrokerPledged_, kPledgedCondition, DescribeParty(Party()));
        }
    return std::nullopt;
}

std::optional<std::string> Playthrough::PawnbrokerForeclosed() {
    if (PawnGuardian() == nullptr || !Seen(PawnPlayed(kForeclose)))
        return std::nullopt;
    // The forfeit is queued as the guardian's follow-up: its line after the foreclosure's, then its popup
    // over the pledged member.
    const std::string forfeit = PawnPlayed(kForfeit);
    bool followed = false;
    for (const std::string& line : LinesAfter(PawnPlayed(kForeclose)))
        followed = followed || line.find(forfeit) != std::string::npos;
    if (!followed)
        return std::nullopt;
    const std::vector<std::string> struck = MembersStruckAfter(forfeit, " plays command ");
    if (struck.empty() || struck.front().find(pawnbrokerPledged_) != 0)
        return std::nullopt;
    return fmt::format("Foreclose (command {}) called in the pledge: Forfeit (command {}) struck {}; {}",
                       kForeclose, kForfeit, fmt::join(struck, ", "), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::PawnbrokerBurst() {
    const BattleUnit* guardian = PawnGuardian();
    if (guardian == nullptr || !Seen(PawnPlayed(kBurstLock)))
        return std::nullopt;
    if (guardian->GetParameters()->GetCurrentHp() != 0)
        return std::nullopt;
    pawnbrokerHoardBefore_ = HoardLeft(*guardian);
    return fmt::format("Burst Lock (command {}) spent the guardian: {}; {}", kBurstLock,
                       DescribeGuardian(*guardian), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::PawnbrokerWon() {
    const std::optional<std::string> won = SideFightWon(kPawnTownName, kPawnSettledKey);
    if (!won)
        return std::nullopt;
    // What the flings left in the hoard is the party's reward: the money the grab left grows by exactly that.
    const std::int32_t left = pawnbrokerMoneyBefore_ - pawnbrokerMoneyTaken_;
    const std::int32_t money = UserDataManager::Instance().GetMoney();
    if (money != left + pawnbrokerHoardBefore_)
        return std::nullopt;
    return fmt::format("{}; money {} -> {}: the {} coins left in the hoard", *won, left, money,
                       pawnbrokerHoardBefore_);
}

}  // namespace game
