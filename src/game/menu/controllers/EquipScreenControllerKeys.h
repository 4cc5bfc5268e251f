#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/menu/controllers/EquipScreenController.h"

namespace eng {
class GameObject;
}

namespace game {

class MenuCursor;

// The equipment controller that reads the keys itself: the slot list is browsed up and down, the candidate
// list in both directions, with the menus' key repeat. The member comes through the member order while the
// play mode uses the formation roster.
class EquipScreenControllerKeys : public EquipScreenController {
public:
    // Builds the states, enters state 0 and keeps the owner.
    void Initialize(eng::GameObject* owner);
    eng::GameObject* owner() const { return owner_.get(); }

    std::shared_ptr<OwnedCharacter> GetSelectedCharacter() const override { return CharacterByPlayMode(); }

    // The slot list: Up and Down by one (Left and Right do nothing), then Decide or else Cancel.
    void HandleSlotInput(MenuCursor* cursor) {
        HandleGridInput(cursor, static_cast<std::int32_t>(slotEntries.size()), 1, true, false);
    }
    // The candidate list: every direction by one.
    void HandleCandidateInput(MenuCursor* cursor) {
        HandleGridInput(cursor, static_cast<std::int32_t>(candidateEntries.size()), 1, true, true);
    }

    std::string TypeName() const override { return "EquipScreenControllerKeys"; }

private:
    eng::Ref<eng::GameObject> owner_;
};

}  // namespace game
