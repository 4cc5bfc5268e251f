#pragma once

#include <memory>

#include "game/field/view/DeferredFieldCommand.h"

namespace game {

// The one field request parked while the player's actor is mid-step: a newer request replaces (and
// disposes) the older one; the parked request runs once when the step ends.
class DeferredCommandSlot {
public:
    // Disposes the parked command, if any, and parks the new one (none is allowed).
    void Set(std::unique_ptr<DeferredFieldCommand> command) {
        Clear();
        command_ = std::move(command);
    }
    // Disposes the parked command, if any, and empties the slot.
    void Clear() {
        if (command_ != nullptr)
            command_->Dispose();
        command_ = nullptr;
    }
    // Runs the parked command and answers its answer, then disposes it; false when nothing was parked.
    bool RunPending() {
        if (command_ == nullptr)
            return false;
        std::unique_ptr<DeferredFieldCommand> command = std::move(command_);
        const bool answer = command->Run();
        command->Dispose();
        return answer;
    }
    bool HasPending() const { return command_ != nullptr; }
    const DeferredFieldCommand* GetPending() const { return command_.get(); }

private:
    std::unique_ptr<DeferredFieldCommand> command_;
};

}  // namespace game
