#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/menu/controllers/MemberRowController.h"

namespace eng {
class Text;
}

namespace game {

// The member row of the key-driven lists: the same member, conditions and slides, with a number part in
// place of the buttons (the list reads the keys itself). Main thread only.
class MemberRowControllerKeys : public MemberRowController {
public:
    // Prefab setting.
    eng::Ref<eng::Text> numberPart;
    // Starts true; the deriving rows read it.
    bool flag = true;

    // The character kept, its conditions hidden and icons emptied; without a character the number shows 0.
    void SetRecord(std::shared_ptr<OwnedCharacter> character);
    void SetNumber(std::int32_t number);

    std::string TypeName() const override { return "MemberRowControllerKeys"; }
};

}  // namespace game
