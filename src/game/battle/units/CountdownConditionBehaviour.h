#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "game/battle/units/IdBehaviourBase.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

class BattleResourceSet;
class UnitCountdownDigits;

// What the four countdown conditions (404, 664, 609 and 671) share: a number over the unit that counts down
// in battle time, one step per StepSeconds, frozen while the unit holds one of the battle data's frozen
// conditions; at zero, once the action queue is idle, the countdown resolves (the event's end, the guard
// item, a revival, or the knock-out), each class in its own way (Resolve). The display is the prefab of
// kDisplayGroup and kDisplayName under the unit view's body, and goes when the condition ends.
class CountdownConditionBehaviour : public IdBehaviourBase {
public:
    static constexpr const char* kDisplayGroup = "battle_countdown";
    static constexpr const char* kDisplayName = "countdown_digits";
    // The extra effect whose load the countdown starts.
    static constexpr std::int32_t kResourceEffectId = 46;
    static constexpr std::int32_t kVariantSix = 6;
    static constexpr std::int32_t kFastCondition = 15;
    static constexpr std::int32_t kSlowCondition = 16;
    static constexpr std::int32_t kDownCondition = 5;
    static constexpr std::int32_t kEventEndCondition = 404;
    static constexpr float kFastStepSeconds = 1.3333334f;
    static constexpr float kSlowStepSeconds = 4.0f;
    static constexpr float kNormalStepSeconds = 2.0f;

    CountdownConditionBehaviour();
    ~CountdownConditionBehaviour() override;

    // 1.3333334 s when fast (condition 15 wins over 16), else 4 s when slow, else 2 s.
    static float StepSeconds(bool fast, bool slow);
    // A copy of the countdown prefab under the unit view's body. A missing prefab, component, view or body
    // is a NullReferenceException naming the condition and the unit.
    static UnitCountdownDigits* CreateCountdownDisplay(const BattleUnit& unit, std::int32_t conditionId);

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;
    // The condition leaves the unit: the display goes as at the end.
    void OnBeforeTrigger() override;
    void SetDisplayVisible(bool visible) override;

    UnitCountdownDigits* GetDisplay() const;
    eng::Ref<UnitCountdownDigits> countdownDisplay;
    float countdownTime = 0.0f;
    std::int32_t countdownValue = 0;
    bool needsStart = true;
    std::unique_ptr<BattleResourceSet> resourceSet;
    bool resourcesReady = false;
    bool countdownDone = false;
    float stepSeconds = kNormalStepSeconds;
    // The last value popup the countdown showed over its unit (the guard's 0, a revival's HP).
    std::optional<BattleUtility::NumberPopup> lastPopup;

protected:
    virtual std::int32_t StartValue() = 0;
    // Conditions 404 and 664 stop for good once the unit is down (condition 5).
    virtual bool StopsWhenDown() const { return false; }
    // Whether the extra effect set loads in every variant (609 and 671) or in variant 6 only.
    virtual bool LoadsInEveryVariant() const { return false; }
    // Whether countdownDone silences the updates (not for 671, which leaves with its record).
    virtual bool UsesDoneFlag() const { return true; }
    virtual bool IsFrozen() const;
    virtual void OnCountdownStart() {}
    virtual void OnStoppedWhenDown() {}
    // The zero's outcome once the queue is idle and the event goes on.
    virtual void Resolve() = 0;

    bool LoadsHere() const;
    BattleUnitStatus& Status() const;
    // Whether the unit's items hold the first guard item of the battle data.
    bool HoldsGuardItem() const;
    bool HoldsItem(std::int32_t recordId) const;
    void ShowPopup(std::int32_t value, bool healing, bool alternate);
    // HP plus the maximum, capped at the maximum, with a popup of the maximum when HP is above 0.
    void Revive();
    void KnockOut(std::int32_t conditionId);
    // The extra effect set reset and handed to the unit as its pending resource set (the behaviour then
    // holds none).
    void HandOverResources();
    void RemoveDisplay();
    // The event's end: every foe out of action and no script action pending.
    static bool EventEnded();
    static bool HoldsAny(const BattleUnitStatus& status, const std::vector<std::int32_t>& ids);
    // The battle data's countdown lists (empty without a run).
    static const std::vector<std::int32_t>& FrozenIds();
    static const std::vector<std::int32_t>& RuleFrozenIds();

private:
    void StepOrResolve();
};

}  // namespace game
