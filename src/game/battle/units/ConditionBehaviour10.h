#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/battle/core/OverlayConditionBehaviour.h"
#include "game/battle/core/TimedConditionBehaviours.h"

namespace game {

// Condition 10: the battle's recolour of condition 10 (build variant 6 only) and a periodic change of the
// unit's current HP, the condition's amount (mode 1 of the current and maximum HP) shown as a number: every
// interval (the unit's gauge speed of type 1, the first one halved; every frame under the rule-variant
// flag) while not paused. The unit's affinity to element 6 (build variant 6) scales it: 1 doubles it, 2
// halves it (at least 1), 3 makes it 0, 4 heals by it instead (never above the maximum, never a fallen
// unit). Its effect plays and the motion counter is raised while it holds. Each HP step opens the battle
// menu's message panel as the step's notice; the notice closes 1 s of frame time later, or, in battle variant
// 3, once the step's number popup is gone (checked every frame and on a turn step), when the last party
// member's condition 10 ends, or at once through CloseNotice.
class ConditionBehaviour10 : public OverlayConditionBehaviour, public PausableConditionBehaviour {
public:
    static constexpr std::int32_t kConditionId = 10;
    static constexpr std::int32_t kAffinityElement = 6;
    static constexpr std::int32_t kVariant6 = 6;
    // The battle variant whose notice waits for the step's popup.
    static constexpr std::int32_t kPopupNoticeVariant = 3;
    static constexpr float kNoticeSeconds = 1.0f;

    ConditionBehaviour10() {
        SetConditionId(kConditionId);
        SetMarkFlag(true);
    }

    std::string GetOverlayKey() const override;
    void OnOverlayStart() override;
    void OnOverlayTick() override;
    void OnOverlayEnd() override;
    void OnOverlayForwarded() override;
    // The party's effect display switch shows and hides the condition's effects on the view.
    void SetDisplayVisible(bool visible) override;

    // One change of HP as the interval gives it.
    void ApplyHpStep();
    float GetInterval() const { return interval; }
    float GetStepElapsed() const { return elapsed; }
    bool IsNoticeShown() const { return noticeShown; }
    // Closes the notice at once (the argument is not used).
    void CloseNotice(bool ignored);
    // Whether the latest HP step's number popup is gone (true before any step or without a popup).
    bool IsPopupGone() const { return !recentPopup; }

private:
    float ComputeInterval() const;
    void OpenNotice();
    void LogHpStep(std::int32_t before, std::int32_t after) const;
    void CheckNotice();
    static std::int32_t BattleVariantId();

    bool altImplementation = false;
    float elapsed = 0.0f;
    float interval = 0.0f;
    float noticeTimer = 0.0f;
    bool noticeShown = false;
    eng::Ref<eng::GameObject> recentPopup;
};

}  // namespace game
