#pragma once

#include <cstdint>

#include "game/battle/tasks/BattleActionTask.h"

namespace game {

// The task of command kind 637, the battlefield change of build variant 6: its mode value (4 to 11) names
// the battle's new field value (the battle's settings value) and the transition effect that shows it. A
// field value already among the members of the mode's group (table38 rows whose int 5 is 490 + the mode)
// changes nothing; a battle kind on the run's quiet list changes the value without a transition. The
// transition plays in phase 1's wait step (the base's wait then lets it finish). Main thread only.
class VariantSixTask : public BattleActionTask {
public:
    static constexpr const char* kName = "VariantSixTask";
    static constexpr std::int32_t kVariant = 6;
    // The command whose name the task does not show.
    static constexpr std::int32_t kSilentCommand = 262;
    static constexpr std::int32_t kGroupBase = 490;

    struct FieldChange {
        std::int32_t fieldValue = 0;
        std::int32_t effectId = 0;
    };
    // The change of the mode value: 4 -> (1, 1013), 5 -> (4, 1014) ... 11 -> (19, 1020); none (0, 0) for
    // another mode.
    static FieldChange ChangeOfMode(std::int32_t modeValue);

    // The transition effect the task plays; 0 when none.
    std::int32_t transition = 0;

protected:
    void OnLoadEnter() override;
    void OnWaitEnter() override;
    void OnReturnEnter() override;
    bool ShouldSkipTarget(BattleUnit& unit) override;

private:
    // Steps 2 to 4 of the load: the field value and the transition.
    void ChangeField(const BattleAction& action);
};

}  // namespace game
