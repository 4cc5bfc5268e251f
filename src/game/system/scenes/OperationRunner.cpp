/*
 * Holds scene operations and steps their routines once per Update. An operation enters through Add
 * and leaves through Remove, RemoveAll or the sweep that opens Update, so one that finishes during
 * a frame stays listed until the next Update.
 */
#include "game/system/scenes/OperationRunner.h"

#include <algorithm>
#include <exception>

#include "engine/core/Debug.h"

namespace game {

void OperationRunner::Add(std::shared_ptr<SceneOperation> operation) {
    if (operation != nullptr)
        operations_.push_back(std::move(operation));
}

bool OperationRunner::Contains(const eng::IEnumerator* routine) const {
    if (routine == nullptr)
        return false;
    return std::any_of(operations_.begin(), operations_.end(),
                       [routine](const auto& op) { return op->GetRoutine().get() == routine; });
}

void OperationRunner::Remove(const SceneOperation* operation) {
    std::erase_if(operations_, [operation](const auto& op) { return op.get() == operation; });
}

void OperationRunner::RemoveAll(const eng::IEnumerator* routine) {
    std::erase_if(operations_, [routine](const auto& op) { return op->GetRoutine().get() == routine; });
}

void OperationRunner::Update() {
    std::erase_if(operations_, [](const auto& op) {
        if (op->GetState() != SceneOperation::kFinished)
            return false;
        op->ClearRoutine();
        return true;
    });
    // Routines may add operations while they run; those wait for the next frame.
    const std::vector<std::shared_ptr<SceneOperation>> running = operations_;
    // The loop walks a copy, so a routine that adds or removes operations cannot invalidate the
    // iteration. An operation removed during the pass is still stepped in it if it is running.
    for (const auto& op : running) {
        // An earlier routine in this pass may have ended this operation, so its state is read just
        // before the step.
        if (!op->IsRunning() || op->GetRoutine() == nullptr)
            continue;
        // One failing routine must not hold up the others: it is reported and its operation ends.
        try {
            if (!op->GetRoutine()->MoveNext())
                op->Finish();
        } catch (const std::exception& e) {
            eng::Debug::LogException(e);
            op->Finish();
        }
    }
}

}  // namespace game
