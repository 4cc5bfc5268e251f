#pragma once

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Coroutine.h"
#include "game/system/scenes/ParameterSet.h"
#include "game/system/scenes/SceneEntry.h"
#include "game/system/scenes/SceneLoaderBase.h"
#include "game/system/scenes/SceneSetController.h"

namespace game {

// Switches the game from one mode to the next. A mode change takes three calls spread over frames:
// LoadScene with the next mode's controller type, then IsIdle once per frame until it answers true, then
// CompleteLoad, which disposes the previous mode's controller, unloads its scenes, registers the new
// controller under its main scene's name and makes that scene the engine's active scene. Everything else
// reaches the current mode through GetCurrentController. One lazily created instance; main thread only.
class SceneRegistry final : public SceneLoaderBase {
public:
    static SceneRegistry& Instance();

    // Creates a controller of type T and starts loading its main scene; the parameter set travels with the
    // change. The previous change must have completed first.
    template <class T>
    requires std::is_base_of_v<SceneSetController, T>
    void LoadScene(std::shared_ptr<ParameterSet> parameters = nullptr) {
        LoadController(std::make_shared<T>(), std::move(parameters));
    }
    void LoadController(std::shared_ptr<SceneSetController> controller,
                        std::shared_ptr<ParameterSet> parameters);

    // True while no mode change is loading.
    bool IsIdle() const;
    // Installs the mode whose load has finished.
    void CompleteLoad();

    // The current mode's controller; null before the first change.
    std::shared_ptr<SceneSetController> GetCurrentController() const;
    template <class T>
    std::shared_ptr<T> GetCurrentControllerAs() const {
        return std::dynamic_pointer_cast<T>(GetCurrentController());
    }
    const std::string& GetCurrentName() const { return currentName_; }
    const std::vector<std::shared_ptr<SceneEntry>>& GetCurrentEntries() const { return currentEntries_; }
    const std::shared_ptr<SceneSetController>& GetPendingController() const { return pendingController_; }

    // Clears the held set (unless it is the same one) and holds the given one, which may be null.
    void SetParameters(std::shared_ptr<ParameterSet> parameters);
    const std::shared_ptr<ParameterSet>& GetParameters() const { return parameters_; }

    // Deactivates each entry's scene, tells its root it leaves, unloads it; then empties the list.
    static void UnloadEntries(std::vector<std::shared_ptr<SceneEntry>>& list);
    // Disposes and forgets the controller registered under the name.
    void RemoveController(const std::string& name);

    // A routine for the runner that waits until the pending controller's preload has finished, runs its
    // RunPreload and forgets it, then finishes the operation on the next advance.
    eng::EnumeratorPtr PreloadRoutine(SteppedJob* operation);

private:
    static eng::Routine WaitPreload(std::weak_ptr<SceneLoaderBase> self, SteppedJob* operation);

    std::vector<std::shared_ptr<SceneEntry>> currentEntries_;
    std::map<std::string, std::shared_ptr<SceneSetController>> controllers_;
    std::string currentName_;
    eng::EnumeratorPtr pendingRoutine_;
    std::shared_ptr<SceneSetController> pendingController_;
    std::shared_ptr<ParameterSet> parameters_;
};

}  // namespace game
