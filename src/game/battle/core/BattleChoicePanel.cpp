/*
 * Holds one pair of answers and lets one of them run for each opening. InstallIfUnset connects the
 * shared panel to the stage's seams, through which Open and Close are then reached.
 */
#include "game/battle/core/BattleChoicePanel.h"

#include "game/battle/core/BattleStageSeams.h"

namespace game {

BattleChoicePanel& BattleChoicePanel::Shared() {
    static BattleChoicePanel panel;
    return panel;
}

void BattleChoicePanel::InstallIfUnset() {
    BattleStageSeams& seams = BattleStageSeams::Current();
    // Each seam is tested separately, so an owner that set just one of them keeps it.
    if (!seams.openChoicePanel)
        seams.openChoicePanel = [](std::function<void()> first, std::function<void()> second) {
            Shared().Open(std::move(first), std::move(second));
        };
    if (!seams.closeChoicePanel)
        seams.closeChoicePanel = [] { Shared().Close(); };
}

void BattleChoicePanel::Open(std::function<void()> first, std::function<void()> second) {
    first_ = std::move(first);
    second_ = std::move(second);
    shown_ = true;
    answered_ = false;
}

bool BattleChoicePanel::Choose(std::int32_t choice) {
    if (!shown_ || answered_ || (choice != 1 && choice != 2))
        return false;
    // Taken out first: an answer may open the panel again.
    const std::function<void()> answer = choice == 1 ? first_ : second_;
    // Set before the call: an answer that reopens the panel clears the flag again, and setting it
    // afterwards would block the new question.
    answered_ = true;
    if (answer)
        answer();
    return true;
}

void BattleChoicePanel::Close() {
    if (!shown_)
        return;
    shown_ = false;
    first_ = nullptr;
    second_ = nullptr;
    // Runs last, so the callback already finds the panel hidden and may open it again.
    if (onClose_)
        onClose_();
}

}  // namespace game
