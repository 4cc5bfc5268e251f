#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/menu/controllers/EquipScreenController.h"

namespace eng {
class GameObject;
}

namespace game {

// The equipment controller that its screen drives: it reads no keys. The member comes through the member
// order while the play mode uses the formation roster.
class EquipScreenControllerPlain : public EquipScreenController {
public:
    // Builds the states, enters state 0 and keeps the owner.
    void Initialize(eng::GameObject* owner);
    eng::GameObject* owner() const { return owner_.get(); }

    std::shared_ptr<OwnedCharacter> GetSelectedCharacter() const override { return CharacterByPlayMode(); }

    std::string TypeName() const override { return "EquipScreenControllerPlain"; }

private:
    eng::Ref<eng::GameObject> owner_;
};

}  // namespace game
