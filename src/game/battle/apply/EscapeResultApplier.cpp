/*
 * Settles one outcome for the whole escape action, hands it to each target as a result, and then
 * shows and applies it. ComputeAllResults has to run first: besides the results it stores two
 * flags about the command, which the show step reads again to choose between message, popup and
 * condition. The escape rule is not stored but looked up through the battle's spawner whenever it
 * is needed. After the show step the display poll holds the action open while a blocked escape is
 * on screen or the escaping units still have a motion pending.
 */
#include "game/battle/apply/EscapeResultApplier.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/core/RandomUtil.h"
#include "game/core/log/Log.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"

namespace game {

namespace {

constexpr int kEscapeRuleColumn = 11;
// Read from the action's first command, while the column above belongs to the formation record.
constexpr int kEscapeCategoryColumn = 4;
constexpr std::int32_t kEscapeLeaderCommandId = 82;

// These commands take a separate path in ApplyEscape, where each target gets the escaped condition
// instead of one chosen unit.
bool IsSpecialEscapeCommand(std::int32_t id) {
    return id == kEscapeLeaderCommandId || id == 340 || id == 1322;
}

// Makes a new object on each call, so the targets of one action do not share a result.
std::shared_ptr<ActionResult> StatusResult(std::int32_t status) {
    auto result = std::make_shared<BasicActionResult>();
    const ActionResult::Records none;
    result->Set(0, status, 0, &none, false);
    return result;
}

// No rule or equipment of this game gives a holder an escape bonus.
std::int32_t EscapeBonusOf(const CharacterParameter* /*holder*/) {
    return 0;
}

}  // namespace

// A rule of 0 is in neither of the forbidding lists, so it bars nobody; IsDisplayFinished also
// uses 0 to skip the blocked wait.
std::int32_t EscapeResultApplier::EscapeRule() {
    const BattleObjectSpawner* spawner = BattleManager::Instance().GetSpawner();
    const MasterRecord* formation = spawner == nullptr ? nullptr : spawner->GetFormationRecord();
    return EffectHandler::ColumnOr0(formation, kEscapeRuleColumn);
}

// Null units and units without parameters are left out of the sum and of the divisor alike: levels
// 10 and 21 plus a null entry give 31 / 2 = 15.5. The fraction is kept, so a small lead still
// counts in RollEscape's comparison.
double EscapeResultApplier::AveragePrimaryValue(const std::vector<BattleUnit*>& units) {
    double sum = 0.0;
    std::size_t counted = 0;
    for (const BattleUnit* unit : units) {
        if (unit == nullptr || unit->GetParameters() == nullptr)
            continue;
        sum += unit->GetParameters()->GetLevel();
        ++counted;
    }
    // A side without units averages 0 rather than dividing by nothing.
    return counted == 0 ? 0.0 : sum / static_cast<double>(counted);
}

// Opens the panel even when there is no message table and the text is empty. For an
// escape-category command ComputeAllResults has closed the panel just before, so the message must
// reopen it; IsDisplayFinished closes it after the wait.
void EscapeResultApplier::ShowBlockedMessage() {
    const std::string text =
        MessageTable::HasInstance() ? MessageTable::Instance()->Get(kBlockedMessageKey) : std::string();
    BattleLoopSeams::ShowMessageText(text);
    BattleLoopSeams::MenuSetPanelActive(true);
    Log::Instance().Write(LogLevel::General, "Battle: the message line shows \"" + text + "\"");
}

// The checks run from cheap to random: the rule, then the surrounding foes, then the roll. Each &&
// stops at the first refusal, so an escape refused by the rule or by the foes' positions draws no
// random number and writes no roll to the battle log.
void EscapeResultApplier::ComputeAllResults() {
    BattleAction& action = RequireAction("EscapeResultApplier::ComputeAllResults");
    const MasterRecord* command = action.GetFirstCommand();
    const std::int32_t commandId = EffectHandler::ColumnOr0(command, 0);
    // Both flags are kept in members because ShowMisses and ApplyEscape run in a later step and
    // must judge the same command.
    escapeCategory_ = EffectHandler::ColumnOr0(command, kEscapeCategoryColumn) == kEscapeCategory;
    specialEscape_ = IsSpecialEscapeCommand(commandId);
    const BattleUnit* actor = action.actor;
    const bool partyActor = actor != nullptr && actor->IsPartyUnit();
    if (escapeCategory_ && partyActor)
        BattleLoopSeams::MenuSetPanelActive(false);
    const std::int32_t rule = EscapeRule();
    bool success = true;
    // An action without an actor takes this branch too. Here parameter A is tested before the
    // rule, so a value of 2 succeeds whatever the rule says; for a party actor the rule is tested
    // first and wins over parameter A.
    if (!partyActor) {
        if (GetParameterA() != kNoRollValue)
            success = !ForbidsEnemies(rule) && RollEscape();
    } else if (ForbidsParty(rule)) {
        success = false;
        if (escapeCategory_)
            ShowBlockedMessage();
    } else if (GetParameterA() != kNoRollValue) {
        // Foes that cannot act are passed over, so they do not help to close the way. Two able
        // foes of the same side kind still allow a roll; one of each kind fails the escape
        // outright.
        bool sideA = false;
        bool sideB = false;
        for (const BattleUnit* foe : BattleManager::Instance().GetEnemyUnits()) {
            if (foe == nullptr || BattleUtility::IsUnableToAct(foe->GetParameters(), nullptr))
                continue;
            sideA = sideA || foe->GetSideKind() == BattleUnit::kPartySide;
            sideB = sideB || foe->GetSideKind() == BattleUnit::kEnemySide;
        }
        // Surrounded: foes able to act on both sides bar the way without a roll.
        success = !(sideA && sideB) && RollEscape();
    }
    // One outcome serves all targets, so after this step they are either all hits or all misses.
    // The assignment replaces a result a target already had.
    for (BattleUnit* target : action.targets)
        (*GetResults())[target] = StatusResult(success ? BasicActionResult::Hit : BasicActionResult::Miss);
}

// Which side is escaping follows from the first target, not from the actor: when a foe's action
// targets a party member, the party's average is the escaping one. An empty target list or a null
// first target counts as the foes escaping.
bool EscapeResultApplier::RollEscape() {
    const BattleAction& action = RequireAction("EscapeResultApplier::RollEscape");
    BattleManager& battle = BattleManager::Instance();
    const bool partyEscapes =
        !action.targets.empty() && action.targets.front() != nullptr && action.targets.front()->IsPartyUnit();
    const double escaping =
        AveragePrimaryValue(partyEscapes ? battle.GetPartyUnits() : battle.GetEnemyUnits());
    const double other = AveragePrimaryValue(partyEscapes ? battle.GetEnemyUnits() : battle.GetPartyUnits());
    // Equal averages take the better key: 12 against 12 uses kChanceKey, 12 against 12.5 uses
    // kWeakerChanceKey.
    return RollAgainstChance(GameConstants::GetInt(escaping >= other ? kChanceKey : kWeakerChanceKey));
}

// The draw is made before the chance is worked out, and the log lines follow the order of the
// calculation, so a new step belongs between the matching lines.
bool EscapeResultApplier::RollAgainstChance(std::int32_t baseChance) {
    const BattleAction& action = RequireAction("EscapeResultApplier::RollAgainstChance");
    const std::int32_t roll = RandomUtil::RangeInclusive(100);
    const std::int32_t bonus =
        EscapeBonusOf(action.actor == nullptr ? nullptr : action.actor->GetParameters());
    std::int32_t chance = baseChance + bonus;
    AddLog("--------------------------------");
    AddLog("escape roll");
    AddLog("chance = base + bonus");
    AddLog(fmt::format("{} = {} + {}", chance, baseChance, bonus));
    AddLog("--------------------------------");
    // The cap applies to the sum of base and bonus, so a bonus cannot lift the chance above it:
    // with base 80, bonus 0 and cap 60 the test 60 < 80 holds and the chance becomes 60.
    const std::int32_t cap = GameConstants::GetInt(kCapKey);
    if (cap != 0 && cap < chance) {
        AddLog("chance capped");
        AddLog("cap < chance");
        AddLog(fmt::format("{} < {}", cap, chance));
        chance = cap;
        AddLog("--------------------------------");
    }
    AddLog("roll (0 to 100) against chance");
    AddLog(fmt::format("{} against {}", roll, chance));
    AddLog("--------------------------------");
    // Equality succeeds: a chance of 50 wins on draws 0 to 50 and loses from 51, and a chance of
    // 100 cannot lose.
    const bool escaped = chance >= roll;
    AddLog(escaped ? "escape succeeds" : "escape fails");
    AddLog("--------------------------------");
    Log::Instance().Write(LogLevel::General,
                          fmt::format("Battle: the escape roll {} against a chance of {}: {}", roll, chance,
                                      escaped ? "escaped" : "failed"));
    return escaped;
}

// An action without targets passes for any status, since no target contradicts it. A target
// without a result counts as not having the status.
bool EscapeResultApplier::AllHaveStatus(std::int32_t status) const {
    const BattleAction* action = GetAction();
    if (action == nullptr)
        return false;
    for (const BattleUnit* target : action->targets) {
        const ActionResult* result = FindResult(target);
        if (result == nullptr || result->GetKind() != status)
            return false;
    }
    return true;
}

// The misses come first, but for a computed action just one half has an effect: ShowMisses stops
// at the first hit, and ApplyEscape needs every target to be a hit.
void EscapeResultApplier::ShowAllResults() {
    ShowMisses();
    if (AllHaveStatus(BasicActionResult::Hit))
        ApplyEscape();
}

void EscapeResultApplier::ShowMisses() {
    const BattleAction& action = RequireAction("EscapeResultApplier::ShowMisses");
    // ComputeAllResults already shows this message for escape-category commands; here it is shown
    // for the special commands, which need not belong to that category.
    if (action.actor != nullptr && action.actor->IsPartyUnit() && ForbidsParty(EscapeRule()) &&
        specialEscape_)
        ShowBlockedMessage();
    for (BattleUnit* target : action.targets) {
        if (!IsCode2(target))
            return;
        // The target is skipped rather than ending the walk, so a foe further down the list still
        // gets its miss popup.
        if ((escapeCategory_ || specialEscape_) && target != nullptr && target->IsPartyUnit())
            continue;
        BattleUtility::ShowHpPopup(target, 0, false, true);
        popups_.push_back(std::make_shared<Popup>(Popup{target, 0, false, true, false}));
    }
}

void EscapeResultApplier::ApplyEscape() {
    BattleAction& action = RequireAction("EscapeResultApplier::ApplyEscape");
    const std::int32_t commandId = EffectHandler::ColumnOr0(action.GetFirstCommand(), 0);
    if (escapeCategory_ || commandId == kEscapeCommandId)
        if (SoundManager::HasInstance())
            SoundManager::Instance()->PlaySe(GameConstants::GetInt(kSoundKey));
    BattleConditionManager& conditions = BattleManager::Instance().GetConditionManager();
    UserDataManager& user = UserDataManager::Instance();
    // Counted once per successful action, however many targets leave the battle.
    user.SetEscapeCount(user.GetEscapeCount() + 1);
    if (specialEscape_) {
        for (BattleUnit* target : action.targets)
            if (target != nullptr)
                conditions.AddCondition(*target, kEscapedCondition);
        return;
    }
    // Outside the special commands exactly one unit gets the condition. When a foe's action has a
    // party member as first target, that member leaves and not the foe; in other cases the actor
    // does. Further targets are untouched.
    BattleUnit* first = action.targets.empty() ? nullptr : action.targets.front();
    BattleUnit* escaper =
        action.actor != nullptr && !action.actor->IsPartyUnit() && first != nullptr && first->IsPartyUnit()
            ? first
            : action.actor;
    if (escaper != nullptr)
        conditions.AddCondition(*escaper, kEscapedCondition);
}

bool EscapeResultApplier::IsDisplayFinished() {
    // The wait needs a rule other than 0, so a roll lost under rule 0 is done at once. With frames
    // of 0.5 s the first two polls return false and the third reaches 1.5 s, closes the panel and
    // goes on to return true. Later polls fail the timer test and do not close the panel again.
    if (EscapeRule() != 0 && AllHaveStatus(BasicActionResult::Miss) && displayTimer_ < kBlockedSeconds) {
        displayTimer_ += eng::Time::deltaTime();
        if (displayTimer_ < kBlockedSeconds)
            return false;
        BattleLoopSeams::MenuSetPanelActive(false);
    } else if (AllHaveStatus(BasicActionResult::Hit)) {
        // GetAction cannot be null here, because AllHaveStatus returns false without an action.
        // Targets without motion control do not delay the end.
        for (const BattleUnit* target : GetAction()->targets) {
            const BattleUnit::MotionControl* motion =
                target == nullptr ? nullptr : target->GetMotionControl();
            if (motion != nullptr && motion->GetPendingMotion() != 0)
                return false;
        }
    }
    // The popups of this battle's number display are over as soon as they are shown.
    return true;
}

}  // namespace game
