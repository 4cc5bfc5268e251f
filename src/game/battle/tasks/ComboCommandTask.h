#pragma once

#include <array>
#include <cstdint>

#include "game/battle/tasks/PlainCommandTask.h"

namespace game {

// The task of command kind 601: a combo. A party member's command that opens one of the two combo tables
// (its element 0) queues the table's three follow-up commands (elements 1 to 3) as new actions, each on one
// able unit drawn from the other side (from its own side for a confused actor), and starts the variant's
// chain; the command that ends a table (its element 3) only ends the chain. With no able unit left the
// remaining follow-ups are not queued. The variant may claim the action's step-in and cast. Everything else
// is the plain command task's. Main thread only.
class ComboCommandTask : public PlainCommandTask {
public:
    static constexpr const char* kName = "ComboCommandTask";
    using ComboTable = std::array<std::int32_t, 4>;

    // The two combo tables: element 0 the command that opens it, 1 to 3 the follow-up commands (3 also the
    // command that ends a chain). Game data; a table whose element 0 is 0 is empty. The sample defines none.
    static ComboTable& TableA();
    static ComboTable& TableB();

    void SetupPhaseStates() override;
    // The follow-ups of the table the command id opens (nothing when neither does): modes 1, 1 and 2.
    void QueueFollowUps(std::int32_t commandId);

protected:
    void OnStepInEnter() override;
    void OnCastEnter() override;
};

}  // namespace game
