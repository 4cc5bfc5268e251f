#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"

namespace game {

// The door event scripts use to the scroll panel (UiPanelManager): the loaded flag is false while a load
// runs (and before the first), and the fill and start requests do nothing while the panel is busy or not
// loaded. One lazily created instance; the manager must exist. Main thread only.
class UiPanelFacade {
public:
    static UiPanelFacade& Instance();

    // Loaded false; the manager's load routine; loaded true, then the callback.
    eng::Routine Load(std::function<void()> callback);
    // Ends at once (no callback) while busy or not loaded; otherwise the manager's show routine with the
    // texts, one more frame, then the callback.
    eng::Routine Play(std::vector<std::string> textNames, std::function<void()> callback);
    // Unless busy or not loaded: the manager starts the roll over the seconds.
    void StartTransition(float seconds);
    void StartWithItems(const std::vector<std::string>& textNames, float seconds);
    void SkipToEnd();
    void Pause();
    void Resume();
    void Hide();
    bool IsBusy() const;
    bool IsFinished() const;
    bool IsLoaded() const { return enabled_; }
    // Whether a fill or start would be taken now.
    bool CanStart() const { return enabled_ && !IsBusy(); }

private:
    bool enabled_ = false;
};

}  // namespace game
