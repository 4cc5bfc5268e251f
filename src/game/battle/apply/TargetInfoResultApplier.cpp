/*
 * Reads out a target's state on the battle's message line, one line at a time. ComputeAllResults
 * settles which rules apply to the target and stores them; IsDisplayFinished is then polled,
 * building the list of lines on its first pass and moving through it on a timer. The list holds
 * message keys, not text: the variables are set while it is built, and ShowLine resolves a key
 * when its turn comes. The values put into the variables are therefore those of the first poll.
 */
#include "game/battle/apply/TargetInfoResultApplier.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/core/log/Log.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/GameConstantRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/MessageTable.h"

namespace game {

namespace {

// In this variant the status lines gain a value line before the HP line and an MP line after it,
// and an unreadable target gets a different message.
constexpr std::int32_t kAltVariant = 6;
// Values of parameter B: 1 ends the read-out after the HP line, 3 puts a value line ahead of the
// full read-out, and others give the full read-out alone.
constexpr std::int32_t kModeHpOnly = 1;
constexpr std::int32_t kModeValueFirst = 3;

BattleUnit* FirstTarget(const BattleAction& action) {
    return action.targets.empty() ? nullptr : action.targets.front();
}

// The affinity values that count as a weakness: the game constants WeaknessValue1, 2 ... up to the first
// absent.
std::vector<std::int32_t> WeaknessValues() {
    std::vector<std::int32_t> values;
    // The numbering must run without gaps: with constants 1, 2 and 4 present, the search stops at
    // 3 and the fourth is not read.
    for (int n = 1;; ++n) {
        const GameConstantRecord* record =
            GameConstants::Find(TargetInfoResultApplier::kWeaknessValuePrefix + std::to_string(n));
        if (record == nullptr)
            return values;
        values.push_back(record->GetValue());
    }
}

// The alias of a condition's line: the pattern with its "{}" replaced by the id (the pattern is data, so it
// is never used as a format string).
std::string ConditionAlias(const std::string& pattern, std::int32_t conditionId) {
    const std::size_t at = pattern.find("{}");
    if (at == std::string::npos)
        return {};
    std::string alias = pattern;
    // The 2 is the length of "{}". A pattern "a.{}.b" with id 402 becomes "a.402.b"; a second "{}"
    // would stay as it is.
    alias.replace(at, 2, std::to_string(conditionId));
    return alias;
}

}  // namespace

// The sequence here is the order in which condition lines appear, whatever order the target holds
// them in: 402 comes first and 14 last.
const std::vector<std::int32_t>& TargetInfoResultApplier::ConditionOrder() {
    // Each condition once: a target holding one gets its line once.
    static const std::vector<std::int32_t> order{402, 401, 409, 10, 34, 32, 7, 8, 12, 410, 6, 14};
    return order;
}

TargetInfoResultApplier::Rules TargetInfoResultApplier::ReadRules() const {
    Rules rules;
    const BattleAction* action = GetAction();
    const BattleUnit* target = action == nullptr ? nullptr : FirstTarget(*action);
    // A non-zero parameter A switches the rules off, and party units have none; both get the
    // default Rules.
    if (GetParameterA() != 0 || target == nullptr || !BattleUtility::IsNotPartyUnit(target))
        return rules;
    const MasterRecord* monster = target->GetUnitRecord();
    if (monster == nullptr)
        return rules;
    const std::int32_t group = monster->GetInt(kMonsterGroupColumn);
    for (const TargetInfoRuleRecord* row : RecordLookup::Records<TargetInfoRuleRecord>()) {
        if (row->GetInt(1) != group)
            continue;
        // Flags add up over the rows of the monster's group, so one row can make it unreadable and
        // another hide its HP, and row order does not matter.
        rules.unreadable = rules.unreadable || row->GetInt(2) == kRuleUnreadable;
        rules.hideHp = rules.hideHp || row->GetInt(2) == kRuleHideHp;
    }
    return rules;
}

void TargetInfoResultApplier::ComputeAllResults() {
    // The rules are read first because an unreadable target skips the standard results and is
    // given a miss instead. The flags are stored for BuildLines, which runs later.
    const Rules rules = ReadRules();
    unreadable_ = rules.unreadable;
    hideHp_ = rules.hideHp;
    if (!unreadable_) {
        StandardResultApplier::ComputeAllResults();
        return;
    }
    BattleUnit* target = FirstTarget(RequireAction("TargetInfoResultApplier::ComputeAllResults"));
    auto result = std::make_shared<BasicActionResult>();
    result->Set(0, BasicActionResult::Miss, 0, nullptr, false);
    if (target != nullptr && GetResults() != nullptr)
        GetResults()->emplace(target, std::move(result));
}

void TargetInfoResultApplier::ShowAllResults() {
    // Only the condition reactions run here; the lines appear through the polls of
    // IsDisplayFinished.
    RunConditionReactions();
}

bool TargetInfoResultApplier::IsDisplayFinished() {
    const BattleAction& action = RequireAction("TargetInfoResultApplier::IsDisplayFinished");
    BattleUnit* target = FirstTarget(action);
    // Finishes without opening the message panel. The null test also protects BuildLines, which
    // uses the target unchecked.
    if (target == nullptr || IsImmuneTarget(action, target))
        return true;
    lineTimer_ += eng::Time::deltaTime();
    if (firstFrame_) {
        // The variant must be known before BuildLines, which chooses lines by it, and it then
        // stays fixed for the whole read-out.
        variant_ = ConfigManager::GetVariantId();
        firstFrame_ = false;
        BuildLines();
    }
    // Shown before the timer test, so a line that became current at the end of one poll appears at
    // the next.
    ShowLine();
    if (lineTimer_ < kLineSeconds)
        return finished_;
    lineTimer_ = 0.0f;
    // With three lines, the interval of index 2 ends the read-out, as 2 + 1 reaches 3. An empty
    // list, left by a target without parameters, ends after one interval.
    if (lineIndex_ + 1 >= lines_.size()) {
        BattleLoopSeams::MenuSetPanelActive(false);
        finished_ = true;
    }
    // Advancing after the last line too puts the index past the end, so ShowLine does nothing on
    // further polls and does not reopen the panel.
    ++lineIndex_;
    return finished_;
}

void TargetInfoResultApplier::BuildLines() {
    lines_.clear();
    if (unreadable_) {
        // This is the sole line of an unreadable target: none of its values are put into the
        // variables.
        AddAliasLine(variant_ == kAltVariant ? kUnreadableAltKey : kUnreadableKey);
        return;
    }
    const BattleUnit* target = FirstTarget(RequireAction("TargetInfoResultApplier::BuildLines"));
    const CharacterParameter* parameters = target->GetParameters();
    if (parameters == nullptr)
        return;
    MessageTable* messages = MessageTable::HasInstance() ? MessageTable::Instance().get() : nullptr;
    if (GetParameterB() == kModeHpOnly) {
        // Without a message table the variables are skipped but the line is still added, so the
        // read-out keeps its length.
        if (messages != nullptr) {
            messages->SetVariable(kVariableHp, std::to_string(parameters->GetCurrentHp()));
            messages->SetVariable(kVariableMaxHp, std::to_string(parameters->GetMaxHp()));
        }
        AddAliasLine(kHpLineKey);
        return;
    }
    if (GetParameterB() == kModeValueFirst) {
        if (messages != nullptr)
            messages->SetVariable(kVariableValue, std::to_string(parameters->GetLevel()));
        AddAliasLine(kValueLineKey);
    }
    AddStatusLines(*parameters, hideHp_);
    AddWeaknessLines(*parameters);
    AddConditionLines(*parameters);
}

void TargetInfoResultApplier::AddStatusLines(const CharacterParameter& target, bool hideHp) {
    MessageTable* messages = MessageTable::HasInstance() ? MessageTable::Instance().get() : nullptr;
    if (messages != nullptr) {
        messages->SetVariable(kVariableValue, std::to_string(target.GetLevel()));
        messages->SetVariable(kVariableHp, std::to_string(target.GetCurrentHp()));
        messages->SetVariable(kVariableMaxHp, std::to_string(target.GetMaxHp()));
        messages->SetVariable(kVariableMp, std::to_string(target.GetCurrentMp()));
        messages->SetVariable(kVariableMaxMp, std::to_string(target.GetMaxMp()));
    }
    if (variant_ == kAltVariant)
        AddAliasLine(kValueLineKey);
    // The rule drops just the HP line: in the alternative variant the value and MP lines remain,
    // and in others no status line is left.
    if (!hideHp)
        AddAliasLine(kHpLineKey);
    if (variant_ == kAltVariant)
        AddAliasLine(kMpLineKey);
}

void TargetInfoResultApplier::AddWeaknessLines(const CharacterParameter& target) {
    const CharacterParameter::IdTable affinities = target.GetElementAffinities();
    std::vector<std::string> keys;
    if (!affinities.empty()) {
        const std::vector<std::int32_t> weaknesses = WeaknessValues();
        for (const auto& [attribute, value] : affinities) {
            // An affinity counts as a weakness when its value equals one of the constants, not
            // when it exceeds a threshold.
            if (std::find(weaknesses.begin(), weaknesses.end(), value) == weaknesses.end())
                continue;
            for (const AttributeTextRecord* row : RecordLookup::Records<AttributeTextRecord>()) {
                const std::string& key = row->GetString0();
                // The row must match both attribute and value. Duplicates are dropped by key, so
                // two attributes that share a message give one line.
                if (row->GetInt(2) == attribute && row->GetInt(3) == value && !key.empty() &&
                    std::find(keys.begin(), keys.end(), key) == keys.end())
                    keys.push_back(key);
            }
        }
    }
    if (keys.empty()) {
        AddAliasLine(kNoWeaknessKey);
        return;
    }
    // The records already hold message keys, so they go in directly and not through AddAliasLine.
    lines_.insert(lines_.end(), keys.begin(), keys.end());
}

void TargetInfoResultApplier::AddConditionLines(const CharacterParameter& target) {
    if (!MessageTable::HasInstance())
        return;
    const MessageTable& messages = *MessageTable::Instance();
    // Two alias look-ups are needed: the first gives the pattern, and the pattern with the id
    // filled in is itself an alias for the line's message key.
    const std::string pattern = messages.GetAlias(kConditionFormatKey);
    const CharacterParameter::ConditionList& held = target.Conditions();
    for (const std::int32_t id : ConditionOrder()) {
        const bool holds = std::any_of(held.begin(), held.end(), [id](const ConditionRecord* record) {
            return record != nullptr && record->GetConditionId() == id;
        });
        if (!holds)
            continue;
        const std::string key = messages.GetAlias(ConditionAlias(pattern, id));
        // Unlike AddAliasLine, a condition whose alias is missing is left out and takes up no
        // interval.
        if (!key.empty())
            lines_.push_back(key);
    }
}

void TargetInfoResultApplier::AddAliasLine(const std::string& aliasKey) {
    // Every line a read-out adds stands, so the list is never empty; an alias missing from the table shows an
    // empty line rather than cutting the read-out short.
    const std::string key = MessageTable::HasInstance() ? MessageTable::Instance()->GetAlias(aliasKey) : "";
    lines_.push_back(key);
}

void TargetInfoResultApplier::ShowLine() {
    // The shown index keeps a line from being sent and logged again at each poll while its
    // interval runs.
    if (lineIndex_ >= lines_.size() || shownIndex_ == lineIndex_)
        return;
    shownIndex_ = lineIndex_;
    const std::string& key = lines_[lineIndex_];
    // An empty key shows an empty text, and the line still lasts its full interval.
    const std::string text =
        MessageTable::HasInstance() && !key.empty() ? MessageTable::Instance()->Get(key) : "";
    BattleLoopSeams::ShowMessageText(text);
    BattleLoopSeams::MenuSetPanelActive(true);
    Log::Instance().Write(LogLevel::General, "Battle: the target information shows \"" + text + "\"");
}

}  // namespace game
