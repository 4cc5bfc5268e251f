#pragma once

namespace game {

// The menu scenes' second UI manager as far as the menu scene root drives it: its two frame steps, run after
// the menu window host's. So far it counts them; the panels it steps come with the menu scenes. One instance,
// dropped at engine shutdown. Main thread only.
class MenuPanelManager {
public:
    static MenuPanelManager& Instance();

    void PreUpdate() { ++preUpdates_; }
    void Update() { ++updates_; }
    int GetPreUpdateCount() const { return preUpdates_; }
    int GetUpdateCount() const { return updates_; }

private:
    int preUpdates_ = 0;
    int updates_ = 0;
};

}  // namespace game
