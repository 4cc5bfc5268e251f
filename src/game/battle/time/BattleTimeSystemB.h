#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "game/battle/time/BattleTimeSystem.h"

namespace game {

// The second variant's time system: gauges of idle units keep filling while actions play, the battle clock
// runs at 0.75 of the battle speed, foes' speed terms divide by a tenth of the status divisor, and every step
// is scaled by 100 / GaugeScaleBase. A party member's attack may turn into its own low-HP command (one in 16,
// at most once in 25.6 seconds per member), and party actions wait by their speed and haste.
class BattleTimeSystemB : public BattleTimeSystem {
public:
    static constexpr const char* kLowHpCommandRatioKey = "LowHpCommandRatio";
    static constexpr float kClockMultiplier = 0.75f;
    static constexpr float kSwapInterval = 25.6f;
    // The conditions that keep a member's attack from turning into its low-HP command.
    static constexpr std::array<std::int32_t, 5> kSwapBlockingConditions{5, 11, 12, 630, 659};

    void Init() override;
    float GetGaugeIncrement(const BattleUnit& unit) const override;
    // The per-frame tick (the battle flow's TickIdle): see Tick.
    void TickIdle() override { Tick(); }
    void Tick();
    // Each action of the chosen command (a multi-action command's actions once they are expanded) passes
    // the low-HP swap and is scheduled.
    void SubmitAction(ActionPtr action) override { OnActionChosen(std::move(action)); }
    void OnActionChosen(ActionPtr action);
    void BeforeSchedule(BattleAction& action) override { TrySwapLowHpCommand(action); }
    void TrySwapLowHpCommand(BattleAction& action);
    // A foe's ordinary action waits 0; otherwise int 33 (or that of the kind-623 command the source record
    // names) x 20 / ((P5 / 2 + 20) x haste x battle speed), without speed and haste for a plain record.
    float GetActionDelay(const BattleAction& action) const override;

    float GetGaugeScale() const { return gaugeScale_; }
    // Seconds since the member's latest low-HP command swap, by character id; none for an unknown id.
    const std::map<std::int32_t, float>& GetCharacterTimers() const { return characterTimers_; }
    void SetCharacterTimer(std::int32_t characterId, float seconds) {
        characterTimers_[characterId] = seconds;
    }

protected:
    void OnGaugeReset(const BattleUnit& unit) override;
    void OnGaugeAdvanced(const BattleUnit& unit) override;
    void OnUnitRemoved(const BattleUnit& unit) override;

private:
    float speedDivisor_ = 1.0f;
    float statusDivisor_ = 1.0f;
    float gaugeScaleBase_ = 0.0f;
    float gaugeScale_ = 1.0f;
    std::map<std::int32_t, float> characterTimers_;
};

}  // namespace game
