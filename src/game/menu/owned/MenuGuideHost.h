#pragma once

#include <vector>

#include "game/system/input/MessageRequest.h"

namespace eng {
class GameObject;
}

namespace game {

// What the owned screens need of the field menu's frame (GuideHost, menu/grids, which holds their pages): its
// key guide, which a screen writes, lifts above its popups and gives back, the flag of its command rows and
// its parts' visibility.
class MenuGuideHost {
public:
    virtual ~MenuGuideHost() = default;

    virtual void SetKeyGuide(std::vector<MessageRequest> requests) = 0;
    virtual eng::GameObject* GetKeyGuideObject() const = 0;
    // The key guide back under its slot.
    virtual void AttachGuide() = 0;
    virtual void SetFlag(bool flag) = 0;
    // Shows or hides the frame's parts (its headers and caption), for a page that covers the whole menu.
    virtual void SetPartsVisible(bool visible) = 0;
};

}  // namespace game
