#pragma once

#include <cstdint>
#include <functional>

namespace game {

// The choice panel a battle's end opens: two answers, of which the player gives one while the panel shows.
// Open shows it with its two answers; Choose runs the first (1) or the second (2) once and only while it
// shows; Close hides it and runs its close callback. The battle set-up installs the shared panel as the
// stage's choice panel (BattleStageSeams::openChoicePanel, closeChoicePanel) unless another owner is
// installed. Main thread only.
class BattleChoicePanel {
public:
    static BattleChoicePanel& Shared();
    static void InstallIfUnset();

    void Open(std::function<void()> first, std::function<void()> second);
    // Answers whether the answer ran (the panel shows, not yet answered, and the choice is 1 or 2).
    bool Choose(std::int32_t choice);
    void Close();
    void SetCloseCallback(std::function<void()> onClose) { onClose_ = std::move(onClose); }
    bool IsShown() const { return shown_; }

private:
    std::function<void()> first_;
    std::function<void()> second_;
    std::function<void()> onClose_;
    bool shown_ = false;
    bool answered_ = false;
};

}  // namespace game
