#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/battle/core/ActionResultHandler.h"

namespace game {

// Effect kind 16: whether the action's targets escape the battle. The encounter's escape rule (its
// formation record's int 11) forbids the party's escape for 1, 2 and 3 and the foes' for 1, 2, 4 and 5.
// Parameter A 2 lets an allowed escape succeed without a roll; a party facing able foes on both sides fails
// without one; otherwise the roll decides (RollEscape). Every target gets status 0 (escaped) or 2 (failed).
// Shown: a miss popup over each failed target up to the first one that escaped (none for party targets of
// an escape-category or special escape command); when every target escaped, condition 3 takes the escaping
// units out of the battle (the actor, a party target of a foe, or every target of a special escape) and the
// battle counts the escape. Done once the blocked message has stood 1.5 s, the escapers' motions have
// settled and the popups are gone.
class EscapeResultApplier : public ActionResultHandler {
public:
    static constexpr std::int32_t kKind = 16;
    // The command whose use plays the escape sound.
    static constexpr std::int32_t kEscapeCommandId = 331;
    static constexpr std::int32_t kEscapeCategory = 6;
    static constexpr std::int32_t kNoRollValue = 2;
    static constexpr std::int32_t kEscapedCondition = 3;
    static constexpr float kBlockedSeconds = 1.5f;
    // The game constants of the roll: the base chance of a side at least as strong as the other, of a weaker
    // one, the cap (0: none) and the escape sound.
    static constexpr const char* kChanceKey = "EscapeChance";
    static constexpr const char* kWeakerChanceKey = "EscapeChanceWeaker";
    static constexpr const char* kCapKey = "EscapeChanceCap";
    static constexpr const char* kSoundKey = "EscapeSound";
    // The message the line shows when the rule bars the party's escape.
    static constexpr const char* kBlockedMessageKey = "battle.escape.blocked";

    void Prepare() override { ComputeAllResults(); }
    void ShowFirst() override { ShowAllResults(); }
    bool HasDoneTest() const override { return true; }
    bool IsDone() override { return IsDisplayFinished(); }

    void ComputeAllResults();
    void ShowAllResults();
    bool IsDisplayFinished();
    void ShowMisses();
    void ApplyEscape();
    // The escaping side's average primary value (the level) against the other side's picks the base chance.
    bool RollEscape();
    // A draw of 0 to 100 against the base chance plus the actor's escape bonus, held to the cap; every step
    // is written to the battle log. Succeeds when the chance is at least the draw.
    bool RollAgainstChance(std::int32_t baseChance);
    static void AddLog(const std::string& text) { Log(text); }
    // Whether the rule forbids the party's escape, respectively the foes'.
    static bool ForbidsParty(std::int32_t rule) { return rule == 1 || rule == 2 || rule == 3; }
    static bool ForbidsEnemies(std::int32_t rule) { return rule == 1 || rule == 2 || rule == 4 || rule == 5; }
    // The average primary value of the units; 0 for none.
    static double AveragePrimaryValue(const std::vector<BattleUnit*>& units);
    bool IsEscapeCategory() const { return escapeCategory_; }
    bool IsSpecialEscape() const { return specialEscape_; }
    const PopupList& GetPopups() const { return popups_; }

private:
    static std::int32_t EscapeRule();
    void ShowBlockedMessage();
    bool AllHaveStatus(std::int32_t status) const;

    bool escapeCategory_ = false;
    bool specialEscape_ = false;
    float displayTimer_ = 0.0f;
    PopupList popups_;
};

}  // namespace game
