#pragma once

#include <cstdint>
#include <string>

namespace game {

// How the battle ends: one outcome code, decided at most once per battle (0: the battle goes on; 1 the main
// script context ended; 2 the party is down, or the designated member; 3 the party is down or held by
// condition 3; 4 requested, or forced by battle flags 1 and 20; 5 a re-fight; 6 requested, or the variant-6
// rule). Judge runs after every action and every turn step and does nothing once a code is set. Made by
// each battle's set-up, reset at its end.
class BattleOutcomeJudge {
public:
    // The end messages' keys.
    static constexpr const char* kDefaultEndMessageKey = "battle.end.default";
    static constexpr const char* kDesignatedMemberEndMessageKey = "battle.end.member";
    // The event the variant-6 rule leaves pending outside a special battle.
    static constexpr const char* kVariant6FollowUpEvent = "battle_member_left";

    BattleOutcomeJudge() = default;

    void Judge();
    std::int32_t GetOutcome() const { return outcome_; }
    bool IsOutcome(std::int32_t code) const { return outcome_ == code; }
    // Outcome 5, over a decided code too and whether or not the judge is enabled.
    void SetOutcome5() { outcome_ = kRefight; }
    // A code decided elsewhere (the battle's scripts end it with a code of their choice), over a decided one.
    void SetOutcome(std::int32_t code) { outcome_ = code; }
    void RequestOutcome4() { request4_ = true; }
    void RequestOutcome6() { request6_ = true; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool IsEnabled() const { return enabled_; }
    // The empty key goes back to the default first.
    const std::string& GetEndMessageKey();
    // Code and requests cleared, the default end message back; the enabled flag stays.
    void Reset();

    // Steps of Judge.
    void JudgeVariant();
    void JudgeTargetUnit();

    static constexpr std::int32_t kRefight = 5;

private:
    std::int32_t outcome_ = 0;
    bool request4_ = false;
    bool request6_ = false;
    bool enabled_ = true;
    std::string endMessageKey_ = kDefaultEndMessageKey;
};

}  // namespace game
