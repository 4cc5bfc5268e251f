#pragma once

#include <cstdint>
#include <functional>

namespace game {

class GuideHost;

// The member list the field menu's top panel heads on its status page: the party member panel (menu/party),
// which the panel's prefab names. The top panel sets it up with the frame, opens it in a mode when its page
// opens, steps it once a frame while it is open and closes it with the page. Main thread only.
class TopPanelMemberList {
public:
    virtual ~TopPanelMemberList() = default;

    virtual void SetUpWithHost(GuideHost* host) = 0;
    // Shown and opened in the mode; `closed` runs when the player backs out of it.
    virtual void OpenInMode(std::int32_t mode, std::function<void()> closed) = 0;
    virtual void CloseList() = 0;
    virtual void StepList() = 0;
};

}  // namespace game
