#pragma once

#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/ui/title/TitleMenuLink.h"
#include "game/ui/title/TitleSceneController.h"

namespace game {

// The title menu: the component of the title menu's prefab, made by the title scene controller, which it
// calls back for the loading set's root flag and to leave the title. So far only its link to the controller
// and the menu data its set-up takes; its commands come with the menu's screens.
class TitleMenu : public eng::MonoBehaviour, public TitleMenuLink {
public:
    void SetController(TitleSceneController* value) override { controller = value; }
    void Setup(const std::shared_ptr<void>& data) override { menuData = data; }

    eng::Ref<TitleSceneController> controller;
    std::shared_ptr<void> menuData;
};

}  // namespace game
