#pragma once

#include <memory>

namespace game {

class TitleSceneController;

// What the title scene controller needs of the title menu (the menu's component, in menu/title), which it
// makes from a prefab under its menu anchor.
class TitleMenuLink {
public:
    virtual ~TitleMenuLink() = default;
    // The controller the menu calls back into (the leave routines and the flag of the loading set's root);
    // null when the controller lets go of the menu.
    virtual void SetController(TitleSceneController* controller) = 0;
    // The menu's set-up with the controller's menu data.
    virtual void Setup(const std::shared_ptr<void>& menuData) = 0;
};

}  // namespace game
