#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/battle/apply/StandardResultApplier.h"

namespace game {

class CharacterParameter;

// Effect kind 50, reading a target out: the first target's values, weaknesses and conditions go to the
// battle's message line one line at a time, each for 1.5 s. A foe whose monster group the target-info rules
// mark unreadable (rule code 1) is missed and shows one line saying so; rule code 14 leaves its HP line out.
// Parameter A other than 0 ignores the rules; parameter B is the mode (1 the HP line alone, 3 the first-value
// line ahead of the full read-out, anything else the full read-out). The lines are message keys read by alias
// (the weakness lines come straight from the attribute texts); no numbers are shown.
class TargetInfoResultApplier : public StandardResultApplier {
public:
    static constexpr std::int32_t kKind = 50;
    static constexpr float kLineSeconds = 1.5f;
    static constexpr std::int32_t kRuleUnreadable = 1;
    static constexpr std::int32_t kRuleHideHp = 14;
    // The foe's monster record column its target-info rules are found by.
    static constexpr int kMonsterGroupColumn = 38;
    // The alias keys of the lines; each names the message key shown.
    static constexpr const char* kValueLineKey = "battle.info.value";
    static constexpr const char* kHpLineKey = "battle.info.hp";
    static constexpr const char* kMpLineKey = "battle.info.mp";
    static constexpr const char* kNoWeaknessKey = "battle.info.no_weakness";
    static constexpr const char* kUnreadableKey = "battle.info.unreadable";
    static constexpr const char* kUnreadableAltKey = "battle.info.unreadable_alt";
    // The alias whose key is the pattern of a condition line's alias, "{}" standing for the condition id.
    static constexpr const char* kConditionFormatKey = "battle.info.condition_format";
    // The message variables the lines read.
    static constexpr const char* kVariableValue = "value";
    static constexpr const char* kVariableHp = "hp";
    static constexpr const char* kVariableMaxHp = "max_hp";
    static constexpr const char* kVariableMp = "mp";
    static constexpr const char* kVariableMaxMp = "max_mp";
    // The game constants holding the affinity values that count as a weakness (WeaknessValue1, 2 ...).
    static constexpr const char* kWeaknessValuePrefix = "WeaknessValue";

    struct Rules {
        bool unreadable = false;
        bool hideHp = false;
    };

    // The conditions a line is shown for, in the order they are shown; each at most once.
    static const std::vector<std::int32_t>& ConditionOrder();

    void ComputeAllResults() override;
    // No numbers: the condition behaviours react to the command, nothing else.
    void ShowAllResults() override;
    void ShowSecond() override {}
    bool IsDisplayFinished() override;

    Rules ReadRules() const;
    const std::vector<std::string>& GetLines() const { return lines_; }
    std::size_t GetLineIndex() const { return lineIndex_; }
    bool IsFinished() const { return finished_; }

private:
    void BuildLines();
    void AddStatusLines(const CharacterParameter& target, bool hideHp);
    void AddWeaknessLines(const CharacterParameter& target);
    void AddConditionLines(const CharacterParameter& target);
    void AddAliasLine(const std::string& aliasKey);
    void ShowLine();

    bool finished_ = false;
    bool firstFrame_ = true;
    bool unreadable_ = false;
    bool hideHp_ = false;
    std::int32_t variant_ = 1;
    std::vector<std::string> lines_;
    std::size_t lineIndex_ = 0;
    std::size_t shownIndex_ = static_cast<std::size_t>(-1);
    float lineTimer_ = 0.0f;
};

}  // namespace game
