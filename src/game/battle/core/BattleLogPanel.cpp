/*
 * Keeps a rolling text log, filled by the view that HandTo sets on a battle and joined into one
 * text on request.
 */
#include "game/battle/core/BattleLogPanel.h"

#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleStageSeams.h"

namespace game {

BattleLogPanel& BattleLogPanel::Shared() {
    static BattleLogPanel panel;
    return panel;
}

void BattleLogPanel::InstallIfUnset() {
    BattleStageSeams& seams = BattleStageSeams::Current();
    if (!seams.handToLogPanel)
        seams.handToLogPanel = [](BattleManager& battle) { Shared().HandTo(battle); };
}

void BattleLogPanel::HandTo(BattleManager& battle) {
    // The view captures this panel's address, so the panel must outlive the battle's use of it.
    battle.SetLogView([this](std::string_view line) { AddLine(line); });
}

void BattleLogPanel::AddLine(std::string_view line) {
    if (!visible_)
        return;
    lines_.emplace_back(line);
    // Each call adds one line, so dropping one is enough: the 257th pushes out the oldest and 256
    // stay.
    if (lines_.size() > kCapacity)
        lines_.pop_front();
}

std::string BattleLogPanel::GetText() const {
    std::string text;
    for (const std::string& line : lines_) {
        text += line;
        text += '\n';
    }
    return text;
}

}  // namespace game
