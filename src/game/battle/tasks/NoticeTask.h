#pragma once

#include <cstdint>
#include <string>

#include "game/battle/core/BattleTaskBase.h"

namespace game {

class BattleUnit;

// The task that shows a notice in place of an action that cannot run (the queue's message task). It costs
// nothing: the action's cost flag is cleared at its start. The actor turns to act and takes motion 2
// (phase 1 waits for it), phase 2 waits more than a second, and phase 3 shows the text in the battle window
// with its panel for just over 2 s, then hides the panel and ends once the actor stands (at once without an
// actor). The text is a message key, or an alias of one (the default). Main thread only.
class NoticeTask : public BattleTaskBase {
public:
    static constexpr const char* kName = "NoticeTask";
    // The text keys: the default notice, the refusal, the missing funds and kind 615's own.
    static constexpr const char* kDefaultText = "BattleNoticeCannotAct";
    static constexpr const char* kRefusalText = "BattleNoticeRefused";
    static constexpr const char* kNoFundsText = "BattleNoticeNoFunds";
    static constexpr const char* kKind615Text = "BattleNoticeNoPartner";
    // The seconds phase 2 waits, and the seconds the text shows in phase 3.
    static constexpr float kWaitSeconds = 1.0f;
    static constexpr float kShowSeconds = 2.0f;
    // The command whose notice tells the time system of the actor's state, unless the actor holds
    // condition 506.
    static constexpr std::int32_t kStateCommand = 83;
    static constexpr std::int32_t kStateKeptCondition = 506;

    // The default text, as an alias.
    NoticeTask() = default;
    // An empty text takes the default one.
    NoticeTask(std::string text, bool textIsAlias);
    // The factory's notices: the key, as an alias.
    explicit NoticeTask(const char* text) : NoticeTask(std::string(text), true) {}

    const std::string& GetText() const { return text_; }
    bool IsTextAlias() const { return textIsAlias_; }
    bool IsMessageTask() const override { return true; }
    // The message key the text shows as: the alias resolved (the text itself when the table has no alias
    // of it or there is no message table), else the text.
    std::string ResolveKey() const;

    void SetupPhaseStates() override;
    void UpdatePhase1() override {}
    bool IsPhase1Done() override;
    void BeginPhase2() override { timer = 0.0f; }
    void UpdatePhase2() override;
    bool IsPhase2Done() override;
    void BeginPhase3() override;
    void UpdatePhase3() override;
    bool IsPhase3Done() override;

    float timer = 0.0f;

private:
    static bool IsMotionFree(const BattleUnit* unit);

    std::string text_ = kDefaultText;
    bool textIsAlias_ = true;
};

}  // namespace game
