#pragma once

#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "game/system/scenes/SceneEntry.h"
#include "game/system/scenes/SteppedJob.h"

namespace game {

// A scene load in progress: the entry it will fill and the operation whose wait routine finishes once the
// asset loader holds the scene.
class PendingSceneLoad : public std::enable_shared_from_this<PendingSceneLoad> {
public:
    // Cancels an earlier begin, asks the asset loader for the scene (a name the object registry does not
    // know is logged as an error) and starts the wait routine's operation, which it returns; the caller
    // hands it to the runner.
    std::shared_ptr<SteppedJob> Begin(const std::string& group, const std::string& name);
    std::shared_ptr<SteppedJob> BeginByName(const std::string& name) { return Begin(std::string(), name); }

    // Finishes the operation and drops entry and operation.
    void Cancel();
    bool IsLoaded() const;
    // The scene can never arrive: the object registry does not know it, or its load ended without a scene
    // (it is neither loaded nor loading any more).
    bool IsUnavailable() const;
    // Takes the loaded scene from the asset loader into the entry, activates every root object of the scene
    // and keeps the last root object's SceneRoot as the entry's root; answers the entry.
    std::shared_ptr<SceneEntry> Finish();

    const std::shared_ptr<SceneEntry>& GetEntry() const { return entry_; }
    const std::shared_ptr<SteppedJob>& GetOperation() const { return operation_; }

private:
    static eng::Routine WaitRoutine(std::weak_ptr<PendingSceneLoad> self, SteppedJob* operation);

    std::shared_ptr<SceneEntry> entry_;
    std::shared_ptr<SteppedJob> operation_;
};

}  // namespace game
