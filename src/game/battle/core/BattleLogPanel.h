#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace game {

class BattleManager;

// The debug log panel's battle log: a list of the newest 256 lines, shown together as one text with a line
// feed after each. Handed a battle at its set-up, it registers itself as the battle's log view; while hidden
// it drops the lines it is given. The battle set-up installs the shared panel (BattleStageSeams::
// handToLogPanel) unless another owner is installed. Main thread only.
class BattleLogPanel {
public:
    static constexpr std::size_t kCapacity = 256;

    static BattleLogPanel& Shared();
    // Installs the shared panel as the stage's log panel, unless one is installed.
    static void InstallIfUnset();

    // The battle's log lines come to this panel from now on.
    void HandTo(BattleManager& battle);
    void AddLine(std::string_view line);
    void SetVisible(bool visible) { visible_ = visible; }
    bool IsVisible() const { return visible_; }
    void Clear() { lines_.clear(); }
    const std::deque<std::string>& GetLines() const { return lines_; }
    // Every line, oldest first, each followed by a line feed.
    std::string GetText() const;

private:
    std::deque<std::string> lines_;
    bool visible_ = true;
};

}  // namespace game
