#pragma once

#include <any>
#include <string>

#include "game/menu/controllers/EquipScreenControllerAlt.h"

namespace eng {
class GameObject;
}

namespace game {

// The second equipment controller of a screen that keeps its owner and is opened on a member: it reads no
// keys itself.
class EquipScreenControllerAltOwned : public EquipScreenControllerAlt {
public:
    // Builds the states, enters state 0 and keeps the owner.
    void Initialize(eng::GameObject* owner) { InitializeWithOwner(owner); }
    eng::GameObject* owner() const { return heldOwner(); }
    // A ScreenArgs names the member the screen opens on; anything else is ignored.
    void ApplyArgs(const std::any& argument) { ApplyMemberArgs(argument); }

    std::string TypeName() const override { return "EquipScreenControllerAltOwned"; }
};

}  // namespace game
